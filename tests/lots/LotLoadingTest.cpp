// Laying the column definitions onto the window and loading a lot into it.
#include "state/Setup.h"
#include "lots/LotEngine.h"
#include "lots/LotLoading.h"

#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::lots;
using settings::setup;

namespace {

class LotLoading : public lots::test::LotEngineTest {};

TEST_F(LotLoading, WithoutRowZeroOnlyInsertIsPossible)
{
    LotEntry entry = onDepartment();
    // The old text, title and button states are set first, to show that the call succeeds without
    // touching the columns and only changes what can be pressed.
    entry.columns[0] = {"KEPT", true, false, "1", ""};
    entry.layout[0].title = "OLD";
    entry.pqcEnabled = entry.otherEnabled = true;
    ASSERT_TRUE(LoadColonne(entry, 3));
    EXPECT_EQ(entry.layout[0].title, "OLD");
    EXPECT_EQ(entry.columns[0].text, "KEPT");
    EXPECT_TRUE(entry.insertEnabled);
    EXPECT_FALSE(entry.pqcEnabled || entry.otherEnabled);
}

TEST_F(LotLoading, ALotShowsTheTitledColumnsRowZeroShowsThemAll)
{
    setup().PQC = 1;
    // An empty title hides its column from a lot. The dot counts as a title, so column 4 is shown,
    // but under the general name Colonna 4.
    defineColumns({"LOTTO", "", "", "."});
    // Two characters stand for one column: NORM flags columns 1 and 5 as packaged, MACI flags
    // column 2 as minced and stops there.
    exec("UPDATE RTRC SET NORM = 'AA000000AA', MACI = '00AA' WHERE RIGA = 0");
    LotEntry lot = onDepartment();
    lot.row = "3";
    ASSERT_TRUE(LoadColonne(lot, 3));
    EXPECT_EQ(lot.layout[3].title, "Colonna 4");
    EXPECT_TRUE(lot.layout[3].shown);
    EXPECT_FALSE(lot.layout[1].shown);
    EXPECT_TRUE(lot.layout[0].shown && lot.columns[0].packaged && !lot.columns[0].minced);
    EXPECT_FALSE(lot.layout[0].definitionsEnabled);
    EXPECT_EQ(lot.columns[0].code, "1");
    EXPECT_FALSE(lot.insertEnabled);  // P.Q.C.: F11 or F12
    EXPECT_TRUE(lot.pqcEnabled && lot.otherEnabled);

    // On row 0 the titles themselves are being edited, so they move into the texts, while the
    // headings become Colonna 1 to Colonna 30. Insert stays possible even in P.Q.C. mode.
    LotEntry zero = onDepartment();
    zero.row = "0";
    ASSERT_TRUE(LoadColonne(zero, 0));
    for (int n = 1; n <= 30; ++n) {
        EXPECT_EQ(zero.layout[n - 1].title, QStringLiteral("Colonna %1").arg(n));
        EXPECT_TRUE(zero.layout[n - 1].shown && zero.layout[n - 1].definitionsEnabled);
    }
    EXPECT_EQ(zero.columns[0].text, "LOTTO");
    EXPECT_EQ(zero.columns[3].text, ".");
    EXPECT_TRUE(zero.insertEnabled);
}

TEST_F(LotLoading, LoadingALotShowsItsTextsAndTotalsWithAnEmptyEntry)
{
    setup().MacinatoRaw = "MACINATO";
    defineColumns();
    // The lot is closed, with state 10, and its own code 55 differs from the one in row 0, so the
    // test can tell which of the two is shown.
    exec("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, RIGA1, PERSFRIDO, PQCCOL, DESSHS, CODICE1) "
         "VALUES (1, 0, 2, 20, 10, 0, 'CHIUSO', 7, 0, 'VECCHIO', '55')");
    exec("INSERT INTO RTRC_REG (SERIALNUMBER, TIPOPESO, PESOKB, PESOCL) VALUES (20, 3, 1000, 930)");
    LotEntry entry = onDepartment();
    entry.row = "2";
    // The typed weight and the stale text are there to be cleared. LoadColonne goes first, as it
    // lays out the columns that LoadData then fills.
    entry.setTypedWeight("500");
    entry.columns[1].text = "STALE";
    ASSERT_TRUE(LoadColonne(entry, 2));
    ASSERT_TRUE(LoadData(entry, 2, 0));  // no live lot on row 2: the entry is emptied
    EXPECT_EQ(entry.columns[1].text, "");
    EXPECT_EQ(entry.typedWeight(), "0");
    EXPECT_EQ(entry.serialNumber, 0);
    EXPECT_FALSE(entry.manualEntry);

    ASSERT_TRUE(LoadData(entry, 2, 20));  // by its serial number even closed
    EXPECT_EQ(entry.columns[0].text, "CHIUSO");
    EXPECT_EQ(entry.columns[0].code, "1");  // shown through the current row 0
    EXPECT_EQ(entry.waste(), "7");
    // The typed and net totals come from the register, 1000 and 930. The weight fields of the
    // entry itself stay at zero, ready for a new weighing.
    EXPECT_EQ(entry.typedTotal + "/" + entry.netTotal, "1000/930");
    EXPECT_EQ(entry.netWeight(), "0");
    EXPECT_EQ(entry.description, "VECCHIO");
    EXPECT_EQ(entry.print.Denominazione, "MACINATO");
    EXPECT_TRUE(entry.manualEntry);  // INSMAN empty: typed by hand
    EXPECT_EQ(entry.serialNumber, 20);
}

TEST(LotEntryWeights, EveryWriteRecomputesTheNetWeight)
{
    LotEntry entry;
    entry.setTypedWeight("1000");
    entry.setWaste("7");
    EXPECT_EQ(entry.netWeight(), "930");
    // 999 less 7 percent is 929.07, yet 930 is expected, so the result is not rounded to the
    // nearest gram. A waste that is no number counts as none, which leaves the full 999.
    entry.setMeasuredWeight("999");  // the measured weight comes first
    EXPECT_EQ(entry.netWeight(), "930");
    entry.setWaste("abc");
    EXPECT_EQ(entry.netWeight(), "999");
}

}  // namespace
