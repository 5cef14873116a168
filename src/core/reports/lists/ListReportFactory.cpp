/*
 * Creates the list reports. kinds lists each kind's name, title, what it covers and which subject
 * it needs, and makes checks a name against that list. make builds the page setup once, picks the
 * report class from request.kind, runs build and returns the report; an unknown kind returns no
 * report and a message naming the kind. The breakdown kinds share one if/else chain because
 * several of their names contain "breakdown", while the other kinds are tested by separate ifs.
 */
#include "reports/lists/ListReportFactory.h"

#include "model/Production.h"
#include "reports/engine/ReportPageSetup.h"
#include "reports/lists/ReportBreakdown.h"
#include "reports/lists/ReportCameraRolls.h"
#include "reports/lists/ReportCharacterOwedScenes.h"
#include "reports/lists/ReportDepartmentBreakdown.h"
#include "reports/lists/ReportElementBreakdown.h"
#include "reports/lists/ReportScratchPadNotes.h"
#include "reports/lists/ReportScriptRevisionDifferential.h"
#include "reports/lists/ReportCoverage.h"
#include "reports/lists/ReportSoundRolls.h"
#include "reports/lists/ReportTiming.h"
#include "reports/lists/ReportWildTracks.h"

namespace kestrix {

namespace {

using Covers = ReportKind::Covers;
using Subject = ReportKind::Subject;

// subject defaults to None and subjectRequired to false, for kinds that need only a day or an
// episode.
ReportKind listKind(const char* name, const char* title, Covers covers, Subject subject = Subject::None,
                    bool subjectRequired = false) {
    ReportKind kind{QString::fromLatin1(name), QString::fromLatin1(title), covers};
    kind.subject = subject;
    kind.subjectRequired = subjectRequired;
    return kind;
}

// The request's episode, or the production's first.
QString episodeOf(Production& production, const ReportRequest& request) {
    // An empty request episode falls back to the production's first episode; with no episodes the
    // result is empty.
    if (!request.episodeUUID.isEmpty()) return request.episodeUUID;
    const QList<Record> episodes = production.episodes();
    return episodes.isEmpty() ? QString() : episodes.first().uuid();
}

}  // namespace

// These names are the request.kind values that make dispatches on.
QList<ReportKind> ListReportFactory::kinds() {
    return {
        listKind("sound-rolls", "Sound Rolls", Covers::Day),
        listKind("wild-tracks", "Wild Tracks", Covers::Day),
        listKind("coverage", "Coverage", Covers::DayOrScene),
        listKind("camera-rolls", "Camera Rolls", Covers::Episode, Subject::CameraRoll),
        listKind("timing", "Timing Report", Covers::Episode),
        listKind("breakdown-short", "Short Form Breakdown", Covers::Episode),
        listKind("breakdown-long", "Long Form Breakdown", Covers::Episode),
        listKind("character-breakdown", "Character Breakdown", Covers::Episode, Subject::Character, true),
        listKind("element-breakdown", "Element Breakdown", Covers::Episode, Subject::Character, true),
        listKind("department-breakdown", "Department Breakdown", Covers::Episode, Subject::Department, true),
        listKind("owed-scenes", "Character Owed Scenes", Covers::Episode, Subject::Character, true),
        listKind("scratch-pad", "Scratch Pad Notes", Covers::Episode, Subject::ScratchPad, true),
        listKind("revision-differential", "Script Revision Differential", Covers::Episode, Subject::Revision, true),
    };
}

// A linear search over kinds(), which builds the list anew on each call.
bool ListReportFactory::makes(const QString& kindName) {
    for (const ReportKind& kind : kinds())
        if (kind.name == kindName) return true;
    return false;
}

ReportFactory::Result ListReportFactory::make(Production& production, const ReportRequest& request) {
    // One page setup from the production is shared by whichever report is built.
    const ReportPageSetup setup = ReportPageSetup::forProduction(production);
    std::unique_ptr<BaseReport> report;
    if (request.kind == QLatin1String("camera-rolls"))
        report = std::make_unique<ReportCameraRolls>(production, request.cameraRollUUID, setup, request.printedAt);
    if (request.kind == QLatin1String("sound-rolls"))
        report = std::make_unique<ReportSoundRolls>(production, request.stripBoardDayUUID, setup, request.printedAt);
    if (request.kind == QLatin1String("wild-tracks"))
        report = std::make_unique<ReportWildTracks>(production, request.stripBoardDayUUID, setup, request.printedAt);
    if (request.kind == QLatin1String("timing"))
        report = std::make_unique<ReportTiming>(production, episodeOf(production, request), setup, request.printedAt);
    // Coverage gets both the day and the scene, in line with its DayOrScene coverage.
    if (request.kind == QLatin1String("coverage"))
        report = std::make_unique<ReportCoverage>(production, request.stripBoardDayUUID, request.sceneUUID, setup,
                                                  request.printedAt);
    // element-breakdown and department-breakdown are tested first, because the
    // contains("breakdown") branch below would match them too.
    if (request.kind == QLatin1String("element-breakdown"))
        report = std::make_unique<ReportElementBreakdown>(production, request.characterUUID, setup, request.printedAt);
    else if (request.kind == QLatin1String("department-breakdown"))
        report = std::make_unique<ReportDepartmentBreakdown>(production, request.departmentUUID, setup, request.printedAt);
    else if (request.kind.contains(QLatin1String("breakdown"))) {
        // breakdown-short and breakdown-long pick their form; any other name containing breakdown,
        // such as character-breakdown, gets the Character form and uses request.characterUUID.
        const ReportBreakdown::Form form = request.kind == QLatin1String("breakdown-short") ? ReportBreakdown::Form::Short
                                           : request.kind == QLatin1String("breakdown-long") ? ReportBreakdown::Form::Long
                                                                                              : ReportBreakdown::Form::Character;
        report = std::make_unique<ReportBreakdown>(production, episodeOf(production, request), form, request.characterUUID, setup,
                                                   request.printedAt);
    }
    if (request.kind == QLatin1String("owed-scenes"))
        report = std::make_unique<ReportCharacterOwedScenes>(production, request.characterUUID, setup, request.printedAt);
    if (request.kind == QLatin1String("scratch-pad"))
        report = std::make_unique<ReportScratchPadNotes>(production, request.scratchPadUUID, setup, request.printedAt);
    // The differential gets two revisions, the request's and the previous one, within the resolved
    // episode.
    if (request.kind == QLatin1String("revision-differential"))
        report = std::make_unique<ReportScriptRevisionDifferential>(production, episodeOf(production, request),
                                                                    request.scriptRevisionUUID, request.previousRevisionUUID,
                                                                    setup, request.printedAt);
    // When no kind matched, the report pointer is still null, and the message names the requested
    // kind.
    if (!report) return {nullptr, QStringLiteral("There is no report of the kind '%1'.").arg(request.kind)};
    // build runs here, so callers receive a finished report.
    report->build();
    return {std::move(report), {}};
}

}  // namespace kestrix
