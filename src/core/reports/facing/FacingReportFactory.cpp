/*
 * Builds five report kinds from a request: facing pages, the detailed editor's log, and script
 * pages, either plain, lined, or lined with facing pages. Each path turns the request into
 * per-page views and builds them at once. It then returns a single view alone or joins several
 * into a combined view whose pages follow one another. One marks object lives through each make
 * call and is shared by its facing views, so a setup appears only on the first page where its
 * camera line starts. When nothing prints, the result is a null report with a message.
 */
#include "reports/facing/FacingReportFactory.h"

#include "model/Production.h"
#include "reports/facing/FacingPageOptions.h"
#include "reports/facing/FacingPageSelection.h"
#include "reports/facing/ReportFacingAndLinedScriptView.h"
#include "reports/facing/ReportFacingPage.h"
#include "reports/facing/ReportFacingPage3.h"
#include "reports/facing/ReportScriptPage.h"
#include "reports/layouts/ReportLayoutStore.h"

namespace kestrix {

namespace {

// These names are the kind keys that kinds() publishes and make() and makes() compare against.
const QString kFacingPages = QStringLiteral("facing-pages");
const QString kDetailedLog = QStringLiteral("detailed-editor-log");
const QString kFacingLined = QStringLiteral("facing-lined");
const QString kLinedScript = QStringLiteral("lined-script");
const QString kScript = QStringLiteral("script");

// Copies the request's shared fields and reads the options fresh from the setting under the given
// key; the caller sets the script page and the detailed-log flag.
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

// The facing page in fixed columns, or drawn from the request's layout;
// nothing when it lists no takes (the day-wide log always prints).
std::unique_ptr<BaseReport> facingView(Production& production, const FacingPageRequest& facing,
                                       const QString& layoutUUID, const ReportPageSetup& setup,
                                       FacingPageMarks& marks) {
    // A layout UUID for which the store returns no layout also falls back to the fixed columns.
    const auto layout = layoutUUID.isEmpty() ? std::nullopt : ReportLayoutStore(production).layout(layoutUUID);
    std::unique_ptr<BaseReport> view;
    bool any = false;
    if (layout) {
        auto fromLayout = std::make_unique<ReportFacingPage3>(production, facing, *layout, setup, marks);
        // The item check comes before build, so an empty page is dropped without being built.
        any = fromLayout->anyFacingPageItems();
        view = std::move(fromLayout);
    } else {
        auto fixed = std::make_unique<ReportFacingPage>(production, facing, setup, marks);
        any = fixed->anyFacingPageItems();
        view = std::move(fixed);
    }
    if (!any && !facing.detailedEditorLog) return nullptr;
    view->build();
    return view;
}

}  // namespace

QList<ReportKind> FacingReportFactory::kinds() {
    // Facing and script pages cover a day or one scene, narrowed to a page.
    ReportKind facing{kFacingPages, QStringLiteral("Facing Pages"), ReportKind::Covers::DayOrScene};
    facing.usesPage = true;
    // Only the detailed log covers a day alone and uses order, version and VFX-only; the other
    // four kinds cover a day or a scene and take a page.
    ReportKind detailed{kDetailedLog, QStringLiteral("Detailed Editor's Log"), ReportKind::Covers::Day};
    detailed.usesOrder = true;
    detailed.usesVersion = true;
    detailed.usesVfxOnly = true;
    // The detailed log is listed first, ahead of facing pages and the three script kinds.
    QList<ReportKind> all{detailed, facing};
    for (const auto& [name, title] : {std::pair{kFacingLined, QStringLiteral("Lined Script with Facing Pages")},
                                      std::pair{kLinedScript, QStringLiteral("Lined Script")},
                                      std::pair{kScript, QStringLiteral("Script Pages")}}) {
        ReportKind kind{name, title, ReportKind::Covers::DayOrScene};
        kind.usesPage = true;
        all << kind;
    }
    return all;
}

bool FacingReportFactory::makes(const QString& kindName) {
    return kindName == kFacingPages || kindName == kDetailedLog || kindName == kFacingLined ||
           kindName == kLinedScript || kindName == kScript;
}

ReportFactory::Result FacingReportFactory::make(Production& production, const ReportRequest& request) {
    if (request.kind == kDetailedLog) return makeDetailedLog(production, request);
    // Any other kind goes to makeScriptPages, which serves the three script kinds.
    if (request.kind != kFacingPages) return makeScriptPages(production, request);
    return makeFacingPages(production, request);
}

ReportFactory::Result FacingReportFactory::makeDetailedLog(Production& production, const ReportRequest& request) {
    FacingPageRequest facing = facingRequest(production, request, FacingPageOptions::detailedEditorsLogKey());
    facing.detailedEditorLog = true;
    FacingPageMarks marks;
    // Because detailedEditorLog is set, facingView never returns null here, so the log prints even
    // with no takes and the message stays empty.
    return {facingView(production, facing, request.layoutUUID, ReportPageSetup::forProduction(production), marks), {}};
}

// The facing page of one script page, or of every page where a setup of
// the day starts its line, in page order.
ReportFactory::Result FacingReportFactory::makeFacingPages(Production& production, const ReportRequest& request) {
    FacingPageMarks marks;
    FacingPageSelection selection(production, marks);
    // An explicit page wins over a scene, and a scene over the day; for example, page " 12 " with
    // a scene also set prints only page "12".
    const QStringList pages = !request.scriptPage.isEmpty()  ? QStringList{request.scriptPage.trimmed()}
                              : !request.sceneUUID.isEmpty() ? selection.scriptPagesOfScene(request.sceneUUID)
                                                             : selection.linedPagesOfDay(request.stripBoardDayUUID);
    const ReportPageSetup setup = ReportPageSetup::forProduction(production);
    std::vector<std::unique_ptr<BaseReport>> views;
    for (const QString& page : pages) {
        FacingPageRequest facing = facingRequest(production, request, FacingPageOptions::facingPagesKey());
        facing.scriptPage = page;
        // Pages that list nothing are skipped, and because the marks carry over, a setup taken by
        // an earlier page is not repeated later.
        if (auto view = facingView(production, facing, request.layoutUUID, setup, marks))
            views.push_back(std::move(view));
    }
    if (views.empty()) {
        if (!request.scriptPage.isEmpty())
            return {nullptr,
                    QStringLiteral("No setup's camera line starts on script page %1.").arg(request.scriptPage)};
        return {nullptr, QStringLiteral("No setup of the day is lined on the script.")};
    }
    // A single view is returned as it is, with its own title; two or more are joined under the
    // first view's title.
    if (views.size() == 1) return {std::move(views.front()), {}};
    const QString title = views.front()->reportTitle();
    auto joined =
        std::make_unique<ReportFacingAndLinedScriptView>(production, std::move(views), title, request.printedAt);
    joined->build();
    return {std::move(joined), {}};
}

// Every script page of the day's scenes, of one scene, or the one asked for,
// in page order: the page itself and, for the lined script with facing
// pages, its facing page when it lists anything.
ReportFactory::Result FacingReportFactory::makeScriptPages(Production& production, const ReportRequest& request) {
    FacingPageMarks marks;
    const FacingPageSelection selection(production, marks);
    const QStringList pages = !request.scriptPage.isEmpty()  ? QStringList{request.scriptPage.trimmed()}
                              : !request.sceneUUID.isEmpty() ? selection.scriptPagesOfScene(request.sceneUUID)
                                                             : selection.scriptPagesOfDay(request.stripBoardDayUUID);
    const ReportPageSetup setup = ReportPageSetup::forProduction(production);
    // Only the facing-lined kind adds facing pages, and only the plain script kind leaves out
    // lines and notes.
    const bool withFacing = request.kind == kFacingLined;
    // A scene is found among the current scenes of every episode.
    const QString episodeUUID = request.sceneUUID.isEmpty() ? request.episodeUUID : QString();
    // One shared index serves every script page of this print.
    const auto index = std::make_shared<const ScriptLiningIndex>(production, episodeUUID);
    std::vector<std::unique_ptr<BaseReport>> views;
    for (const QString& page : pages) {
        ReportScriptPage::Request script;
        script.stripBoardDayUUID = request.stripBoardDayUUID;
        script.scriptPage = page;
        script.sceneUUID = request.sceneUUID;
        script.episodeUUID = episodeUUID;
        script.includeLinesAndNotes = request.kind != kScript;
        script.printedAt = request.printedAt;
        auto scriptPage = std::make_unique<ReportScriptPage>(production, script, setup, index);
        // A page with no script parts is skipped together with its facing page.
        if (!scriptPage->anyScriptParts()) continue;
        scriptPage->build();
        views.push_back(std::move(scriptPage));
        if (!withFacing) continue;
        FacingPageRequest facing = facingRequest(production, request, FacingPageOptions::facingPagesKey());
        facing.scriptPage = page;
        if (auto view = facingView(production, facing, request.layoutUUID, setup, marks))
            views.push_back(std::move(view));
    }
    if (views.empty()) return {nullptr, QStringLiteral("There are no script pages to print.")};
    // Unlike facing pages, script output is always joined, even for one page, under the kind's
    // fixed title.
    const QString title = withFacing                     ? QStringLiteral("Lined Script with Facing Pages")
                          : request.kind == kLinedScript ? QStringLiteral("Lined Script")
                                                         : QStringLiteral("Script Pages");
    auto joined =
        std::make_unique<ReportFacingAndLinedScriptView>(production, std::move(views), title, request.printedAt);
    joined->build();
    return {std::move(joined), {}};
}

}  // namespace kestrix
