/*
 * Runs one import from the shared importer state: it settles the kind, keeps a marker file on disk
 * while ImportVarno works, then shows the outcome in a message box unless the run is silent.
 */
#include "importer/shell/ImportOperation.h"

#include "common/MarkerFiles.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/ui/Ui.h"

#include <QFile>

namespace talvero::importer {

namespace {

// The busy marker of an import, deleted whatever way the import ends.
class BusyMarker final {
public:
    BusyMarker() { common::WriteBlankFile(path()); }
    ~BusyMarker() { QFile::remove(path()); }
    // A copy's destructor would delete the marker file while the import is still running.
    BusyMarker(const BusyMarker&) = delete;
    BusyMarker& operator=(const BusyMarker&) = delete;

private:
    static QString path() { return ImporterFile(QStringLiteral("$$EXEC")); }
};

}  // namespace

void ChooseSelection()
{
    ImporterState& s = Importer();
    s.Selection = ChooseKind(s.JobSwitch, s.FileLabel, s.NoControl);
}

ImportResult RunImportOperation()
{
    ChooseSelection();
    ImportResult result;
    {
        // The inner block ends before the message box, so the marker is already gone while the box
        // waits for the user.
        BusyMarker busy;
        result = ImportVarno(Importer().FileLabel, Importer().Selection);
    }
    if (!Importer().SilentImport) {
        // NotBuilt gets the same error box as Failed; the caller can still tell them apart by the
        // returned value.
        if (result == ImportResult::Done)
            ui::MsgBox(QStringLiteral("Importazione terminata"), ui::mb::Information,
                       QStringLiteral("Messaggio di servizio"));
        else
            ui::MsgBox(QStringLiteral("Errore durante l'importazione dell'archivio"), ui::mb::Critical,
                       QStringLiteral("Errore"));
    }
    return result;
}

}  // namespace talvero::importer
