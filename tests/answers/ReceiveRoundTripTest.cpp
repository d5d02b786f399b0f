// Rows sent to the simulated scale network come back through the read requests, table by table,
// with the conversions of the receive handlers.
#include "answers/AnswerFixture.h"

#include "answers/InterpretRCmd.h"
#include "records/CommandLayouts.h"
#include "records/ReceiveLayouts.h"
#include "records/TableLayouts.h"
#include "state/Setup.h"
#include "state/TransferState.h"
#include "support/SimulatedNetwork.h"
#include "transfer/FileSink.h"
#include "transfer/AnswerInterpreter.h"
#include "transfer/CommandSink.h"
#include "transfer/ReceiveRequests.h"
#include "transfer/SendToNetworks.h"

#include <QDir>
#include <QFile>

namespace talvero::answers::test {
namespace {

using records::MapSource;
using Rows = QList<QStringList>;
using Values = QHash<QString, basic::Variant>;

using talvero::test::FileSink;

// Builds a record as fixed-width text from named values, so the test sends what the layouts
// describe rather than lines typed by hand.
QString record(const records::RecordLayout& layout, const Values& values) { return layout.compose(MapSource(values)); }

const QString k140a = QStringLiteral("BENVENUTI").leftJustified(140, QLatin1Char(' '));
const QString k140b = QStringLiteral("GRAZIE E ARRIVEDERCI").leftJustified(140, QLatin1Char(' '));

// Sends rows to the simulated network and asks for them back through the same command file in the
// work folder.
class ReceiveRoundTrip : public SimulatedNetworkAnswerTest {
protected:
    // A failed assertion here ends this helper only; the test that called it runs on, and its
    // later row comparisons fail as well.
    void send(const QStringList& records)
    {
        talvero::test::WriteTextLines(work.file(QStringLiteral("CMD.TXT")), records);
        transfer::CurrentCommand = 207;
        ASSERT_TRUE(transfer::SendToNetworks());
    }
    // Takes any number of callables that accept a sink. The comma fold calls them from left to
    // right, so the order of the arguments is the order of the requests in the file.
    template <typename... Requests>
    void receive(Requests... requests)
    {
        // The records of the previous transmission must be gone, or they could be sent again along
        // with the requests.
        QFile::remove(work.file(QStringLiteral("CMD.TXT")));
        FileSink sink(work.file(QStringLiteral("CMD.TXT")));
        (requests(sink), ...);
        ASSERT_TRUE(transfer::SendToNetworks());
    }

};

TEST_F(ReceiveRoundTrip, EveryTableComesBackWithItsConversions)
{
    // The text has 454 characters with a blank at 450. Both ingredient records get the whole text
    // and each layout takes its own part. If the first part is 450 characters long it ends in that
    // blank, which a trim before joining would lose.
    const QString ingredients = QString(449, QLatin1Char('S')) + QStringLiteral(" PEPE");
    // Several values are chosen to show a conversion on the way back: SAN 0 returns as empty text,
    // PREZZO5E 3.5 returns in PREACQ as 350.0 because the cents are read as a whole number, and
    // CODCPR 2 returns as 0 because the main group is not read.
    send({
        record(records::Layout206Write(), {{"CODREP", 1}, {"DESREP", "MACELLERIA"}, {"REPPRI", 0}, {"EANSCO", 2}}),
        record(records::Layout207Write(),
               {{"CODREP", 1},
                {"CODPLU", 123},
                {"SAN", 0},
                {"DESPLU", "PROSCIUTTO D'ORO"},
                {"PREZZO1E", 12.5},
                {"PREZZO2E", 0},
                {"CODIVA1", 1},
                {"CODIVA2", 0},
                {"PREZZO5E", 3.5},
                {"PREZZO3E", 0},
                {"PREZZO4E", 0},
                {"QTALI1", 0},
                {"QTALI2", 0},
                {"CODGM", 11},
                {"CODTARA", 3},
                {"TIPTES", "0"},
                {"PREFIS", 1},
                {"CODPRE", 0},
                {"CODTES", 0}}),
        record(records::Layout209First(), {{"CODREP", 1}, {"CODPLU", 123}, {"LISTA", ingredients}}),
        record(records::Layout209Rest(), {{"CODREP", 1}, {"CODPLU", 123}, {"LISTA", ingredients}}),
        record(records::Layout210Write(), {{"CODREP", 1}, {"CODGM", 11}, {"DESGM", "FORMAGGI"}, {"CODCPR", 2}}),
        record(records::Layout211(false), {{"CODREP", 1}, {"HEADER", k140a}}),
        record(records::Layout211(true), {{"CODREP", 1}, {"FOOTER", k140b}}),
        record(records::Layout215Write(), {{"CODREP", 1}, {"CODTARA", 3}, {"TARAW", 15}}),
        record(records::Layout218(), {{"CODIVA", 1}, {"PERIVA", 22}}),
        record(records::Layout216(),
               {{"CODREPARTO", 1},
                {"CODBILANCIA", 1},
                {"COD", 5},
                {"CODREP1", 1},
                {"CODPLU1", 123},
                {"CODREP2", 0},
                {"CODPLU2", 0}}),
        record(records::ReceiveLayout217(),
               {{"CODREP", 1}, {"BILANCIA", 1}, {"KEYNUM", 9}, {"KEYREP", 1}, {"KEYPLU", 123}}),
        record(records::ReceiveLayout233(),
               {{"CODREP", 1},
                {"BILANCIA", 1},
                {"KEYBOARD", 1},
                {"NUMFIX", 2},
                {"NUMOPE", 3},
                {"NUMTAR", 4},
                {"NUMDEP", 5},
                {"CODDEP", QString(64, QLatin1Char('0'))},
                {"FKEY", "F1F2"},
                {"keys", "A001A002"}}),
    });
    // With these tables emptied, a row found at the end can only have come from the network's
    // answers, not from what the database held before.
    for (const char* table : {"REPARTI", "PLU", "INGREDIENTI", "GMERCE", "TESTOSCO", "TARA", "IVA", "FISSI2", "PKEY",
                              "RKEY", "RKEYDEF", "BILANCE", "BILREP"})
        exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));

