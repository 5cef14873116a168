#pragma once

#include "reports/layouts/ReportField.h"

namespace kestrix {

// A field of a clip-row layout (types 1 to 85).
class ReportCompleteClipField : public ReportField {
public:
    explicit ReportCompleteClipField(int fieldType = 0) : ReportField(ReportFamily::ClipRows, fieldType) {}
};

}  // namespace kestrix
