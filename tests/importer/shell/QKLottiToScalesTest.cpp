// A lot imported by ImpVarno96 from a QKLOTTI file on a copy of the demo shop (general lots, a
// row 0) reaches the simulated scales under its short code with the next "/SENDTRC".
#include "importer/shell/ImporterShop.h"
#include "mainwin/DemoProgram.h"
#include "platform/files/TextFile.h"
#include "support/RawRows.h"

#include <QProcess>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace talvero::test {
namespace {

// What the simulated network of the folder holds for a command, as "<key>|<record>".
QStringList stored(const QString& folder, int command)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder + QStringLiteral("/scalesim.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QStringList rows =
        JoinedRows(db, QStringLiteral("SELECT CHIAVE, RTRIM(RECORD) FROM MEMORIA WHERE COMANDO = %1 ORDER BY CHIAVE").arg(command));
    sqlite3_close(db);
    return rows;
}

TEST(QKLottiToScales, AnImportedLotIsOnTheScalesUnderItsShortCode)
{
    DemoProgram demo;
    ASSERT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM RTRC")).toInt(), 0);
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("LivelloTracciabilita"), QStringLiteral("1"));
    demo.exec(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM, RIGA1, "
                             "RIGA2) VALUES (0, 0, 0, 0, 0, 0, 0, '0101', 'NATO IN', 'MACELLATO IN')"));
    files::WriteLines(demo.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    QStringList items{"1", "0", "", "0", "0", "7", "0", "0", "VITELLONE", "ITALIA", "IT123"};
    while (items.size() < 39)
        items << QString();
    WriteBytes(demo.file(QStringLiteral("QKLOTTI.CSV")), items.join(u',').toLatin1() + "\r\n");
    QProcess importer;
    importer.setProcessEnvironment(demo.environment());
    importer.setWorkingDirectory(demo.path());
    importer.start(QStringLiteral(IMPVARNO96), {QStringLiteral("/QKLOTTI"), QStringLiteral("QKLOTTI.CSV")});
    importer.waitForFinished(-1);
    ASSERT_EQ(importer.exitCode(), 0) << importer.readAllStandardOutput().toStdString();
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