    // The registry is asked for ahead of the departments on purpose, so BILREP has to fall back on
    // a name made from the number.
    receive(transfer::Request200, transfer::Request206);
    // VAT comes before the articles because an article's PERIVA1 is looked up in IVA when its
    // answer is stored; in the other order the expected 22 would not be there. The lambda gives
    // the article request, which takes a second argument, the one-argument form the helper calls.
    receive(
        transfer::Request218, [](transfer::CommandSink& s) { transfer::Request207(s, {}); }, transfer::Request209,
        transfer::Request210, transfer::Request211, transfer::Request215, transfer::Request216, transfer::Request217,
        transfer::Request233);

    EXPECT_EQ(rows("SELECT CODBIL, DESBIL FROM BILANCE"), (Rows{{"1", "BILANCIA 01"}}));
    // The registry came back before the departments: their names were not there yet.
    EXPECT_EQ(rows("SELECT CODBIL, CODREP, DESREP FROM BILREP"), (Rows{{"1", "1", "REPARTO NR.0001"}}));
    EXPECT_EQ(rows("SELECT CODREP, DESREP, EANSCO, FLAG FROM REPARTI"), (Rows{{"1", "MACELLERIA", "2", "0"}}));
    // The percentage 22 was not among the values sent with the article; it comes from the IVA row
    // read just before.
    EXPECT_EQ(rows("SELECT DESPLU, SAN, PREZZO1E, PREACQ, CODIVA1, PERIVA1, CODGM, CODTARA, CODPRE, PREFIS FROM PLU"),
              (Rows{{"PROSCIUTTO D'ORO", "", "12.5", "350.0", "1", "22", "11", "3", "0", "1"}}));
    EXPECT_EQ(rows("SELECT LISTA FROM INGREDIENTI"), (Rows{{ingredients}}));
    // Rows read back are in step with the scales.
    EXPECT_EQ(rows("SELECT CODREP, CODGM, TRIM(DESGM), CODCPR, FLAG FROM GMERCE"), (Rows{{"1", "11", "FORMAGGI", "0", "0"}}));
    // Header and footer travel in two records but end in one row, each with its padding to 140
    // characters kept.
    EXPECT_EQ(rows("SELECT CODREP, HEADER, FOOTER FROM TESTOSCO"), (Rows{{"1", k140a, k140b}}));
    EXPECT_EQ(rows("SELECT CODREP, CODTARA, TARAW FROM TARA"), (Rows{{"1", "3", "15"}}));
    EXPECT_EQ(rows("SELECT CODIVA, DESIVA, PERIVA FROM IVA"), (Rows{{"1", "IVA", "22"}}));
    EXPECT_EQ(rows("SELECT CODREPARTO, CODBILANCIA, COD, CODPLU1, TIPOFUNZIONE FROM FISSI2"),
              (Rows{{"1", "1", "5", "123", "0"}}));
    EXPECT_EQ(rows("SELECT CODREP, BILANCIA, KEYNUM, KEYPLU, FLAG FROM PKEY"), (Rows{{"1", "1", "9", "123", "0"}}));
    EXPECT_EQ(rows("SELECT KEYBOARD, NUMDEP, FKEY FROM RKEY"), (Rows{{"1", "5", "F1F2"}}));
    // The keys text is cut into groups of four characters, numbered from 1: "A001A002" gives two
    // rows.
    EXPECT_EQ(rows("SELECT KEYNUM, KEYTXT FROM RKEYDEF ORDER BY KEYNUM"), (Rows{{"1", "A001"}, {"2", "A002"}}));
    // A refused line could go unnoticed where the query does not show its columns, so the log is
    // searched as well and printed when the check fails.
    EXPECT_FALSE(log().join('\n').contains(QStringLiteral("RIGA NON VALIDA"))) << log().join('\n').toStdString();
}

}  // namespace
}  // namespace talvero::answers::test
