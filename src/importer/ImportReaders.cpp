#include "importer/ImportReaders.h"

#include "importer/foreign/Bz00VarpImport.h"
#include "importer/foreign/Bz00VateImport.h"
#include "importer/foreign/Lista2Import.h"
#include "importer/foreign/Lista5Import.h"
#include "importer/foreign/ManBilImport.h"
#include "importer/foreign/TastiPluImport.h"
#include "importer/foreign/VarBizPdvImport.h"
#include "importer/foreign/VarBizTPdvImport.h"
#include "importer/shell/LotFileReaders.h"
#include "importer/shell/NativeArticleReaders.h"
#include "importer/shell/TrcColumnFiles.h"

namespace talvero::importer {

void InstallImportReaders()
{
    InstallNativeArticleReaders();
    InstallTrcColumnReaders();
    InstallLotFileReaders();
    InstallLista5Reader();
    InstallLista2Reader();
    InstallManBilReader();
    InstallBz00VarpReader();
    InstallBz00VateReader();
    InstallVarBizPdvReader();
    InstallVarBizTPdvReader();
    InstallTastiPluReader();
}

}  // namespace talvero::importer
