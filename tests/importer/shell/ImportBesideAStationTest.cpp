// ImpVarno96 importing a 4PLU-SEQ file of a few thousand records while another station writes
// rows one after the other with the program's busy wait: none of its writes fails.
#include "db/Connection.h"
#include "importer/shell/DemoPluSeq.h"
#include "platform/basic/BasicError.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

constexpr int kArticles = 3000;

TEST(ImportBesideAStation, NoWriteOfTheOtherStationFails)
{
    DemoProgram demo;
    WriteNewArticlesPluSeq(demo, kArticles);

    db::Connection station;
    station.openFile(demo.file(QStringLiteral("talvero.db")));
    station.execute(QStringLiteral("CREATE TABLE STAZIONE (NUMERO INTEGER)"));
    const auto importer = StartImporterIn(demo, {QStringLiteral("4PLU-SEQ")});
    int done = 0;
    QStringList failed;
    while (!importer->waitForFinished(0)) {
        try {
            station.execute(QStringLiteral("INSERT INTO STAZIONE (NUMERO) VALUES (%1)").arg(done + failed.size()));
            ++done;
        } catch (const basic::BasicError& e) {
            failed << e.description();
        }
    }
    EXPECT_EQ(importer->exitCode(), 0) << importer->readAllStandardOutput().toStdString();
    EXPECT_EQ(failed, QStringList{});
    EXPECT_GT(done, 0);
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM STAZIONE")).toLong(), done);
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODPLU > 9000 AND PREZZO1E = 43.21")).toLong(),
              kArticles);
}

}  // namespace
}  // namespace talvero::test
