/*
 * Wraps one production SQLite file with the RecordStore that tests edit through, so each insert or
 * set goes through the store and is change-logged. create builds the schema and the production row
 * in a separate connection, closes it, and reopens the file through the constructor. copyTo yields
 * a second copy of the same file with an empty change log. close and open let tests read the raw
 * bytes or simulate a restart.
 */
#pragma once

#include <QFile>
#include <QString>
#include <memory>

#include "model/Production.h"
#include "model/ProductionSchema.h"
#include "model/RecordStore.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SqliteDatabase.h"
#include "sharing/ChangeLogBatcher.h"
#include "sharing/ProductionDigest.h"

namespace kestrix::test {

// One copy of a shared production: a real SQLite file whose changes are
// change-logged as the application's own edits are.
class ProductionCopy {
public:
    explicit ProductionCopy(const QString& path) : path_(path) { open(); }

    static std::unique_ptr<ProductionCopy> create(const QString& path, const QString& title) {
        {
            SqliteDatabase db;
            // The schema and production row are written through a connection that is closed before
            // the wrapper opens the file.
            db.open(path, SqliteDatabase::OpenMode::ReadWriteCreate);
            SchedulingDatabaseTables::verifyTablesInDatabase(db);
            Production(db).insertIntoDatabase(title, 1);
            db.close();
        }
        return std::make_unique<ProductionCopy>(path);
    }

    // A downloaded copy: the whole file, starting with an empty change log.
    std::unique_ptr<ProductionCopy> copyTo(const QString& path) {
        // The copy is written from the open database, then opened as its own wrapper.
        db.copyInto(path);
        auto copy = std::make_unique<ProductionCopy>(path);
        // Rows logged in the source come along with the file, so they are cleared here.
        copy->db.execute(QStringLiteral("DELETE FROM tblDataChangeLog"));
        return copy;
    }

    void open() {
        db.open(path_, SqliteDatabase::OpenMode::ReadWrite);
        store = std::make_unique<RecordStore>(db, productionTableDefinitions(), true);
    }
    void close() {
        // The store is dropped before the database it was built on is closed.
        store.reset();
        db.close();
    }

    Record insert(const QString& table, const QVariantMap& values) {
        Record record = store->newRecord(table);
        for (auto it = values.begin(); it != values.end(); ++it) record.setValue(it.key(), it.value());
        store->insert(record);
        return record;
    }
    void set(const QString& table, const QString& uuid, const QString& column, const QVariant& value) {
        // Reads the current record, changes one column and saves the whole record back through the
        // store, so the change is logged.
        Record record = *store->get(table, uuid);
        record.setValue(column, value);
        store->save(record);
    }
    std::optional<Record> get(const QString& table, const QString& uuid) { return store->get(table, uuid); }
    QByteArray digest() { return ProductionDigest::compute(db).sha256Hex; }

    static QByteArray bytes(const QString& path) {
        QFile file(path);
        // A file that cannot be opened gives empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString path_;
    SqliteDatabase db;
    std::unique_ptr<RecordStore> store;
};

}  // namespace kestrix::test
