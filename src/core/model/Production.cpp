/*
 * Gives a file's single production its record, settings cache, signed-in participant and typed
 * queries. Everything goes through a RecordStore built over the database with the schema's table
 * list. loadFromDatabase or insertIntoDatabase must run first, because the record accessors and
 * save dereference record_ without checking it. Reads skip rows with DeletedFlag set. Changes that
 * touch several rows run inside one Transaction that commits only after the last write. Settings
 * are read lazily into a cache that is dropped whenever a production row is loaded or inserted;
 * rolling clips live only in memory.
 */
#include "model/Production.h"

#include <algorithm>

#include "model/DatabaseError.h"
#include "model/ProductionSchema.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {
const QString kUUIDEquals = QStringLiteral("=?");
}

// justLooking is only stored and handed back by justLooking(); nothing in this file changes
// behaviour on it. record_ stays empty here until a load or insert fills it.
Production::Production(SqliteDatabase& db, bool justLooking)
    : store_(db, productionTableDefinitions(), true), justLooking_(justLooking) {}

// If several undeleted production rows exist, only the first returned is used. The settings cache
// is dropped so the next settings call re-reads tblSetting for this production.
bool Production::loadFromDatabase() {
    const QList<Record> rows = store_.select(QStringLiteral("tblProduction"), QStringLiteral("DeletedFlag = 0"));
    if (rows.isEmpty()) return false;
    record_ = rows.first();
    settings_.reset();
    return true;
}

// Backed by a set, so marking a clip twice keeps one entry, and un-marking a clip that is not
// rolling does nothing. An empty list changes nothing.
void Production::setClipsRolling(const QStringList& clipUUIDs, bool rolling) {
    for (const QString& uuid : clipUUIDs) {
        if (rolling) rollingClipUUIDs_.insert(uuid);
        else rollingClipUUIDs_.remove(uuid);
    }
}

// The new row becomes the current record and the settings cache is cleared, so settings written
// afterwards carry this production's UUID.
void Production::insertIntoDatabase(const QString& title, int productionType) {
    Record production = store_.newRecord(QStringLiteral("tblProduction"));
    production.setValue(QStringLiteral("title"), title);
    production.setValue(QStringLiteral("productionType"), productionType);
    store_.insert(production, true);
    record_ = production;
    settings_.reset();
}

void Production::setDatabase(SqliteDatabase& db) { store_.setDatabase(db); }

void Production::finalizeAllProductionStatements() { store_.database().finalizeAllStatements(); }

// Needs a loaded or inserted record; with none, the dereference of the empty optional is
// undefined.
void Production::save() { store_.save(*record_); }

// False when no participant is signed in; only the exact value 1 counts, so 2 or -1 are not
// treated as owner.
bool Production::currentUserIsFileOwner() const {
    return currentUser_ && currentUser_->integer(QStringLiteral("fileOwnerFlag")) == 1;
}

bool Production::currentUserIsFileCreator() const {
    return currentUser_ && currentUser_->integer(QStringLiteral("fileCreatorFlag")) == 1;
}

// Runs the query only once per cache lifetime: an empty tblSetting still leaves an engaged, empty
// hash, so later calls do not re-query. If two undeleted rows share a settingKey, the later row in
// the query result replaces the earlier in the hash.
void Production::loadSettings() const {
    if (settings_) return;
    settings_.emplace();
    for (const Record& setting : store_.select(QStringLiteral("tblSetting"), QStringLiteral("DeletedFlag = 0")))
        settings_->insert(setting.text(QStringLiteral("settingKey")), setting);
}

// An unset key yields a null QString, which callers see as "".
QString Production::settingValueForKey(const QString& key) const {
    loadSettings();
    const auto it = settings_->constFind(key);
    return it == settings_->constEnd() ? QString() : it->text(QStringLiteral("settingValue"));
}

// A new key inserts a tblSetting row stamped with the current production UUID and caches it. An
// existing key is changed in the cached record itself and then saved, so the cache and the
// database hold the same value without a reload.
void Production::setSettingValue(const QString& value, const QString& key) {
    loadSettings();
    auto it = settings_->find(key);
    if (it == settings_->end()) {
        Record setting = store_.newRecord(QStringLiteral("tblSetting"));
        setting.setValue(QStringLiteral("productionUUID"), productionUUID());
        setting.setValue(QStringLiteral("settingKey"), key);
        setting.setValue(QStringLiteral("settingValue"), value);
        store_.insert(setting, true);
        settings_->insert(key, setting);
        return;
    }
    it->setValue(QStringLiteral("settingValue"), value);
    store_.save(*it);
}

