// "/GETPLU" on a copy of the demo shop reads the articles back from both simulated networks (the
// text records and the touch-screen XML answer).
#include "mainwin/DemoProgram.h"

#include "ScaleMemory.h"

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

// A round trip keeps the price type: articles of type 0, 1 and 2 sent, read back and sent again
// on the text network (one bit of the option word) and on the touch-screen one (plu_type).
TEST(GetPluJob, ARoundTripKeepsThePriceTypeOnBothRoads)
{
    struct Road {
        const char* off;  // the other network, switched off
        const char* folder;
    } roads[] = {{"RX5", "RETE104"}, {"TovaDvo", "RETE106"}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.folder);
        DemoProgram demo;
        demo.setIni(QStringLiteral("Setup"), QString::fromLatin1(road.off), QStringLiteral("0"));
        const QString three = QStringLiteral("CODREP = 1 AND CODPLU IN (SELECT CODPLU FROM PLU WHERE CODREP = 1 "
                                             "ORDER BY CODPLU LIMIT 3)");
        demo.exec(QStringLiteral("UPDATE PLU SET FLAG = 0"));
        demo.exec(QStringLiteral("UPDATE PLU SET FLAG = 1, CODPRE = (SELECT COUNT(*) FROM PLU P WHERE P.CODREP = 1 "
                                 "AND P.CODPLU < PLU.CODPLU) WHERE ") + three);
        const auto types = [&] {
            QStringList t;
            for (int n = 0; n < 3; ++n)
                t << demo.scalar(QStringLiteral("SELECT CODPRE FROM PLU WHERE %1 ORDER BY CODPLU LIMIT 1 OFFSET %2")
                                     .arg(three)
                                     .arg(n))
                         .toString();
            return t;
        };
        ASSERT_EQ(types(), (QStringList{"0", "1", "2"}));
        const auto held = [&] {
            scalesim::ScaleMemory memory(demo.file(QString::fromLatin1(road.folder)));
            QStringList sent;
            for (const scalesim::StoredRecord& r : memory.records(207, QStringLiteral("0000"), QStringLiteral("00")))
                sent << r.key + QLatin1Char(':') + r.body;
            for (const QStringList& children : memory.elements(QStringLiteral("article"), QStringLiteral("0")))
                sent << children.join(QLatin1Char(' '));
            return sent;
        };
        ASSERT_EQ(demo.run({QStringLiteral("/SENDVAR")}).exitCode, 0);
        const QStringList first = held();
        ASSERT_EQ(first.size(), 3);

        ASSERT_EQ(demo.run({QStringLiteral("/GETPLU")}).exitCode, 0);
        EXPECT_EQ(types(), (QStringList{"0", "1", "2"}));
        demo.exec(QStringLiteral("UPDATE PLU SET FLAG = 1 WHERE ") + three);
        ASSERT_EQ(demo.run({QStringLiteral("/SENDVAR")}).exitCode, 0);
        EXPECT_EQ(held(), first);
    }
}

}  // namespace
}  // namespace talvero::test
