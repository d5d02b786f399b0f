// The weighing register: a weighing's lot dates and row, the lot totals, the special columns.
#include "state/Setup.h"
#include "lots/LotEngine.h"
#include "lots/LotRegister.h"
#include "lots/LotSave.h"

#include "support/QtPrint.h"

#include <QLocale>

using namespace talvero;
using namespace talvero::lots;
using settings::setup;

namespace {

class LotRegister : public lots::test::LotEngineTest {
protected:
    void SetUp() override
    {
        LotEngineTest::SetUp();
        // Lot 40 starts in state 4 with flag 0 and dates in January, so that any change made by a
        // weighing can be seen.
        exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, IDKEY, PQCCOL, STATUS, FLAG, PERSFRIDO, INSMAN, "
             "DATA_VALID, DATA_REPAC) VALUES (1, 0, 4, 40, 'L4', 0, 4, 0, 0, 0, #2026/01/01#, #2026/01/02#)");
    }
    // One weighing of lot 40 with the weights label, measured, typed and the waste.
    bool weigh(const QString& label, const QString& measured, const QString& typedGrams, const QString& waste = "0")
    {
        // All four values are set on every call, so nothing is left over from the weighing before.
        // The lot is passed with its row, serial number and key, and a typed weight other than 0
        // marks the weighing as entered by hand.
        entry.setLabelWeight(label);
        entry.setMeasuredWeight(measured);
        entry.setTypedWeight(typedGrams);
        entry.setWaste(waste);
        return AddPesoRTRC(entry, {4, 40, "L4", 0}, typedGrams != "0");
    }
    QString lot(const QString& columns) { return value("SELECT " + columns + " FROM RTRC WHERE SERIALNUMBER = 40"); }
    LotEntry entry = onDepartment();
};

TEST_F(LotRegister, AWeighingDatesTheLotFromToday)
{
    // Today is 10 March: 5 days on, the lot is valid until 15 March, and 2 days after that comes
    // the repacking date, 17 March. The weighing also puts the lot in state 0 with flag 1.
    setup().PrimaSogliaGiorni = 5;
    setup().SecondaSogliaGiorni = 2;
    ASSERT_TRUE(weigh("0", "0", "900"));
    EXPECT_EQ(lot("FORMAT(DATA_CARICO, 'dd/mm/yyyy') & ' ' & FORMAT(DATA_VALID, 'dd/mm/yyyy') & ' ' & "
                  "FORMAT(DATA_REPAC, 'dd/mm/yyyy') & ' ' & STATUS & ' ' & FLAG & ' ' & INSMAN"),
              "10/03/2026 15/03/2026 17/03/2026 0 1 1");
    // Without the first threshold both dates are emptied, even though the second is still 2,
    // because the repacking date is counted from the validity date.
    setup().PrimaSogliaGiorni = 0;
    ASSERT_TRUE(weigh("0", "0", "900"));
    EXPECT_EQ(lot("IIF(DATA_VALID IS NULL AND DATA_REPAC IS NULL, 'null', 'set')"), "null");
    EXPECT_EQ(entry.serialNumber, 40);
}

TEST_F(LotRegister, WithoutANetWeightTheLotIsOnlyMarked)
{
    // The call succeeds, but only the flag changes: state and dates stay as they were and no
    // weighing is registered.
    ASSERT_TRUE(weigh("0", "0", "0"));
    EXPECT_EQ(lot("FLAG & ' ' & STATUS & ' ' & FORMAT(DATA_VALID, 'dd/mm/yyyy')"), "1 4 01/01/2026");
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG"), "0");
}

TEST_F(LotRegister, TotalsCountTheGrossWeightTakenAndEveryNetWeight)
{
    ASSERT_TRUE(weigh("2000", "0", "0"));
    ASSERT_TRUE(weigh("1500", "0", "0"));
    ASSERT_TRUE(weigh("0", "3000", "0", "10"));
    // Type 101 is left out of both the weights and the count, so its 999 must not show in the
    // totals.
    exec("INSERT INTO RTRC_REG (SERIALNUMBER, TIPOPESO, PESOCL) VALUES (40, 101, 999)");  // a sale, not a loading
    EXPECT_EQ(entry.netWeight(), "2700");
    LoadTotaleREG(entry, "40", false);
    EXPECT_EQ(entry.print.NumRec, 3);
    // The label total is 2000 + 1500 = 3500. The third weighing adds 3000 to the measured total
    // and, less 10 percent, 2700 to the net one: 3500 + 2700 = 6200.
    EXPECT_EQ(QStringList({entry.labelTotal, entry.measuredTotal, entry.typedTotal, entry.netTotal}),
              QStringList({"3500", "3000", "0", "6200"}));
    EXPECT_EQ(entry.print.PesoCL0, "6200");
    LoadTotaleREG(entry, "40", true);  // a new entry: zeros, the count stays
    EXPECT_EQ(entry.netTotal, "0");
    EXPECT_EQ(entry.print.NumRec, 3);
}

