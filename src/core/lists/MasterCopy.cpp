/*
 * Inserts a master copy under the production record's UUID, and switches to a fresh UUID only when
 * the copy has none or the master table already holds that one.
 */
#include "lists/MasterCopy.h"

#include "model/Record.h"
#include "model/RecordStore.h"

namespace kestrix {

void MasterCopy::insertKeepingUUID(RecordStore& master, Record& copy) {
    if (copy.uuid().isEmpty() || master.get(copy.tableName(), copy.uuid())) copy.setUuid(RecordStore::newUuid());
    master.insert(copy, false);
}

}  // namespace kestrix
