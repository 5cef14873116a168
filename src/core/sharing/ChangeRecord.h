#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace kestrix {

// One column value as it travels: its text form (numbers in decimal, texts as
// they are) or no value at all (SQL NULL).
struct ColumnValue {
    int columnNumber = 0;
    std::optional<QString> value;
};

// One change of a batch, as read from the change log and sent between copies.
struct ChangeRecord {
    enum class Type { Insert, Update, Delete, Restore };

    Type type = Type::Update;
    QString utcDateTime;  // "MM/dd/yyyy HH:mm:ss", informative only
    int tableNumber = 0;
    QString recordUUID;
    // Update: the changed column and its new value. For a file or thumbnail
    // column the value is the name of the blob that holds the bytes.
    int columnNumber = 0;
    std::optional<QString> value;
    // Delete: the delete group of the user action.
    QString deleteGroupUUID;
    // Insert: every shared column of the record.
    QList<ColumnValue> columns;

    static QChar typeLetter(Type type);
    static std::optional<Type> typeForLetter(const QString& letter);
};

}  // namespace kestrix
