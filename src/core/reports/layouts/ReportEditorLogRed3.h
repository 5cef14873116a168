#pragma once

#include "reports/layouts/ReportEditorLog3.h"

namespace kestrix {

// The red editor's log drawn from a clip-row layout; it keeps circled takes
// only by its own production setting.
class ReportEditorLogRed3 : public ReportEditorLog3 {
public:
    using ReportEditorLog3::ReportEditorLog3;

protected:
    const char* circleOnlyKey() const override;
};

}  // namespace kestrix
