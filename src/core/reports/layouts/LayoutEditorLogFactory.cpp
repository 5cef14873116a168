/*
 * Checks that the style names a clip-row layout and that the day exists before making the plain or
 * red editor's log; otherwise it returns null, so callers must check the result.
 */
#include "reports/layouts/LayoutEditorLogFactory.h"

#include "model/Production.h"
#include "reports/engine/ReportPageSetup.h"
#include "reports/layouts/ReportEditorLogRed3.h"
#include "reports/layouts/ReportLayoutStore.h"

namespace kestrix {

std::unique_ptr<BaseReport> LayoutEditorLogFactory::make(Production& production, const QString& stripBoardDayUUID,
                                                         const QString& kestrixReportStyleUUID, bool redForm,
                                                         int version, int sortOrder, const QDateTime& printedAt) {
    const std::optional<ReportLayout> layout = ReportLayoutStore(production).layout(kestrixReportStyleUUID);
    // A layout of another family under this style UUID is refused rather than printed as clip
    // rows.
    if (!layout || layout->family() != ReportFamily::ClipRows) return nullptr;
    if (!production.get(QStringLiteral("tblStripBoardDay"), stripBoardDayUUID)) return nullptr;
    // Page setup is read from the production once here and handed to the report.
    const ReportPageSetup setup = ReportPageSetup::forProduction(production);
    if (redForm)
        return std::make_unique<ReportEditorLogRed3>(production, setup, stripBoardDayUUID, *layout, version, sortOrder,
                                                     printedAt);
    return std::make_unique<ReportEditorLog3>(production, setup, stripBoardDayUUID, *layout, version, sortOrder,
                                              printedAt);
}

}  // namespace kestrix
