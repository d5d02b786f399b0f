// The upgrade of an old shop with a traceability history, as the upgrade benchmark makes it: the
// walks over the batches and sales read one row at a time, and the database they leave must be
// the one the walks over every row at once left. The figure is the digest of that database.
#include "upgrade/ladder/LadderFixture.h"

#include <QCryptographicHash>

namespace talvero::db::upgrade::test {
namespace {

class BoundedWalks : public LadderTest {};

TEST_F(BoundedWalks, AnOldHistoryUpgradesToTheRowsOfTheWholeWalks)
{
    climbTo(30000);
    const QString flags = QStringLiteral("AA") + QString(18, QLatin1Char('0'));  // NORM and MACI are TEXT(20) here
    for (int lot = 1; lot <= 300; ++lot) {
        const QString day = QStringLiteral("%1/%2/2009")
                                .arg(lot % 28 + 1, 2, 10, QLatin1Char('0'))
                                .arg(lot % 12 + 1, 2, 10, QLatin1Char('0'));
        // Every fifth short code is loaded twice; every seventh has sales only.
        for (int copy = 0; copy < (lot % 5 == 0 ? 2 : 1) && lot % 7 != 0; ++copy)
            exec(QStringLiteral("INSERT INTO RTRC (RIGA,RIGA1,RIGA2,FLAG,NORM,MACI,DATA_CARICO,IDKEY,PESOET,PESORL,"
                                "PERSFRIDO,PESOCL,INSMAN) VALUES (%1,'MANZO %1','IT',0,'%2','%2','%3','K1',%4,0,0,0,0)")
                     .arg(lot)
                     .arg(flags, day)
                     .arg(copy * 10));
        for (int sale = 0; sale < 3; ++sale)
            exec(QStringLiteral("INSERT INTO SHORTCODE (SCONTRINO,DATA,LOTTO,DESSHORT,COL1,COL2,TST1,TST2,LIMIT1,LIMIT2,"
                                "DATA_CARICO,IDKEY,INSMAN,PQCCOL,TOTALEPESO,TIPOTRAN) VALUES (%1,#2009/03/02#,%2,"
                                "'Classe','%3','IT','Razza','Origine',750,9,'%4','K1',0,%5,500,1)")
                     .arg(lot * 3 + sale)
                     .arg(lot)
                     .arg(lot % 4 == 0 && sale == 1 ? QStringLiteral("VITELLO") : QStringLiteral("MANZO %1").arg(lot), day)
                     .arg(lot % 3 == 0 ? 2 : 1));
    }
    upgrade();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM RTRC")), "428");
    EXPECT_EQ(QCryptographicHash::hash(dump().toUtf8(), QCryptographicHash::Sha1).toHex().toStdString(),
              "9004bf59d053371718ba52f0fb169d0b2b775b92");
}

}  // namespace
}  // namespace talvero::db::upgrade::test
