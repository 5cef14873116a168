/*
 * Lists a scene's takes for the scene window's tabs. One query fetches the scene's setups of one
 * kind, ordered by their shoot day's sortOrder, then shotOrder, then rowid. A second query per
 * setup adds its takes in take-number order, and Row::text labels each row.
 */
#include "script/scene/SceneTakes.h"

#include "model/Production.h"

namespace kestrix {

QString SceneTakes::Row::text() const {
    // Example: day title "Day 2", slate "14" and take 3 give "Day 2 · Slate 14 · Take 3"; a wild
    // track reads "Wild Track 14" in the middle.
    const QString setup = windowShotType == kWildTrackType ? QStringLiteral("Wild Track %1") : QStringLiteral("Slate %1");
    return QStringLiteral("%1 \u00b7 %2 \u00b7 Take %3").arg(dayTitle, setup.arg(slate)).arg(takeNumber);
}

SceneTakes::SceneTakes(Production& production, QString sceneUUID)
    : production_(production), sceneUUID_(std::move(sceneUUID)) {}

QList<SceneTakes::Row> SceneTakes::rows(bool wildTracks) const {
    RecordStore& store = production_.store();
    // The shotType test evaluates to 1 or 0 and is matched against the flag, so each call returns
    // exactly one kind; 'WILD TRACK' is matched in any letter case.
    const QList<Record> shots = store.select(
        QStringLiteral("tblShot"),
        QStringLiteral("shotUUID IN (SELECT shotUUID FROM tblShotScene WHERE sceneUUID = ? AND DeletedFlag = 0) AND "
                       "(UPPER(shotType) = 'WILD TRACK') = ? AND DeletedFlag = 0"),
        {sceneUUID_, wildTracks ? 1 : 0},
        QStringLiteral("(SELECT sortOrder FROM tblStripBoardDay d WHERE d.stripBoardDayUUID = tblShot.stripBoardDayUUID), "
                       "shotOrder, rowid"));
    QList<Row> rows;
    for (const Record& shot : shots) {
        const QString day = shot.text(QStringLiteral("stripBoardDayUUID"));
        // A missing day record leaves the title empty instead of dropping the take.
        const std::optional<Record> dayRecord = production_.get(QStringLiteral("tblStripBoardDay"), day);
        for (const Record& take : store.select(QStringLiteral("tblTake"), QStringLiteral("shotUUID = ? AND DeletedFlag = 0"),
                                               {shot.uuid()}, QStringLiteral("takeNumber, rowid")))
            rows << Row{shot.uuid(),
                        take.uuid(),
                        day,
                        wildTracks ? kWildTrackType : kSlateWindowType,
                        dayRecord ? dayRecord->text(QStringLiteral("title")) : QString(),
                        shot.text(QStringLiteral("slates")),
                        int(take.integer(QStringLiteral("takeNumber")))};
    }
    return rows;
}

}  // namespace kestrix
