#pragma once
#include "importer/shell/ImportVarno.h"

namespace talvero::importer {

// The kind choice every button of the window runs first: Selection from the job's switch word,
// else from the first line of the file in FileLabel.
void ChooseSelection();

// The import of the window's "&OK", which every import job runs too: the kind choice, the busy
// marker $$EXEC, ImportVarno on FileLabel, the end box unless SilentImport (read after the
// dispatcher, which may set it), the marker deleted on every way out.
ImportResult RunImportOperation();

}  // namespace talvero::importer
