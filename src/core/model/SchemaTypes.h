#pragma once

#include <QString>
#include <vector>

namespace kestrix {

// Storage class of a column. The numbers are the data types the sync sends
// with a changed column, so they must never change.
enum class ColumnType {
    Text = 1,
    Integer = 2,
    Real = 3,
    Date = 4,      // text "MM/dd/yyyy"
    Time = 5,      // text "HH:mm:ss"
    DateTime = 6,  // text "MM/dd/yyyy HH:mm:ss"
    FileObject = 7,
    Thumbnail = 8,
};

struct ColumnDefinition {
    const char* name;
    ColumnType type;
    // SQL literal used as DEFAULT and for rows that exist before the column
    // was added ("''", "0", "0.0" or "NULL" for blobs).
    const char* defaultValue = nullptr;
};

struct TableDefinition {
    // Stable number of the table in change-log batches; never reused.
    int number;
    const char* name;
    // The UUID primary key column, e.g. "sceneUUID" for tblScene.
    const char* keyColumn;
    std::vector<ColumnDefinition> columns;  // without the key and DeletedFlag
};

// An index on one or more columns of a table ("shotUUID" or "a, b").
struct IndexDefinition {
    const char* name;
    const char* table;
    const char* columns;
};

}  // namespace kestrix
