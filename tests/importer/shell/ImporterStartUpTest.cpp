// The importer's start in this process: the caption, the logs of a fresh run, the "@" options
// file and the run state a job leaves for its import.
#include "db/Database.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/ImporterStartUp.h"
#include "state/ImporterState.h"
#include "support/ScriptedUiScope.h"

#include <QDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;
using importer::Importer;

class ImporterStartUpTest : public ShopDatabaseTest {
protected:
    ImporterStartUpTest()
    {
        ShopAtGeneration(shop, kStepsAll, 42003);
        db::DbConnection().close();  // the start opens it
    }
    ~ImporterStartUpTest() override { QDir::setCurrent(startFolder_); }  // a 4.x start moves it
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    ScriptedUiScope ui;

private:
    QString startFolder_ = QDir::currentPath();
};

TEST(ImporterCaption, NamesProgramVersionAndMaker)
{
    EXPECT_EQ(importer::TLVUtilCaption(), QStringLiteral("ImpVarno96 V. 5.15.0 - Imp. Varno-96/Varno-98 - Brenzo SpA"));
}

// A command line that names an options file is an unattended run: without its options it ends
// refused, IMPORT.LOG begun anew with the reason, and never becomes the window.
TEST_F(ImporterStartUpTest, AMissingOptionsFileIsLoggedAndTheRunIsRefused)
{
    WriteBytes(shop.file(QStringLiteral("IMPORT.LOG")), "della volta prima\r\n");
    WriteBytes(shop.file(QStringLiteral("IMPORT.ERR")), "della volta prima\r\n");
    EXPECT_EQ(importer::RunImporterStartUp(QStringLiteral("@missing")), 2);
    EXPECT_THAT(log(), ElementsAre("Errore: @missing file non trovato"));
    EXPECT_TRUE(FileLines(shop.file(QStringLiteral("IMPORT.ERR"))).isEmpty());
    EXPECT_FALSE(importer::IsInteractiveImport(QStringLiteral("@missing")));
}

TEST_F(ImporterStartUpTest, AFileKindJobKeepsItsFileAndTheXelFlag)
{
    WriteBytes(shop.file(QStringLiteral("f")), QByteArray(102, 'B') + "\r\n");
    EXPECT_EQ(importer::RunImporterStartUp(QStringLiteral("f /BZ00VARP /XEL")), 3);  // no reader is installed in this test
    EXPECT_TRUE(Importer().XelFormat);
    EXPECT_TRUE(Importer().SilentImport);
    EXPECT_EQ(Importer().JobFile, QStringLiteral("f"));
    EXPECT_EQ(Importer().JobSwitch, QStringLiteral("/BZ00VARP"));
    EXPECT_EQ(Importer().Selection, 11);
    EXPECT_FALSE(importer::IsInteractiveImport(QStringLiteral("f /BZ00VARP /XEL")));
}

TEST_F(ImporterStartUpTest, NoControlComesFromItsMarkerFile)
{
    WriteBytes(shop.file(QStringLiteral("nocontrol.txt")), "");
    importer::RunImporterStartUp(QString());
    EXPECT_TRUE(Importer().NoControl);
}

// The reload marks every lot but row 0 deleted, then reads the lot columns and the short-code
// columns in that order with the Corlina mode on.
TEST_F(ImporterStartUpTest, TheLotReloadMarksTheLotsAndReadsBothFilesInOrder)
{
    QStringList read;
    for (int16_t kind : {importer::kinds::TrcSeq, importer::kinds::TrbSeq})
        importer::SetKindReader(kind, [&read](importer::ImportJob& job) {
            read << job.kind.name + (job.state.CorlinaMode ? QStringLiteral(" Corlina") : QString());
            return true;
        });
    db::Connection check;
    check.openFile(shop.databaseFile());
    check.execute(QStringLiteral("INSERT INTO RTRC (RIGA, CODREP, CODGM, FLAG) VALUES (0, 0, 0, 0), (5, 0, 0, 0)"));
    WriteBytes(shop.file(QStringLiteral("4TRC-SEQ")), QByteArray(202, 'C') + "\r\n");
    WriteBytes(shop.file(QStringLiteral("4TRB-SEQ")), QByteArray(243, 'B') + "\r\n");
    EXPECT_EQ(importer::RunImporterStartUp(QStringLiteral("/IMPTRCCORLI")), 0);
    importer::SetKindReader(importer::kinds::TrcSeq, {});
    importer::SetKindReader(importer::kinds::TrbSeq, {});
    EXPECT_EQ(read, (QStringList{QStringLiteral("4TRC-SEQ Corlina"), QStringLiteral("4TRB-SEQ Corlina")}));
    db::Recordset flags = check.openRecordset(QStringLiteral("SELECT RIGA, FLAG FROM RTRC ORDER BY RIGA"));
    EXPECT_EQ(flags.field(1).toLong(), 0);
    flags.moveNext();
    EXPECT_EQ(flags.field(1).toLong(), 2);
}

}  // namespace
}  // namespace talvero::test
