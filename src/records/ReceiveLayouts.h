#pragma once
#include "records/RecordLayout.h"

#include <QList>

namespace talvero::records {

// The record layouts of the answers to the read requests that differ from the records the builders
// write (or that no builder writes); the other answers are cut with the builders' layouts.
// The receive handlers cut the answer lines with them; the simulated scale network and the tests
// compose records with them. Header fields: the department and the scale under the names of the
// table's columns.
const RecordLayout& ReceiveLayout200();
const RecordLayout& ReceiveLayout217();
const RecordLayout& ReceiveLayoutLabelData(int command);  // 230, 242, 260: ETINUM and the rest of the line
const RecordLayout& ReceiveLayout233();  // 233 and 261
const RecordLayout& ReceiveLayout239();
const RecordLayout& ReceiveLayout277();
const RecordLayout& ReceiveLayout279Answer();

QList<const RecordLayout*> AllReceiveLayouts();

}  // namespace talvero::records
