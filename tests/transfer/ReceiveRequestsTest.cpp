#include "transfer/ReceiveRequests.h"

#include "platform/basic/Conversions.h"
#include "state/ReceiveState.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "support/CaseName.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"
#include "transfer/FileSink.h"
#include "transfer/RecordingSink.h"
#include "transfer/SendToNetworks.h"

#include <QDir>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ReceiveRequestsTest : public ShopDatabaseTest {
protected:
    ReceiveRequestsTest()
    {
        transfer::CurrentCommand = 207;
        transfer::ReceiveTablesToEmpty.clear();
        settings::setup().RX5 = 0;
        if (!hasColumn(QStringLiteral("BILANCE"), QStringLiteral("FIRMWARE")))
            db().execute(QStringLiteral("ALTER TABLE BILANCE ADD COLUMN FIRMWARE TEXT(11)"));
        db().execute(QStringLiteral("DELETE FROM BILANCE"));
        db().execute(QStringLiteral("DELETE FROM BILREP"));
        db().execute(QStringLiteral("DELETE FROM REPARTI"));
    }
    bool hasColumn(const QString& table, const QString& column)
    {
        for (const auto& info : db().columns(table))
            if (info.name.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    void scale(int number, const QString& firmware, const QList<int>& departments)
    {
        db().execute(QStringLiteral("INSERT INTO BILANCE (CODBIL, DESBIL, FIRMWARE) VALUES (?, 'BANCO', ?)"),
                     {number, firmware.isNull() ? basic::Variant() : basic::Variant(firmware)});
        for (int d : departments)
            db().execute(QStringLiteral("INSERT INTO BILREP (CODBIL, CODREP) VALUES (?, ?)"), {number, d});
    }
    void department(int number)
    {
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP) VALUES (?, 'REPARTO')"), {number});
    }
    long count(const QString& table)
    {
        return basic::CLng(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table));
    }

    RecordingSink sink;
};

TEST_F(ReceiveRequestsTest, SingleRecordRequestsAndTheTablesTheyName)
{
    transfer::Request200(sink);
    transfer::Request201(sink);
    transfer::Request206(sink);
    transfer::Request211(sink);
    transfer::Request239(sink);
    EXPECT_THAT(sink.records(),
                ElementsAre(QStringLiteral("000200000700000000"), QStringLiteral("0002010007000000"),
                            QStringLiteral("0002060007000000") + QStringLiteral("0000"),
                            QStringLiteral("00021100070000000"), QStringLiteral("00021100070000001"),
                            QStringLiteral("00023900070000000"), QStringLiteral("00023900070000001")));
    EXPECT_EQ(transfer::CurrentCommand, 0);
    EXPECT_EQ(transfer::ReceiveTablesToEmpty,
              (QStringList{"BILANCE", "BILREP", "SCALECONF", "REPARTI", "TESTOSCO", "BILANCE_COM"}));
    EXPECT_EQ(sink.writes[0].mask, 4095);
}

TEST_F(ReceiveRequestsTest, QueueingEmptiesNoTable)
{
    scale(1, QStringLiteral("LL 1.0"), {1});
    department(1);
    transfer::Request200(sink);
    transfer::Request206(sink);
    transfer::Request213(sink);  // reads BILREP as it stands
    EXPECT_EQ(count(QStringLiteral("BILANCE")), 1);
    EXPECT_EQ(count(QStringLiteral("BILREP")), 1);
    EXPECT_EQ(count(QStringLiteral("REPARTI")), 1);
    EXPECT_EQ(sink.records().last(), QStringLiteral("0002130007000101"));
}

TEST_F(ReceiveRequestsTest, ReceiveHandlerEmptiesANamedTableOncePerBatch)
{
    department(1);
    department(2);
    transfer::Request206(sink);
    transfer::EmptyReceivedTable(QStringLiteral("reparti"));
    EXPECT_EQ(count(QStringLiteral("REPARTI")), 0);
    department(3);  // the first row received
    transfer::EmptyReceivedTable(QStringLiteral("REPARTI"));
    EXPECT_EQ(count(QStringLiteral("REPARTI")), 1);
    scale(1, QStringLiteral("LL"), {1});
    transfer::EmptyReceivedTable(QStringLiteral("BILANCE"));  // not asked for in this batch
    EXPECT_EQ(count(QStringLiteral("BILANCE")), 1);
}

TEST_F(ReceiveRequestsTest, PerScaleAndPerDepartmentRecords)
{
    scale(2, QStringLiteral("XT"), {3, 1});
    department(3);
    department(1);
    transfer::Request217(sink);
    transfer::Request229(sink);
    EXPECT_THAT(sink.records(),
                ElementsAre(QStringLiteral("0002160007000102144"), QStringLiteral("0002160007000302144"),
                            QStringLiteral("00022900070001000000"), QStringLiteral("00022900070003000000")));
    EXPECT_EQ(sink.writes[0].command, 217);
}

TEST_F(ReceiveRequestsTest, EmptyScaleListQueuesNothingForItsCommand)
{
    department(1);
    transfer::Request214(sink);
    transfer::Request215(sink);
    transfer::Request243(sink);
    EXPECT_THAT(sink.records(), IsEmpty());
}

