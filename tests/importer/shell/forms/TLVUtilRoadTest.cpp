// The importer's window as a user drives it: a file browsed shows its record count and turns
// "&OK" on, a cancelled browse turns it off, an import shows its counters and its end box.
#include "importer/shell/forms/TLVUtil.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/TypedRoad.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/LotLookups.h"
#include "common/forms/CommonDialogs.h"
#include "state/ImporterState.h"
#include "support/ProgramFolder.h"
#include "support/ShopDatabase.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <deque>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using importer::Importer;
using importer::TLVUtil;

class TLVUtilRoad : public ::testing::Test {
protected:
    TLVUtilRoad()
    {
        Importer().DbVersion = 42003;
        common::SetOpenFileChooser([this](QWidget*, const QString& title) {
            EXPECT_EQ(title, QStringLiteral("Seleziona un file da importare"));
            const QString next = choices.empty() ? QString() : choices.front();
            if (!choices.empty())
                choices.pop_front();
            return next;
        });
    }
    ~TLVUtilRoad() override
    {
        common::SetOpenFileChooser({});
        importer::SetKindReader(importer::kinds::PluSeq130, {});
    }
    // Ten 4PLU-SEQ lines, the last without its CR LF: 1298 bytes.
    QString pluFile()
    {
        const QString path = folder.file(QStringLiteral("4PLU-SEQ"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((QByteArray(128, 'P') + "\r\n").repeated(10).chopped(2));
        return path;
    }
    ProgramFolder folder;
    std::deque<QString> choices;
};

TEST_F(TLVUtilRoad, BrowsingShowsTheRecordCountAndCancellingClearsTheFile)
{
    TLVUtil window;
    window.Start();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("ImpVarno96 V. 5.15.0 - Imp. Varno-96/Varno-98 - Brenzo SpA"));
    EXPECT_FALSE(window.Command2[0]->isEnabled());
    EXPECT_FALSE(window.Command2[2]->isVisible());
    const QString plu = pluFile();
    choices = {plu, QString()};
    TypedRoad road;
    road.exec(window, [&](QWidget&) {
        Click(*window.Command1);
        EXPECT_EQ(window.Label2[0]->text(), plu);
        EXPECT_EQ(window.Label2[1]->text(), QStringLiteral("10"));
        EXPECT_TRUE(window.Command2[0]->isEnabled());
        EXPECT_EQ(window.p1->maximum(), 10);
        EXPECT_EQ(Importer().Selection, 1);
        SaveScreen(window, QStringLiteral("TLVUtil"));
        EXPECT_EQ(ControlsOutOfSight(window), QStringList());
        Click(*window.Command1);
        EXPECT_EQ(window.Label2[0]->text(), QString());
        EXPECT_EQ(window.Label2[1]->text(), QStringLiteral("0"));
        EXPECT_FALSE(window.Command2[0]->isEnabled());
        Click(*window.Command2[1]);
    });
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TLVUtilRoad, AnImportShowsItsCountersAndEndsWithItsBox)
{
    int32_t shownDuring = -1;
    importer::SetKindReader(importer::kinds::PluSeq130, [&](importer::ImportJob& job) {
        int n = 0;
        job.read([&](const importer::ImportRecord&) {
            return ++n == 4 ? importer::RecordResult::rejected() : importer::RecordResult::imported();
        });
        return true;
    });
    TLVUtil window;
    window.Start();
    choices = {pluFile()};
    TypedRoad road;
    road.answer(mb::OK, QStringLiteral("Importazione terminata"));
    road.exec(window, [&](QWidget&) {
        Click(*window.Command1);
        Click(*window.Command2[0]);
        shownDuring = window.p1->value();
        EXPECT_EQ(window.Label2[2]->text(), QStringLiteral("9"));
        EXPECT_EQ(window.Label2[3]->text(), QStringLiteral("1"));
        SaveScreen(window, QStringLiteral("TLVUtil-imported"));
        Click(*window.Command2[1]);
    });
    EXPECT_EQ(shownDuring, 10);  // full: nine imported, one rejected
    EXPECT_EQ(road.boxes, QStringList{QStringLiteral("Messaggio di servizio|Importazione terminata")});
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("$$EXEC"))));
}

TEST_F(TLVUtilRoad, AKindOfALaterBuildEndsWithTheErrorBox)
{
    TLVUtil window;
    window.Start();
    choices = {pluFile()};
    TypedRoad road;
    road.answer(mb::OK, QStringLiteral("Errore durante l'importazione dell'archivio"));
    road.exec(window, [&](QWidget&) {
        Click(*window.Command1);
        Click(*window.Command2[0]);
        Click(*window.Command2[1]);
    });
    EXPECT_EQ(road.icons, QList<int>{mb::Critical});
}

// The fatal end of the serial number, met during an import from the window, ends the program
// from the button's handler: nothing crosses Qt's event loop, no end box, the busy marker goes.
TEST_F(TLVUtilRoad, AFatalEndDuringAnImportClosesTheWindow)
{
    importer::SetKindReader(importer::kinds::PluSeq130,
                            [](importer::ImportJob&) -> bool { throw importer::ImporterFatalEnd{}; });
    TLVUtil window;
    window.Start();
    choices = {pluFile()};
    TypedRoad road;
    road.exec(window, [&](QWidget&) {
        Click(*window.Command1);
        Click(*window.Command2[0]);
    });
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.fatalExit, 1);
    EXPECT_TRUE(road.boxes.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("$$EXEC"))));
}

// The export button, shown while the Corlina mode is on, writes the article records and ends
// with its box (a box only in the window: the export itself shows none).
TEST(TLVUtilExport, TheCorlinaExportWritesItsFileAndEndsWithItsBox)
{
    ShopDatabase shop;
    UseUpgradedSchema(shop);
    shop.connection().execute(QStringLiteral("DELETE FROM PLU"));
    shop.connection().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 1, 'UNO', 1)"));
    Importer().CorlinaMode = true;
    TLVUtil window;
    window.Start();
    TypedRoad road;
    road.answer(mb::OK, QStringLiteral("Esportazione terminata"));
    road.exec(window, [&](QWidget&) {
        ASSERT_TRUE(window.Command2[2]->isVisible());
        Click(*window.Command2[2]);
        Click(*window.Command2[1]);
    });
    EXPECT_EQ(road.boxes, QStringList{QStringLiteral("Messaggio di servizio|Esportazione terminata")});
    QFile file(shop.file(QStringLiteral("QKVARIA.EXP")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 68);
}

}  // namespace
}  // namespace talvero::test
