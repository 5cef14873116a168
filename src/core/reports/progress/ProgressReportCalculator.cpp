/*
 * Computes the figures of one progress report. compute builds a single context for the day, the
 * units and the episode, then passes one figures value through the header, the production notes,
 * the script-change, credit and clip tallies, the script-as-written totals and the day times in
 * that order. Each step fills its own fields. Whether partials count is read from the production's
 * settings on each call.
 */
#include "reports/progress/ProgressReportCalculator.h"

#include <algorithm>

#include "app/scenes/SceneQueries.h"
#include "app/scenes/SceneStatistics.h"
#include "measures/MeasureText.h"
#include "model/Production.h"
#include "reports/progress/ProgressClipTally.h"
#include "reports/progress/ProgressCreditTally.h"
#include "reports/progress/ProgressReportContext.h"
#include "reports/progress/ProgressScriptChangeTally.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

namespace {

// The noteType value that selects the notes gathered into productionNotes.
constexpr int kProductionNotes = 1;

// Turns a stored time column of the day into local time-of-day text.
QString timeOf(const Record& day, const char* column) {
    return MeasureText::localizedTimeFromString(day.text(QString::fromLatin1(column)));
}

}  // namespace

ProgressReportCalculator::ProgressReportCalculator(Production& production, QString stripBoardDayUUID,
                                                   bool includeOtherUnits, QString episodeUUID)
    : production_(production),
      stripBoardDayUUID_(std::move(stripBoardDayUUID)),
      includeOtherUnits_(includeOtherUnits),
      episodeUUID_(std::move(episodeUUID)) {}

bool ProgressReportCalculator::includesPartials() const {
    // Only the exact text "1" turns partials on. Any other or missing value means whole-scene
    // counting.
    return production_.settingValueForKey(kIncludePartialsKey) == QStringLiteral("1");
}

ProgressReportFigures ProgressReportCalculator::compute() const {
    // Every tally shares this one context, so all of them classify days against the same report
    // day and units.
    const ProgressReportContext context(production_, stripBoardDayUUID_, includeOtherUnits_, episodeUUID_);
    ProgressReportFigures figures;
    addHeader(context, figures);
    figures.productionNotes = productionNotesWithEpisode(context);
    ProgressScriptChangeTally(context).addTo(figures);
    ProgressCreditTally(context, includesPartials()).addTo(figures);
    addScriptAsWritten(context, figures);
    ProgressClipTally(context).addTo(figures);
    addDayTimes(context, figures);
    return figures;
}

void ProgressReportCalculator::addHeader(const ProgressReportContext& context, ProgressReportFigures& figures) const {
    figures.productionTitle = production_.title();
    // The episode number is set only when the production has several episodes.
    if (context.hasSeveralEpisodes()) figures.episodeNumber = context.episodeNumber(episodeUUID_);
    ShootDaySchedule schedule(production_);
    const std::optional<Record> day = schedule.day(stripBoardDayUUID_);
    // For an unknown day the header keeps only the production title and any episode number.
    if (!day) return;
    figures.dayTitle = day->text(QStringLiteral("title"));
    figures.unitTitle = schedule.unitTitleForStripBoardDay(*day);
    figures.dayDate = ShootDaySchedule::dateOf(*day);
    figures.weatherNotes = day->text(QStringLiteral("weatherNotes")).trimmed();
    figures.todaysOvertime = day->text(QStringLiteral("todaysProductionOvertime")).trimmed();
    figures.weeksOvertime = day->text(QStringLiteral("thisWeeksProductionOvertime")).trimmed();
}

QStringList ProgressReportCalculator::productionNotesWithEpisode(const ProgressReportContext& context) const {
    // The report day comes first, then the other today days in the classifier's order. The report
    // day is skipped there so it is not read twice.
    QStringList days{stripBoardDayUUID_};
    if (includeOtherUnits_)
        for (const Record& day : context.days().todayDays())
            if (day.uuid() != stripBoardDayUUID_) days << day.uuid();
    QStringList notes;
    for (const QString& day : days) {
        const QList<Record> found =
            production_.store().select(QStringLiteral("tblStripBoardDayNote"),
                                       QStringLiteral("stripBoardDayUUID=? AND noteType=? AND DeletedFlag = 0"),
                                       {day, kProductionNotes}, QStringLiteral("sortOrder, rowid"));
        for (const Record& note : found) {
            const QString noteEpisode = note.text(QStringLiteral("episodeUUID"));
            // In an episodic production a note without an episode applies to every episode. Notes
            // for another episode are skipped, and blank notes are dropped.
            if (context.isEpisodic() && !noteEpisode.isEmpty() && noteEpisode != episodeUUID_) continue;
            const QString text = note.text(QStringLiteral("noteText")).trimmed();
            if (!text.isEmpty()) notes << text;
        }
    }
    return notes;
}

// The statistics stand for the script as written unless the scenes summed
// give a smaller, non-zero figure.
void ProgressReportCalculator::addScriptAsWritten(const ProgressReportContext& context,
                                                  ProgressReportFigures& figures) const {
    int scenes = 0;
    int eighths = 0;
    for (const Record& scene : context.currentScenes()) {
        if (scene.integer(QStringLiteral("includedFlag")) != 1) continue;
        scenes += 1;
        eighths += int(scene.integer(QStringLiteral("scriptedEighths")));
    }
    SceneQueries queries(production_);
    const ProductionStatistics statistics = SceneStatistics(queries).calcStatisticsForEpisodeUUID(episodeUUID_);
    // For example, with statistics of 45 scenes, a summed 40 gives 40, while a summed 50 or 0
    // gives 45. The same rule applies to eighths. The estimated time always comes from the
    // statistics.
    figures.scriptedScenes = scenes == 0 || scenes > statistics.totalScenes ? statistics.totalScenes : scenes;
    figures.scriptedEighths = eighths == 0 || eighths > statistics.totalEighths ? statistics.totalEighths : eighths;
    figures.scriptedSeconds = statistics.estimatedTime;
}

void ProgressReportCalculator::addDayTimes(const ProgressReportContext& context, ProgressReportFigures& figures) const {
    ShootDaySchedule schedule(production_);
    // A copy, so partitioning it leaves the context's list as it is.
    QList<Record> days = context.days().todayDays();
    const QString mainUnit = production_.mainUnitUUID();
    // Moves the main unit's days to the front while keeping the order within each group.
    std::stable_partition(days.begin(), days.end(),
                          [&](const Record& day) { return schedule.unitUUIDForStripBoardDay(day) == mainUnit; });
    for (const Record& day : days) {
        // Adds one row of clock times per today day.
        figures.dayTimes << ProgressDayTimes{day.text(QStringLiteral("title")),
                                             schedule.unitTitleForStripBoardDay(day),
                                             timeOf(day, "crewCallTime"),
                                             timeOf(day, "secondCallTime"),
                                             timeOf(day, "firstShotTime"),
                                             timeOf(day, "timeOutLunch"),
                                             timeOf(day, "timeInLunch"),
                                             timeOf(day, "firstShotAfterLunchTime"),
                                             timeOf(day, "timeOutDinner"),
                                             timeOf(day, "timeInDinner"),
                                             timeOf(day, "firstShotAfterDinnerTime"),
                                             timeOf(day, "cameraWrapTime"),
                                             timeOf(day, "soundWrapTime"),
                                             timeOf(day, "scriptWrapTime")};
    }
}

}  // namespace kestrix
