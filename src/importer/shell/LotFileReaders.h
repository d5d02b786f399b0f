#pragma once
#include "importer/shell/ImportVarno.h"

// The readers of the lot files of the 4.x database that read their files whole: QKLOTTI (kind 15).
namespace talvero::importer {

// The QKLOTTI import: a file whose first line is not comma-separated is refused (the format line,
// a result line of zeros, the import fails); otherwise each record of 39 items is one lot record
// for InsQKLotti under the row 0 of its department and group. A record whose department and
// group have no row 0 is rejected; the first of a run of them says so in one line.
bool ImportQKLotti(ImportJob& job);

// Installs the lot-file readers in the dispatcher.
void InstallLotFileReaders();

}  // namespace talvero::importer
