// "/GETPLU" on a copy of the demo shop reads the articles back from both simulated networks (the
// text records and the touch-screen XML answer).
#include "mainwin/DemoProgram.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// The articles in step keep every column no answer carries (VAT rate, text, markups, lire
// prices); one whose change has not reached the scales keeps its price and its mark, and the read
// says so in LOG.APP.
TEST(GetPluJob, ArticlesReadBackKeepWhatNoAnswerCarriesAndAChangeNotYetSent)
{
    DemoProgram demo;
    ASSERT_EQ(demo.run({QStringLiteral("/RESEND")}).exitCode, 0);  // the scales hold every article
    demo.exec(QStringLiteral("UPDATE PLU SET TIPTES = '3', CODTES = '1', RICCO1 = 25, RICAP1 = 30, PREVEN1 = 46000"));
    demo.exec(QStringLiteral("UPDATE PLU SET PREZZO1E = 24, FLAG = 1 WHERE CODREP = 1 AND CODPLU = 5"));
    const long articles = demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU")).toLong();
    const QString kept = QStringLiteral("SELECT COUNT(*) FROM PLU WHERE TIPTES = '3' AND CODTES = '1' AND RICCO1 = 25 "
                                        "AND RICAP1 = 30 AND PREVEN1 = 46000");
    const QString withRate = QStringLiteral("SELECT COUNT(*) FROM PLU WHERE PERIVA1 <> 0");
    const long rated = demo.scalar(withRate).toLong();
    ASSERT_GT(rated, 0);

    const DemoProgram::Result read = demo.run({QStringLiteral("/GETPLU")});
    ASSERT_EQ(read.exitCode, 0) << read.out.toStdString() << read.err.toStdString();
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU")).toLong(), articles);
    EXPECT_EQ(demo.scalar(kept).toLong(), articles);
    EXPECT_EQ(demo.scalar(withRate).toLong(), rated);
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE FLAG <> 0")).toLong(), 1);
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT PREZZO1E FROM PLU WHERE CODREP = 1 AND CODPLU = 5")).toDouble(), 24);
    EXPECT_TRUE(demo.logTexts().contains(
        QStringLiteral("RIGA PLU 1/5 NON AGGIORNATA: MODIFICA NON ANCORA INVIATA ALLE BILANCE")));
}

}  // namespace
}  // namespace talvero::test
