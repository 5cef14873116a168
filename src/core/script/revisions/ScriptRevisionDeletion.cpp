/*
 * Rolls back one script revision of an episode. versionsOf() finds the current scenes that
 * revision produced; each is replaced by the latest archived version with the same scene number
 * from an earlier revision, or deleted when no earlier revision has one. restore() and moveParts()
 * reinsert the archived scene and parts under the UUIDs of the versions being removed, so records
 * referring to those UUIDs stay attached. Every deletion shares the caller's deleteGroupUUID.
 * blockers() only reports uses; deleteRevision() does not consult it.
 */
#include "script/revisions/ScriptRevisionDeletion.h"

#include "app/scenes/SceneQueries.h"
#include "app/scenes/SceneRemover.h"
#include "model/Production.h"
#include "script/import/ScriptPartMatcher.h"

namespace kestrix {

namespace {

// Appended to WHERE clauses so that only rows with DeletedFlag 0 are counted or selected.
const QString kLive = QStringLiteral(" AND DeletedFlag = 0");
const QString kSceneUUID = QStringLiteral("sceneUUID");
const QString kText = QStringLiteral("scriptText");

// Trimmed and case-insensitive, so " 12a" matches "12A".
bool sameNumber(const Record& a, const Record& b) {
    return a.text(QStringLiteral("sceneNumber")).trimmed().compare(b.text(QStringLiteral("sceneNumber")).trimmed(),
                                                                   Qt::CaseInsensitive) == 0;
}

}  // namespace

ScriptRevisionDeletion::ScriptRevisionDeletion(Production& production, QString episodeUUID)
    : production_(production), episodeUUID_(std::move(episodeUUID)) {}

QList<Record> ScriptRevisionDeletion::versionsOf(const Record& revision) const {
    QList<Record> versions;
    for (const Record& scene : SceneQueries(production_).retainScenesCurrent(episodeUUID_))
        if (scene.text(QStringLiteral("scriptRevisionUUID")) == revision.uuid()) versions << scene;
    return versions;
}

// Revisions with a strictly lower importOrder; prepending makes the list the reverse of the order
// the store returns them in.
QList<Record> ScriptRevisionDeletion::earlierRevisions(const Record& revision) const {
    QList<Record> earlier;
    for (const Record& other : production_.retainScriptRevisionsForEpisodeUUID(episodeUUID_))
        if (other.integer(QStringLiteral("importOrder")) < revision.integer(QStringLiteral("importOrder")))
            earlier.prepend(other);  // latest first
    return earlier;
}

// Revisions are tried in list order, and the first one with an archived scene of the same number
// wins. Within that revision, the last match in the archived list is kept. Example: with earlier
// revisions [3, 2, 1] and scene "5" archived in 2 and 1, revision 2's version is returned.
std::optional<Record> ScriptRevisionDeletion::previousVersion(const Record& scene, const QList<Record>& earlier) const {
    const QList<Record> previous = SceneQueries(production_).retainScenesPrevious(episodeUUID_);
    for (const Record& revision : earlier) {
        std::optional<Record> found;
        for (const Record& version : previous)
            if (sameNumber(version, scene) && version.text(QStringLiteral("scriptRevisionUUID")) == revision.uuid())
                found = version;  // the last archived of that revision
        if (found) return found;
    }
    return std::nullopt;
}

// Dialogue changes and action notes are summed into one label. Camera lines, dialogue changes and
// action notes count when they are on any script part of the scene, through the IN subquery.
QStringList ScriptRevisionDeletion::usesOf(const Record& scene) const {
    RecordStore& store = production_.store();
    QStringList uses;
    const QString where = QStringLiteral("sceneUUID = ?") + kLive;
    if (store.count(QStringLiteral("tblShotScene"), where, {scene.uuid()}) > 0) uses << QStringLiteral("shots");
    const QString onParts = QStringLiteral(" IN (SELECT scriptPartUUID FROM tblScriptPart WHERE sceneUUID = ?)");
    if (store.count(QStringLiteral("tblCameraLinePart"), QStringLiteral("scriptPartUUIDStart") + onParts + kLive,
                    {scene.uuid()}) > 0)
        uses << QStringLiteral("camera lines");
    if (store.count(QStringLiteral("tblDialogChange"), QStringLiteral("scriptPartUUID") + onParts + kLive,
                    {scene.uuid()}) +
            store.count(QStringLiteral("tblActionNote"), QStringLiteral("scriptPartUUID") + onParts + kLive,
                        {scene.uuid()}) >
        0)
        uses << QStringLiteral("dialogue or action notes");
    if (store.count(QStringLiteral("tblSceneCredited"), where, {scene.uuid()}) > 0) uses << QStringLiteral("credits");
    return uses;
}

// One entry per scene version with any use, for example "Scene 12: shots, credits".
QStringList ScriptRevisionDeletion::blockers(const Record& revision) const {
    QStringList found;
    for (const Record& scene : versionsOf(revision)) {
        const QStringList uses = usesOf(scene);
        if (!uses.isEmpty())
            found << QStringLiteral("Scene %1: %2").arg(scene.text(QStringLiteral("sceneNumber")),
                                                        uses.join(QStringLiteral(", ")));
    }
    return found;
}

void ScriptRevisionDeletion::deleteRevision(const Record& revision, const QString& deleteGroupUUID) {
    // The earlier revisions and the versions are both read before anything changes, so the
    // deletions below do not alter which scenes are processed.
    const QList<Record> earlier = earlierRevisions(revision);
    const SceneQueries queries(production_);
    for (const Record& scene : versionsOf(revision)) {
        const std::optional<Record> previous = previousVersion(scene, earlier);
        if (previous)
            restore(scene, *previous, deleteGroupUUID);
        else
            SceneRemover(production_, queries).deleteScene(scene, deleteGroupUUID);
    }
    // Removes the revision's live entries of the eighths-changed log, then the revision record
    // itself.
    for (const Record& entry : production_.store().select(QStringLiteral("tblEighthsChanged"),
                                                          QStringLiteral("scriptRevisionUUID = ?") + kLive,
                                                          {revision.uuid()}))
        production_.deleteRecord(entry, deleteGroupUUID);
    production_.deleteRecord(revision, deleteGroupUUID);
}

// The previous version becomes current under the deleted version's UUID.
void ScriptRevisionDeletion::restore(const Record& deleted, const Record& previous, const QString& deleteGroupUUID) {
    // The deleted version's character links go first, so only the previous version's links,
    // repointed below, remain under its UUID.
    for (const Record& entry : production_.store().select(QStringLiteral("tblCharacterInScene"),
                                                          QStringLiteral("sceneUUID = ?"), {deleted.uuid()}))
        production_.deleteRecord(entry, deleteGroupUUID);
    moveParts(deleted.uuid(), previous.uuid(), deleteGroupUUID);
    for (Record entry : production_.store().select(QStringLiteral("tblCharacterInScene"),
                                                   QStringLiteral("sceneUUID = ?"), {previous.uuid()})) {
        entry.setValue(kSceneUUID, deleted.uuid());
        production_.save(entry);
    }
    production_.deleteRecord(deleted, deleteGroupUUID);
    production_.deleteRecord(previous, deleteGroupUUID);
    // The reinserted scene is the archived record unchanged except for the deleted version's UUID
    // and currentVersionFlag 1.
    Record current = previous;
    current.setUuid(deleted.uuid());
    current.setValue(QStringLiteral("currentVersionFlag"), 1);
    production_.store().insert(current, false);
}

// A part of the deleted version that matched one of the previous version
// (matchFound) carries the UUID the older part had: it goes back to it.
void ScriptRevisionDeletion::moveParts(const QString& deletedUUID, const QString& previousUUID,
                                       const QString& deleteGroupUUID) {
    // Both lists are in page order with rowid breaking ties, so each older part takes the first
    // fitting current part in reading order.
    const QString order = QStringLiteral("pageOrder, rowid");
    QList<Record> current = production_.store().select(QStringLiteral("tblScriptPart"), QStringLiteral("sceneUUID = ?"),
                                                       {deletedUUID}, order);
    const QList<Record> older = production_.store().select(QStringLiteral("tblScriptPart"),
                                                           QStringLiteral("sceneUUID = ?"), {previousUUID}, order);
    // `taken` keeps one current part from lending its UUID to two older parts.
    QList<bool> taken(current.size(), false);
    const auto matchFor = [&](const Record& part) -> int {
        // Two passes: an exact case-insensitive text match anywhere beats a containsAllWords
        // match, even an earlier one. Only current parts with matchFound 1 and the same partType
        // are candidates.
        for (int exact = 1; exact >= 0; --exact)
            for (int i = 0; i < current.size(); ++i) {
                if (taken[i] || current[i].integer(QStringLiteral("matchFound")) != 1 ||
                    current[i].integer(QStringLiteral("partType")) != part.integer(QStringLiteral("partType")))
                    continue;
                const bool fits = exact ? current[i].text(kText).compare(part.text(kText), Qt::CaseInsensitive) == 0
                                        : ScriptPartMatcher::containsAllWords(current[i].text(kText), part.text(kText));
                if (fits) return i;
            }
        return -1;
    };
    QList<Record> restored;
    for (Record part : older) {
        const int match = matchFor(part);
        // The older part is deleted and later reinserted under the scene's restored UUID. It takes
        // the matched current part's UUID, or keeps its own when nothing matched.
        production_.deleteRecord(part, deleteGroupUUID);
        if (match >= 0) {
            taken[match] = true;
            part.setUuid(current[match].uuid());
        }
        part.setValue(kSceneUUID, deletedUUID);
        restored << part;
    }
    // Every current part, matched or not, is deleted before the restored parts are inserted.
    for (const Record& part : current) production_.deleteRecord(part, deleteGroupUUID);
    for (Record& part : restored) production_.store().insert(part, false);
}

}  // namespace kestrix
