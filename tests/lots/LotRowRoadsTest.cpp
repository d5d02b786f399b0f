// The roads that open a lot, one row each: F1 in the lot window, a QKLOTTI record, a LISTA5
// record and a 4TRC-SEQ record on the 4.x database. Every one closes the open lots of its short
// code, opens the new row on the scales in state 0 with the next serial number and the checksum
// the register recomputes for it, and registers one weighing on it; the columns each fills its
// own way are listed in its row.
#include "common/IniAccess.h"
#include "importer/foreign/Lista5Import.h"
#include "importer/foreign/ListaFiles.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/LotFileReaders.h"
#include "importer/shell/TrcColumnFiles400.h"
#include "importer/shell/TrcSeqFiles.h"
#include "lots/LotChecksums.h"
#include "lots/LotEngine.h"
#include "lots/LotSave.h"
#include "state/ImporterState.h"
#include "state/ReportRange.h"
#include "state/Setup.h"
#include "support/CaseName.h"
#include "support/QtPrint.h"
#include "support/RawRows.h"

#include <QDir>
#include <map>

namespace talvero::lots::test {
namespace {

using Columns = std::map<QString, QString>;

class LotRoads;

struct Road {
    const char* name;
    void (*open)(LotRoads&);  // opens a lot on short code 7 of department 0, group 0
    Columns lotColumns;  // of the new RTRC row, as this road fills them
    Columns weighingColumns;  // of its RTRC_REG row
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

class LotRoads : public LotEngineTest, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override
    {
        LotEngineTest::SetUp();
        importer::ResetImporterState();
        importer::Importer().DbVersion = 42003;
        importer::Importer().SilentImport = true;
        QDir::setCurrent(shop.path());  // the files are named as a job names them
        for (const auto& [key, value] : {std::pair{"LivelloTracciabilita", "1"}, std::pair{"MaxShortcode", "99"}})
            common::WriteIni(QStringLiteral("Setup"), QString::fromLatin1(key), QString::fromLatin1(value),
                             shop.file(QStringLiteral("TALVERO.INI")));
        reports::RepartoLotti = department = QStringLiteral("0");
        auto& s = settings::setup();
        s.LivelloTracciabilita = 1;
        s.PrimaSogliaGiorni = 5;
        s.SecondaSogliaGiorni = 2;
        s.StampaChiusuraTrace = 1;
        // Row 0 of the general lots: columns 1 and 2 count, column 1 holds the lot code.
        exec("DELETE FROM RTRC");
        exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, RIGA1, RIGA2, CODICE1, NORM, "
             "MACI) VALUES (0, 0, 0, 0, 0, 0, 0, 'LOTTO', 'ORIGINE', '1', 'AAAA" + QString(56, u'0') + "', '" +
             QString(60, u'0') + "')");
        lot(5, 7, 0);  // the open lot of the short code
        lot(6, 7, 10);  // closed before
        lot(7, 8, 0);  // another short code
        lot(8, 7, 0, 1);  // another department
    }
    void TearDown() override
    {
        for (int16_t kind : {7, 15})
            importer::SetKindReader(kind, {});
        importer::ResetImporterState();
        QDir::setCurrent(previous);
        LotEngineTest::TearDown();
    }
    void lot(int serial, int riga, int status, int department = 0)
    {
        exec(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, RIGA1, "
                            "CHECKSUM) VALUES (%1, 0, %2, %3, %4, 1, 0, 'VECCHIO', 'OLD')")
                 .arg(department)
                 .arg(riga)
                 .arg(serial)
                 .arg(status));
    }
    // What a query gives, its rows as "|"-joined values ("<null>" for Null).
    QString joined(const QString& sql) { return talvero::test::JoinedRows(db().handle(), sql).join(u'/'); }
    Columns columnsOf(const char* table, const Columns& names, const QString& where)
    {
        Columns found;
        for (const auto& [name, expected] : names)
            found[name] = joined(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(name, QLatin1String(table), where));
        return found;
    }
    void importFile(const QByteArray& bytes, int16_t kind)
    {
        talvero::test::WriteBytes(shop.file(QStringLiteral("lots.txt")), bytes);
        EXPECT_EQ(importer::ImportVarno(QStringLiteral("lots.txt"), kind), importer::ImportResult::Done);
    }

public:
    static void windowF1(LotRoads& t)
    {
        LotEntry entry = t.typed(7, {"CH1", "IT"}, QStringLiteral("1500"));
        entry.setWaste(QStringLiteral("2"));
        EXPECT_EQ(t.save(entry), save::Stored);
    }
    static void qkLotti(LotRoads& t)
    {
        importer::InstallLotFileReaders();
        t.importFile("1,0,2026-03-01,0,0,7,1,1500,,CH1,IT" + QByteArray(28, ',') + "\r\n", 15);
    }
    static void lista5(LotRoads& t)
    {
        importer::InstallLista5Reader();
        t.importFile(talvero::test::ListaRecord("00", "  7", {"CH1", "IT"}), 7);
    }
    static void trcSeq(LotRoads& t)
    {
        talvero::test::WriteBytes(t.shop.file(QStringLiteral("4TRC-SEQ")), talvero::test::TrcRecord("7", {"CH1", "IT"}));
        EXPECT_TRUE(importer::get4TRSeq_400(QStringLiteral("4TRC-SEQ"), QStringLiteral("4TRC-SEQ")));
    }

private:
    QString previous = QDir::currentPath();
};

