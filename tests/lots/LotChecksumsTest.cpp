#include "db/Database.h"
#include "platform/basic/Conversions.h"
#include "state/Setup.h"
#include "settings/TraceChange.h"
#include "support/ShopDatabase.h"
#include "lots/LotChecksums.h"

#include <QStringList>
#include <map>

using namespace talvero;
using settings::setup;

namespace {

// A shop database with a lot table holding the columns the checksums read.
class LotChecksums : public test::ShopDatabaseTest {
protected:
    LotChecksums()
    {
        QStringList columns = {
            "RIGA LONG",      "STATUS INTEGER", "SERIALNUMBER LONG", "CHECKSUM TEXT(8)", "DATA_CARICO DATETIME",
            "PQCCOL INTEGER", "CODREP INTEGER", "CODGM INTEGER",     "NORM TEXT(60)",    "MACI TEXT(60)"};
        for (int n = 1; n <= 30; ++n)
            columns << QStringLiteral("RIGA%1 TEXT(100)").arg(n) << QStringLiteral("CODICE%1 TEXT(5)").arg(n)
                    << QStringLiteral("BCODICE%1 TEXT(5)").arg(n);
        if (db().tableExists(QStringLiteral("RTRC")))
            db().execute(QStringLiteral("DROP TABLE RTRC"));
        db().execute(QStringLiteral("CREATE TABLE RTRC (") + columns.join(u',') + u')');
    }
    // The worked example's lot (columns 1 and 3 count, column 2 does not), with columns changed
    // by `changes` (SQL values).
    void addLot(int riga, int status, const std::map<QString, QString>& changes = {})
    {
        std::map<QString, QString> values = {{"RIGA", QString::number(riga)},
                                             {"STATUS", QString::number(status)},
                                             {"SERIALNUMBER", QString::number(riga)},
                                             {"CHECKSUM", "'XXXXXXXX'"},
                                             {"PQCCOL", "0"},
                                             {"CODREP", "1"},
                                             {"CODGM", "2"},
                                             {"NORM", "'AA00AA'"},
                                             {"MACI", "'0000000'"},
                                             {"RIGA1", "' abc'"},
                                             {"RIGA2", "'zzz'"},
                                             {"RIGA3", "'12'"}};
        for (const auto& [column, value] : changes)
            values[column] = value;
        QStringList columns, sqlValues;
        for (const auto& [column, value] : values) {
            columns << column;
            sqlValues << value;
        }
        db().execute(QStringLiteral("INSERT INTO RTRC (%1) VALUES (%2)").arg(columns.join(u','), sqlValues.join(u',')));
    }
    QString checksum(int serial)
    {
        return basic::CStr(
            shop.scalar(QStringLiteral("SELECT CHECKSUM FROM RTRC WHERE SERIALNUMBER = %1").arg(serial)));
    }
};

// A column counts when its pair of NORM or of MACI is other than "00"; a pair the end of the text
// cuts short is padded on the left with "0".
TEST(ColumnCounts, APairOfEitherFlagTextCountsAndAShortOneIsPaddedOnTheLeft)
{
    struct Case {
        const char* norm;
        const char* maci;
        int column;
        bool counts;
    };
    const Case cases[] = {
        {"AA00", "0000", 1, true}, {"AA00", "0000", 2, false}, {"0000", "00A0", 2, true},
        {"00A", "", 2, true},      {"000", "", 2, false},      {"0000", "0000", 3, false},
        {"", "", 1, false},        {"0A", "", 1, true},        {"AAAA", "", 30, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lots::ColumnCounts(QString::fromLatin1(c.norm), QString::fromLatin1(c.maci), c.column), c.counts)
            << c.norm << " " << c.maci << " " << c.column;
}

}  // namespace
