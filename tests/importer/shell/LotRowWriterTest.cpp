// The 4.x lot-row writer on the upgraded schema with a fixed clock: closing records, the open lot
// of the same content refreshed, a new lot closing the older lots of its short code, the short
// code, key and description of a record without them, the loading date, and a refused step that
// leaves nothing of its record.
#include "db/Database.h"
#include "importer/shell/LotRowWriter.h"
#include "platform/clock/FixedClock.h"
#include "state/ImporterState.h"
#include "state/Setup.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using importer::Importer;
using importer::InsQKLotti;

// The fixture's clock stands on this day at 10:30, so dates the writer takes from the clock can be
// expected as literals, such as 2026-12-27.
const QDate kToday(2026, 12, 27);

// A record of the writer: change kind, short code, weight, the loading date and the other values.
struct Line {
    // The defaults make a valid load line, so a test names just the fields it changes. Designated
    // initializers must follow the order of declaration, so reordering these fields breaks the
    // callers.
    QString tv = QStringLiteral("1");
    QString shs = QStringLiteral("5");
    QString ps = QStringLiteral("0");
    QString dd = QStringLiteral("2026-12-20");
    QString st = QStringLiteral("0");
    // Goes to REFCOL. It counts columns from one: with 4 the key IDKEY is taken from
    // LotColumns[3].
    QString rl = QStringLiteral("0");
    // Goes to DESSHS. When empty, the writer falls back to Descrizione_Lotto_Auto and, without
    // that pattern, to the short code.
    QString dh = QString();
};

// Importer state and setup are reached through free functions and outlive a test, so the fixture
// resets them; database, dialogs and clock are members and new for each test.
class LotRowWriter : public ::testing::Test {
protected:
    LotRowWriter()
    {
        UseUpgradedSchema(shop);
        importer::ResetImporterState();
        settings::setup().MaxShortcode = 99;
        // Row 0 of department 3, group 0: columns 1 and 2 count.
        auto& s = Importer();
        // Two digits stand for a column, so "0101" padded to 60 marks the first two of thirty.
        s.Riga0NORM = QStringLiteral("0101").leftJustified(60, u'0');
        s.Riga0MACI = QString(60, u'0');
        // The blanks belong to the value: RIGA1 is expected with them, and they enter the
        // checksum.
        s.LotColumns[0] = QStringLiteral(" ABC ");
        s.LotColumns[1] = QStringLiteral("12");
    }
    ~LotRowWriter() override
    {
        importer::ResetImporterState();
        settings::ResetSetup();
    }
    // Runs the writer for department 3, group 0. An empty answer means success, a refused record
    // answers with a text starting " Errore:". The arguments are all strings, so swapped ones
    // would still compile.
    QString write(const Line& l)
    {
        return InsQKLotti(QStringLiteral("QK.CSV"), l.tv, l.st, l.dd, QStringLiteral("3"), QStringLiteral("0"), l.shs,
                          l.rl, l.ps, l.dh);
    }
    void exec(const QString& sql) { shop.connection().execute(sql); }
    // The first row as SQLite stores it, its values joined by "|" ("<null>" for Null).
    QString value(const QString& sql) { return JoinedRows(shop.connection().handle(), sql).value(0); }
    // An open lot of department 3, group 0 (checksum "OLD": no record's content).
    void lot(int riga, int serial, int status = 0, int dept = 3, const char* checksum = "OLD")
    {
        // FLAG 0 and a Null DATA_VALID are the untouched state: a lot that later shows anything
        // else was changed by the writer or by the test's own updates.
        exec(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, CHECKSUM, "
                            "DATA_VALID) VALUES (%1, 0, %2, %3, %4, 0, 0, '%5', NULL)")
                 .arg(dept)
                 .arg(riga)
                 .arg(serial)
                 .arg(status)
                 .arg(QLatin1String(checksum)));
    }
    // Uses the form that SQLite's date() returns, so both sides compare as text.
    QString day(int offset = 0) { return kToday.addDays(offset).toString(QStringLiteral("yyyy-MM-dd")); }

    ShopDatabase shop;
    ScriptedUiScope ui;
    clock::FixedClock clock{QDateTime(kToday, QTime(10, 30))};
};

