/*
 * Checks the requests that ask the scales to send data back: receipts, totals, operators, VAT
 * codes and the link state. Each CommandNNN function is handed a sink that records what it would
 * write, and the tests compare those records and the XML text character by character. Some records
 * depend on the clock, on a marker file, on the XmlScalesOn setting or on rows in the test
 * database, so these are set up before the call. The error tests make the query or the sink fail
 * and check the box.
 */
#include "transfer/ReadRequests.h"

#include "platform/basic/BasicError.h"
#include "platform/clock/FixedClock.h"
#include "platform/files/TextFile.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"
#include "transfer/RecordingSink.h"

#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

class ReadRequestsTest : public ShopDatabaseTest {
protected:
    // XML is off by default here; a test that wants it switches it on.
    ReadRequestsTest() { settings::setup().XmlScalesOn = 0; }
    ScriptedUiScope ui;
    RecordingSink sink;
};

TEST_F(ReadRequestsTest, ReceiptsOfTheDayOrOfEveryDayWithTheMarker)
{
    clock::FixedClock today(QDateTime(QDate(2024, 3, 7), QTime(10, 0)));
    transfer::Command512(sink);
    // An empty file is enough as the marker: its presence changes the next request from one day to
    // all days.
    files::WriteLines(shop.file(QStringLiteral("VORMELTRC")), {});
    transfer::Command512(sink);
    // The day stands as 070324, day, month and year in two digits each; with the marker the same
    // six places are zeros.
    EXPECT_THAT(sink.records(),
                ElementsAre(QStringLiteral("000512000700000007032400009999"),
                            QStringLiteral("000512000700000000000000009999")));
    EXPECT_EQ(sink.writes[0].mask, 4095);
    EXPECT_EQ(transfer::CurrentCommand, 512);
    EXPECT_TRUE(sink.xml.isEmpty());
}

TEST_F(ReadRequestsTest, ReceiptsAskTheTouchScreenFamilyFirst)
{
    settings::setup().XmlScalesOn = 1;
    transfer::Command512(sink);
    EXPECT_EQ(sink.xml, QStringLiteral("<tafs><taf mode=\"readall\"><sequence_no>0</sequence_no></taf></tafs>"));
    // The XML request is written under the same command number as the text record.
    EXPECT_THAT(sink.xmlCodes, ElementsAre(512));
}

TEST_F(ReadRequestsTest, FixedRecordsOfTheTotals)
{
    transfer::Command408(sink);
    transfer::Command502(sink);
    transfer::Command504(sink);
    transfer::Command505(sink);
    EXPECT_THAT(
        sink.records(),
        ElementsAre(QStringLiteral("0004080007000000") + QString(19, QLatin1Char('0')) + QString(10, QLatin1Char(' ')),
                    QStringLiteral("000502000600000000000000"), QStringLiteral("000504004700000000000000"),
                    QStringLiteral("0005050047000000") + QString(40, QLatin1Char('0'))));
    // CurrentCommand holds the number of the last of the four requests.
    EXPECT_EQ(transfer::CurrentCommand, 505);
}

TEST_F(ReadRequestsTest, OperatorsAndVatCodesOneRecordEachInTwoDigits)
{
    // Code 123 is cut to its first two digits and sent as 12, while code 4 is filled up to 04.
    db().execute(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE) VALUES (123, 'ANNA')"));
    db().execute(QStringLiteral("INSERT INTO OPER (CODOPE, DESOPE) VALUES (4, 'LUCA')"));
    db().execute(QStringLiteral("INSERT INTO IVA (CODIVA, PERIVA) VALUES (5, 10)"));
    transfer::Command404(sink);
    transfer::Command411(sink);
    EXPECT_THAT(sink.records(),
                ElementsAre(QStringLiteral("000404000200000012"), QStringLiteral("000404000200000004"),
                            QStringLiteral("000411000300000005")));
    // Three records in two writes: both operators travel together, the VAT code by itself.
    ASSERT_EQ(sink.writes.size(), 2);  // each request's records in one call
}

