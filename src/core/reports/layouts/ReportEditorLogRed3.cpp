/*
 * Supplies the red editor's log with its own circled-takes-only setting key.
 */
#include "reports/layouts/ReportEditorLogRed3.h"

#include "model/SettingsKeys.h"

namespace kestrix {

const char* ReportEditorLogRed3::circleOnlyKey() const {
    return keys::EditorLogRedCircleOnlyFlag;
}

}  // namespace kestrix