// Kind 0 ends the lots today with FLAG 2. Kind 3 with 7 days leaves FLAG 1 and moves DATA_REPAC to
// 2027-01-03, while with 0 days it acts like kind 0.
TEST_F(LotRowWriter, ClosingRecordsExpireTheOpenLotsOfTheirShortCode)
{
    struct Case {
        const char* name;
        const char* tv;
        int days;  // SecondaSogliaGiorni
        int flag, repacOffset;
    };
    for (const Case c : {Case{"kind0", "0", 7, 2, 0}, Case{"kind3", "3", 7, 1, 7}, Case{"kind3_no_days", "3", 0, 2, 0}}) {
        exec("DELETE FROM RTRC");
        settings::setup().SecondaSogliaGiorni = int16_t(c.days);
        lot(5, 10);
        // Status 4 still counts as open: this lot gets its flag and dates just as lot 10 does.
        lot(5, 11, 4);
        lot(5, 12, 10);  // closed: left alone
        lot(5, 13, 0, 4);  // another department
        lot(6, 14);
        EXPECT_EQ(write({.tv = QString::fromLatin1(c.tv)}), QString()) << c.name;
        // A closing record only updates: no lot is added or removed, and the register gets no row.
        EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC"), "5") << c.name;
        EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG"), "0") << c.name;
        for (int serial : {10, 11}) {
            const QString row = QStringLiteral(" FROM RTRC WHERE SERIALNUMBER = %1").arg(serial);
            EXPECT_EQ(value("SELECT STATUS" + row), "4") << c.name;
            EXPECT_EQ(value("SELECT FLAG" + row), QString::number(c.flag)) << c.name;
            EXPECT_EQ(value("SELECT LIMIT1" + row), "0") << c.name;
            EXPECT_EQ(value("SELECT date(DATA_VALID)" + row), day()) << c.name;
            EXPECT_EQ(value("SELECT date(DATA_REPAC)" + row), day(c.repacOffset)) << c.name;
        }
        // Lots 12, 13 and 14 keep the FLAG 0 they were inserted with.
        EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE FLAG = 0"), "3") << c.name;
    }
}

// Without a short code the lot is found by the checksum of its content, so lot 11 of the same
// department and group stays open.
TEST_F(LotRowWriter, AClosingRecordWithoutShortCodeExpiresOnlyTheLotOfItsContent)
{
    lot(5, 10, 0, 3, "EAF71098");  // " ABC ", "12", PQC 0, department 3, group 0
    lot(6, 11);
    EXPECT_EQ(write({.tv = "0", .shs = ""}), QString());
    EXPECT_EQ(value("SELECT STATUS || '/' || FLAG FROM RTRC WHERE SERIALNUMBER = 10"), "4/2");
    EXPECT_EQ(value("SELECT STATUS || '/' || FLAG FROM RTRC WHERE SERIALNUMBER = 11"), "0/0");
    exec("UPDATE RTRC SET CHECKSUM = 'OLD'");
    EXPECT_EQ(write({.tv = "0", .shs = ""}), QString());  // no lot of that content: nothing
    // The 1 is lot 10 from the first record; an empty short code that matched any lot would have
    // marked lot 11 too.
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE FLAG = 2"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG"), "0");
}

