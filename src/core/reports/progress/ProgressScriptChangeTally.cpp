/*
 * Adds script changes to the figures. It maps revisions to episodes and scene numbers to their
 * estimates, then walks the change records in date order. It skips records of other episodes, of
 * unknown days and of later days, and adds each remaining record to today's or the previous totals
 * through a Totals of pointers.
 */
#include "reports/progress/ProgressScriptChangeTally.h"

#include <QHash>

#include "model/Production.h"
#include "reports/progress/ProgressReportContext.h"
#include "reports/progress/ProgressReportFigures.h"

namespace kestrix {

namespace {

// Points at one of the four scene, eighths and seconds triples in the figures, so the loop writes
// through it without repeating the branch.
struct Totals {
    int* scenes;
    int* eighths;
    int* seconds;
};

void appendOnce(QStringList& list, const QString& item) {
    if (!list.contains(item)) list << item;
}

}  // namespace

void ProgressScriptChangeTally::addTo(ProgressReportFigures& figures) const {
    Production& production = context_.production();
    QHash<QString, QString> episodeOfRevision;
    for (const Record& revision :
         production.store().select(QStringLiteral("tblScriptRevision"), QStringLiteral("DeletedFlag = 0")))
        episodeOfRevision.insert(revision.uuid(), revision.text(QStringLiteral("episodeUUID")));
    // Keyed by scene number. A number that is not found adds 0 seconds, and a duplicate number
    // keeps the last scene's estimate.
    QHash<QString, int> estimateOfScene;
    for (const Record& scene : context_.currentScenes())
        estimateOfScene.insert(scene.text(QStringLiteral("sceneNumber")),
                               int(scene.integer(QStringLiteral("estimatedRunningTime"))));

    // Ordered by changeDate and then rowid, so today's lists name scenes in the order they
    // changed; records without a day are excluded.
    const QList<Record> changes = production.store().select(
        QStringLiteral("tblEighthsChanged"), QStringLiteral("DeletedFlag = 0 AND stripBoardDayUUID <> ''"), {},
        QStringLiteral("changeDate, rowid"));
    for (const Record& change : changes) {
        const QString revision = change.text(QStringLiteral("scriptRevisionUUID"));
        // A change whose revision is unknown counts only when the production has fewer than two
        // episodes.
        const bool ofEpisode = episodeOfRevision.contains(revision)
                                   ? episodeOfRevision.value(revision) == context_.episodeUUID()
                                   : !context_.hasSeveralEpisodes();
        const QString day = change.text(QStringLiteral("stripBoardDayUUID"));
        if (!ofEpisode || !context_.days().isKnown(day)) continue;
        const ProgressDayClass dayClass = context_.days().classify(day);
        if (dayClass == ProgressDayClass::Later) continue;
        const bool today = dayClass == ProgressDayClass::Today;
        const int type = int(change.integer(QStringLiteral("changeType")));
        const bool adds = type == Added || type == Grew;
        const Totals totals =
            adds ? (today ? Totals{&figures.todayScenesAdded, &figures.todayEighthsAdded, &figures.todaySecondsAdded}
                          : Totals{&figures.previousScenesAdded, &figures.previousEighthsAdded,
                                   &figures.previousSecondsAdded})
                 : (today
                        ? Totals{&figures.todayScenesCut, &figures.todayEighthsCut, &figures.todaySecondsCut}
                        : Totals{&figures.previousScenesCut, &figures.previousEighthsCut, &figures.previousSecondsCut});
        const QString sceneNumber = change.text(QStringLiteral("sceneNumber"));
        *totals.eighths += int(change.integer(QStringLiteral("eighths")));
        // Grew and Shrank change eighths only; Added and Removed also count the scene and its
        // estimate. Example: a Removed record of 3 eighths on an earlier day adds 1 to
        // previousScenesCut, 3 to previousEighthsCut and the scene's estimate to
        // previousSecondsCut.
        if (type == Added || type == Removed) {
            *totals.scenes += 1;
            *totals.seconds += estimateOfScene.value(sceneNumber);
        }
        if (today && type == Added) appendOnce(figures.scenesAddedToday, sceneNumber);
        if (today && type == Removed) appendOnce(figures.scenesCutToday, sceneNumber);
    }
}

}  // namespace kestrix
