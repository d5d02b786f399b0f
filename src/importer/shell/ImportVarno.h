#pragma once
#include "importer/shell/RecordReader.h"
#include "state/ImporterState.h"

#include <QString>
#include <cstdint>
#include <functional>

// The import dispatcher. The frame checks the file of a silent run, makes the backup copy,
// refuses a kind the database's generation cannot hold and catches what ends an import; a kind's
// own work is its reader, installed by the code that builds that kind:
//
//     SetKindReader(kinds::ManBil, [](ImportJob& job) {
//         InizializzoValori_INI();                          // the kind's settings readers
//         job.read([](const ImportRecord& r) { return InsManBil(r); });
//         return true;                                      // the work ran to its end
//     });
//
// job.read() runs the frame's record loop (ReadRecords) with the window's counters and the
// kind's result line; a kind with a loop of its own reads the file itself and writes its lines
// with WriteLOG/WriteErr. A kind with no reader installed is not in this build: the import logs
// "Errore: formato <name> non ancora disponibile" and answers NotBuilt.
namespace talvero::importer {

// One import as its kind's reader sees it.
struct ImportJob {
    const ImportKind& kind;
    QString fileName;  // as the user or the command line gave it
    ImporterState& state;
    ImportView* view;  // nullptr in a silent run

    // The kind's format with the given layout (none: fields are not cut).
    ImportFormat format(std::optional<records::RecordLayout> layout = std::nullopt) const;
    // The frame's record loop over the file in the kind's format.
    ImportCounts read(const PerRecord& perRecord, std::optional<records::RecordLayout> layout = std::nullopt,
                      const Settle& settle = {}) const;
};

// A kind's work after the gate: true when it ran to its end. An error it lets through ends the
// import with the dispatcher's error box.
using KindReader = std::function<bool(ImportJob& job)>;
void SetKindReader(int16_t kind, KindReader reader);  // empty: the kind is not built
bool HasKindReader(int16_t kind);

// The window's counters during an import (the window sets itself; nullptr: none).
void SetImportView(ImportView* view);

enum class ImportResult {
    Done,  // the kind's work ran to its end
    Failed,  // a missing file, a refused or unknown kind, an error that ended the import
    NotBuilt,  // the kind's reader is not in this build
};

// Imports the file as kind `selection` (the dispatcher ImportVarno).
ImportResult ImportVarno(const QString& fileName, int16_t selection);

}  // namespace talvero::importer
