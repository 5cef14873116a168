/*
 * Reads scenes, script revisions, shots and credits, mostly through Production::store().select
 * with SQL fragments, and through eachRow for raw statements. The per-episode scene queries go
 * through scenesOfEpisode, which puts the episode filter from episodeCondition first and binds the
 * episode UUID before any other values. Other classes in the document also run their own SQL
 * through eachRow.
 */
#include "app/scenes/SceneQueries.h"

#include <algorithm>

#include "app/AppController.h"
#include "app/scenes/NaturalSceneNumberOrder.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"

namespace kestrix {

namespace {

const QString kScene = QStringLiteral("tblScene");
// Ordering for the per-episode scene lists; sceneNumber breaks ties of equal sortOrder.
const QString kBySortOrder = QStringLiteral("sortOrder, sceneNumber");
// Current versions leave out the wish list; kPrevious is the same filter with currentVersionFlag
// at 0.
const QString kCurrent = QStringLiteral("currentVersionFlag = 1 AND wishListFlag = 0");
const QString kPrevious = QStringLiteral("currentVersionFlag = 0 AND wishListFlag = 0");

}  // namespace

SceneQueries::SceneQueries(Production& production) : production_(production) {}

// Only an episodic production requires an exact episode match; any other type also takes scenes
// whose episodeUUID is empty. Either way the string holds exactly one placeholder, which is bound
// to the episode UUID.
QString SceneQueries::episodeCondition() const {
    return production_.productionType() == AppController::Episodic
               ? QStringLiteral("episodeUUID = ?")
               : QStringLiteral("(episodeUUID = ? OR episodeUUID = '')");
}

QList<Record> SceneQueries::scenesOfEpisode(const QString& condition, const QString& episodeUUID,
                                            const QVariantList& more) const {
    // The condition is spliced in as text, so its own placeholders come after the episode
    // placeholder and match the order of `more`; retainScenesForSceneNumber, for example, binds
    // {episodeUUID, sceneNumber}.
    const QString where = QStringLiteral("%1 AND %2 AND DeletedFlag = 0").arg(episodeCondition(), condition);
    return production_.store().select(kScene, where, QVariantList{episodeUUID} + more, kBySortOrder);
}

QList<Record> SceneQueries::retainScenesCurrent(const QString& episodeUUID) const {
    return scenesOfEpisode(kCurrent, episodeUUID);
}

QList<Record> SceneQueries::retainScenesPrevious(const QString& episodeUUID) const {
    return scenesOfEpisode(kPrevious, episodeUUID);
}

QList<Record> SceneQueries::retainScenesWishList(const QString& episodeUUID) const {
    return scenesOfEpisode(QStringLiteral("wishListFlag = 1"), episodeUUID);
}

QList<Record> SceneQueries::retainAllScenesCurrent() const {
    // There is no episode filter here. A correlated subquery orders scenes by their episode's
    // sortOrder and then by their own order; a scene with no matching episode gets NULL, which
    // SQLite sorts first in ascending order.
    return production_.store().select(kScene, kCurrent + QStringLiteral(" AND DeletedFlag = 0"), {},
                                      QStringLiteral("(SELECT sortOrder FROM tblEpisode e WHERE e.episodeUUID = "
                                                     "tblScene.episodeUUID), sortOrder, sceneNumber"));
}

QList<Record> SceneQueries::retainScenesForSceneNumber(const QString& sceneNumber, const QString& episodeUUID) const {
    // The match ignores case and trims the input, but the stored number is not trimmed. Both
    // current and previous versions are returned.
    return scenesOfEpisode(QStringLiteral("wishListFlag = 0 AND upper(sceneNumber) = upper(?)"), episodeUUID,
                           {sceneNumber.trimmed()});
}

std::optional<Record> SceneQueries::currentVersionOfScene(const QString& sceneNumber,
                                                          const QString& episodeUUID) const {
    // Returns the first current version in sort order, or nullopt when the number has only
    // previous versions or is absent.
    for (const Record& version : retainScenesForSceneNumber(sceneNumber, episodeUUID))
        if (version.integer(QStringLiteral("currentVersionFlag")) == 1) return version;
    return std::nullopt;
}

std::optional<Record> SceneQueries::getSceneForUUID(const QString& sceneUUID) const {
    return production_.get(kScene, sceneUUID);
}

int SceneQueries::highestSceneNumberForEpisode(const QString& episodeUUID) const {
    int highest = 0;
    // Previous versions count and wish-list scenes do not; an episode without such scenes gives 0.
    for (const Record& scene : scenesOfEpisode(QStringLiteral("wishListFlag = 0"), episodeUUID))
        highest = std::max(highest, NaturalSceneNumberOrder::leadingNumber(scene.text(QStringLiteral("sceneNumber"))));
    return highest;
}

QString SceneQueries::lastPageNumberForEpisodeUUID(const QString& episodeUUID) const {
    QString last;
    for (const Record& scene : retainScenesCurrent(episodeUUID)) {
        const QString page = scene.text(QStringLiteral("scriptPageNumber")).trimmed();
        // Keeps the highest non-blank page by natural scene-number order rather than string order;
        // with no page at all the result is "1".
        if (!page.isEmpty() && (last.isEmpty() || NaturalSceneNumberOrder::lessThan(last, page))) last = page;
    }
    return last.isEmpty() ? QStringLiteral("1") : last;
}

int SceneQueries::newSceneSortOrderForEpisodeUUID(const QString& episodeUUID) const {
    int highest = 0;
    // `1 = 1` turns the extra condition into a no-op, so wish-list and previous versions count
    // too; an episode without scenes gives 1.
    for (const Record& scene : scenesOfEpisode(QStringLiteral("1 = 1"), episodeUUID))
        highest = std::max(highest, int(scene.integer(QStringLiteral("sortOrder"))));
    return highest + 1;
}

int SceneQueries::maxSceneSortOrder() const {
    int highest = 0;
    // The result spans every episode, not one.
    eachRow(QStringLiteral("SELECT MAX(sortOrder) FROM tblScene WHERE DeletedFlag = 0"), {},
            [&](const SqliteStatement& row) { highest = int(row.integer(0)); });
    return highest;
}

bool SceneQueries::hasScriptRevisions() const {
    return production_.store().count(QStringLiteral("tblScriptRevision"), QStringLiteral("DeletedFlag = 0")) > 0;
}

std::optional<Record> SceneQueries::latestScriptRevisionForEpisodeUUID(const QString& episodeUUID) const {
    const QList<Record> revisions = production_.store().select(
        QStringLiteral("tblScriptRevision"), episodeCondition() + QStringLiteral(" AND DeletedFlag = 0"), {episodeUUID},
        QStringLiteral("importOrder, rowid"));
    if (revisions.isEmpty()) return std::nullopt;
    return revisions.last();
}

int SceneQueries::maxScriptRevisionImportOrder() const {
    int highest = 0;
    eachRow(QStringLiteral("SELECT MAX(importOrder) FROM tblScriptRevision WHERE DeletedFlag = 0"), {},
            [&](const SqliteStatement& row) { highest = int(row.integer(0)); });
    return highest;
}

bool SceneQueries::anyShotsForSceneUUID(const QString& sceneUUID) const {
    bool any = false;
    // Both DeletedFlag checks apply, so neither a deleted link nor a deleted shot counts; LIMIT 1
    // stops at the first live pair.
    eachRow(QStringLiteral("SELECT 1 FROM tblShotScene ss JOIN tblShot s ON s.shotUUID = ss.shotUUID "
                           "WHERE ss.sceneUUID = ? AND ss.DeletedFlag = 0 AND s.DeletedFlag = 0 LIMIT 1"),
            {sceneUUID}, [&](const SqliteStatement&) { any = true; });
    return any;
}

QSet<QString> SceneQueries::sceneUUIDsWithShots() const {
    QSet<QString> scenes;
    // The same join as anyShotsForSceneUUID across all scenes, so a list refill asks once instead
    // of once per row.
    eachRow(QStringLiteral("SELECT DISTINCT ss.sceneUUID FROM tblShotScene ss JOIN tblShot s ON s.shotUUID = "
                           "ss.shotUUID WHERE ss.DeletedFlag = 0 AND s.DeletedFlag = 0"),
            {}, [&](const SqliteStatement& row) { scenes.insert(row.text(0)); });
    return scenes;
}

QList<Record> SceneQueries::retainScriptParts(const QString& sceneUUID) const {
    return production_.store().select(QStringLiteral("tblScriptPart"),
                                      QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"), {sceneUUID},
                                      QStringLiteral("pageOrder"));
}

QList<Record> SceneQueries::retainCharacterInScenes(const QString& sceneUUID) const {
    return production_.store().select(QStringLiteral("tblCharacterInScene"),
                                      QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"), {sceneUUID});
}

QHash<QString, QString> SceneQueries::dayCreditedTextsBySceneUUID() const {
    QHash<QString, QString> texts;
    // The inner join drops credits whose day is missing; the left joins keep a day whose strip
    // board or unit is missing, with an empty unit part.
    eachRow(QStringLiteral("SELECT c.sceneUUID, d.title, IFNULL(u.title, '') FROM tblSceneCredited c "
                           "JOIN tblStripBoardDay d ON d.stripBoardDayUUID = c.stripBoardDayUUID "
                           "LEFT JOIN tblStripBoard b ON b.stripBoardUUID = d.stripBoardUUID "
                           "LEFT JOIN tblUnit u ON u.unitUUID = b.unitUUID "
                           "WHERE c.fullyCreditedThisDay = 1 AND c.DeletedFlag = 0 ORDER BY d.shootDate, c.rowid"),
            {}, [&](const SqliteStatement& row) {
                // Rows arrive by shoot date, then insertion order, so the first row seen for a
                // scene is its earliest completing credit and later ones are skipped. A day titled
                // "5" of unit "Main" gives "5-Main".
                if (!texts.contains(row.text(0)))
                    texts.insert(row.text(0), QStringLiteral("%1-%2").arg(row.text(1), row.text(2)));
            });
    return texts;
}

void SceneQueries::eachRow(const QString& sql, const QVariantList& values,
                           const std::function<void(const SqliteStatement&)>& row) const {
    // bindAll binds the values to the placeholders in order. The callback sees the statement while
    // it is positioned on each row, so it must read its columns before returning. reset afterwards
    // readies the statement to run again.
    SqliteStatement& query = production_.database().statement(sql);
    query.bindAll(values);
    while (query.step()) row(query);
    query.reset();
}

}  // namespace kestrix
