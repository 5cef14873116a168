/*
 * Opens, creates and upgrades the master SQLite file and reads or writes its rows through a
 * RecordStore. Opening, whether on an existing file or when creating one, adds any tables and
 * columns missing from masterTableDefinitions inside a transaction. Lookups return empty results
 * while the database is closed, so callers must open or initialize first.
 */
#include "model/MasterData.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "model/ProductionSchema.h"
#include "model/SchedulingDatabaseTables.h"

namespace kestrix {

namespace {
const QString kMasterParticipants = QStringLiteral("tblMasterParticipant");
const QString kMasterSettings = QStringLiteral("tblMasterSetting");
}  // namespace

QString MasterData::defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("MasterData.kestrixmd"));
}

// The store is built over db_ before it is opened; db_ is declared before store_, so it exists
// when the store is constructed.
MasterData::MasterData(const QString& path)
    : path_(path), store_(std::make_unique<RecordStore>(db_, masterTableDefinitions(), false)) {}

bool MasterData::exists() const { return QFileInfo::exists(path_); }

// Open modes differ by caller: open() uses ReadWrite on an existing file, and
// initializeMasterDatabase uses ReadWriteCreate.
void MasterData::openAndUpgrade(SqliteDatabase::OpenMode mode) {
    if (!db_.isOpen()) db_.open(path_, mode);
    Transaction transaction(db_);
    SchedulingDatabaseTables::addMissingTablesAndColumns(db_, masterTableDefinitions());
    transaction.commit();
}

bool MasterData::open() {
    if (db_.isOpen()) return true;
    if (!exists()) return false;
    openAndUpgrade(SqliteDatabase::OpenMode::ReadWrite);
    return true;
}

// The lookup lowercases the UUID on both sides, so calling this again with another capitalization
// adds no second participant; an empty UUID adds none.
void MasterData::initializeMasterDatabase(const QString& vizirivuDavuroUserUUID) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    openAndUpgrade(SqliteDatabase::OpenMode::ReadWriteCreate);
    if (vizirivuDavuroUserUUID.isEmpty() || getMasterParticipantForVizirivuDavuroUserUUID(vizirivuDavuroUserUUID))
        return;
    Record participant = store_->newRecord(kMasterParticipants);
    participant.setValue(QStringLiteral("vizirivuDavuroUserUUID"), vizirivuDavuroUserUUID.toLower());
    store_->insert(participant, true);
}

QList<Record> MasterData::list(const QString& table) const {
    if (!db_.isOpen()) return {};
    // Rows marked deleted are left out.
    return store_->select(table, QStringLiteral("DeletedFlag = 0"));
}

std::optional<Record> MasterData::getMasterParticipantForVizirivuDavuroUserUUID(const QString& userUUID) const {
    if (!db_.isOpen() || userUUID.isEmpty()) return std::nullopt;
    const QList<Record> found = store_->select(kMasterParticipants,
                                               QStringLiteral("lower(vizirivuDavuroUserUUID)=? AND DeletedFlag = 0"),
                                               {userUUID.toLower()});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

// Returns "" when closed or when no row has the key; with several rows for one key, the first is
// used.
QString MasterData::settingValueForKey(const QString& key) const {
    if (!db_.isOpen()) return {};
    const QList<Record> found = store_->select(kMasterSettings, QStringLiteral("settingKey=?"), {key});
    return found.isEmpty() ? QString() : found.first().text(QStringLiteral("settingValue"));
}

// Arguments are value, then key. The first row with the key is updated; when there is none, a new
// row is inserted with a generated ID.
void MasterData::setSettingValue(const QString& value, const QString& key) {
    QList<Record> found = store_->select(kMasterSettings, QStringLiteral("settingKey=?"), {key});
    if (found.isEmpty()) {
        Record setting = store_->newRecord(kMasterSettings);
        setting.setValue(QStringLiteral("settingKey"), key);
        setting.setValue(QStringLiteral("settingValue"), value);
        store_->insert(setting, true);
        return;
    }
    found.first().setValue(QStringLiteral("settingValue"), value);
    store_->save(found.first());
}

}  // namespace kestrix
