/*
 * Keeps the catalogue of report kinds and turns a ReportRequest into a built report. kinds()
 * builds the list once, using local helpers that set each kind's flags, and then appends the
 * facing-page and list kinds from their own factories; kind() looks a name up in that list. make()
 * loads the fonts, resolves the kind and dispatches it. The facing and list factories claim their
 * names first, then usesStyle selects a progress report, usesLayout a layout log, and everything
 * else an editor log or editor report. Failures return a Result with no report and a message.
 */
#include "reports/ReportFactory.h"

#include "model/Production.h"
#include "reports/editorlog/EditorLogReport.h"
#include "reports/editorlog/EditorReport.h"
#include "reports/engine/ReportFonts.h"
#include "reports/facing/FacingReportFactory.h"
#include "reports/layouts/LayoutEditorLogFactory.h"
#include "reports/layouts/ReportLayoutStore.h"
#include "reports/lists/ListReportFactory.h"
#include "reports/progress/ProgressReportFactory.h"

namespace kestrix {

namespace {

using Covers = ReportKind::Covers;

// A day log takes shot or camera-roll order and a revision version. Leaving usesStyle and
// usesLayout false sends it to makeEditorLog.
ReportKind dayLog(const char* name, const char* title) {
    ReportKind kind{QString::fromLatin1(name), QString::fromLatin1(title), Covers::Day};
    kind.usesOrder = true;
    kind.usesVersion = true;
    return kind;
}

// usesStyle is the flag make() checks to route a kind to makeProgressReport.
ReportKind progress(const char* name, const char* title) {
    ReportKind kind{QString::fromLatin1(name), QString::fromLatin1(title), Covers::Day};
    kind.usesStyle = true;
    kind.usesVersion = true;
    kind.usesUnits = true;
    return kind;
}

// A day log plus usesLayout, which routes it to makeLayoutLog.
ReportKind layoutLog(const char* name, const char* title) {
    ReportKind kind = dayLog(name, title);
    kind.usesLayout = true;
    return kind;
}

// Any name other than these two, "progress" included, gives Daily.
ProgressReportKind progressKindOf(const QString& name) {
    if (name == QLatin1String("cumulative")) return ProgressReportKind::Cumulative;
    if (name == QLatin1String("wrap")) return ProgressReportKind::Wrap;
    return ProgressReportKind::Daily;
}

// "editor-log" and the scene and episode logs fall through to Standard.
EditorLogRequest::Form formOf(const QString& name) {
    if (name == QLatin1String("vfx")) return EditorLogRequest::Form::VfxOnly;
    if (name == QLatin1String("editor-log-red")) return EditorLogRequest::Form::Red;
    if (name == QLatin1String("timecode-log")) return EditorLogRequest::Form::Timecode;
    if (name == QLatin1String("timecode-log-photos")) return EditorLogRequest::Form::TimecodeWithPhotos;
    return EditorLogRequest::Form::Standard;
}

}  // namespace

// The lambda runs only on the first call. kind() returns the first entry with a matching name, so
// the order here decides which of two equal names wins.
const QList<ReportKind>& ReportFactory::kinds() {
    static const QList<ReportKind> list = [] {
        QList<ReportKind> all;
        all << progress("progress", "Daily Progress Report") << progress("cumulative", "Cumulative Progress Report")
            << progress("wrap", "Wrap Progress Report");
        all << dayLog("editor-log", "Editor's Log") << dayLog("vfx", "VFX Shots") << dayLog("editor-log-red", "Editor's Log (Red)")
            << dayLog("timecode-log", "Timecode Log") << dayLog("timecode-log-photos", "Timecode Log with Photos");
        all << layoutLog("editor-log-layout", "Editor's Log from a Layout")
            << layoutLog("editor-log-red-layout", "Editor's Log (Red) from a Layout");
        // The scene and episode logs set neither usesStyle nor usesLayout, so they reach
        // makeEditorLog and get their scope from covers.
        all << ReportKind{QStringLiteral("scene-log"), QStringLiteral("Editor's Log for a Scene"), Covers::Scene};
        all << ReportKind{QStringLiteral("episode-log"), QStringLiteral("Editor's Log by Scene"), Covers::Episode};
        all << ReportKind{QStringLiteral("editor-report"), QStringLiteral("Editor Report"), Covers::Episode};
        all << FacingReportFactory::kinds();
        all << ListReportFactory::kinds();
        return all;
    }();
    return list;
}

// Linear search; the match is returned by value.
std::optional<ReportKind> ReportFactory::kind(const QString& name) {
    for (const ReportKind& kind : kinds())
        if (kind.name == name) return kind;
    return std::nullopt;
}

ReportFactory::Result ReportFactory::make(Production& production, const ReportRequest& request) {
    // The fonts are checked before the name, so a font failure is reported even for an unknown
    // kind.
    if (const auto fontError = ReportFonts::ensureLoaded()) return {nullptr, *fontError};
    const auto found = kind(request.kind);
    if (!found) return {nullptr, QStringLiteral("There is no report of the kind '%1'.").arg(request.kind)};
    // These two factories are asked by name first, so their kinds never reach the flag checks
    // below.
    if (FacingReportFactory::makes(found->name)) return FacingReportFactory::make(production, request);
    if (ListReportFactory::makes(found->name)) return ListReportFactory::make(production, request);
    if (found->usesStyle) return makeProgressReport(production, request, *found);
    if (found->usesLayout) return makeLayoutLog(production, request, *found);
    return makeEditorLog(production, request, *found);
}

// "editor-report" builds its own report class; every other kind becomes an EditorLogRequest.
ReportFactory::Result ReportFactory::makeEditorLog(Production& production, const ReportRequest& request,
                                                   const ReportKind& kind) {
    const ReportPageSetup setup = ReportPageSetup::forProduction(production);
    if (kind.name == QLatin1String("editor-report")) {
        auto report = std::make_unique<EditorReport>(production, request.episodeUUID, setup, request.printedAt);
        report->build();
        return {std::move(report), {}};
    }
    EditorLogRequest log;
    log.form = formOf(kind.name);
    // Scene maps to Scene and Episode to Episode; Day and DayOrScene map to Day. For example,
    // "episode-log" gets Scope::Episode with form Standard.
    log.scope = kind.covers == Covers::Scene     ? EditorLogRequest::Scope::Scene
                : kind.covers == Covers::Episode ? EditorLogRequest::Scope::Episode
                                                 : EditorLogRequest::Scope::Day;
    log.stripBoardDayUUID = request.stripBoardDayUUID;
    log.sceneUUID = request.sceneUUID;
    log.episodeUUID = request.episodeUUID;
    log.version = request.version;
    log.sortOrder = request.sortOrder;
    log.printedAt = request.printedAt;
    auto report = std::make_unique<EditorLogReport>(production, log, setup);
    report->build();
    return {std::move(report), {}};
}

ReportFactory::Result ReportFactory::makeLayoutLog(Production& production, const ReportRequest& request,
                                                   const ReportKind& kind) {
    // When the request names no layout, the first clip-row layout of the production is used. If
    // there is none, the result is an error.
    QString layoutUUID = request.layoutUUID;
    if (layoutUUID.isEmpty()) {
        const QList<ReportLayout> layouts = ReportLayoutStore(production).layouts(ReportFamily::ClipRows);
        if (layouts.isEmpty()) return {nullptr, QStringLiteral("The production has no clip-row report layout.")};
        layoutUUID = layouts.first().uuid;
    }
    // The red form is chosen only for "editor-log-red-layout".
    auto report = LayoutEditorLogFactory::make(production, request.stripBoardDayUUID, layoutUUID,
                                               kind.name == QLatin1String("editor-log-red-layout"), request.version,
                                               request.sortOrder, request.printedAt);
    // A null report from the layout factory is reported as the layout not being a clip-row layout
    // of this production.
    if (!report) return {nullptr, QStringLiteral("The layout is not a clip-row layout of this production.")};
    report->build();
    return {std::move(report), {}};
}

// The progress kind comes from the kind's name, the other arguments come straight from the
// request, and the error string stays empty.
ReportFactory::Result ReportFactory::makeProgressReport(Production& production, const ReportRequest& request,
                                                        const ReportKind& kind) {
    return {ProgressReportFactory::make(production, request.stripBoardDayUUID, progressKindOf(kind.name), request.allUnits,
                                        request.version, request.style, request.episodeUUID, request.printedAt),
            {}};
}

}  // namespace kestrix