QList<Record> Production::episodes() const {
    return store_.select(QStringLiteral("tblEpisode"), QStringLiteral("DeletedFlag = 0"), {},
                         QStringLiteral("sortOrder, episodeNumber"));
}

// Only values that parse wholly as integers after trimming count. For example, "1", " 3 ", "3A"
// and "" give a highest of 3 and the result "4". With no episodes, or none numeric, the result is
// "1".
QString Production::newEpisodeNumber() const {
    int highest = 0;
    for (const Record& episode : episodes()) {
        bool isNumber = false;
        const int number = episode.text(QStringLiteral("episodeNumber")).trimmed().toInt(&isNumber);
        if (isNumber) highest = std::max(highest, number);
    }
    return QString::number(highest + 1);
}

// Both sides are trimmed and compared without case, so " 2a" clashes with "2A". The given UUID is
// skipped so an episode can keep its own number. A UUID that matches no episode checks the number
// against every episode.
bool Production::episodeNumberExistsExceptForEpisodeUUID(const QString& number, const QString& episodeUUID) const {
    const QString wanted = number.trimmed();
    const QList<Record> all = episodes();
    return std::any_of(all.begin(), all.end(), [&](const Record& episode) {
        return episode.uuid() != episodeUUID &&
               episode.text(QStringLiteral("episodeNumber")).trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

// With one episode or none the answer is always false. Scene and shot counts ignore deleted rows,
// so an episode whose scenes were all deleted can go.
bool Production::episodeCanBeDeleted(const QString& episodeUUID) const {
    // The last episode stays, and an episode with scenes or shoot data is kept
    // so that nothing filmed can disappear with it.
    if (episodes().size() < 2) return false;
    const QVariantList uuid{episodeUUID};
    const QString where = QStringLiteral("episodeUUID=? AND DeletedFlag = 0");
    return store_.count(QStringLiteral("tblScene"), where, uuid) == 0 &&
           store_.count(QStringLiteral("tblShot"), where, uuid) == 0;
}

// An unknown UUID does nothing. The episode's undeleted script revisions are removed before the
// episode, all under the caller's delete group and in one transaction. Scenes and shots are not
// touched here; episodeCanBeDeleted is the check that none remain.
void Production::deleteEpisode(const QString& episodeUUID, const QString& deleteGroupUUID) {
    const std::optional<Record> episode = store_.get(QStringLiteral("tblEpisode"), episodeUUID);
    if (!episode) return;
    Transaction transaction(database());
    for (const Record& revision : retainScriptRevisionsForEpisodeUUID(episodeUUID))
        store_.remove(revision, deleteGroupUUID);
    store_.remove(*episode, deleteGroupUUID);
    transaction.commit();
}

QList<Record> Production::participants() const {
    return store_.select(QStringLiteral("tblParticipant"), QStringLiteral("DeletedFlag = 0"), {},
                         QStringLiteral("lastName, firstName"));
}

// An empty account UUID never matches, so participants without an account cannot be found this
// way. Both sides are lower-cased so the match ignores case. When several rows match, the first
// one returned wins.
std::optional<Record> Production::retainParticipantForVizirivuDavuroUserUUID(const QString& userUUID) const {
    if (userUUID.isEmpty()) return std::nullopt;
    const QList<Record> found = store_.select(QStringLiteral("tblParticipant"),
                                              QStringLiteral("lower(vizirivuDavuroUserUUID)=? AND DeletedFlag = 0"),
                                              {userUUID.toLower()});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

// Memberships whose unit is deleted or missing get sort order 0 from the hash's default, so they
// sort before units with positive order. The stable sort keeps query order among equal orders. For
// example, units ordered 2 and 1 plus a missing unit give the missing one first, then 1, then 2.
QList<Record> Production::retainUnitParticipantsForParticipantUUID(const QString& participantUUID) const {
    QList<Record> memberships = store_.select(QStringLiteral("tblUnitParticipant"),
                                              QStringLiteral("participantUUID=? AND DeletedFlag = 0"),
                                              {participantUUID});
    QHash<QString, qint64> unitOrder;
    for (const Record& unit : units()) unitOrder.insert(unit.uuid(), unit.integer(QStringLiteral("sortOrder")));
    std::stable_sort(memberships.begin(), memberships.end(), [&](const Record& a, const Record& b) {
        return unitOrder.value(a.text(QStringLiteral("unitUUID"))) < unitOrder.value(b.text(QStringLiteral("unitUUID")));
    });
    return memberships;
}

// Returns only the first match if a participant has duplicate memberships in one unit.
std::optional<Record> Production::getUnitParticipantForParticipantUUID(const QString& participantUUID,
                                                                      const QString& unitUUID) const {
    const QList<Record> found =
        store_.select(QStringLiteral("tblUnitParticipant"),
                      QStringLiteral("participantUUID=? AND unitUUID=? AND DeletedFlag = 0"), {participantUUID, unitUUID});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QList<Record> Production::retainDataSharingParticipants() const {
    return store_.select(QStringLiteral("tblParticipant"), QStringLiteral("dataSharingStatus <> 0 AND DeletedFlag = 0"));
}

QList<Record> Production::units() const {
    return store_.select(QStringLiteral("tblUnit"), QStringLiteral("DeletedFlag = 0"), {}, QStringLiteral("sortOrder"));
}

QList<Record> Production::retainScriptRevisionsForEpisodeUUID(const QString& episodeUUID) const {
    return store_.select(QStringLiteral("tblScriptRevision"), QStringLiteral("episodeUUID=? AND DeletedFlag = 0"),
                         {episodeUUID}, QStringLiteral("importOrder"));
}

// The subquery matches revisions of the episode whatever their DeletedFlag. All removals share one
// freshly made group UUID, so they belong together as one deletion.
void Production::resetEighthsChangesForEpisodeUUID(const QString& episodeUUID) {
    // Entries for scenes added or removed during production (types 1 and 2).
    const QList<Record> entries = store_.select(
        QStringLiteral("tblEighthsChanged"),
        QStringLiteral("changeType IN (1, 2) AND DeletedFlag = 0 AND scriptRevisionUUID IN "
                       "(SELECT scriptRevisionUUID FROM tblScriptRevision WHERE episodeUUID=?)"),
        {episodeUUID});
    const QString group = RecordStore::newUuid();
    Transaction transaction(database());
    for (const Record& entry : entries) store_.remove(entry, group);
    transaction.commit();
}

// Types 3 and 5 are dialogue and dual dialogue in the schema. The count restarts at 1 for each
// episode and follows scene sortOrder, then pageOrder within a scene. For example, a first scene
// with two speeches and a second with one give "1", "2", "3", and the next episode begins again at
// "1". Each record is a copy, changed and then saved.
void Production::numberAllDialogue() {
    // Speeches are numbered per episode in script order.
    Transaction transaction(database());
    for (const Record& episode : episodes()) {
        int number = 0;
        const QList<Record> speeches = store_.select(
            QStringLiteral("tblScriptPart"),
            QStringLiteral("partType IN (3, 5) AND DeletedFlag = 0 AND sceneUUID IN (SELECT sceneUUID FROM "
                           "tblScene WHERE episodeUUID=? AND DeletedFlag = 0)"),
            {episode.uuid()},
            QStringLiteral("(SELECT sortOrder FROM tblScene s WHERE s.sceneUUID = tblScriptPart.sceneUUID), pageOrder"));
        for (Record speech : speeches) {
            speech.setValue(QStringLiteral("dialogueNumber"), QString::number(++number));
            store_.save(speech);
        }
    }
    transaction.commit();
}

// Clears numbers in every episode at once, and touches only parts that currently have a number.
void Production::eraseAllNumberedDialogue() {
    Transaction transaction(database());
    for (Record speech : store_.select(QStringLiteral("tblScriptPart"),
                                       QStringLiteral("dialogueNumber <> '' AND DeletedFlag = 0"))) {
        speech.setValue(QStringLiteral("dialogueNumber"), QString());
        store_.save(speech);
    }
    transaction.commit();
}

}  // namespace kestrix
