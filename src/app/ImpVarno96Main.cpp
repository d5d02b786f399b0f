#include "common/forms/EventGuard.h"
#include "db/Connection.h"
#include "importer/ImportReaders.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterSignals.h"
#include "importer/shell/ImporterStartUp.h"
#include "importer/shell/LotLookups.h"
#include "importer/shell/TrcExport.h"
#include "importer/shell/forms/TLVUtil.h"
#include "platform/ui/BatchUi.h"
#include "platform/ui/forms/Application.h"

#include <memory>

int main(int argc, char* argv[])
{
    using namespace talvero;
    db::ConfigureSqlite();
    const QString commandLine = ui::CommandLineText(argc, argv);
    // Without a job the importer is its window; a job needs no display and shows no box: the
    // boxes' texts go to standard error and IMPORT.LOG.
    const bool interactive = importer::IsInteractiveImport(commandLine);
    if (!ui::PreparePlatform(interactive, "Nessun display: indicare sulla riga di comando il file da importare"))
        return 2;
    ui::SetBatchLineSink(importer::WriteLOG);
    importer::InstallImportReaders();
    importer::InstallTrcExport();
    importer::InstallSerialNumberFailure();
    const auto app = ui::CreateApplication(argc, argv, interactive, QStringLiteral("ImpVarno96"));
    common::InstallEventGuard();
    std::unique_ptr<importer::TLVUtil> window;
    if (interactive)
        window = std::make_unique<importer::TLVUtil>();
    else
        importer::InstallImporterSignals();
    try {
        if (const auto ended = importer::RunImporterStartUp(commandLine))
            return importer::EndOfStoppedJob(*ended);
        if (!window)
            return 0;
        window->Start();
        const int code = app->exec();
        return window->fatalExit.value_or(code);
    } catch (const importer::ImporterFatalEnd& end) {
        return importer::EndOfStoppedJob(end.exitCode);
    }
}