TEST_F(LotRowWriter, ALoadLineOpensALotAndTheSameLineRefreshesIt)
{
    auto& s = Importer();
    // Column 3 is not one of the counted columns, so the checksum stays the EAF71098 of " ABC "
    // and "12". The apostrophe must survive the way into the SQL.
    s.LotColumns[2] = QStringLiteral("L'ALLEVATORE");
    s.Riga0CODICE[0] = QStringLiteral("01");
    // The new lot's serial must pass the register's highest too: RTRC is empty here, yet the lot
    // gets 41 and not 1.
    exec("INSERT INTO RTRC_REG (SERIALNUMBER, TIPOPESO, PESOCL) VALUES (40, 1, 1)");
    // An empty status value is stored as 0.
    ASSERT_EQ(write({.st = ""}), QString());
    const QString lot = " FROM RTRC WHERE RIGA = 5";
    EXPECT_EQ(value("SELECT COUNT(*)" + lot), "1");
    EXPECT_EQ(value("SELECT STATUS || '/' || FLAG || '/' || LIMIT1 || '/' || SERIALNUMBER || '/' || CHECKSUM" + lot),
              "0/1/0/41/EAF71098");
    EXPECT_EQ(value("SELECT date(DATA_CARICO)" + lot), "2026-12-20");
    // Empty columns are stored as a single blank, here RIGA4 and CODICE2, not as Null or an empty
    // text.
    EXPECT_EQ(value("SELECT RIGA1 || '|' || RIGA3 || '|' || RIGA4 || '|' || CODICE1 || '|' || CODICE2" + lot),
              " ABC |L'ALLEVATORE| |01| ");
    // Without a reference column or a description, key and description both take the short code 5.
    EXPECT_EQ(value("SELECT IDKEY || '|' || DESSHS || '|' || REFCOL || '|' || PQCCOL || '|' || CODREP" + lot),
              "5|5|0|0|3");
    EXPECT_EQ(value("SELECT NORM" + lot), s.Riga0NORM);
    EXPECT_EQ(value("SELECT DATA_VALID" + lot), "<null>");
    const QString reg = " FROM RTRC_REG WHERE SERIALNUMBER = 41";
    EXPECT_EQ(value("SELECT DESCR || '|' || TIPOPESO || '|' || PESOET || '|' || LORDO || '|' || RIGA || '|' || IDKEY" + reg),
              "INSERIMENTO DA QK.CSV|1|0|0|5|5");
    EXPECT_EQ(value("SELECT date(DATAOP)" + reg), "2026-12-20");

    // Again, the lot marked sent and expired meanwhile: refreshed; a weight adds a register row.
    exec("UPDATE RTRC SET FLAG = 0, DATA_VALID = '2026-12-21', DATA_REPAC = '2026-12-21', STATUS = 4");
    ASSERT_EQ(write({.ps = "0", .dd = "2026-12-22"}), QString());
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG WHERE SERIALNUMBER = 41"), "1");  // no weight: no row
    ASSERT_EQ(write({.ps = "1500", .dd = "2026-12-22"}), QString());
    ASSERT_EQ(write({.tv = "2", .ps = "900", .dd = "2026-12-22"}), QString());  // kind 2: refreshed only
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC"), "1");
    // The refresh sets FLAG back to 1, moves the loading date and clears both end dates, but
    // STATUS keeps the 4 set above.
    EXPECT_EQ(value("SELECT FLAG || '/' || STATUS || '/' || date(DATA_CARICO) || '/' || IFNULL(DATA_VALID, 'NULL') || '/' "
                    "|| IFNULL(DATA_REPAC, 'NULL')" + lot),
              "1/4/2026-12-22/NULL/NULL");
    // The two rows are the opening one with weight 0 and the one with 1500; had kind 2 registered
    // its 900, this would read 3/2400.
    EXPECT_EQ(value("SELECT COUNT(*) || '/' || SUM(PESOCL) FROM RTRC_REG WHERE SERIALNUMBER = 41"), "2/1500");
}

// The window names the file with its folder: the register row's description is cut to its column.
TEST_F(LotRowWriter, AFileNamedWithItsFolderStillRegistersTheLot)
{
    const QString file = QStringLiteral("C:\\IMPORT\\QKLOTTI_DEL_GIORNO.CSV");
    ASSERT_EQ(InsQKLotti(file, "1", "0", "", "3", "0", "5", "0", "0", ""), QString());
    // The prefix takes 15 of the 30 characters, so the name is cut after "C:\IMPORT\QKLOT".
    EXPECT_EQ(value("SELECT DESCR FROM RTRC_REG"), (QStringLiteral("INSERIMENTO DA ") + file).left(30));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC WHERE RIGA = 5"), "1");
}

