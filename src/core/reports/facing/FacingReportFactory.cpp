#include "reports/facing/FacingReportFactory.h"

#include "model/Production.h"
#include "reports/facing/FacingPageOptions.h"
#include "reports/facing/FacingPageSelection.h"
#include "reports/facing/ReportFacingAndLinedScriptView.h"
#include "reports/facing/ReportFacingPage.h"

namespace kestrix {

namespace {

const QString kFacingPages = QStringLiteral("facing-pages");
const QString kDetailedLog = QStringLiteral("detailed-editor-log");

FacingPageRequest facingRequest(Production& production, const ReportRequest& request, const QString& optionsKey) {
    FacingPageRequest facing;
    facing.stripBoardDayUUID = request.stripBoardDayUUID;
    facing.sceneUUID = request.sceneUUID;
    facing.episodeUUID = request.episodeUUID;
    facing.version = request.version;
    facing.sortOrder = request.sortOrder;
    facing.vfxOnly = request.vfxOnly;
    facing.printedAt = request.printedAt;
    facing.options = FacingPageOptions::fromSetting(production.settingValueForKey(optionsKey));
    return facing;
}

}  // namespace

QList<ReportKind> FacingReportFactory::kinds() {
    ReportKind facing{kFacingPages, QStringLiteral("Facing Pages"), ReportKind::Covers::Day};
    facing.usesPage = true;
    ReportKind detailed{kDetailedLog, QStringLiteral("Detailed Editor's Log"), ReportKind::Covers::Day};
    detailed.usesOrder = true;
    detailed.usesVersion = true;
    detailed.usesVfxOnly = true;
    return {facing, detailed};
}

bool FacingReportFactory::makes(const QString& kindName) {
    return kindName == kFacingPages || kindName == kDetailedLog;
}

ReportFactory::Result FacingReportFactory::make(Production& production, const ReportRequest& request) {
    if (request.kind == kDetailedLog) return makeDetailedLog(production, request);
    return makeFacingPages(production, request);
}

ReportFactory::Result FacingReportFactory::makeDetailedLog(Production& production, const ReportRequest& request) {
    FacingPageRequest facing = facingRequest(production, request, FacingPageOptions::detailedEditorsLogKey());
    facing.detailedEditorLog = true;
    FacingPageMarks marks;
    auto report = std::make_unique<ReportFacingPage>(production, facing, ReportPageSetup::forProduction(production), marks);
    report->build();
    return {std::move(report), {}};
}

// The facing page of one script page, or of every page where a setup of
// the day starts its line, in page order.
ReportFactory::Result FacingReportFactory::makeFacingPages(Production& production, const ReportRequest& request) {
    FacingPageMarks marks;
    FacingPageSelection selection(production, marks);
    const QStringList pages = request.scriptPage.isEmpty() ? selection.linedPagesOfDay(request.stripBoardDayUUID)
                                                           : QStringList{request.scriptPage.trimmed()};
    const ReportPageSetup setup = ReportPageSetup::forProduction(production);
    std::vector<std::unique_ptr<BaseReport>> views;
    for (const QString& page : pages) {
        FacingPageRequest facing = facingRequest(production, request, FacingPageOptions::facingPagesKey());
        facing.scriptPage = page;
        auto report = std::make_unique<ReportFacingPage>(production, facing, setup, marks);
        if (!report->anyFacingPageItems()) continue;
        report->build();
        views.push_back(std::move(report));
    }
    if (views.empty()) {
        if (!request.scriptPage.isEmpty())
            return {nullptr, QStringLiteral("No setup's camera line starts on script page %1.").arg(request.scriptPage)};
        return {nullptr, QStringLiteral("No setup of the day is lined on the script.")};
    }
    if (views.size() == 1) return {std::move(views.front()), {}};
    const QString title = views.front()->reportTitle();
    auto joined = std::make_unique<ReportFacingAndLinedScriptView>(production, std::move(views), title, request.printedAt);
    joined->build();
    return {std::move(joined), {}};
}

}  // namespace kestrix