// The lot window's row: loaded today (10 March 2026), valid for PrimaSogliaGiorni (5) and
// repacked SecondaSogliaGiorni (2) later, with the closure mark, the waste and the manual entry.
const Columns kWindowLot{{"DATA_CARICO", "2026-03-10 00:00:00"}, {"IDKEY", "CH1"}, {"REFCOL", "1"}, {"DESSHS", ""},
                         {"DATA_VALID", "2026-03-15 00:00:00"}, {"DATA_REPAC", "2026-03-17 00:00:00"},
                         {"CLOSE_LOT", "1"}, {"PERSFRIDO", "2"}, {"INSMAN", "1"}};
const Columns kWindowWeighing{{"TIPOPESO", "3"}, {"DESCR", "INSERIMENTO MANUALE"}, {"DATAOP", "2026-03-10 00:00:00"},
                              {"PESOET", "0"}, {"PESOKB", "1500"}, {"LORDO", "1500"}, {"PERSFRIDO", "2"}, {"PESOCL", "1470"}};

// An imported row: the record's own columns, no validity or repacking date, no closure mark, waste
// or manual entry.
Columns imported(Columns own)
{
    own.insert({{"DATA_VALID", "<null>"}, {"DATA_REPAC", "<null>"}, {"CLOSE_LOT", "0"}, {"PERSFRIDO", "0"}, {"INSMAN", "0"}});
    return own;
}
// An imported weighing: the record's loaded weight on the label, named after the file.
Columns importedWeighing(const char* file, const char* day, const char* grams)
{
    const QString weight = QString::fromLatin1(grams);
    return {{"TIPOPESO", "1"}, {"DESCR", "INSERIMENTO DA " + QString::fromLatin1(file)}, {"DATAOP", QString::fromLatin1(day)},
            {"PESOET", weight}, {"PESOKB", "0"}, {"LORDO", weight}, {"PERSFRIDO", "0"}, {"PESOCL", weight}};
}

const Road kRoads[] = {
    {"WindowF1", LotRoads::windowF1, kWindowLot, kWindowWeighing},
    {"QKLotti", LotRoads::qkLotti,
     imported({{"DATA_CARICO", "2026-03-01 00:00:00"}, {"IDKEY", "CH1"}, {"REFCOL", "1"}, {"DESSHS", "7"}}),
     importedWeighing("lots.txt", "2026-03-01 00:00:00", "1500")},
    {"Lista5On4x", LotRoads::lista5,
     imported({{"DATA_CARICO", "2026-03-10 00:00:00"}, {"IDKEY", "CH1"}, {"REFCOL", "1"}, {"DESSHS", "07"}}),
     importedWeighing("lots.txt", "2026-03-10 00:00:00", "0")},
    {"TrcSeqOn4x", LotRoads::trcSeq,
     imported({{"DATA_CARICO", "2026-03-10 00:00:00"}, {"IDKEY", "07"}, {"REFCOL", "0"}, {"DESSHS", "07"}}),
     importedWeighing("4TRC-SEQ", "2026-03-10 00:00:00", "0")},
};

TEST_P(LotRoads, OpenALotAsEveryOtherRoadDoes)
{
    const Road& road = GetParam();
    road.open(*this);

    // The open lot of the short code is closed today; the others are left as they were.
    EXPECT_EQ(joined("SELECT SERIALNUMBER, STATUS, date(DATA_VALID), date(DATA_REPAC) FROM RTRC "
                     "WHERE SERIALNUMBER BETWEEN 5 AND 8 ORDER BY SERIALNUMBER"),
              "5|10|2026-03-10|2026-03-10/6|10|<null>|<null>/7|0|<null>|<null>/8|0|<null>|<null>");

    // The new row: the next serial number, on the scales in state 0, its texts as given.
    const QString lot = QStringLiteral("RIGA = 7 AND STATUS < 10 AND CODREP = 0");
    EXPECT_EQ(joined("SELECT SERIALNUMBER, CODGM, FLAG, STATUS, FLGUPD, KEYCOL, LIMIT1, PQCCOL, RIGA1, RIGA2, RIGA3, "
                     "CODICE1, BCODICE1, NORM, MACI FROM RTRC WHERE " + lot),
              "9|0|1|0|0|0|0|0|CH1|IT| |1| |AAAA" + QString(56, u'0') + "|" + QString(60, u'0'));
    // Its checksum is the one the register recomputes from the stored row.
    const QString checksum = joined("SELECT CHECKSUM FROM RTRC WHERE SERIALNUMBER = 9");
    EXPECT_EQ(checksum.size(), 8);
    EXPECT_NE(checksum, "00000000");
    UpdateRTRC_Checksum32(true);
    EXPECT_EQ(joined("SELECT CHECKSUM FROM RTRC WHERE SERIALNUMBER = 9"), checksum);
    EXPECT_EQ(columnsOf("RTRC", road.lotColumns, lot), road.lotColumns);

    // One weighing, registered on the new lot under its key.
    EXPECT_EQ(joined("SELECT SERIALNUMBER, CODREP, CODGM, RIGA, PQCCOL, IDKEY = (SELECT IDKEY FROM RTRC WHERE "
                     "SERIALNUMBER = 9) FROM RTRC_REG"),
              "9|0|0|7|0|1");
    EXPECT_EQ(columnsOf("RTRC_REG", road.weighingColumns, "SERIALNUMBER = 9"), road.weighingColumns);
}

INSTANTIATE_TEST_SUITE_P(Writers, LotRoads, ::testing::ValuesIn(kRoads), talvero::test::CaseName{});

}  // namespace
}  // namespace talvero::lots::test
