#pragma once

#include <vector>

#include "model/SchemaTypes.h"

namespace kestrix {

// The tables of a production file (.kestrixss), in table-number order.
//
// Every table also gets its UUID key column (TableDefinition::keyColumn) and a
// DeletedFlag column; neither is listed in `columns`. The change log
// (tblDataChangeLog) is created separately and is not part of this list.
//
// Table numbers travel in change-log batches: never renumber or reuse one,
// add new tables at the end. tblScriptRevision must stay number 9.
const std::vector<TableDefinition>& productionTableDefinitions();

// The indexes of a production file: the link columns that the shot window,
// the day's clip lists and the reports join on.
const std::vector<IndexDefinition>& productionIndexDefinitions();

// The tables of the user's master-data file: the lists that new productions
// are seeded from, the saved participants and actors, report layouts and
// groups, page settings of the reports and the user's application settings.
// Master tables are numbered in their own sequence.
const std::vector<TableDefinition>& masterTableDefinitions();

}  // namespace kestrix
