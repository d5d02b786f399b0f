#pragma once

namespace talvero::importer {

// "/EXPORTTRC": the general traceability table of a 2.x database written back as 4TRC-SEQ and
// 4TRB-SEQ in the program folder. A later database is refused before any file is touched; a
// value too long for its field stops the export with a line naming its RIGA (the records
// before it stay written). True when both files were written to their end.
bool ExportTrc();

// Makes ExportTrc the job of "/EXPORTTRC".
void InstallTrcExport();

}  // namespace talvero::importer
