// "/IMPTRCCORLI" run by ImpVarno96 as a child process on a copy of the demo shop whose lot 7 is on
// the simulated scales, and the "/SENDTRC" after it: a reload that cannot run whole (a file
// missing, unreadable, failing half-way or with a record rejected) leaves every lot as it was and the scales keep the
// lot; a whole reload replaces the lots and the send then deletes the old one.
#include "importer/shell/DemoLots.h"
#include "importer/shell/TrcSeqFiles.h"
#include "mainwin/DemoProgram.h"

#include <QFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;

class CorlinaReloadToScales : public ::testing::Test {
protected:
    CorlinaReloadToScales()
    {
        PrepareDemoLots(demo);
        EXPECT_EQ(importer({QStringLiteral("/QKLOTTI"), QStringLiteral("QKLOTTI.CSV")}), 0);
        EXPECT_EQ(demo.run({QStringLiteral("/SENDTRC")}).exitCode, 0);
        EXPECT_THAT(lots(), ElementsAre("0|0|0", "7|0|0"));
        EXPECT_EQ(onScales(), QStringList{"007"});
    }

    int importer(const QStringList& args, bool bound = false) { return RunDemoImporter(demo, args, bound).exitCode; }
    void file(const char* name, const QByteArray& bytes) { WriteBytes(demo.file(QString::fromLatin1(name)), bytes); }
    // RIGA|FLAG|STATUS of the live rows.
    QStringList lots()
    {
        return DatabaseFileRows(demo.file(QStringLiteral("talvero.db")),
                      QStringLiteral("SELECT RIGA, FLAG, STATUS FROM RTRC WHERE STATUS < 10 ORDER BY RIGA"));
    }
    // The short codes of the lots the text network's scales sell.
    QStringList onScales()
    {
        return DatabaseFileRows(demo.file(QStringLiteral("RETE104/scalesim.db")),
                      QStringLiteral("SELECT CHIAVE FROM MEMORIA WHERE COMANDO = 287 ORDER BY CHIAVE"));
    }
    // The deletions the networks answered ("CANCELLATO", "CANCELLAZIONE").
    QStringList deletionsLogged()
    {
        QStringList deletions;
        for (const QString& line : demo.logTexts())
            if (line.contains(QStringLiteral("CANCELLA")))
                deletions << line;
        return deletions;
    }

    DemoProgram demo;
};

TEST_F(CorlinaReloadToScales, AReloadThatCannotRunWholeLeavesEveryLot)
{
    const QByteArray lotRows = TrcRecord("03", {"ITALIA", "IT555"});
    const QByteArray shortCodes = TrbRecord("012", "SCOTTONA", {"03", "03"}, {"proprio", "proprio"});
    struct Case {
        const char* name;
        QByteArray trc, trb;  // empty: the file is not there
        bool unreadable;  // 4TRC-SEQ without read permission
        const char* told;  // the last line of IMPORT.LOG
    };
    const char* notRead = "non trovato o non leggibile, lotti non ricaricati";
    const Case cases[] = {
        {"4TRB-SEQ missing", lotRows, {}, false, "4TRB-SEQ"},
        {"4TRC-SEQ unreadable", lotRows, shortCodes, true, "4TRC-SEQ"},
        {"4TRB-SEQ failing after its first short code", lotRows,
         shortCodes + TrbRecord("05X", "MANZO", {"03"}, {"proprio"}), false, nullptr},
        {"4TRB-SEQ shifted by a blank after its first short code", lotRows,
         shortCodes + " " + TrbRecord("013", "MANZO", {"03"}, {"proprio"}) + TrbRecord("014", "VITELLO", {"03"}, {"proprio"}),
         false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"4TRC-SEQ", "4TRB-SEQ"})
            QFile::remove(demo.file(QString::fromLatin1(name)));
        file("4TRC-SEQ", c.trc);
        if (!c.trb.isEmpty())
            file("4TRB-SEQ", c.trb);
        if (c.unreadable)
            QFile::setPermissions(demo.file(QStringLiteral("4TRC-SEQ")), QFileDevice::WriteOwner);
        EXPECT_NE(importer({QStringLiteral("/IMPTRCCORLI")}, c.unreadable), 0);
        const QStringList log = FileLines(demo.file(QStringLiteral("IMPORT.LOG")));
        EXPECT_EQ(log.value(log.size() - 1),
                  c.told ? QStringLiteral("Errore: file %1 %2").arg(QLatin1String(c.told), QLatin1String(notRead))
                         : QStringLiteral("Errore: ricarica dei lotti non riuscita, lotti lasciati come erano"));
        EXPECT_THAT(lots(), ElementsAre("0|0|0", "7|0|0"));
        EXPECT_EQ(demo.run({QStringLiteral("/SENDTRC")}).exitCode, 0);
        EXPECT_EQ(onScales(), QStringList{"007"});
        EXPECT_THAT(lots(), ElementsAre("0|0|0", "7|0|0"));
    }
    EXPECT_EQ(deletionsLogged(), QStringList());

    // Both files whole: lot 7 leaves the scales, lot 12 takes its place.
    QFile::setPermissions(demo.file(QStringLiteral("4TRC-SEQ")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file("4TRB-SEQ", shortCodes);
    EXPECT_EQ(importer({QStringLiteral("/IMPTRCCORLI")}), 0);
    EXPECT_THAT(lots(), ElementsAre("0|0|0", "7|2|0", "12|1|0"));
    EXPECT_EQ(demo.run({QStringLiteral("/SENDTRC")}).exitCode, 0);
    EXPECT_EQ(onScales(), QStringList{"012"});
    EXPECT_THAT(lots(), ElementsAre("0|0|0", "12|0|0"));  // lot 7 closed
    EXPECT_FALSE(deletionsLogged().isEmpty());
}

}  // namespace
}  // namespace talvero::test