// The stored lots carry the checksum "OLD", so the line matches none of them by content and opens
// a new lot, which closes the others with status 10.
TEST_F(LotRowWriter, AChangedLotClosesTheOpenLotsOfItsShortCode)
{
    lot(5, 8, 10);  // closed already: left as it is
    lot(5, 9, 2);
    exec("UPDATE RTRC SET DATA_VALID = '2027-01-15' WHERE SERIALNUMBER = 9");  // valid beyond today: ends today
    lot(5, 10);
    lot(5, 11, 4);
    exec("UPDATE RTRC SET DATA_VALID = '2026-12-01' WHERE SERIALNUMBER = 11");  // ended earlier: kept
    lot(5, 12, 0, 4);
    ASSERT_EQ(write({}), QString());
    // Closing never extends a lot: 2027-01-15 and Null become today, 2026-12-01 stays. DATA_REPAC
    // becomes today in all three closed lots, and their FLAG stays 0.
    EXPECT_EQ(value("SELECT group_concat(SERIALNUMBER || ':' || STATUS || ':' || FLAG || ':' || "
                    "IFNULL(date(DATA_VALID), '-') || ':' || IFNULL(date(DATA_REPAC), '-'), ' ') FROM (SELECT * FROM "
                    "RTRC WHERE CODREP = 3 AND SERIALNUMBER < 13 ORDER BY SERIALNUMBER)"),
              "8:10:0:-:- 9:10:0:2026-12-27:2026-12-27 10:10:0:2026-12-27:2026-12-27 "
              "11:10:0:2026-12-01:2026-12-27");
    EXPECT_EQ(value("SELECT STATUS FROM RTRC WHERE SERIALNUMBER = 12"), "0");
    // Serial 13 follows lot 12 of department 4, so the numbering runs across departments.
    EXPECT_EQ(value("SELECT RIGA || '/' || STATUS || '/' || FLAG FROM RTRC WHERE SERIALNUMBER = 13"), "5/0/1");
    // Opening a lot registers it even with weight 0, unlike a refresh, which adds a row only for a
    // weight.
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG WHERE SERIALNUMBER = 13 AND PESOCL = 0"), "1");
}

TEST_F(LotRowWriter, ARecordWithoutShortCodeTakesTheNextOne)
{
    struct Case {
        const char* name;
        int newest;  // RIGA of the newest lot; 0: none
        int16_t maximum;
        const char* pattern;  // Descrizione_Lotto_Auto
        Line line;
        const char* expected;  // RIGA|IDKEY|DESSHS|REFCOL
    };
    // The next code is the newest lot's plus one, and back to 1 past the maximum: 99 gives 1 under
    // 99 but 100 under 999. In the pattern "@R" is replaced and "@r" is not. A reference column of
    // 31 is stored, but the key falls back to the short code.
    const Case cases[] = {
        {"after_41", 41, 99, "", {.shs = ""}, "42|42|42|0"},
        {"wraps_at_99", 99, 99, "", {.shs = ""}, "1|1|1|0"},
        {"max_999", 99, 999, "", {.shs = ""}, "100|100|100|0"},
        {"no_lot", 0, 99, "", {.shs = ""}, "1|1|1|0"},
        {"pattern", 6, 99, "LOTTO @R", {.shs = ""}, "7|7|LOTTO 7|0"},
        {"pattern_given_code", 0, 99, "LOTTO @R @r", {.shs = "7"}, "7|7|LOTTO 7 @r|0"},
        {"description_given", 6, 99, "LOTTO @R", {.shs = "", .dh = "VITELLONE"}, "7|7|VITELLONE|0"},
        {"reference_column", 6, 99, "", {.shs = "", .rl = "4"}, "7|IT123|7|4"},
        {"reference_past_30", 6, 99, "", {.shs = "12", .rl = "31"}, "12|12|12|31"},
    };
    for (const Case& c : cases) {
        exec("DELETE FROM RTRC");
        Importer().LotColumns[3] = QStringLiteral("IT123");
        settings::setup().MaxShortcode = c.maximum;
        settings::setup().Descrizione_Lotto_Auto = QString::fromUtf8(c.pattern);
        // If this lot counted, the "no_lot" case would get code 4 instead of 1.
        lot(3, 20, 0, 4);  // another department's
        if (c.newest)
            lot(c.newest, 30);
        ASSERT_EQ(write(c.line), QString()) << c.name;
        // FLAG 1 picks out the new lot, since the lots inserted above have FLAG 0.
        EXPECT_EQ(value("SELECT RIGA || '|' || IDKEY || '|' || DESSHS || '|' || REFCOL FROM RTRC WHERE FLAG = 1"),
                  QLatin1String(c.expected))
            << c.name;
    }
}

