// Serial numbers of the short-code sales and the batches, from a database of version 31004.
#include "upgrade/LadderSteps.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/ladder/LadderFixture.h"
#include "support/RawRows.h"

#include <QCryptographicHash>

namespace talvero::db::upgrade::test {
namespace {

class Serials : public LadderTest {
protected:
    void SetUp() override
    {
        LadderTest::SetUp();
        climbTo(31004);
    }

    // A sale row of the old layout: short code, sale day, the first two column texts, PQCCOL.
    void sale(int receipt, int code, const QString& day, const QString& col1, const QString& col2,
              const QString& pqccol = QStringLiteral("NULL"))
    {
        exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO,DATA,LOTTO,DESSHORT,COL1,COL2,TST1,TST2,LIMIT1,LIMIT2,"
                            "DATA_CARICO,IDKEY,INSMAN,PQCCOL,TOTALEPESO,TIPOTRAN) VALUES (%1,#%2#,%3,'Classe d''A',"
                            "'%4','%5','Razza','Origine',750,9,'01/03/2009','K1',0,%6,500,1)")
                 .arg(QString::number(receipt), day, QString::number(code), col1, col2, pqccol));
    }
    void batch(int riga, const QString& col1, const QString& col2)
    {
        exec(QStringLiteral("INSERT INTO RTRC (RIGA,RIGA1,RIGA2,FLAG,NORM,MACI,DATA_CARICO,IDKEY,PESOET,PESORL,"
                            "PERSFRIDO,PESOCL,INSMAN) VALUES (%1,'%2','%3',0,'%4','%4','01/03/2009','K1',0,0,0,0,0)")
                 .arg(QString::number(riga), col1, col2, kFlags));
    }
    QStringList serialsOfSales()
    {
        QStringList serials;
        for (const QStringList& row : rows(QStringLiteral("SELECT SERIALNUMBER FROM SHORTCODE ORDER BY SCONTRINO")))
            serials.append(row.value(0));
        return serials;
    }
};

TEST_F(Serials, SalesAreGroupedByCodeAndContentsAndBatchesNumberedFromCountPlus201)
{
    sale(1, 5, QStringLiteral("2009/03/02"), QStringLiteral("MANZO"), QStringLiteral("IT"), QStringLiteral("1"));
    sale(2, 5, QStringLiteral("2009/03/03"), QStringLiteral("MANZO"), QStringLiteral("IT"));
    sale(3, 5, QStringLiteral("2009/03/04"), QStringLiteral("VITELLO  "), QStringLiteral(""), QStringLiteral("2"));
    sale(4, 5, QStringLiteral("2009/03/05"), QStringLiteral("MANZO"), QStringLiteral("IT"));
    sale(5, 6, QStringLiteral("2009/03/02"), QStringLiteral("MANZO"), QStringLiteral("IT"));
    sale(6, 0, QStringLiteral("2009/03/02"), QStringLiteral("MANZO"), QStringLiteral("IT"));  // no short code
    batch(7, QStringLiteral("POLLO"), QString());
    batch(5, QStringLiteral("VITELLO"), QString());  // the contents of sale 3, trailing blanks aside
    UpgradeRun run;
    UpgradeTo31005(run);

    // Sale 3 moved to its batch; the group count is 4, so batches start at 205 in DATANR order.
    EXPECT_EQ(serialsOfSales(), (QStringList{"1", "1", "206", "3", "4", "<null>"}));
    // No heading row existed: it is built from the sale rows' headings and layout masks.
    EXPECT_EQ(rows(QStringLiteral("SELECT RIGA1, RIGA2, NORM, MACI, STATUS, SERIALNUMBER FROM RTRC WHERE RIGA = 0")),
              (Rows{{"Razza", "Origine", "AAAA" + QString(16, QLatin1Char('0')), "AA" + QString(18, QLatin1Char('0')),
                     "0", "0"}}));
    // Groups 1 and 4 had no batch: closed batch rows; group 3 finds the one group 1 made.
    EXPECT_EQ(rows(QStringLiteral("SELECT RIGA, SERIALNUMBER, STATUS, RIGA1, RIGA2, NORM, DESSHS, LIMIT1, LIMIT2, "
                                  "PESOET, PESORL, PESOCL, IDKEY, DATA_CARICO FROM RTRC WHERE RIGA > 0 "
                                  "ORDER BY SERIALNUMBER")),
              (Rows{{"5", "1", "10", "MANZO", "IT", QString(20, QLatin1Char('A')), "Classe d'A", "750", "9", "750", "0",
                     "750", "K1", "01/03/2009"},
                    {"6", "4", "10", "MANZO", "IT", QString(20, QLatin1Char('A')), "Classe d'A", "750", "9", "750", "0",
                     "750", "K1", "01/03/2009"},
                    {"7", "205", "0", "POLLO", "", kFlags, "", "0", "0", "0", "0", "0", "K1", "01/03/2009"},
                    {"5", "206", "0", "VITELLO", "", kFlags, "", "0", "0", "0", "0", "0", "K1", "01/03/2009"}}));
    // Closed batches keep their content checksum; open ones get the column checksum.
    EXPECT_EQ(value(QStringLiteral("SELECT CHECKSUM FROM RTRC WHERE SERIALNUMBER = 205")), "3B62");
    EXPECT_EQ(value(QStringLiteral("SELECT CHECKSUM FROM RTRC WHERE SERIALNUMBER = 206")), "7FA8");
    EXPECT_EQ(value(QStringLiteral("SELECT CHECKSUM FROM RTRC WHERE SERIALNUMBER = 1")), "C4A7");
    EXPECT_FALSE(columnNames(QStringLiteral("SHORTCODE")).contains(QStringLiteral("CHECKSUM")));
    EXPECT_FALSE(columnNames(QStringLiteral("SHORTCODE")).contains(QStringLiteral("COL1")));
    EXPECT_EQ(storedVersion(), 31005);
}

