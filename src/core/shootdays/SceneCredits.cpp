/*
 * Keeps a scene's credit records and its derived totals in step. Each write (add, mark, delete)
 * opens a transaction on the production's database, changes credit rows, then calls
 * recalculateScene before commit. recalculateScene re-reads every live credit of the scene and
 * rewrites the scene's eighths total, seconds total and fully-credited day. Reads skip rows whose
 * DeletedFlag is set.
 */
#include "shootdays/SceneCredits.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

const QString kCredits = QStringLiteral("tblSceneCredited");
const QString kFully = QStringLiteral("fullyCreditedThisDay");

}  // namespace

// The correlated subquery sorts by the shoot date of each credit's day, and rowid breaks ties
// between credits on one date. In SQLite a credit whose day is missing has a NULL date and sorts
// first.
QList<Record> SceneCredits::creditsForScene(const QString& sceneUUID) const {
    // In the order of the days they were given on.
    return production_.store().select(
        kCredits, QStringLiteral("sceneUUID=? AND DeletedFlag = 0"), {sceneUUID},
        QStringLiteral("(SELECT d.shootDate FROM tblStripBoardDay d "
                       " WHERE d.stripBoardDayUUID = tblSceneCredited.stripBoardDayUUID), rowid"));
}

QList<Record> SceneCredits::creditsForDay(const QString& stripBoardDayUUID) const {
    return production_.store().select(kCredits, QStringLiteral("stripBoardDayUUID=? AND DeletedFlag = 0"),
                                      {stripBoardDayUUID}, QStringLiteral("rowid"));
}

Record SceneCredits::addCredit(const QString& sceneUUID, const QString& stripBoardDayUUID, int eighths, int seconds) {
    Transaction transaction(production_.database());
    Record credit = production_.newRecord(kCredits);
    credit.setValue(QStringLiteral("sceneUUID"), sceneUUID);
    credit.setValue(QStringLiteral("stripBoardDayUUID"), stripBoardDayUUID);
    credit.setValue(QStringLiteral("eighthsCredited"), eighths);
    credit.setValue(QStringLiteral("secondsCredited"), seconds);
    // The new credit is inserted before the recalculation so that it is included in the sums.
    production_.insert(credit);
    recalculateScene(sceneUUID);
    transaction.commit();
    return credit;
}

void SceneCredits::setFullyCreditedThisDay(const QString& sceneCreditedUUID, bool on) {
    // An unknown UUID leaves everything unchanged.
    const std::optional<Record> chosen = production_.get(kCredits, sceneCreditedUUID);
    if (!chosen) return;
    const QString sceneUUID = chosen->text(QStringLiteral("sceneUUID"));
    Transaction transaction(production_.database());
    // Every credit of the scene is rewritten, so at most one keeps the mark. With on false, all of
    // them are cleared.
    for (Record credit : creditsForScene(sceneUUID)) {
        credit.setValue(kFully, on && credit.uuid() == sceneCreditedUUID ? 1 : 0);
        production_.save(credit);
    }
    recalculateScene(sceneUUID);
    transaction.commit();
}

void SceneCredits::deleteCredit(const QString& sceneCreditedUUID, const QString& deleteGroupUUID) {
    const std::optional<Record> credit = production_.get(kCredits, sceneCreditedUUID);
    if (!credit) return;
    Transaction transaction(production_.database());
    production_.deleteRecord(*credit, deleteGroupUUID);
    recalculateScene(credit->text(QStringLiteral("sceneUUID")));
    transaction.commit();
}

void SceneCredits::recalculateScene(const QString& sceneUUID) {
    // A missing scene is skipped, so the credit changes are still committed without totals.
    std::optional<Record> scene = production_.get(QStringLiteral("tblScene"), sceneUUID);
    if (!scene) return;
    qint64 eighths = 0;
    qint64 seconds = 0;
    QString creditedDayUUID;
    for (const Record& credit : creditsForScene(sceneUUID)) {
        eighths += credit.integer(QStringLiteral("eighthsCredited"));
        seconds += credit.integer(QStringLiteral("secondsCredited"));
        // In date order, the earliest credit carrying the mark decides the credited day.
        if (credit.integer(kFully) == 1 && creditedDayUUID.isEmpty())
            creditedDayUUID = credit.text(QStringLiteral("stripBoardDayUUID"));
    }
    // Example: credits of 3 eighths/120 s and 5 eighths/90 s give totals of 8 and 210. The seconds
    // total is stored as a double.
    scene->setValue(QStringLiteral("totalEighthsCredited"), eighths);
    scene->setValue(QStringLiteral("totalSecondsCredited"), double(seconds));
    scene->setValue(QStringLiteral("stripBoardDayCreditedUUID"), creditedDayUUID);
    production_.save(*scene);
}

}  // namespace kestrix
