// A lot imported by ImpVarno96 from a QKLOTTI file on a copy of the demo shop (general lots, a
// row 0) reaches the simulated scales under its short code with the next "/SENDTRC".
#include "importer/shell/DemoLots.h"
#include "mainwin/DemoProgram.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// What the simulated network of the folder holds for a command, as "<key>|<record>".
QStringList stored(const QString& folder, int command)
{
    return DatabaseFileRows(
        folder + QStringLiteral("/scalesim.db"),
        QStringLiteral("SELECT CHIAVE, RTRIM(RECORD) FROM MEMORIA WHERE COMANDO = %1 ORDER BY CHIAVE").arg(command));
}

TEST(QKLottiToScales, AnImportedLotIsOnTheScalesUnderItsShortCode)
{
    DemoProgram demo;
    PrepareDemoLots(demo);
    ASSERT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM RTRC")).toInt(), 1);  // its row 0 only
    const ImporterRun imported = RunDemoImporter(demo, {QStringLiteral("/QKLOTTI"), QStringLiteral("QKLOTTI.CSV")});
    ASSERT_EQ(imported.exitCode, 0) << imported.out.toStdString();
    ASSERT_EQ(demo.scalar(QStringLiteral("SELECT FLAG FROM RTRC WHERE RIGA = 7")).toInt(), 1);

    const DemoProgram::Result send = demo.run({QStringLiteral("/SENDTRC")});
    EXPECT_EQ(send.exitCode, 0) << send.out.toStdString();
    const QString network = demo.file(QStringLiteral("RETE104"));
    // The column titles of row 0, then the lot under its short code.
    EXPECT_THAT(stored(network, 270),
                ::testing::ElementsAre(QStringLiteral("00|00") + QStringLiteral("NATO IN").leftJustified(20) + "MACELLATO IN",
                                       QStringLiteral("07|07") + QStringLiteral("ITALIA").leftJustified(20) + "IT123"));
    const QStringList shortCodes = stored(network, 287);
    ASSERT_EQ(shortCodes.size(), 1);
    EXPECT_TRUE(shortCodes[0].startsWith(QStringLiteral("007|007VITELLONE "))) << shortCodes[0].toStdString();
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT FLAG FROM RTRC WHERE RIGA = 7")).toInt(), 0);
}

}  // namespace
}  // namespace talvero::test
