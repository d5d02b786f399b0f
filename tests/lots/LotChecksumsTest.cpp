/*
 * Checks the checksum stored with each lot: which lots a run covers, what enters the sum, what a
 * failure leaves behind and which setting changes start a new run. Lots are written with the
 * marker XXXXXXXX in CHECKSUM, so a lot that still shows it was not touched by the run. The tests
 * call the update directly or through the settings comparison, then read the column back by serial
 * number. The last test needs no database and checks the flag texts alone.
 */
#include "db/Database.h"
#include "platform/basic/Conversions.h"
#include "state/Setup.h"
#include "settings/TraceChange.h"
#include "support/ShopDatabase.h"
#include "lots/LotChecksums.h"

#include <QStringList>
#include <map>

using namespace talvero;
using settings::setup;

namespace {

// A shop database with a lot table holding the columns the checksums read.
class LotChecksums : public test::ShopDatabaseTest {
protected:
    // Rebuilds RTRC with just the columns needed here, dropping a table of that name first because
    // the CREATE would otherwise fail.
    LotChecksums()
    {
        QStringList columns = {
            "RIGA LONG",      "STATUS INTEGER", "SERIALNUMBER LONG", "CHECKSUM TEXT(8)", "DATA_CARICO DATETIME",
            "PQCCOL INTEGER", "CODREP INTEGER", "CODGM INTEGER",     "NORM TEXT(60)",    "MACI TEXT(60)"};
        // Three columns for each of the 30 lot columns, so 90 besides the ten above.
        for (int n = 1; n <= 30; ++n)
            columns << QStringLiteral("RIGA%1 TEXT(100)").arg(n) << QStringLiteral("CODICE%1 TEXT(5)").arg(n)
                    << QStringLiteral("BCODICE%1 TEXT(5)").arg(n);
        if (db().tableExists(QStringLiteral("RTRC")))
            db().execute(QStringLiteral("DROP TABLE RTRC"));
        db().execute(QStringLiteral("CREATE TABLE RTRC (") + columns.join(u',') + u')');
    }
    // The worked example's lot (columns 1 and 3 count, column 2 does not), with columns changed
    // by `changes` (SQL values).
    void addLot(int riga, int status, const std::map<QString, QString>& changes = {})
    {
        // The values are pasted into the statement as they stand, so a text must bring its own
        // quotes and NULL can be given bare. NORM splits into the pairs AA, 00, AA, which makes
        // columns 1 and 3 count; MACI holds only zeros and adds none.
        std::map<QString, QString> values = {{"RIGA", QString::number(riga)},
                                             {"STATUS", QString::number(status)},
                                             {"SERIALNUMBER", QString::number(riga)},
                                             {"CHECKSUM", "'XXXXXXXX'"},
                                             {"PQCCOL", "0"},
                                             {"CODREP", "1"},
                                             {"CODGM", "2"},
                                             {"NORM", "'AA00AA'"},
                                             {"MACI", "'0000000'"},
                                             {"RIGA1", "' abc'"},
                                             {"RIGA2", "'zzz'"},
                                             {"RIGA3", "'12'"}};
        for (const auto& [column, value] : changes)
            values[column] = value;
        QStringList columns, sqlValues;
        // Names and values are gathered in the same pass, which keeps each value at the position
        // of its column.
        for (const auto& [column, value] : values) {
            columns << column;
            sqlValues << value;
        }
        db().execute(QStringLiteral("INSERT INTO RTRC (%1) VALUES (%2)").arg(columns.join(u','), sqlValues.join(u',')));
    }
    QString checksum(int serial)
    {
        return basic::CStr(
            shop.scalar(QStringLiteral("SELECT CHECKSUM FROM RTRC WHERE SERIALNUMBER = %1").arg(serial)));
    }
};

}  // namespace

