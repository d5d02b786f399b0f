// A new price imported by ImpVarno96 on a copy of the demo shop reaches the simulated scales
// with the next "/SENDVAR".
#include "importer/shell/NativeArticleFiles.h"
#include "mainwin/DemoProgram.h"
#include "platform/files/TextFile.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include "BuildPaths.h"

namespace talvero::test {
namespace {

// The article records the simulated network of the folder holds for department 1, article 4.
QString storedArticle(const QString& folder)
{
    // With no file to open, the prepare below fails and the result is an empty text, so callers
    // must check for emptiness before they rely on a missing price.
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder + QStringLiteral("/scalesim.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    QString records;
    // The key is matched by its last six digits, 000004 for article 4, whatever stands before
    // them; the rows found are joined one to a line.
    if (sqlite3_prepare_v2(db, "SELECT RECORD FROM MEMORIA WHERE REPARTO = '0001' AND CHIAVE LIKE '%000004'", -1,
                           &statement, nullptr)
        == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            records +=
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + QLatin1Char('\n');
    // The statement goes first, because sqlite3_close refuses a connection that still has one;
    // both calls accept null, so a failed open or prepare needs no branch.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return records;
}

TEST(PluSeqToScales, ANewPriceForAnArticleInStepReachesTheScales)
{
    DemoProgram demo;
    // This first send brings article 4 to FLAG 0, so the second one can only carry what the import
    // changed.
    ASSERT_EQ(demo.run({QStringLiteral("/SENDVAR")}).exitCode, 0);  // every article in step
    ASSERT_EQ(demo.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 4")).toLong(), 0);
    const QString before = storedArticle(demo.file(QStringLiteral("RETE104")));
    ASSERT_FALSE(before.isEmpty());
    // If 4321 were already in the records, the last check would pass without any import.
    ASSERT_FALSE(before.contains(QStringLiteral("4321")));

    files::WriteLines(demo.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    QFile file(demo.file(QStringLiteral("4PLU-SEQ")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The price field has two implied decimals: 00004321 is stored as 43.21.
    file.write((PluSeqLine(1, 4, "02", Prices02{.price1 = QStringLiteral("00004321")}.data()) + QStringLiteral("\r\n"))
                   .toLatin1());
    // Closing flushes the line to disk before the other process reads it.
    file.close();
    QProcess importer;
    importer.setProcessEnvironment(demo.environment());
    importer.setWorkingDirectory(demo.path());
    importer.start(QStringLiteral(IMPVARNO96), {QStringLiteral("4PLU-SEQ")});
    importer.waitForFinished(-1);
    ASSERT_EQ(importer.exitCode(), 0) << importer.readAllStandardOutput().toStdString();
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT PREZZO1E FROM PLU WHERE CODREP = 1 AND CODPLU = 4")).toDouble(),
              43.21);

    const DemoProgram::Result send = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(send.exitCode, 0) << send.out.toStdString();
    EXPECT_TRUE(storedArticle(demo.file(QStringLiteral("RETE104"))).contains(QStringLiteral("4321")))
        << storedArticle(demo.file(QStringLiteral("RETE104"))).toStdString();
    // FLAG is back to 0 once the new price has been sent.
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 4")).toLong(), 0);
}

}  // namespace
}  // namespace talvero::test