TEST_F(LotRowWriter, TheLoadingDateOfTheRecord)
{
    const QString today = kToday.toString(QStringLiteral("yyyy/MM/dd"));
    // The separators may be missing, and 200903 gets the day 03. A text that is no calendar date
    // gives today, and so does 2007-12-31 although it is a real date.
    const std::pair<const char*, QString> cases[] = {
        {"2009-03-15", "2009/03/15"}, {"20090315", "2009/03/15"},  {"200903", "2009/03/03"},
        {"2012-02-29", "2012/02/29"}, {"2009-02-29", today},        {"2009-04-31", today},
        {"2007-12-31", today},        {"15/03/2009", today},        {"", today},
        {"2009-13-01", today},        {"2009-03-00", today},        {"2009-0a-15", today},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(importer::GetDataQKLotti(QString::fromLatin1(text)), expected) << text;

    // The checksum reads the date as day/month/year.
    settings::setup().IngresVincoloData = 1;
    // With IngresVincoloData at 1 the date enters the checksum, so the same columns no longer give
    // EAF71098.
    ASSERT_EQ(write({.dd = "2009-03-15"}), QString());
    EXPECT_EQ(value("SELECT CHECKSUM || ' ' || date(DATA_CARICO) FROM RTRC"), "7EA948DA 2009-03-15");
}

TEST_F(LotRowWriter, ARefusedInsertLeavesTheOpenLotAndNoRegisterRow)
{
    lot(5, 10);
    // Lot 10 makes 11 the next serial, so the trigger hits just the new lot. The closing of lot 10
    // and the register row for 1500 must then be absent as well.
    RawExecUnchecked(shop.connection().handle(), "CREATE TRIGGER REFUSE BEFORE INSERT ON RTRC WHEN NEW.SERIALNUMBER = 11 "
                                                 "BEGIN SELECT RAISE(ABORT, 'no'); END");
    // The writer reports the error in a message box, so its answer has to be queued before the
    // call.
    ui->answer(ui::mb::OK);
    const QString answer = write({.ps = "1500"});
    EXPECT_TRUE(answer.startsWith(QStringLiteral(" Errore:"))) << answer.toStdString();
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("InsQKLotti()") + answer);
    EXPECT_EQ(value("SELECT STATUS || '/' || IFNULL(DATA_VALID, 'NULL') FROM RTRC WHERE SERIALNUMBER = 10"), "0/NULL");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC"), "1");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG"), "0");

    // A column text longer than its column is refused the same way.
    RawExecUnchecked(shop.connection().handle(), "DROP TRIGGER REFUSE");
    Importer().LotColumns[4] = QString(101, u'X');
    ui->answer(ui::mb::OK);
    EXPECT_TRUE(write({}).startsWith(QStringLiteral(" Errore:")));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC"), "1");

    // A short code past the whole numbers is the record's error too, not the import's.
    Importer().LotColumns[4].clear();
    ui->answer(ui::mb::OK);
    // The number does not fit 32 bits (at most 2147483647). The writer answers with an error text
    // instead of throwing, so a caller can go on with the next record.
    EXPECT_TRUE(write({.shs = "99999999999"}).startsWith(QStringLiteral(" Errore:6 ")));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC"), "1");
}

}  // namespace
}  // namespace talvero::test
