#pragma once

#include "reports/layouts/ReportField.h"

namespace kestrix {

// A field of a scene-row layout (types 1 to 30).
class ReportBreakdownField : public ReportField {
public:
    explicit ReportBreakdownField(int fieldType = 0) : ReportField(ReportFamily::SceneRows, fieldType) {}
};

}  // namespace kestrix