TEST_F(ReceiveRequestsTest, TaresGoToTheFirstLLScaleAndToTheOthersTogether)
{
    department(1);
    scale(1, QStringLiteral("XT 1"), {1});
    scale(2, QStringLiteral("LL 2"), {1});
    scale(3, QString(), {1});  // no firmware counts as LL
    scale(4, QStringLiteral(""), {1});
    db().execute(QStringLiteral("INSERT INTO BILREP (CODBIL, CODREP) VALUES (9, 1)"));  // not in BILANCE
    transfer::Request215(sink);
    transfer::Request243(sink);
    EXPECT_THAT(sink.records(),
                ElementsAre(QStringLiteral("00021500070001"
                                           "00"
                                           "00"),
                            QStringLiteral("00021500070001"
                                           "02"
                                           "00"),
                            QStringLiteral("00024300070001"
                                           "00"
                                           "0"),
                            QStringLiteral("00024300070001"
                                           "02"
                                           "0")));
}

struct ArticleCase {
    const char* name;
    const char* jobText;
    int16_t rx5;
    const char* department;  // nullptr: no XML
};

class ArticleRequestTest : public ReceiveRequestsTest, public ::testing::WithParamInterface<ArticleCase> {};

TEST_P(ArticleRequestTest, DepartmentOfTheXmlRequest)
{
    const ArticleCase& c = GetParam();
    settings::setup().RX5 = c.rx5;
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU) VALUES (1, 1)"));
    transfer::Request207(sink, QString::fromLatin1(c.jobText));
    EXPECT_THAT(sink.records(),
                ElementsAre(QStringLiteral("0002070007000000") + QString(19, QLatin1Char('0'))
                            + QString(10, QLatin1Char(' '))));
    EXPECT_EQ(count(QStringLiteral("PLU")), 1);
    EXPECT_THAT(transfer::ReceiveTablesToEmpty, IsEmpty());
    if (!c.department) {
        EXPECT_TRUE(sink.xml.isEmpty());
        return;
    }
    const QString d = QString::fromLatin1(c.department);
    EXPECT_EQ(sink.xml,
              QStringLiteral("<articles>\r\n<article mode=\"readall\">\r\n<department_no>%1</department_no>\r\n"
                             "<plu_no>0</plu_no>\r\n</article>\r\n</articles>\r\n"
                             "<quantity_dependent_prices>\r\n<quantity_dependent_price mode=\"readall\">\r\n"
                             "<department_no>%1</department_no>\r\n<plu_no>0</plu_no>\r\n"
                             "</quantity_dependent_price>\r\n</quantity_dependent_prices>\r\n")
                  .arg(d));
}

INSTANTIATE_TEST_SUITE_P(, ArticleRequestTest,
                         ::testing::Values(ArticleCase{"Marker", "/GETPLU REP=12", 1, "12"},
                                           ArticleCase{"NoMarker", "/GETPLU", 1, "0"},
                                           ArticleCase{"SmallLetters", "/getplu rep=12", 1, "0"},
                                           ArticleCase{"NothingAfter", "/GETPLU REP=", 1, "0"},
                                           ArticleCase{"DigitsOnly", "/GETPLU REP=7</department_no>", 1, "7"},
                                           ArticleCase{"NoDigits", "/GETPLU REP=<x>", 1, "0"},
                                           ArticleCase{"Rx5Off", "/GETPLU REP=12", 0, nullptr},
                                           ArticleCase{"Rx5Two", "/GETPLU REP=12", 2, nullptr}),
                         CaseName{});

struct FailedReceiveCase {
    const char* name;
    QStringList config;
};

class FailedReceiveTest : public ReceiveRequestsTest, public ::testing::WithParamInterface<FailedReceiveCase> {};

TEST_P(FailedReceiveTest, ScaleRegistryAndDepartmentsStayAsTheyWere)
{
    scale(1, QStringLiteral("LL 1.0"), {1, 2});
    department(1);
    department(2);
    SimulatedNetwork work(shop.path(), QStringLiteral("LAVORO"));
    SimulatedNetwork ethernet(shop.path(), QStringLiteral("ETH"));
    ethernet.withLibrary(QStringLiteral("Pelnix")).withConfig(GetParam().config);
    settings::setup().CartellaLavoro = work.path();
    settings::setup().TovaDvo = 1;
    settings::setup().TovaDvoPercorso = ethernet.path();
    FileSink batch(work.file(QStringLiteral("CMD.TXT")));
    transfer::Request200(batch);
    transfer::Request206(batch);
    transfer::SendToNetworks();
    EXPECT_EQ(count(QStringLiteral("BILANCE")), 1);
    EXPECT_EQ(count(QStringLiteral("BILREP")), 2);
    EXPECT_EQ(count(QStringLiteral("REPARTI")), 2);
    EXPECT_THAT(transfer::ReceiveTablesToEmpty, IsEmpty());
    for (const QString& line : ReadTextLines(work.file(QStringLiteral("RCMD.TXT"))))
        EXPECT_NE(line.mid(6, 1), QStringLiteral("0")) << line.toStdString();
    QDir::setCurrent(QDir::tempPath());
}

INSTANTIATE_TEST_SUITE_P(, FailedReceiveTest,
                         ::testing::Values(FailedReceiveCase{"NoAnswer", {"[Guasti]", "NessunaRisposta=1"}},
                                           FailedReceiveCase{"Refused", {"[Guasti]", "Rifiuti=200 * 2; 206 * 2"}}),
                         CaseName{});

}  // namespace
}  // namespace talvero::test
