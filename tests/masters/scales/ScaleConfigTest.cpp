/*
 * Checks how the general settings (201, SCALECONF) and the TOVA settings (279, BILANCE_TOVA) of a
 * department and scale are loaded, saved and sent. A loaded record also carries parts of the
 * stored flags that no field shows, so load, edit and save must use the same record to keep them.
 * A save replaces the row by a delete and an insert, which succeed or fail together.
 */
#include "masters/scales/ScaleConfig.h"
#include "masters/scales/ScaleFixture.h"

#include "ScaleMemory.h"
#include "commands/Commands.h"
#include "state/Setup.h"
#include "support/SimulatedNetwork.h"
#include "transfer/AnswerInterpreter.h"
#include "state/TransferState.h"
#include "transfer/FileSink.h"
#include "transfer/SendToNetworks.h"

#include <QDir>

using namespace talvero;
using namespace talvero::scales;

namespace {

using Rows = QList<QStringList>;

class ScaleConfig : public test::ScaleTest {
protected:
    Rows config() { return rows("SELECT * FROM SCALECONF"); }
    Rows tova() { return rows("SELECT * FROM BILANCE_TOVA"); }
    // Loads the record of department 3 and scale 1, lets `edit` change it, saves it and gives CNFFLG.
    template <typename Edit>
    QString saved201(Edit edit)
    {
        ScaleConfigRecord r;
        EXPECT_TRUE(LoadData201("3", "1", r));
        edit(r);
        EXPECT_TRUE(SaveData201("3", "1", r));
        return rows("SELECT CNFFLG FROM SCALECONF WHERE CODREP = 3 AND CODBIL = 1").value(0).value(0);
    }
};

TEST_F(ScaleConfig, NoRowsGiveTheDefaultsAndAWriteStoresThem)
{
    ScaleConfigRecord general;
    TovaRecord tovaRecord;
    // Loading succeeds without a row and fills in the defaults, which the saves below make visible
    // in the tables.
    ASSERT_TRUE(LoadData201("3", "1", general));
    ASSERT_TRUE(LoadData279("3", "1", tovaRecord));
    ASSERT_TRUE(SaveData279("3", "1", tovaRecord));
    ASSERT_TRUE(SaveData201("3", "1", general));
    EXPECT_EQ(config(), (Rows{{"3", "1", "50", "10", "1", "100", "100", "100", "0", "0", "0", "0000"}}));
    EXPECT_EQ(tova(), (Rows{{"3", "1", "0", "0", "0000", "900", "0", "0", "0", "0"}}));
    // A second save replaces the row: still one.
    ASSERT_TRUE(SaveData201("3", "1", general));
    EXPECT_EQ(config().size(), 1);
}

TEST_F(ScaleConfig, OptionWordCarriesWhatNoControlShows)
{
    EXPECT_EQ(saved201([](ScaleConfigRecord& r) { r.options[0] = true; }), "0001");  // "PLU in negativo"
    exec("UPDATE SCALECONF SET CNFFLG = '0081'");
    ScaleConfigRecord shown;
    // Positions count from 1 at the left of the 16 bits. 0081 has positions 9 and 16 set, so the
    // pair 8-9 reads "01", which means by shift.
    ASSERT_TRUE(LoadData201("3", "1", shown));
    EXPECT_TRUE(shown.options[0]);
    EXPECT_TRUE(shown.selfServiceByShift);  // the pair 8-9 spans the second and third digits
    EXPECT_FALSE(shown.prepackByShift);
    exec("UPDATE SCALECONF SET CNFFLG = 'C006'");
    EXPECT_EQ(saved201([](ScaleConfigRecord&) {}), "C006");  // positions 1, 2, 14, 15 as loaded
    // A pair "10" shows "Nessuna azione" and stays unless a button of its frame is chosen.
    exec("UPDATE SCALECONF SET CNFFLG = '0100'");
    EXPECT_EQ(saved201([](ScaleConfigRecord&) {}), "0100");
    // Choosing without the shift turns the pair into "00". Each call really saves, so the next one
    // starts from this 0000 and sets the pair 6-7 to "01", which is 0200.
    EXPECT_EQ(saved201([](ScaleConfigRecord& r) { r.selfServiceChosen = true; }), "0000");
    EXPECT_EQ(saved201([](ScaleConfigRecord& r) {
                  r.prepackChosen = true;
                  r.prepackByShift = true;
              }),
              "0200");
}

TEST_F(ScaleConfig, TovaFlagKeepsWhatTheScalesSentBeforeTheScannerCharacter)
{
    struct Case {
        const char* stored;  // FLAG, nullptr for Null
        bool tick;
        const char* written;
    };
    // A four-character flag keeps its first three characters and gets the tick as its fourth, so
    // "1010" becomes "1011". A flag of another length or Null starts again from zeros: "11" with
    // the tick gives "0001".
    for (const Case& c : {Case{"1010", true, "1011"}, Case{"0001", false, "0000"}, Case{"0001", true, "0001"},
                          Case{"11", true, "0001"}, Case{nullptr, false, "0000"}}) {
        exec("DELETE FROM BILANCE_TOVA");
        exec(QStringLiteral("INSERT INTO BILANCE_TOVA VALUES (3,1,5,6,%1,800,1,2,3,4)")
                 .arg(c.stored ? QStringLiteral("'%1'").arg(QLatin1String(c.stored)) : QStringLiteral("NULL")));
        TovaRecord r;
        ASSERT_TRUE(LoadData279("3", "1", r));
        // The scanner counts as on when the flag has exactly four characters and the last is 1.
        EXPECT_EQ(r.scanner, c.stored && QByteArray(c.stored).size() == 4 && c.stored[3] == '1') << c.written;
        r.scanner = c.tick;
        ASSERT_TRUE(SaveData279("3", "1", r));
        EXPECT_EQ(tova(), (Rows{{"3", "1", "5", "6", c.written, "800", "1", "2", "3", "4"}}));
    }
}

TEST_F(ScaleConfig, AnEmptiedFieldOrAFailedInsertKeepsTheStoredRows)
{
    exec("INSERT INTO SCALECONF VALUES (3,1,60,10,1,100,100,100,0,0,0,'0001')");
    exec("INSERT INTO BILANCE_TOVA VALUES (3,1,5,6,'0001',800,1,2,3,4)");
    const Rows general = config(), specific = tova();
    ScaleConfigRecord r;
    ASSERT_TRUE(LoadData201("3", "1", r));
    // An emptied size is no number, so the save is refused and the stored row stays.
    r.sizes[4].clear();
    EXPECT_FALSE(SaveData201("3", "1", r));
    TovaRecord t;
    ASSERT_TRUE(LoadData279("3", "1", t));
    t.fields[2] = QStringLiteral("9x");
    EXPECT_FALSE(SaveData279("3", "1", t));
    // An insert the database refuses: the delete before it is undone.
    test::RawExecUnchecked(db().handle(), "CREATE TRIGGER refuse BEFORE INSERT ON SCALECONF BEGIN SELECT RAISE(ABORT, 'no'); END");
    // Loaded again because one size was emptied above; with the old record the save would be
    // refused before reaching the trigger.
    ASSERT_TRUE(LoadData201("3", "1", r));
    EXPECT_FALSE(SaveData201("3", "1", r));
    EXPECT_EQ(config(), general);
    EXPECT_EQ(tova(), specific);
    // A department or scale that is no number names no row.
    EXPECT_FALSE(LoadData201("", "1", r));
    EXPECT_FALSE(LoadData279("3", "", t));
}

// The send-all entry 201 takes the saved row to the simulated scale network.
TEST_F(ScaleConfig, SendAllEntry201BringsTheRowToTheScales)
{
    ScaleConfigRecord r;
    r.options[0] = true;
    ASSERT_TRUE(SaveData201("3", "1", r));
    // Two folders: one receives the command file, the other plays the scales on the network.
    test::SimulatedNetwork work{shop.path(), QStringLiteral("LAVORO")};
    test::SimulatedNetwork ethernet{shop.path(), QStringLiteral("ETH")};
    ethernet.withLibrary(QStringLiteral("Pelnix"));
    settings::setup().CartellaLavoro = work.path();
    settings::setup().TovaDvo = 1;
    settings::setup().TovaDvoPercorso = ethernet.path();
    // Accepts each answer of the scales, so the test depends on what arrives there and not on how
    // answers are interpreted.
    transfer::SetAnswerInterpreter({[](const QString&) { return true; }, {}});
    {
        // The block ends the life of the sink before the command file is sent.
        talvero::test::FileSink sink(work.file(QStringLiteral("CMD.TXT")));
        EXPECT_TRUE(commands::Command201(sink));
    }
    transfer::CurrentCommand = 201;
    const bool sent = transfer::SendToNetworks();
    // The result is kept and asserted later, since a failing ASSERT_TRUE leaves the test at once
    // and would skip resetting the global interpreter and the current folder.
    transfer::SetAnswerInterpreter({});
    QDir::setCurrent(QDir::tempPath());
    ASSERT_TRUE(sent);
    scalesim::ScaleMemory memory(ethernet.path());
    const QList<scalesim::StoredRecord> held = memory.records(201, QStringLiteral("0000"), QStringLiteral("00"));
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held.at(0).department, QStringLiteral("0003"));
    EXPECT_EQ(held.at(0).scale, QStringLiteral("01"));
    // The body joins the fields without separators: it begins with 0050, 010 and 1 for the
    // defaults 50, 10 and 1, and ends with the option word 0001.
    EXPECT_EQ(held.at(0).body, QStringLiteral("00500101100100010000000000001"));
}

}  // namespace
