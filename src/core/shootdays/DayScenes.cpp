/*
 * Builds the scene grid and the day totals for a shoot day. A scene belongs to the day when a
 * non-deleted shot of the day covers it through a non-deleted shot-scene link. Each row and total
 * reads that scene's credits with a separate query, keeping only credits whose stripBoardDayUUID
 * is the given day.
 */
#include "shootdays/DayScenes.h"

#include "model/Production.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

namespace {

const QString kDay = QStringLiteral("stripBoardDayUUID");

// Narrows the record's integer column to int for the row and total fields.
int integerOf(const Record& record, const char* column) {
    return int(record.integer(QString::fromLatin1(column)));
}

}  // namespace

QList<Record> DayScenes::scenesShotOn(const QString& stripBoardDayUUID) const {
    // Scenes are ordered by their episode's sortOrder and then their own sortOrder; the IN
    // subquery lists a scene once even when several shots cover it.
    return production_.store().select(
        QStringLiteral("tblScene"),
        QStringLiteral("DeletedFlag = 0 AND sceneUUID IN (SELECT ss.sceneUUID FROM tblShotScene ss JOIN tblShot s "
                       "ON s.shotUUID = ss.shotUUID WHERE s.stripBoardDayUUID=? AND s.DeletedFlag = 0 AND "
                       "ss.DeletedFlag = 0)"),
        {stripBoardDayUUID},
        QStringLiteral("(SELECT e.sortOrder FROM tblEpisode e WHERE e.episodeUUID = tblScene.episodeUUID), "
                       "sortOrder"));
}

QList<Record> DayScenes::creditsOf(const QString& sceneUUID) const {
    return production_.store().select(QStringLiteral("tblSceneCredited"),
                                      QStringLiteral("sceneUUID=? AND DeletedFlag = 0"), {sceneUUID});
}

QList<DaySceneRow> DayScenes::rowsFor(const QString& stripBoardDayUUID) const {
    QList<DaySceneRow> rows;
    for (const Record& scene : scenesShotOn(stripBoardDayUUID)) rows << rowFor(scene, stripBoardDayUUID);
    return rows;
}

DayTotals DayScenes::totalsFor(const QString& stripBoardDayUUID) const {
    DayTotals totals;
    // A scene with two credits today of 3 and 2 eighths and an estimate of 60 seconds adds 5
    // eighths, 120 estimated seconds and the two credits' seconds, but only 1 to scenesCredited.
    for (const Record& scene : scenesShotOn(stripBoardDayUUID)) {
        bool creditedToday = false;
        for (const Record& credit : creditsOf(scene.uuid())) {
            if (credit.text(kDay) != stripBoardDayUUID) continue;
            totals.eighthsCredited += integerOf(credit, "eighthsCredited");
            totals.estimatedSeconds += integerOf(scene, "estimatedRunningTime");
            totals.actualSeconds += integerOf(credit, "secondsCredited");
            creditedToday = true;
        }
        if (creditedToday) ++totals.scenesCredited;
    }
    return totals;
}

DaySceneRow DayScenes::rowFor(const Record& scene, const QString& stripBoardDayUUID) const {
    DaySceneRow row;
    row.sceneUUID = scene.uuid();
    row.episodeNumber = episodeNumberOf(scene.text(QStringLiteral("episodeUUID")));
    row.sceneNumber = scene.text(QStringLiteral("sceneNumber"));
    row.sceneHeading = scene.text(QStringLiteral("sceneHeading"));
    row.pageNumber = scene.text(QStringLiteral("scriptPageNumber"));
    row.scriptedEighths = integerOf(scene, "scriptedEighths");
    row.totalEighthsCredited = integerOf(scene, "totalEighthsCredited");
    row.estimatedRunningTime = integerOf(scene, "estimatedRunningTime");
    // totalSecondsCredited is stored as a real and truncated toward zero here.
    row.totalSecondsCredited = int(scene.real(QStringLiteral("totalSecondsCredited")));
    for (const Record& credit : creditsOf(scene.uuid()))
        if (credit.text(kDay) == stripBoardDayUUID) row.eighthsCreditedToday += integerOf(credit, "eighthsCredited");
    const QString startedUUID = scene.text(QStringLiteral("stripBoardDayShootingStartedUUID"));
    const QString creditedUUID = scene.text(QStringLiteral("stripBoardDayCreditedUUID"));
    // A UUID that names no day, including an empty one, gives an empty title.
    row.shootDayStarted = dayAndUnitTitle(startedUUID);
    row.shootDayCredited = dayAndUnitTitle(creditedUUID);
    // A scene counts as new today only when its shooting started on this very day.
    row.newToday = !startedUUID.isEmpty() && startedUUID == stripBoardDayUUID;
    row.oweInserts = scene.integer(QStringLiteral("oweInsertsFlag")) == 1;
    // A completing day always wins; otherwise one eighth or more credited on any day makes the
    // scene partly credited, and zero leaves it at None.
    if (!creditedUUID.isEmpty())
        row.creditState = DaySceneRow::CreditState::Credited;
    else if (row.totalEighthsCredited >= 1)
        row.creditState = DaySceneRow::CreditState::PartlyCredited;
    return row;
}

QString DayScenes::dayAndUnitTitle(const QString& stripBoardDayUUID) const {
    const std::optional<Record> day = schedule_.day(stripBoardDayUUID);
    return day ? schedule_.dayAndUnitTitle(*day) : QString();
}

QString DayScenes::episodeNumberOf(const QString& episodeUUID) const {
    const std::optional<Record> episode = production_.get(QStringLiteral("tblEpisode"), episodeUUID);
    return episode ? episode->text(QStringLiteral("episodeNumber")) : QString();
}

}  // namespace kestrix
