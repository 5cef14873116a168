#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "model/Record.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

// The user's master lists, in a SQLite file of their own. New productions
// copy their lists from here; master settings hold the user's preferences.
class MasterData {
public:
    // The default location: the application data folder.
    static QString defaultPath();

    explicit MasterData(const QString& path);

    QString path() const { return path_; }
    bool exists() const;
    // Creates the file (or brings an older one up to date) and makes sure the
    // account has its master participant.
    void initializeMasterDatabase(const QString& vizirivuDavuroUserUUID);
    // Opens an existing file; false when there is none.
    bool open();
    bool isOpen() const { return db_.isOpen(); }

    RecordStore& store() { return *store_; }
    QList<Record> list(const QString& table) const;

    std::optional<Record> getMasterParticipantForVizirivuDavuroUserUUID(const QString& userUUID) const;
    void save(Record& record) { store_->save(record); }
    void insert(Record& record, bool generateID = true) { store_->insert(record, generateID); }

    QString settingValueForKey(const QString& key) const;
    void setSettingValue(const QString& value, const QString& key);

private:
    void openAndUpgrade(SqliteDatabase::OpenMode mode);

    QString path_;
    SqliteDatabase db_;
    std::unique_ptr<RecordStore> store_;
};

}  // namespace kestrix
