#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/Record.h"
#include "model/RecordStore.h"

namespace kestrix {

class SqliteDatabase;

// The one production of an open file: its record, settings, current user and
// the typed queries the windows use. Every record change goes through its
// store and is therefore change-logged.
class Production {
public:
    Production(SqliteDatabase& db, bool justLooking = false);

    // Loads the production row; false when the file holds no production.
    bool loadFromDatabase();
    // Inserts a new production row with a new UUID.
    void insertIntoDatabase(const QString& title, int productionType);

    SqliteDatabase& database() const { return store_.database(); }
    void setDatabase(SqliteDatabase& db);
    void finalizeAllProductionStatements();
    RecordStore& store() { return store_; }
    const RecordStore& store() const { return store_; }
    bool justLooking() const { return justLooking_; }

    // The production record itself.
    Record& record() { return *record_; }
    const Record& record() const { return *record_; }
    QString productionUUID() const { return record_->uuid(); }
    QString title() const { return record_->text(QStringLiteral("title")); }
    void setTitle(const QString& title) { record_->setValue(QStringLiteral("title"), title); }
    int productionType() const { return int(record_->integer(QStringLiteral("productionType"))); }
    QString mainUnitUUID() const { return record_->text(QStringLiteral("mainUnitUUID")); }
    QString publishedDate() const { return record_->text(QStringLiteral("publishedDate")); }
    void save();

    // Per-production settings: strings, flags "1" / "0"; "" when unset.
    QString settingValueForKey(const QString& key) const;
    void setSettingValue(const QString& value, const QString& key);

    // The participant of the signed-in account, when it is one.
    const std::optional<Record>& currentUser() const { return currentUser_; }
    void setCurrentUser(std::optional<Record> participant) { currentUser_ = std::move(participant); }
    QString permissionsDepartmentUUID() const { return permissionsDepartmentUUID_; }
    void setPermissionsDepartmentUUID(const QString& uuid) { permissionsDepartmentUUID_ = uuid; }
    bool currentUserIsFileOwner() const;
    bool currentUserIsFileCreator() const;

    // Clips that a window of this session is rolling now: stamped with a start,
    // their end still to come. Any other clip with a start and no end was cut
    // short by a crash or a power cut.
    void setClipsRolling(const QStringList& clipUUIDs, bool rolling);
    bool isClipRolling(const QString& clipUUID) const { return rollingClipUUIDs_.contains(clipUUID); }
    bool anyClipRolling() const { return !rollingClipUUIDs_.isEmpty(); }

    // Records in general.
    std::optional<Record> get(const QString& table, const QString& uuid) const { return store_.get(table, uuid); }
    Record newRecord(const QString& table) const { return store_.newRecord(table); }
    void insert(Record& record) { store_.insert(record, true); }
    void save(Record& record) { store_.save(record); }
    void deleteRecord(const Record& record, const QString& deleteGroupUUID) { store_.remove(record, deleteGroupUUID); }

    // Episodes, in sort order.
    QList<Record> episodes() const;
    QString newEpisodeNumber() const;
    bool episodeNumberExistsExceptForEpisodeUUID(const QString& number, const QString& episodeUUID) const;
    bool episodeCanBeDeleted(const QString& episodeUUID) const;
    void deleteEpisode(const QString& episodeUUID, const QString& deleteGroupUUID);

    // Participants and units.
    QList<Record> participants() const;
    std::optional<Record> retainParticipantForVizirivuDavuroUserUUID(const QString& userUUID) const;
    // The participant's unit memberships, sorted by the units' order.
    QList<Record> retainUnitParticipantsForParticipantUUID(const QString& participantUUID) const;
    std::optional<Record> getUnitParticipantForParticipantUUID(const QString& participantUUID,
                                                              const QString& unitUUID) const;
    QList<Record> retainDataSharingParticipants() const;
    QList<Record> units() const;

    // Script.
    QList<Record> retainScriptRevisionsForEpisodeUUID(const QString& episodeUUID) const;
    void resetEighthsChangesForEpisodeUUID(const QString& episodeUUID);
    void numberAllDialogue();
    void eraseAllNumberedDialogue();

private:
    void loadSettings() const;

    RecordStore store_;
    bool justLooking_;
    std::optional<Record> record_;
    std::optional<Record> currentUser_;
    QString permissionsDepartmentUUID_;
    mutable std::optional<QHash<QString, Record>> settings_;
    QSet<QString> rollingClipUUIDs_;
};

}  // namespace kestrix
