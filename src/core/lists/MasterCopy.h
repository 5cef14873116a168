#pragma once

#include <QString>

namespace kestrix {

class Record;
class RecordStore;

// Inserts a master-data copy of a production record. The copy keeps the
// production record's UUID so both can be matched; when the master data
// already holds a record under that UUID the copy takes a new one rather
// than failing.
class MasterCopy {
public:
    static void insertKeepingUUID(RecordStore& master, Record& copy);
};

}  // namespace kestrix
