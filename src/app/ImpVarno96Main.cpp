#include "common/forms/EventGuard.h"
#include "importer/foreign/Bz00VarpImport.h"
#include "importer/foreign/Bz00VateImport.h"
#include "importer/foreign/Lista2Import.h"
#include "importer/foreign/Lista5Import.h"
#include "importer/foreign/ManBilImport.h"
#include "importer/foreign/TastiPluImport.h"
#include "importer/foreign/VarBizPdvImport.h"
#include "importer/foreign/VarBizTPdvImport.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterSignals.h"
#include "importer/shell/ImporterStartUp.h"
#include "importer/shell/LotFileReaders.h"
#include "importer/shell/LotLookups.h"
#include "importer/shell/NativeArticleReaders.h"
#include "importer/shell/TrcColumnFiles.h"
#include "importer/shell/TrcExport.h"
#include "importer/shell/forms/TLVUtil.h"
#include "platform/ui/BatchUi.h"
#include "platform/ui/forms/Application.h"

#include <memory>

int main(int argc, char* argv[])
{
    using namespace talvero;
    const QString commandLine = ui::CommandLineText(argc, argv);
    // Without a job the importer is its window; a job needs no display and shows no box: the
    // boxes' texts go to standard error and IMPORT.LOG.
    const bool interactive = importer::IsInteractiveImport(commandLine);
    if (!ui::PreparePlatform(interactive, "Nessun display: indicare sulla riga di comando il file da importare"))
        return 2;
    ui::SetBatchLineSink(importer::WriteLOG);
    importer::InstallNativeArticleReaders();
    importer::InstallTrcColumnReaders();
    importer::InstallTrcExport();
    importer::InstallLotFileReaders();
    importer::InstallLista5Reader();
    importer::InstallLista2Reader();
    importer::InstallManBilReader();
    importer::InstallBz00VarpReader();
    importer::InstallBz00VateReader();
    importer::InstallVarBizPdvReader();
    importer::InstallVarBizTPdvReader();
    importer::InstallTastiPluReader();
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
