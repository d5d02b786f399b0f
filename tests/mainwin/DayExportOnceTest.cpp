// The day's sales go to the older software once, however often the night receipt job reads the
// day again: the demo shop's jobs as a night scheduler runs them, each a child process.
#include "mainwin/DemoProgram.h"
#include "support/SimulatedNetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::HasSubstr;

class DayExportOnce : public ::testing::Test {
protected:
    // Runs a job; its console line.
    std::string job(const char* name)
    {
        const auto run = demo.run({QString::fromLatin1(name)}, demo.nightEnvironment());
        EXPECT_EQ(run.exitCode, 0) << name << ": " << qPrintable(run.out + run.err);
        return run.out.toStdString();
    }
    QStringList records(const char* name) { return ReadTextLines(demo.file(QString::fromLatin1(name))); }
    // The sum of one field (first column and width, as the record layout gives them) over a file.
    long fieldSum(const char* name, int first, int width)
    {
        long sum = 0;
        for (const QString& record : records(name))
            sum += record.mid(first - 1, width).toLong();
        return sum;
    }
    long scalar(const QString& sql) { return demo.scalar(sql).toLong(); }

    DemoProgram demo;
};

TEST_F(DayExportOnce, TheDayReadAgainIsNotExportedAgain)
{
    job("/RESEND");
    job("/NIGHTTRC");
    EXPECT_THAT(job("/EXPALL"), HasSubstr("articoli in 4VPLU-SQ"));
    ASSERT_FALSE(records("4VPLU-SQ").isEmpty());
    EXPECT_THAT(job("/EXPTRALL"), HasSubstr("righe di codici brevi in 4VTRC-SQ"));
    ASSERT_FALSE(records("4VTRC-SQ").isEmpty());

    job("/NIGHTTRC");
    EXPECT_THAT(job("/EXPALL"), HasSubstr("nessuna riga in attesa di esportazione"));
    EXPECT_TRUE(records("4VPLU-SQ").isEmpty());
    EXPECT_THAT(job("/EXPTRALL"), HasSubstr("nessun dato da esportare, 4VTRC-SQ vuoto"));
    EXPECT_TRUE(records("4VTRC-SQ").isEmpty());
}

// One receipt with lot sales comes in after the export (taken out of the day here, the scales
// still hold it): the next night job reads the day again and the export sends that receipt alone.
TEST_F(DayExportOnce, ADayPartlyExportedSendsOnlyItsNewLines)
{
    job("/RESEND");
    job("/NIGHTTRC");
    job("/EXPALL");
    job("/EXPTRALL");
    const QString first = QStringLiteral(" FROM SHORTCODE ORDER BY rowid LIMIT 1");
    const QString receipt = QStringLiteral(" WHERE SCONTRINO = %1 AND BILANCIA = %2 AND substr(DATA, 1, 10) = '%3'")
                                .arg(scalar(QStringLiteral("SELECT SCONTRINO") + first))
                                .arg(scalar(QStringLiteral("SELECT BILANCIA") + first))
                                .arg(demo.scalar(QStringLiteral("SELECT substr(DATA, 1, 10)") + first).toString());
    const QString articleLines = QStringLiteral(" FROM SCONTRINO") + receipt + QStringLiteral(" AND TIPOTRAN NOT IN (3, 103)");
    const long articles = scalar(QStringLiteral("SELECT COUNT(DISTINCT REPARTO || '/' || PLU)") + articleLines);
    const long amount = scalar(QStringLiteral("SELECT SUM(TOTALE)") + articleLines);
    const long lotSales = scalar(QStringLiteral("SELECT COUNT(*) FROM SHORTCODE") + receipt);
    const long lotWeight = scalar(QStringLiteral("SELECT SUM(TOTALEPESO) FROM SHORTCODE") + receipt);
    ASSERT_GT(amount, 0);
    ASSERT_GT(lotSales, 0);
    ASSERT_LT(amount, scalar(QStringLiteral("SELECT SUM(TOTALE) FROM SCONTRINO WHERE TIPOTRAN NOT IN (3, 103)")));
    for (const char* table : {"SHORTCODE", "SCONTRINO"})
        demo.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)) + receipt);

    job("/NIGHTTRC");
    EXPECT_THAT(job("/EXPALL"), HasSubstr("esportat"));
    EXPECT_EQ(records("4VPLU-SQ").size(), articles);
    EXPECT_EQ(fieldSum("4VPLU-SQ", 32, 11), amount);  // layout 0: the amount's 11 digits
    job("/EXPTRALL");
    EXPECT_EQ(fieldSum("4VTRC-SQ", 38, 11), lotSales);  // layout 0: the count of sales
    EXPECT_EQ(fieldSum("4VTRC-SQ", 26, 11), lotWeight);
}

}  // namespace
}  // namespace talvero::test