TEST_F(Serials, ASaleLoadedOnAnotherDayKeepsItsOwnBatch)
{
    batch(5, QStringLiteral("VITELLO"), QString());
    sale(1, 5, QStringLiteral("2009/03/02"), QStringLiteral("VITELLO"), QString());
    exec(QStringLiteral("UPDATE SHORTCODE SET DATA_CARICO = '02/03/2009'"));
    UpgradeRun run;
    UpgradeTo31005(run);
    EXPECT_EQ(serialsOfSales(), QStringList{"1"});
    EXPECT_EQ(
        rows(QStringLiteral("SELECT SERIALNUMBER, STATUS, DATA_CARICO FROM RTRC WHERE RIGA = 5 ORDER BY SERIALNUMBER")),
        (Rows{{"1", "10", "02/03/2009"}, {"202", "0", "01/03/2009"}}));
}

TEST_F(Serials, AnExistingHeadingRowOnlyGetsSerialZeroAndLendsItsCodesToClosedBatches)
{
    exec(QStringLiteral("INSERT INTO RTRC (RIGA,RIGA1,CODICE1,BCODICE2,NORM,MACI,FLAG) "
                        "VALUES (0,'Lotto','3','7','AA00','0000',0)"));
    sale(1, 5, QStringLiteral("2009/03/02"), QStringLiteral("MANZO"), QStringLiteral("IT"), QStringLiteral("1"));
    UpgradeRun run;
    UpgradeTo31005(run);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT RIGA1, CODICE1, BCODICE2, NORM, SERIALNUMBER, STATUS FROM RTRC WHERE RIGA = 0")),
        (Rows{{"Lotto", "3", "7", "AA00", "0", "0"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT SERIALNUMBER, CODICE1, BCODICE2 FROM RTRC WHERE RIGA > 0")),
              (Rows{{"1", "3", "7"}}));
}

TEST_F(Serials, WithoutSalesBatchesAreNumberedFrom201AndTakeTheirClass)
{
    exec(QStringLiteral("INSERT INTO SHCODET (CODSHS,DESSHS,LIMIT1,LIMIT2) VALUES (4,'Bovino d''Italia',5,9)"));
    batch(4, QStringLiteral("MANZO"), QString());
    batch(8, QStringLiteral("POLLO"), QString());
    UpgradeRun run;
    UpgradeTo31005(run);
    EXPECT_EQ(rows(QStringLiteral("SELECT RIGA, SERIALNUMBER, STATUS, DESSHS, LIMIT1, LIMIT2 FROM RTRC ORDER BY RIGA")),
              (Rows{{"4", "201", "0", "Bovino d'Italia", "5", "9"}, {"8", "202", "0", "", "0", "0"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM RTRC WHERE RIGA = 0")), "0");
}

TEST_F(Serials, BatchesThatAlreadyHaveASerialNumberKeepTheirStatusAndClass)
{
    for (const char* column : {"STATUS INTEGER", "SERIALNUMBER LONG", "DESSHS TEXT(100)", "LIMIT1 LONG", "LIMIT2 LONG"})
        exec(QStringLiteral("ALTER TABLE RTRC ADD COLUMN ") + QLatin1String(column));
    exec(QStringLiteral("INSERT INTO SHCODET (CODSHS,DESSHS,LIMIT1,LIMIT2) VALUES (4,'Bovino',5,9)"));
    batch(4, QStringLiteral("MANZO"), QString());
    batch(6, QStringLiteral("POLLO"), QString());
    exec(QStringLiteral("UPDATE RTRC SET SERIALNUMBER = 77, STATUS = 3, DESSHS = 'Mio', LIMIT1 = 1, LIMIT2 = 2 "
                        "WHERE RIGA = 4"));
    UpgradeRun run;
    UpgradeTo31005(run);
    EXPECT_EQ(rows(QStringLiteral("SELECT RIGA, STATUS, DESSHS, LIMIT1, LIMIT2 FROM RTRC ORDER BY RIGA")),
              (Rows{{"4", "3", "Mio", "1", "2"}, {"6", "0", "", "0", "0"}}));
}

// A history shaped as the upgrade benchmark's, with what varies in a real shop: a sale whose
// contents differ from its neighbours', sales that tie on the walk's order with other contents,
// short codes without a batch, batches without sales. The step must leave exactly the rows it left
// when it walked every row at once; the figure is their digest then.
TEST_F(Serials, AHistoryOfManyBatchesEndsAsTheWholeWalkLeftIt)
{
    for (int lot = 1; lot <= 400; ++lot) {
        const QString day = QStringLiteral("2009/%1/%2").arg(lot % 12 + 1).arg(lot % 28 + 1);
        if (lot % 7 != 0)
            batch(lot, QStringLiteral("MANZO %1").arg(lot), QStringLiteral("IT"));
        for (int n = 0; n < 3; ++n) {
            const bool other = (lot % 5 == 0 && n == 1) || (lot % 11 == 0 && n == 2);
            sale(lot * 3 + n, lot % 13 == 0 ? 0 : lot, lot % 3 == 0 ? day : QStringLiteral("2009/03/%1").arg(n + 2),
                 other ? QStringLiteral("VITELLO") : QStringLiteral("MANZO %1").arg(lot), QStringLiteral("IT"),
                 lot % 4 == 0 ? QStringLiteral("2") : QStringLiteral("1"));
        }
    }
    UpgradeRun run;
    UpgradeTo31005(run);
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const char* table : {"RTRC", "SHORTCODE"})
        for (const QStringList& row : rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table))))
            digest.addData(row.join(QLatin1Char('|')).toUtf8() + '\n');
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM RTRC")), "498");
    EXPECT_EQ(digest.result().toHex().toStdString(), "890639d03c433d394552d787f6a0fd9389974e12");
}

// The closed batches of sales without a batch go a few at a time. One the table refuses (a key
// longer than the batch's, stored past the check by an older program) ends the numbering where it
// stood: the batches before it stay, those after it are not made, and the work column is kept.
TEST_F(Serials, AClosedBatchRefusedEndsTheNumberingAfterTheBatchesBeforeIt)
{
    for (int code = 1; code <= 5; ++code)
        sale(code, code, QStringLiteral("2009/03/02"), QStringLiteral("MANZO %1").arg(code), QStringLiteral("IT"));
    talvero::test::RawExecUnchecked(db().handle(), QStringLiteral("PRAGMA ignore_check_constraints=ON"));
    talvero::test::RawExecUnchecked(
        db().handle(), QStringLiteral("UPDATE SHORTCODE SET IDKEY = '%1' WHERE LOTTO = 3").arg(QString(120, u'K')));
    talvero::test::RawExecUnchecked(db().handle(), QStringLiteral("PRAGMA ignore_check_constraints=OFF"));
    UpgradeRun run;
    UpgradeTo31005(run);
    EXPECT_EQ(rows(QStringLiteral("SELECT RIGA, SERIALNUMBER, STATUS FROM RTRC WHERE RIGA > 0 ORDER BY rowid")),
              (Rows{{"1", "1", "10"}, {"2", "2", "10"}}));
    EXPECT_TRUE(columnNames(QStringLiteral("SHORTCODE")).contains(QStringLiteral("CHECKSUM")));
    EXPECT_EQ(storedVersion(), 31005);
}

TEST_F(Serials, ABatchWithoutColumnFlagsStopsTheChecksumsWithADebugBox)
{
    exec(QStringLiteral("INSERT INTO RTRC (RIGA,RIGA1,FLAG) VALUES (3,'MANZO',0)"));
    ui->answer(talvero::ui::mb::OK);
    UpgradeRun run;
    UpgradeTo31005(run);
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_TRUE(ui->boxes()[0].text.startsWith(QStringLiteral("InitRTRC_Checksum Error: 94\r")));
    EXPECT_EQ(ui->boxes()[0].title, "DEBUG");
    EXPECT_EQ(ui->boxes()[0].icon, talvero::ui::mb::Critical);
    EXPECT_EQ(storedVersion(), 31005);
}

}  // namespace
}  // namespace talvero::db::upgrade::test
