#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrix {

class RecordStore;

// Finds the records of a production that point at another record. A column
// refers to a table when it carries the table's key name, alone
// ("iSOTypeUUID") or at its end ("shareHeadingWithCameraTypeUUID"); settings
// whose value is the key count as well.
class RecordReferences {
public:
    struct Column {
        QString table;
        QString column;
    };

    explicit RecordReferences(const RecordStore& store) : store_(store) {}

    QList<Column> columnsReferring(const QString& table) const;
    // How many rows point at `uuid`, the record's own row and the rows of
    // `ignoredTables` (its own children) left out.
    int count(const QString& table, const QString& uuid, const QStringList& ignoredTables = {}) const;
    bool isReferenced(const QString& table, const QString& uuid, const QStringList& ignoredTables = {}) const {
        return count(table, uuid, ignoredTables) > 0;
    }

private:
    const RecordStore& store_;
};

}  // namespace kestrix
