// The simulated network keeps the code tables, texts, label formats and keyboards it is sent and
// returns them to the read requests.
#include "ScaleMemory.h"
#include "SimConfig.h"
#include "TextNetwork.h"
#include "XmlNetwork.h"

#include "commands/TableBuilderTables.h"
#include "commands/Commands.h"
#include "support/QtPrint.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

// Records, some built from database rows by the command builders and some written by hand, go to
// the simulator's answer functions, and read requests then show what it kept. Tests fill tables
// with exec, the builders put their output in sink, and answer passes records on. Each answer call
// opens a new ScaleMemory on the same folder, so only what reached that folder links one call to
// the next.
class TableCommandsSimTest : public commands::test::TableBuilderTest {
protected:
    QStringList answer(const QStringList& records)
    {
        scalesim::ScaleMemory memory(dir.path());
        return scalesim::AnswerTextRecords(records, config, memory);
    }
    static QString readAll(int command, const char* department = "0000", const char* scale = "00")
    {
        // The request is a 0, the command in five digits, operation 0007, department and scale:
        // readAll(213, "0003", "01") gives 0002130007000301. The defaults 0000 and 00 widen the
        // read to more than one department or scale.
        return QStringLiteral("0%1%2%3%4")
            .arg(command, 5, 10, QLatin1Char('0'))
            .arg(QStringLiteral("0007"), QLatin1String(department), QLatin1String(scale));
    }
    static QStringList asRead(QStringList lines)
    {
        // Positions 6 to 9 hold the operation, 0000 in a sent record and 0007 in the row a read
        // returns; the rest must match unchanged.
        for (QString& line : lines)
            line.replace(6, 4, QStringLiteral("0007"));
        return lines;
    }
    void touchKeys()
    {
        for (int key : {1, 2})
            exec(QStringLiteral(
                     "INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, DISABLED, "
                     "SHORTTEXT, SHELF_NO) VALUES (1, 1, %1, 1, %1, 1, 1, 'k.jpg', 0, 'K', %1)")
                     .arg(key));
    }
    QTemporaryDir dir;
    scalesim::SimConfig config;
};

TEST_F(TableCommandsSimTest, TextsSentByTheBuildersComeBackToTheirReadRequests)
{
    exec(QStringLiteral("INSERT INTO COMPANY (CODCOM, DESCOM) VALUES ('4', 'MACELLERIA')"));
    exec(QStringLiteral("INSERT INTO COMPANY (CODCOM, DESCOM) VALUES ('5', 'SALUMERIA')"));
    exec(QStringLiteral("INSERT INTO TESTOSCO (CODREP, HEADER, FOOTER) VALUES (3, 'BENVENUTI', 'GRAZIE')"));
    exec(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, DESSCO1, FLAG) VALUES (3, 'GASTRONOMIA', 'OFFERTA', 0)"));
    // The slices of sent below rest on this order: two records of 212, two of 211, then one of
    // 213.
    commands::Command212(sink);
    commands::Command211(sink);
    commands::Command213(sink);
    const QStringList sent = sink.work;
    // Every record acknowledged with its key.
    const QStringList acks = answer(sent);
    ASSERT_EQ(acks.size(), sent.size());
    EXPECT_EQ(acks.at(0), QStringLiteral("000212000000000004"));
    EXPECT_EQ(answer({readAll(212)}), asRead(sent.mid(0, 2)));
    EXPECT_EQ(answer({readAll(211)}), asRead(sent.mid(2, 2)));
    // The department's line answers the request of each of its scales.
    EXPECT_EQ(answer({readAll(213, "0003", "01")}), asRead(sent.mid(4, 1)));
    // A Null line deletes it.
    answer({QStringLiteral("0002130001000300")});
    // When nothing is left to return, the reply is the request itself with operation 2007 in place
    // of 0007.
    EXPECT_THAT(answer({readAll(213, "0003", "01")}), ElementsAre(QStringLiteral("0002132007000301")));
}

TEST_F(TableCommandsSimTest, KeyboardKeyDeletedOnOneScaleStaysOnTheOther)
{
    answer({QStringLiteral("00021700000003010070003000055"), QStringLiteral("00021700000003020070003000066")});
    answer({QStringLiteral("0002170001000301007")});
    EXPECT_THAT(answer({readAll(217, "0003")}), ElementsAre(QStringLiteral("00021700070003020070003000066")));
}

TEST_F(TableCommandsSimTest, DeletedTareIsAZeroWeightForTheOtherNetworks)
{
    exec(QStringLiteral("INSERT INTO TARA (CODREP, CODTARA, TARAW, FLAG) VALUES (2, 3, 150, 0)"));
    commands::Command215(sink);
    answer(sink.work);
    exec(QStringLiteral("UPDATE TARA SET FLAG = 2"));
    // A new sink keeps the first record, with weight 150, from being sent again beside the
    // deletion.
    sink = commands::test::RecordingSink();
    commands::Command215(sink);
    answer(sink.work);
    // The tare is still held, as department 0002, scale 00, code 03, with its weight all zeros.
    EXPECT_THAT(answer({readAll(215, "0002")}), ElementsAre(QStringLiteral("00021500070002000300000000")));
}

TEST_F(TableCommandsSimTest, ScreenLayoutItemsOnSharedLinesAreAcknowledgedAndKeptByName)
{
    touchKeys();
    settings::setup().RX5Image = 1;
    commands::Command217(sink);
    scalesim::ScaleMemory memory(dir.path());
    const QStringList lines = scalesim::AnswerXmlLines(sink.xmlLines(), config, memory);
    // touchKeys inserts two keys, so two acknowledgements without error and two stored elements
    // are due.
    EXPECT_EQ(lines.count(QStringLiteral("<error_no>0</error_no>")), 2);
    EXPECT_EQ(memory.elements(QStringLiteral("screen_layout_assignment"), QStringLiteral("0")).size(), 2);
}

}  // namespace
}  // namespace talvero::test
