// A 4TRB-SEQ file of a 4.x shop imported from the importer's window as a user does it: browsed,
// counted, imported with its counters and end box; at the wrong traceability level the error box.
#include "importer/shell/forms/TLVUtil.h"

#include "common/IniAccess.h"
#include "common/forms/FormsTestKit.h"
#include "common/forms/TypedRoad.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/TrcColumnFiles.h"
#include "importer/shell/TrcSeqLayouts.h"
#include "platform/files/Windows1252.h"
#include "records/RecordLayout.h"
#include "common/forms/CommonDialogs.h"
#include "state/ImporterState.h"
#include "state/Setup.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace mb = ui::mb;
using importer::Importer;
using importer::TLVUtil;

// A 4TRB-SEQ record: short code, description, the codes and texts of the first columns.
QByteArray trb(const char* code, const char* description, const QStringList& columns)
{
    QHash<QString, basic::Variant> row{{"CODSHS", code}, {"DESSHS", description}};
    for (int k = 1; k <= columns.size(); ++k) {
        row.insert(importer::CodeField(k), columns[k - 1].left(2));
        row.insert(importer::TextField(k), columns[k - 1].mid(2));
    }
    return files::ToWindows1252(importer::TrbSeq().compose(records::MapSource(row)));
}

class TrcColumnFilesRoad : public ShopDatabaseTest {
protected:
    TrcColumnFilesRoad()
    {
        UseUpgradedSchema(shop);
        importer::ResetImporterState();
        Importer().DbVersion = 42003;
        importer::InstallTrcColumnReaders();
        db().execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
                                    "VALUES (0, 0, 0, 0, 0, 0, 0, '0101')"));
        common::SetOpenFileChooser([this](QWidget*, const QString&) { return file; });
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // A new lot, a record without its first code (passed over), a short code too wide.
        out.write(trb("012", "Bovino", {"03Chianina", "04Italia"}) + trb("013", "", {"  "}) + trb("123", "Largo", {"01X"}));
    }
    ~TrcColumnFilesRoad() override
    {
        common::SetOpenFileChooser({});
        importer::SetKindReader(importer::kinds::TrcSeq, {});
        importer::SetKindReader(importer::kinds::TrbSeq, {});
        importer::ResetImporterState();
        settings::ResetSetup();
    }
    void level(const char* value)
    {
        common::WriteIni(QStringLiteral("Setup"), QStringLiteral("LivelloTracciabilita"), QString::fromLatin1(value),
                         shop.file(QStringLiteral("TALVERO.INI")));
    }
    // Browses the file, imports it, looks at the window (`after`) and leaves after the end box;
    // the icons of the boxes shown.
    QList<int> importThroughWindow(const QString& endBox, const std::function<void(TLVUtil&)>& after = {})
    {
        TLVUtil window;
        window.Start();
        TypedRoad road;
        road.answer(mb::OK, endBox);
        road.exec(window, [&](QWidget&) {
            Click(*window.Command1);
            Click(*window.Command2[0]);
            if (after)
                after(window);
            Click(*window.Command2[1]);
        });
        return road.icons;
    }
    QString file = shop.file(QStringLiteral("4TRB-SEQ"));
};

TEST_F(TrcColumnFilesRoad, TheShortCodesOfA4xShopShowTheirCounters)
{
    level("1");
    const QList<int> icons = importThroughWindow(QStringLiteral("Importazione terminata"), [](TLVUtil& window) {
        EXPECT_EQ(window.Label2[1]->text(), QStringLiteral("3"));
        EXPECT_EQ(window.Label2[2]->text(), QStringLiteral("1"));
        EXPECT_EQ(window.Label2[3]->text(), QStringLiteral("1"));
        EXPECT_EQ(window.p1->value(), window.p1->maximum());  // the file read to its end
        SaveScreen(window, QStringLiteral("TLVUtil-4TRB-SEQ"));
    });
    EXPECT_EQ(icons, QList<int>{mb::Information});
    EXPECT_EQ(JoinedRows(db().handle(), "SELECT RIGA, DESSHS, RIGA1, RIGA2 FROM RTRC WHERE RIGA > 0"),
              QStringList{"12|Bovino|Chianina|Italia"});
    // The register row names the file chosen, folder and all, within its 30 characters.
    EXPECT_EQ(JoinedRows(db().handle(), "SELECT DESCR FROM RTRC_REG"),
              QStringList{(QStringLiteral("INSERIMENTO DA ") + file).left(30)});
}

TEST_F(TrcColumnFilesRoad, AtLotsPerDepartmentTheImportEndsWithTheErrorBox)
{
    level("2");
    const QList<int> icons = importThroughWindow(QStringLiteral("Errore durante l'importazione dell'archivio"));
    EXPECT_EQ(icons, QList<int>{mb::Critical});
    EXPECT_EQ(JoinedRows(db().handle(), "SELECT COUNT(*) FROM RTRC WHERE RIGA > 0"), QStringList{"0"});
}

}  // namespace
}  // namespace talvero::test
