/*
 * Lists, in one column, the scenes a character is in that no strip board day has been credited
 * with yet. The constructor names the character in the subheading (empty when the character is not
 * found), runs one query and adds a row per scene, prefixed with its episode through withEpisode.
 */
#include "reports/lists/ReportCharacterOwedScenes.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"

namespace kestrix {

namespace {

// A scene is owed only when it is the current, included, non-deleted, non-wish-list version with
// no credited day; GROUP BY yields one row per scene even if the character is linked to it twice,
// and rows sort by episode, then scene order.
const QString kRemainingScenes = QStringLiteral(
    "SELECT IFNULL(ep.episodeNumber, ''), s.sceneNumber, IFNULL(s.sceneHeading, '') FROM tblScene s "
    "JOIN tblCharacterInScene cs ON cs.sceneUUID = s.sceneUUID AND cs.DeletedFlag = 0 "
    "LEFT JOIN tblEpisode ep ON ep.episodeUUID = s.episodeUUID "
    "WHERE cs.characterUUID = ? AND s.DeletedFlag = 0 AND s.currentVersionFlag = 1 AND s.includedFlag = 1 "
    "AND IFNULL(s.wishListFlag, 0) = 0 AND IFNULL(s.stripBoardDayCreditedUUID, '') = '' "
    "GROUP BY s.sceneUUID ORDER BY ep.sortOrder, s.sortOrder, s.rowid");

}  // namespace

ReportCharacterOwedScenes::ReportCharacterOwedScenes(Production& production, const QString& characterUUID,
                                                     const ReportPageSetup& setup, const QDateTime& printedAt)
    : ListTableReport(production, {{QStringLiteral("Scene"), 1.0}}, setup, printedAt) {
    setReportTitle(QStringLiteral("OWED SCENES"));
    const auto character = production.get(QStringLiteral("tblCharacter"), characterUUID);
    setSubHeading(character ? character->text(QStringLiteral("characterName")) : QString());
    SqliteStatement& query = production.database().statement(kRemainingScenes);
    query.bindAll({characterUUID});
    while (query.step())
        mutableTable().addRow({{withEpisode(query.text(0), QStringLiteral("%1 - %2").arg(query.text(1), query.text(2)))}});
    query.reset();
}

}  // namespace kestrix