TEST_F(ReadRequestsTest, EmptyTablesQueueNoRecord)
{
    // The rows are deleted explicitly so that the result does not depend on what the test database
    // starts with.
    db().execute(QStringLiteral("DELETE FROM OPER"));
    db().execute(QStringLiteral("DELETE FROM IVA"));
    transfer::Command404(sink);
    transfer::Command411(sink);
    EXPECT_TRUE(sink.records().isEmpty());
}

TEST_F(ReadRequestsTest, FailingQueryShowsTheBoxOfItsRunner)
{
    // Dropping the tables makes the two queries themselves fail, which differs from a query that
    // finds no row.
    db().execute(QStringLiteral("DROP TABLE OPER"));
    db().execute(QStringLiteral("DROP TABLE IVA"));
    // Rows of an earlier query in the shared row set do not stand in for the failed one.
    transfer::CommandRecordset = db().openRecordset(QStringLiteral("SELECT 1 AS CODOPE"));
    ui->answer(ui::mb::OK).answer(ui::mb::OK);
    transfer::Command404(sink);
    transfer::Command411(sink);
    ASSERT_EQ(ui->boxes().size(), 2u);
    // Command404 reports through the shared query runner, so its box names SQLCall; Command411
    // names itself.
    EXPECT_TRUE(ui->boxes()[0].text.startsWith(QStringLiteral("SQLCall_Error Nr.: ")));
    EXPECT_TRUE(ui->boxes()[1].text.startsWith(QStringLiteral("Command411_Error Nr.: ")));
    EXPECT_EQ(ui->boxes()[1].title, QStringLiteral("Messaggio di Servizio"));
    EXPECT_EQ(ui->beeps(), 2);
    EXPECT_TRUE(sink.records().isEmpty());
}

// A sink whose writing fails with a database error.
class FailingSink final : public transfer::CommandSink {
public:
    bool WriteCommand(int16_t, const QString&, int16_t) override
    {
        // Error 3021 comes from the write, after the record was built, so it tests the handler of
        // the command and not that of a query.
        throw basic::BasicError(3021, QStringLiteral("Nessun record corrente"));
    }
    bool WriteXMLCommand(int16_t, QString&) override { return false; }
    void PendingCmd_Add(int, const QString&) override {}
};

TEST_F(ReadRequestsTest, TotalsRequestTellsItsErrorInItsOwnBox)
{
    FailingSink failing;
    ui->answer(ui::mb::OK);
    // The exception must not leave Command408; it ends in the box checked below.
    transfer::Command408(failing);
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("Command408_Error nr.:3021 Nessun record corrente"));
    EXPECT_EQ(ui->boxes()[0].buttons, ui::mb::OKOnly);
    EXPECT_EQ(ui->boxes()[0].icon, ui::mb::Critical);
    EXPECT_EQ(ui->boxes()[0].title, QStringLiteral("Errore di sistema"));
    // This box comes without a beep, unlike the two boxes of the failing queries.
    EXPECT_EQ(ui->beeps(), 0);
}

TEST_F(ReadRequestsTest, LinkStateRunsItsOwnBatchWithTheXmlWhateverTheSetting)
{
    int runs = 0;
    // The second argument is the function that runs the batch. It is called once, and
    // CurrentCommand must already be 5 by then.
    transfer::Command5(sink, [&] {
        ++runs;
        EXPECT_EQ(transfer::CurrentCommand, 5);
    });
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(sink.records(), ElementsAre(QStringLiteral("0000050000000000")));
    // The XML is written although the fixture has set XmlScalesOn to 0.
    EXPECT_EQ(sink.xml,
              QStringLiteral("<network_maps>\r\n<network_map mode=\"read\">\r\n</network_map>\r\n</network_maps>\r\n"));
}

}  // namespace
}  // namespace talvero::test
