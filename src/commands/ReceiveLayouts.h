#pragma once
#include "commands/RecordLayout.h"

#include <QList>

namespace talvero::commands {

// The record layouts of the commands whose records come back to the read requests and that no
// builder writes yet (or, for 279, whose answer is read with other columns than the command's).
// The receive handlers cut the answer lines with them; the simulated scale network and the tests
// compose records with them. Header fields: the department and the scale under the names of the
// table's columns.
const RecordLayout& Layout200();
const RecordLayout& Layout210();
const RecordLayout& Layout211();
const RecordLayout& Layout212();
const RecordLayout& Layout213();
const RecordLayout& Layout214();
const RecordLayout& Layout215();
const RecordLayout& Layout216();
const RecordLayout& Layout217();
const RecordLayout& Layout218();
const RecordLayout& Layout219();
const RecordLayout& Layout229();
const RecordLayout& LayoutLabelData(int command);  // 230, 242, 260: ETINUM and the rest of the line
const RecordLayout& Layout233();                   // 233 and 261
const RecordLayout& Layout239();
const RecordLayout& Layout269();
const RecordLayout& Layout277();
const RecordLayout& Layout279Answer();

QList<const RecordLayout*> AllReceiveLayouts();

}  // namespace talvero::commands
