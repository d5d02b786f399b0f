#pragma once
#include "importer/shell/ImportVarno.h"

// The readers of the lot files of the 4.x database that read their files whole: QKLOTTI (kind 15)
// and the BOVINO files of a sales point (kind 16, "/VDLOTTI").
namespace talvero::importer {

// The QKLOTTI import: a file whose first line is not comma-separated is refused (the format line,
// a result line of zeros, the import fails); otherwise each record of 39 items is one lot record
// for InsQKLotti under the row 0 of its department and group. A record whose department and
// group have no row 0 is rejected; the first of a run of them says so in one line.
bool ImportQKLotti(ImportJob& job);

// The BOVINO files of the sales point in the current folder, one after another in order of name:
// a file whose done name (".ela_" for ".txt") exists is set aside as ".001" unread; any other is
// imported and takes its done name. A file refused for the traceability level, or that cannot be
// read, keeps its name and fails the job.
bool ImportVdLotti(ImportJob& job);

// Installs the lot-file readers in the dispatcher.
void InstallLotFileReaders();

}  // namespace talvero::importer
