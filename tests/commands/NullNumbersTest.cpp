// A row written by another client, with Null in every numeric column a builder reads but its
// key and FLAG: each builder sends it as it sends the column's default and goes on to the row
// after it, with no box.
#include "commands/Commands.h"
#include "commands/LotCommands.h"
#include "commands/TraceCommands.h"
#include "lots/LotTables.h"
#include "state/LotState.h"
#include "state/Setup.h"

#include "support/QtPrint.h"

#include <gmock/gmock.h>

using namespace talvero;
using namespace talvero::commands;

namespace {

struct NullRow {
    const char* name;
    const char* table;
    const char* insert;  // the garbled row's key and texts, then a well-formed row after it
    QStringList keys;  // the columns that keep their values
    bool (*builder)(transfer::CommandSink&);
    int command;  // a record of it goes for each of the two rows
};

void PrintTo(const NullRow& row, std::ostream* os) { *os << row.name; }

class NullNumbersTest : public lots::test::LotTest, public ::testing::WithParamInterface<NullRow> {
protected:
    void SetUp() override
    {
        LotTest::SetUp();
        settings::setup().LivelloTracciabilita = 2;
        lots::ChangedLotsOnly = 1;
    }
    // Every numeric column of the table but the keys and FLAG becomes Null in the first row.
    void garble(const NullRow& row)
    {
        QStringList nulls;
        for (const QStringList& column : rows(QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(row.table))) {
            const bool numeric = QStringList{"LONG", "INTEGER", "SHORT", "SINGLE", "DOUBLE", "YESNO", "BYTE", "CURRENCY"}
                                     .contains(column.at(1).section(QLatin1Char(' '), 0, 0), Qt::CaseInsensitive);
            if (numeric && column.at(0).compare(QLatin1String("FLAG"), Qt::CaseInsensitive) != 0
                && !row.keys.contains(column.at(0), Qt::CaseInsensitive))
                nulls << column.at(0) + QStringLiteral(" = NULL");
        }
        ASSERT_FALSE(nulls.isEmpty());
        exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT MIN(rowid) FROM %1)").arg(row.table, nulls.join(", ")));
    }
    int records(int command) const
    {
        int count = 0;
        for (const QString& line : sink.work)
            count += line.mid(1, 5).toInt() == command;
        return count;
    }
};

TEST_P(NullNumbersTest, TheRowGoesWithTheDefaultsAndSoDoesTheNext)
{
    const NullRow& row = GetParam();
    for (const QString& sql : QString::fromLatin1(row.insert).split(QLatin1Char(';')))
        exec(sql);
    ASSERT_NO_FATAL_FAILURE(garble(row));
    EXPECT_TRUE(row.builder(sink)) << row.name;
    EXPECT_EQ(records(row.command), 2) << row.name << ": " << sink.work.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ui->boxes().empty()) << row.name;
}

// CODGM and STATUS choose the lots in the query itself, where a Null leaves the row out.
const QStringList kLotKeys{"CODREP", "RIGA", "SERIALNUMBER", "CODGM", "STATUS"};
const NullRow kRows[] = {
    {"LotOf270", "RTRC",
     "INSERT INTO RTRC (CODREP, CODGM, RIGA, FLAG, FLGUPD, STATUS, SERIALNUMBER, RIGA1) VALUES (3, 0, 7, 1, 0, 0, 3007, 'MANZO');"
     "INSERT INTO RTRC (CODREP, CODGM, RIGA, FLAG, FLGUPD, STATUS, SERIALNUMBER, RIGA1) VALUES (3, 0, 8, 1, 0, 0, 3008, 'POLLO')",
     kLotKeys, Command270QK, 270},
    {"LotOf289", "RTRC",
     "INSERT INTO RTRC (CODREP, CODGM, RIGA, FLAG, FLGUPD, STATUS, SERIALNUMBER, RIGA1) VALUES (3, 0, 7, 1, 0, 0, 3007, 'MANZO');"
     "INSERT INTO RTRC (CODREP, CODGM, RIGA, FLAG, FLGUPD, STATUS, SERIALNUMBER, RIGA1) VALUES (3, 0, 8, 1, 0, 0, 3008, 'POLLO')",
     kLotKeys, Command270QK, 289},
    {"Department", "REPARTI",
     "INSERT INTO REPARTI (CODREP, DESREP, REPPRI, EANSCO, FLAG) VALUES (1, 'CARNE', '1', '3', 1);"
     "INSERT INTO REPARTI (CODREP, DESREP, REPPRI, EANSCO, FLAG) VALUES (2, 'PESCE', '2', '4', 1)",
     {"CODREP"}, Command206, 206},
    {"Scale", "SCALECONF",
     "INSERT INTO SCALECONF VALUES (1, 1, 1000, 50, 1, 20, 30, 400, 5, 6, 70, '11');"
     "INSERT INTO SCALECONF VALUES (1, 2, 1000, 50, 1, 20, 30, 400, 5, 6, 70, '11')",
     {"CODREP", "CODBIL"}, Command201, 201},
};

INSTANTIATE_TEST_SUITE_P(Builders, NullNumbersTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
