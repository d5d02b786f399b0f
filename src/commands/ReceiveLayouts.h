#pragma once
#include "commands/RecordLayout.h"

#include <QList>

namespace talvero::commands {

// The record layouts of the commands whose records come back to the read requests and that no
// builder writes yet (or, for 279, whose answer is read with other columns than the command's).
// The receive handlers cut the answer lines with them; the simulated scale network and the tests
// compose records with them. Header fields: the department and the scale under the names of the
// table's columns.
const RecordLayout& ReceiveLayout200();
const RecordLayout& ReceiveLayout210();
const RecordLayout& ReceiveLayout211();
const RecordLayout& ReceiveLayout212();
const RecordLayout& ReceiveLayout213();
const RecordLayout& ReceiveLayout214();
const RecordLayout& ReceiveLayout215();
const RecordLayout& ReceiveLayout216();
const RecordLayout& ReceiveLayout217();
const RecordLayout& ReceiveLayout218();
const RecordLayout& ReceiveLayout219();
const RecordLayout& ReceiveLayout229();
const RecordLayout& ReceiveLayoutLabelData(int command);  // 230, 242, 260: ETINUM and the rest of the line
const RecordLayout& ReceiveLayout233();  // 233 and 261
const RecordLayout& ReceiveLayout239();
const RecordLayout& ReceiveLayout269();
const RecordLayout& ReceiveLayout277();
const RecordLayout& ReceiveLayout279Answer();

QList<const RecordLayout*> AllReceiveLayouts();

}  // namespace talvero::commands
