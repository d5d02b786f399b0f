// ImpVarno96 importing a 4PLU-SEQ file of a few thousand records while another station writes
// rows one after the other with the program's busy wait: none of its writes fails.
#include "db/Connection.h"
#include "importer/shell/NativeArticleFiles.h"
#include "mainwin/DemoProgram.h"
#include "platform/basic/BasicError.h"
#include "platform/files/TextFile.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

constexpr int kArticles = 3000;

TEST(ImportBesideAStation, NoWriteOfTheOtherStationFails)
{
    DemoProgram demo;
    files::WriteLines(demo.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    QStringList lines;
    for (int plu = 9001; plu < 9001 + kArticles; ++plu)
        lines << PluSeqLine(1, plu, "01", Article01{}.data())
              << PluSeqLine(1, plu, "02", Prices02{.price1 = QStringLiteral("00004321")}.data());
    QFile file(demo.file(QStringLiteral("4PLU-SEQ")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    file.close();

    db::Connection station;
    station.openFile(demo.file(QStringLiteral("talvero.db")));
    station.execute(QStringLiteral("CREATE TABLE STAZIONE (NUMERO INTEGER)"));
    QProcess importer;
    importer.setProcessEnvironment(demo.environment());
    importer.setWorkingDirectory(demo.path());
    importer.start(QStringLiteral(IMPVARNO96), {QStringLiteral("4PLU-SEQ")});
    ASSERT_TRUE(importer.waitForStarted(-1));
    int done = 0;
    QStringList failed;
    while (!importer.waitForFinished(0)) {
        try {
            station.execute(QStringLiteral("INSERT INTO STAZIONE (NUMERO) VALUES (%1)").arg(done + failed.size()));
            ++done;
        } catch (const basic::BasicError& e) {
            failed << e.description();
        }
    }
    EXPECT_EQ(importer.exitCode(), 0) << importer.readAllStandardOutput().toStdString();
    EXPECT_EQ(failed, QStringList{});
    EXPECT_GT(done, 0);
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM STAZIONE")).toLong(), done);
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODPLU > 9000 AND PREZZO1E = 43.21")).toLong(),
              kArticles);
}

}  // namespace
}  // namespace talvero::test
