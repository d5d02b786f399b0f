#pragma once
#include "importer/shell/RecordReader.h"

// The LISTA2 ingredient import (kinds 9 and 10): each record's lines replace the ingredient text
// of its article below the lines its department keeps at the top (RigheToIng<nn>).
namespace talvero::importer {

// One LISTA2 record into INGREDIENTI (LISTA, FLAG 1). True when handled, a record whose kept and
// new lines are all blank included (it changes nothing); false when an error stopped it (a bad
// department or code, a department converting outside 1 to 20, a database error): nothing written.
bool InsLista2(const ImportRecord& record);

// Installs the reader of kinds 9 (LISTA2.ACQ) and 10 (LISTA2.DAT, its header record passed over).
void InstallLista2Reader();

}  // namespace talvero::importer
