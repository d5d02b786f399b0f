#pragma once

namespace talvero::importer {

// Installs the reader of every file kind the importer builds (ImportKinds() but kind 0) in the
// dispatcher; a kind added to the table gets its reader here.
void InstallImportReaders();

}  // namespace talvero::importer
