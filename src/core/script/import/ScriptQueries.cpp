/*
 * Answers the import's reads against the production's record store, filtering rows on DeletedFlag
 * = 0 and mostly ordering by a sort column with rowid as tiebreak. Scene queries are limited to
 * one episode when the production is episodic. They do this by appending episodeCondition to the
 * SQL and binding withEpisode's extra value, so the two must always be used together. "Current"
 * scenes have currentVersionFlag set and neither wishListFlag nor DeletedFlag. The two counting
 * queries run prepared SQLite statements directly and reset them after reading. Shoot-day
 * questions go to ShootDaySchedule, and deleteStripScriptPart is the one method here that writes.
 */
#include "script/import/ScriptQueries.h"

#include <algorithm>

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

namespace {

const QString kScene = QStringLiteral("tblScene");
const QString kCurrentSceneCondition =
    QStringLiteral("currentVersionFlag = 1 AND wishListFlag = 0 AND DeletedFlag = 0");

QString column(const char* name) {
    return QString::fromLatin1(name);
}

}  // namespace

ScriptQueries::ScriptQueries(Production& production, const QString& episodeUUID)
    : production_(production), episodeUUID_(episodeUUID) {}

RecordStore& ScriptQueries::store() const {
    return production_.store();
}

bool ScriptQueries::episodic() const {
    // Only production type 2 counts as episodic; any other value makes scene queries
    // production-wide.
    return production_.productionType() == 2;
}

// The leading " AND" lets this be appended directly to a condition. Its "?" is always the last
// placeholder, which is where withEpisode puts the episode UUID.
QString ScriptQueries::episodeCondition() const {
    return episodic() ? QStringLiteral(" AND episodeUUID = ?") : QString();
}

// Appends the episode UUID after the caller's values, matching the trailing placeholder from
// episodeCondition.
QVariantList ScriptQueries::withEpisode(QVariantList values) const {
    if (episodic()) values << episodeUUID_;
    return values;
}

// ---------------------------------------------------------------- scene versions

QList<Record> ScriptQueries::currentScenes() const {
    // rowid breaks sortOrder ties, so scenes with equal sortOrder keep insertion order.
    return store().select(kScene, kCurrentSceneCondition + episodeCondition(), withEpisode({}),
                          QStringLiteral("sortOrder, rowid"));
}