// Lots 1 and 2 differ in row, serial number and state yet end with the same sum, so none of those
// three enters it. Passing true limits the run to open lots, state 5 included; passing false
// reaches the closed lot 2 as well.
TEST_F(LotChecksums, OpenLotsGetTheCrcOfTheirCountingColumnsAndSettings)
{
    addLot(1, 0);
    addLot(2, 10);  // closed: left alone
    addLot(3, 5, {{"CODICE1", "' 099'"}});  // column 1 left out
    addLot(4, 5, {{"NORM", "''"}, {"MACI", "'00'"}});  // nothing counts
    addLot(0, 0);  // the heading row
    lots::UpdateRTRC_Checksum32(true);
    EXPECT_EQ(checksum(1), "07A84DCA");
    EXPECT_EQ(checksum(2), "XXXXXXXX");
    EXPECT_EQ(checksum(3), "2AA0E5A3");
    EXPECT_EQ(checksum(4), "00000000");
    EXPECT_EQ(checksum(0), "XXXXXXXX");
    lots::UpdateRTRC_Checksum32(false);
    EXPECT_EQ(checksum(2), "07A84DCA");
}

// The columns are those that give 07A84DCA in the test above; the date, with the rule switched on,
// is what changes the sum.
TEST_F(LotChecksums, TheLoadDateCountsWhileSummingNeedsTheSameDate)
{
    addLot(1, 0, {{"DATA_CARICO", "#2024/01/05#"}});
    setup().IngresVincoloData = 1;
    lots::UpdateRTRC_Checksum32(true);
    EXPECT_EQ(checksum(1), "BD81C07D");
}

TEST_F(LotChecksums, AFailureEndsTheRunKeepingTheRowsDone)
{
    addLot(1, 0);
    // The Null in NORM makes this lot fail, so lot 1 is already stored and lot 3 is never reached.
    addLot(2, 0, {{"NORM", "NULL"}});
    addLot(3, 0);
    lots::UpdateRTRC_Checksum32(true);
    EXPECT_EQ(checksum(1), "07A84DCA");
    EXPECT_EQ(checksum(3), "XXXXXXXX");
}

TEST_F(LotChecksums, RecomputedWhenTheVoluntarySchemeOrTheDateRuleChanges)
{
    addLot(1, 0);
    const auto reset = [this] { db().execute(QStringLiteral("UPDATE RTRC SET CHECKSUM = 'XXXXXXXX'")); };
    setup().PQC = 0;
    // Takes the values that later calls compare against, so it must come after PQC is set to 0 and
    // before it becomes 1.
    settings::RememberTraceSettings();
    setup().PQC = 1;  // "Obbligatoria" to "Volontaria"
    settings::TestChangeTrace();
    EXPECT_EQ(checksum(1), "07A84DCA");

    reset();
    settings::TestChangeTrace();  // no change since
    setup().PQC = 2;  // "Con stili RX5" is voluntary too
    settings::TestChangeTrace();
    setup().LivelloTracciabilita = 2;
    settings::TestChangeTrace();
    // One check covers the three calls since the reset, as a recomputation by any of them would
    // have replaced the marker.
    EXPECT_EQ(checksum(1), "XXXXXXXX");

    setup().IngresVincoloData = 1;
    settings::TestChangeTrace();
    EXPECT_NE(checksum(1), "XXXXXXXX");
    // The comparison also moves the remembered values forward, so the same change does not start a
    // second run.
    EXPECT_EQ(settings::OldIngresVincoloData, 1);
    EXPECT_TRUE(settings::OldIsPQC);
}

// A column counts when its pair of NORM or of MACI is other than "00"; a pair the end of the text
// cuts short is padded on the left with "0".
TEST(ColumnCounts, APairOfEitherFlagTextCountsAndAShortOneIsPaddedOnTheLeft)
{
    struct Case {
        const char* norm;
        const char* maci;
        int column;
        bool counts;
    };
    // Column n reads the two characters from position 2(n-1), counted from 0. For column 2, "00A"
    // leaves "A", padded to "0A", which counts; "000" leaves "0", padded to "00", which does not.
    // A column past the end of both texts, such as 30 in "AAAA", does not count.
    const Case cases[] = {
        {"AA00", "0000", 1, true}, {"AA00", "0000", 2, false}, {"0000", "00A0", 2, true},
        {"00A", "", 2, true},      {"000", "", 2, false},      {"0000", "0000", 3, false},
        {"", "", 1, false},        {"0A", "", 1, true},        {"AAAA", "", 30, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lots::ColumnCounts(QString::fromLatin1(c.norm), QString::fromLatin1(c.maci), c.column), c.counts)
            << c.norm << " " << c.maci << " " << c.column;
}