TEST_F(LotRegister, TheWeightSourceChoosesTheGrossWeight)
{
    const struct {
        int source;
        // Both weights are present. Source 0 takes the measured 1185 as type 2, source 2 the
        // label's 1200 as type 1, and the description follows the choice.
        QString expected;
    } cases[] = {{0, "1185|2|INSERIMENTO RILEVATO"}, {2, "1200|1|INSERIMENTO DA SCANNER"}};
    for (const auto& c : cases) {
        setup().SorgentePeso = int16_t(c.source);
        exec("DELETE FROM RTRC_REG");
        ASSERT_TRUE(weigh("1200", "1185", "0"));
        EXPECT_EQ(value("SELECT LORDO & '|' & TIPOPESO & '|' & DESCR FROM RTRC_REG"), c.expected) << c.source;
    }
}

TEST_F(LotRegister, TheTerminalsAuthenticationGoesIntoOneWeighing)
{
    // The apostrophe checks that the text is stored whole. The first weighing uses the
    // authentication up, so the second is stored with Null and cannot carry a proof that belongs
    // to another weight.
    entry.alibi = "AUT'123";
    ASSERT_TRUE(weigh("0", "1185", "0"));
    EXPECT_TRUE(entry.alibi.isEmpty());
    ASSERT_TRUE(weigh("0", "0", "500"));
    EXPECT_EQ(rows("SELECT PESORL, PESOKB, ALIBI FROM RTRC_REG ORDER BY PESOKB"),
              (QList<QStringList>{{"1185", "0", "AUT'123"}, {"0", "500", "<null>"}}));
}

TEST_F(LotRegister, TheWeighingDayIsTheSameUnderEveryLocale)
{
    // 3 April works as either day or month first, so a date written in the order of the locale
    // would turn into 4 March without any error.
    clock.set(QDateTime(QDate(2026, 4, 3), QTime(9, 0)));
    const QLocale saved;
    for (const QLocale& locale : {QLocale(QLocale::Italian, QLocale::Italy), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(locale);
        exec("DELETE FROM RTRC_REG");
        ASSERT_TRUE(weigh("0", "0", "500"));
        EXPECT_EQ(value("SELECT FORMAT(DATAOP, 'yyyy-mm-dd') FROM RTRC_REG"), "2026-04-03") << qPrintable(locale.name());
    }
    // The default locale holds for the whole process, so it is put back for the tests that follow.
    QLocale::setDefault(saved);
}

TEST_F(LotRegister, AWeighingTheDatabaseRefusesChangesNothing)
{
    refuse("INSERT ON RTRC_REG");
    entry.alibi = "A1";
    EXPECT_FALSE(weigh("0", "0", "500"));
    // The authentication is dropped even when the weighing fails, so it cannot end up on a later
    // one. The lot keeps flag 0 and state 4, as it must not look weighed without a register row.
    EXPECT_TRUE(entry.alibi.isEmpty());
    EXPECT_EQ(lot("FLAG & ' ' & STATUS"), "0 4");
    EXPECT_FALSE(AddPesoRTRC(entry, {4, 0, "L4", 0}, true));  // a row without its serial number
}

TEST_F(LotRegister, RowZeroTakesNoWeighing)
{
    entry.setTypedWeight("500");
    // Row 0 holds the column definitions and is no lot. The call reports success and writes
    // nothing, whereas another row without a serial number is refused.
    EXPECT_TRUE(AddPesoRTRC(entry, {0, 0, "0", 0}, true));
    EXPECT_EQ(value("SELECT COUNT(*) FROM RTRC_REG"), "0");
}

TEST_F(LotRegister, SpecialColumnsOfTheLotsKind)
{
    LotEntry e = onDepartment();
    e.row = "12";
    e.pqcText = "DISCIPLINARE";
    const struct {
        QString code, bcode, text;
        bool packaged;
        QString expected;
    } cases[] = {
        {"99", "", "X", true, "12"},           {"98", "96", "X", true, "X"},
        {"98", "", " ", true, "DISCIPLINARE"}, {"", "96", "OLD", true, "10-03-2026"},
        {"96", "", "OLD", false, "OLD"},       {"1", "", "X", true, "X"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        e.columns[i] = {cases[i].text, cases[i].packaged, false, cases[i].code, cases[i].bcode};
    FillSpecialCols(e, true);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(e.columns[i].text, cases[i].expected) << i;
}

}  // namespace