std::optional<Record> ScriptQueries::currentVersionOfScene(const QString& sceneNumber) const {
    // The number is trimmed and both sides are upper-cased, so "12a " finds "12A". If several
    // current rows share a number, the first by sortOrder wins.
    const QList<Record> found = store().select(
        kScene, QStringLiteral("upper(sceneNumber) = upper(?) AND ") + kCurrentSceneCondition + episodeCondition(),
        withEpisode({sceneNumber.trimmed()}), QStringLiteral("sortOrder, rowid"));
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

std::optional<Record> ScriptQueries::previousVersionOfScene(const Record& scene) const {
    const QList<Record> found = earlierVersionsOfScene(scene);
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

// Versions from the scene's own revision are excluded. Rows are ordered by their revision's
// importOrder, newest import first, with rowid DESC breaking ties; previousVersionOfScene relies
// on this order by taking the first row.
QList<Record> ScriptQueries::earlierVersionsOfScene(const Record& scene) const {
    return store().select(
        kScene,
        QStringLiteral("upper(sceneNumber) = upper(?) AND currentVersionFlag = 0 AND wishListFlag = 0 AND "
                       "DeletedFlag = 0 AND scriptRevisionUUID <> ?") +
            episodeCondition(),
        withEpisode({scene.text(column("sceneNumber")), scene.text(column("scriptRevisionUUID"))}),
        QStringLiteral("(SELECT importOrder FROM tblScriptRevision r WHERE r.scriptRevisionUUID = "
                       "tblScene.scriptRevisionUUID) DESC, rowid DESC"));
}

// Returned in page order, the order ScriptPartMatcher::match expects for old parts.
QList<Record> ScriptQueries::scriptParts(const QString& sceneUUID) const {
    return store().select(QStringLiteral("tblScriptPart"), QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"),
                          {sceneUUID}, QStringLiteral("pageOrder, rowid"));
}

QList<Record> ScriptQueries::charactersInScene(const QString& sceneUUID) const {
    return store().select(QStringLiteral("tblCharacterInScene"), QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"),
                          {sceneUUID}, QStringLiteral("rowid"));
}

// The scene UUID is bound twice, once for each subquery.
bool ScriptQueries::anyCameraLinesForSceneUUID(const QString& sceneUUID) const {
    // A scene is lined when a camera of one of its shots has a line, or a
    // line part starts in one of its script parts.
    return store().count(
               QStringLiteral("tblCameraLine"),
               QStringLiteral(
                   "DeletedFlag = 0 AND (cameraUUID IN (SELECT c.cameraUUID FROM tblCamera c JOIN tblShotScene s "
                   "ON s.shotUUID = c.shotUUID WHERE s.sceneUUID = ? AND s.DeletedFlag = 0 AND c.DeletedFlag = 0) "
                   "OR cameraLineUUID IN (SELECT p.cameraLineUUID FROM tblCameraLinePart p JOIN tblScriptPart sp "
                   "ON sp.scriptPartUUID = p.scriptPartUUIDStart WHERE sp.sceneUUID = ? AND p.DeletedFlag = 0))"),
               {sceneUUID, sceneUUID}) > 0;
}

QList<Record> ScriptQueries::stripScenes(const QString& sceneUUID) const {
    // No order is given, so callers must not rely on the row order.
    return store().select(QStringLiteral("tblStripScene"), QStringLiteral("sceneUUID = ? AND DeletedFlag = 0"),
                          {sceneUUID});
}

// ---------------------------------------------------------------- characters

QList<Record> ScriptQueries::characters() const {
    return store().select(QStringLiteral("tblCharacter"), QStringLiteral("DeletedFlag = 0"), {},
                          QStringLiteral("rowid"));
}

// Candidates are series characters (empty episodeUUID) plus, in an episodic production, this
// episode's own. Otherwise the empty string is bound, which leaves only series characters.
std::optional<Record> ScriptQueries::characterForNameOrAlias(const QString& name) const {
    const QString wanted = name.trimmed();
    const QList<Record> candidates = store().select(
        QStringLiteral("tblCharacter"), QStringLiteral("DeletedFlag = 0 AND (episodeUUID = '' OR episodeUUID = ?)"),
        {episodic() ? episodeUUID_ : QString()}, QStringLiteral("rowid"));
    // Names are checked across all candidates before any alias, so one character's exact name
    // beats another character's alias.
    for (const Record& character : candidates) {
        if (character.text(column("characterName")).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return character;
    }
    for (const Record& character : candidates) {
        // aKA is a comma-separated list, for example "BOB, ROBERT". Each alias is trimmed before
        // the case-insensitive compare.
        const QStringList aliases = character.text(column("aKA")).split(QLatin1Char(','));
        for (const QString& alias : aliases)
            if (alias.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return character;
    }
    return std::nullopt;
}

bool ScriptQueries::cuesCanName(const Record& character) const {
    const QString episode = character.text(column("episodeUUID"));
    // An empty episodeUUID marks a series character. Outside an episodic production no episode
    // character qualifies.
    return episode.isEmpty() || (episodic() && episode == episodeUUID_);
}

QHash<QString, int> ScriptQueries::sceneCountsByCharacter() const {
    // COUNT(DISTINCT sceneUUID) counts a character listed twice in one scene only once. Keys are
    // character UUIDs.
    auto& query = production_.database().statement(
        QStringLiteral("SELECT characterUUID, COUNT(DISTINCT sceneUUID) FROM tblCharacterInScene WHERE DeletedFlag = 0 "
                       "AND sceneUUID IN (SELECT sceneUUID FROM tblScene WHERE ") +
        kCurrentSceneCondition + episodeCondition() + QStringLiteral(") GROUP BY characterUUID"));
    query.bindAll(withEpisode({}));
    QHash<QString, int> counts;
    while (query.step()) counts.insert(query.text(0), int(query.integer(1)));
    // The statement object comes from the database by reference and is reset so its next use
    // starts from the beginning.
    query.reset();
    return counts;
}

QHash<QString, int> ScriptQueries::speechCountsByCueName() const {
    auto& query = production_.database().statement(
        QStringLiteral("SELECT upper(characterOnly), COUNT(*) FROM tblScriptPart WHERE partType IN (3, 5) AND "
                       "DeletedFlag = 0 AND sceneUUID IN (SELECT sceneUUID FROM tblScene WHERE ") +
        kCurrentSceneCondition + episodeCondition() + QStringLiteral(") GROUP BY upper(characterOnly)"));
    query.bindAll(withEpisode({}));
    QHash<QString, int> counts;
    while (query.step()) counts.insert(query.text(0), int(query.integer(1)));
    query.reset();
    return counts;
}

// ---------------------------------------------------------------- heading lookups

QList<Record> ScriptQueries::intExts() const {
    return store().select(QStringLiteral("tblIntExt"), QStringLiteral("DeletedFlag = 0"), {},
                          QStringLiteral("sortOrder, rowid"));
}

QStringList ScriptQueries::dayNightTitles() const {
    QStringList titles;
    // No sort order is given here, so titles come in the store's default order.
    for (const Record& dayNight : store().select(QStringLiteral("tblDayNight"), QStringLiteral("DeletedFlag = 0")))
        titles << dayNight.text(column("title"));
    return titles;
}

QList<Record> ScriptQueries::scriptElements() const {
    return store().select(QStringLiteral("tblScriptElement"), QStringLiteral("DeletedFlag = 0"), {},
                          QStringLiteral("sortOrder, rowid"));
}

// ---------------------------------------------------------------- breakdown links

QList<Record> ScriptQueries::stripScriptParts(const QString& scriptPartUUID) const {
    return store().select(QStringLiteral("tblStripScriptPart"),
                          QStringLiteral("scriptPartUUID = ? AND DeletedFlag = 0"), {scriptPartUUID});
}

QList<Record> ScriptQueries::stripScriptPartSelections(const QString& stripScriptPartUUID) const {
    return store().select(QStringLiteral("tblStripScriptPartSelection"),
                          QStringLiteral("stripScriptPartUUID = ? AND DeletedFlag = 0"), {stripScriptPartUUID},
                          QStringLiteral("rowid"));
}

QList<Record> ScriptQueries::elementScriptParts(const QString& scriptPartUUID) const {
    return store().select(QStringLiteral("tblElementScriptPart"),
                          QStringLiteral("scriptPartUUID = ? AND DeletedFlag = 0"), {scriptPartUUID},
                          QStringLiteral("rowid"));
}

void ScriptQueries::deleteStripScriptPart(const Record& stripScriptPart, const QString& deleteGroupUUID) {
    // Selections go first, then the part itself, all under the caller's delete group UUID.
    for (const Record& selection : stripScriptPartSelections(stripScriptPart.uuid()))
        production_.deleteRecord(selection, deleteGroupUUID);
    production_.deleteRecord(stripScriptPart, deleteGroupUUID);
}

// ---------------------------------------------------------------- shoot days

QList<Record> ScriptQueries::shootDays() const {
    // Only the main unit's days are returned.
    return ShootDaySchedule(production_).accountingDaysInUseForUnit(production_.mainUnitUUID());
}

std::optional<QDate> ScriptQueries::dateForStripBoardDay(const QString& stripBoardDayUUID) const {
    const QDate date = ShootDaySchedule(production_).dateForStripBoardDayUUID(stripBoardDayUUID);
    // An invalid QDate from the schedule means the day has no date.
    if (!date.isValid()) return std::nullopt;
    return date;
}

}  // namespace kestrix
