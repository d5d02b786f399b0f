#pragma once
#include "importer/shell/RecordReader.h"

// The LISTA5 lot-text import (kinds 7 and 8): below 4.0 one lot row of RTRC per record, for the
// short code it names; a 4.x database reads the file whole (getLista5_400).
namespace talvero::importer {

// One LISTA5 record of a database before 4.0: a record equal to its short code's open lot
// changes nothing (a record without texts marks it deleted); a changed one closes (3.x) or
// deletes (2.x, with its SHCODET row) the old lot and adds the new row, all in one transaction.
// False for another department than BancoTracc or an error; nothing of the record stays then.
bool InsLista5(const ImportRecord& record);

// Installs the reader of kinds 7 (LISTA5.ACQ) and 8 (LISTA5.DAT). Its header record is passed
// over uncounted below 4.0; a 4.x file goes to getLista5_400, whose false fails the import.
void InstallLista5Reader();

}  // namespace talvero::importer
