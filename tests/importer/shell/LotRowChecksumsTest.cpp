// The importer's lot checksums: the older CRC-16 of a stored row and of ten texts, the 4.x CRC-32
// of LotColumns under the row-0 state.
#include "db/Database.h"
#include "db/Sql.h"
#include "importer/shell/LotRowChecksums.h"
#include "state/ImporterState.h"
#include "state/Setup.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::importer;

namespace {

// Fills a selection text up to 60 characters, two for each of the 30 lot columns: "0101" selects
// columns 1 and 2 and leaves the other 28 out.
QString pairs(const QString& head) { return head + QString(60 - head.size(), QLatin1Char('0')); }

struct Crc32Case {
    const char* name;
    QString norm, maci;
    QString codice1, bcodice2;
    QString column3;
    int16_t ingresVincoloData;
    QString pqc;
    const char* expected;
};

class Checksum32 : public ::testing::TestWithParam<Crc32Case> {
protected:
    void SetUp() override { ResetImporterState(); }
    void TearDown() override { ResetImporterState(); }
};

// The row-0 state and the texts of a case, then its checksum.
QString checksumOf(const Crc32Case& c)
{
    // Each input that a case varies is written on every call, so no value of the case before stays
    // behind. The date is fixed: "BoundToTheDay" differs from "TwoColumns" by the setting alone.
    ImporterState& s = Importer();
    s.Riga0NORM = c.norm;
    s.Riga0MACI = c.maci;
    s.Riga0CODICE[0] = c.codice1;
    s.Riga0BCODICE[1] = c.bcodice2;
    s.LotColumns[0] = QStringLiteral(" ABC ");
    s.LotColumns[1] = QStringLiteral("12");
    s.LotColumns[2] = c.column3;
    settings::setup().IngresVincoloData = c.ingresVincoloData;
    return Checksum32_400(QStringLiteral("06/03/2009"), c.pqc, QStringLiteral("3"), QStringLiteral("0"));
}

TEST_P(Checksum32, OverSelectedColumnsThenTail)
{
    EXPECT_EQ(checksumOf(GetParam()), QLatin1String(GetParam().expected));
}

const QString k12 = pairs(QStringLiteral("0101"));
const QString kNone = pairs({});

// Equal checksums show equal choices. NORM or MACI alone can select a column, hence EAF71098
// twice. A pair missing from NORM counts as selected, so "0101" unpadded and no row 0 at all both
// take in the X of column 3 and give DD1C0131. Code 099 drops column 1 and 99.0 drops column 2
// although their pairs are 01. With no column selected the result is 00000000 even when bound to
// the day, but one selected column with an empty text (the fourth pair) is enough for the tail to
// count.
const Crc32Case kCrc32Cases[] = {
    Crc32Case{"TwoColumns", k12, kNone, {}, {}, {}, 0, "0", "EAF71098"},
    Crc32Case{"BoundToTheDay", k12, kNone, {}, {}, {}, 1, "0", "D4A143AF"},
    Crc32Case{"SelectedByMaci", kNone, k12, {}, {}, {}, 0, "0", "EAF71098"},
    Crc32Case{"NoneSelectedDropsTheTail", kNone, kNone, {}, {}, QStringLiteral("X"), 1, "0", "00000000"},
    Crc32Case{"Code099LeavesColumnOut", k12, kNone, QStringLiteral("099"), {}, {}, 0, "0", "F698E60D"},
    Crc32Case{"Bcode99Point0LeavesColumnOut", k12, kNone, {}, QStringLiteral("99.0"), {}, 0, "0", "288D349C"},
    Crc32Case{
        "ShortNormSelectsMissingPairs", QStringLiteral("0101"), kNone, {}, {}, QStringLiteral("X"), 0, "0", "DD1C0131"},
    Crc32Case{"NoRowZeroSelectsEveryColumn", {}, {}, {}, {}, QStringLiteral("X"), 0, "0", "DD1C0131"},
    Crc32Case{
        "EmptySelectedTextsKeepTheTail", pairs(QStringLiteral("00000001")), kNone, {}, {}, {}, 0, "0", "0998691E"},
    Crc32Case{"BlanksAroundPqcCount", k12, kNone, {}, {}, {}, 0, " 0", "73978942"}};

// The names become part of the test names, so they must be unique and hold no blanks or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Checksum32, ::testing::ValuesIn(kCrc32Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Row 0 changes between the lines of one run (another department): each state, in either order,
// reads its own columns.
TEST_F(Checksum32, EachRowZeroOfARunChoosesItsOwnColumns)
{
    // Going backward as well changes which state precedes which, so a column choice remembered
    // from the previous row 0 shows as a wrong checksum. GetParam() has no value in a TEST_F,
    // hence the loops.
    for (const Crc32Case& c : kCrc32Cases)
        EXPECT_EQ(checksumOf(c), QLatin1String(c.expected)) << c.name;
    for (auto c = std::rbegin(kCrc32Cases); c != std::rend(kCrc32Cases); ++c)
        EXPECT_EQ(checksumOf(*c), QLatin1String(c->expected)) << c->name;
}

class RowChecksum16 : public test::ShopDatabaseTest {
protected:
    RowChecksum16()
    {
        QStringList columns = {"NORM TEXT(60)", "MACI TEXT(60)"};
        for (int n = 1; n <= 30; ++n)
            columns << QStringLiteral("RIGA%1 TEXT(100)").arg(n);
        if (db().tableExists(QStringLiteral("RTRC")))
            db().execute(QStringLiteral("DROP TABLE RTRC"));
        db().execute(QStringLiteral("CREATE TABLE RTRC (") + columns.join(u',') + u')');
        ResetImporterState();
    }
    ~RowChecksum16() override { ResetImporterState(); }
    // norm and maci are SQL literals with their own quotes, so that NULL can be passed too. The
    // table holds one row at a time, with RIGA4 to RIGA30 Null; fields can leave columns out of
    // the recordset.
    QString checksumOf(const QString& norm, const QString& maci, const QString& fields = QStringLiteral("*"))
    {
        db().execute(QStringLiteral("DELETE FROM RTRC"));
        db().execute(QStringLiteral("INSERT INTO RTRC (NORM,MACI,RIGA1,RIGA2,RIGA3) VALUES (%1,%2,' ABC ','12','X')")
                         .arg(norm, maci));
        return InitRTRC_Checksum(db::Select(QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM RTRC")));
    }
    test::ScriptedUiScope ui;
};

TEST_F(RowChecksum16, SelectedColumnsPaddedOnTheLeft)
{
    struct Case {
        QString norm, maci;
        const char* expected;
    };
    // '0101' takes ABC and 12. With '00' and '0001' only the second pair of MACI selects, so 12
    // counts alone. '00001' ends in a lone 1, read as "01" for the third column, and X joins in.
    const Case cases[] = {
        {"'0101'", "''", "E64D"},  // a NORM shorter than 60 leaves its missing pairs out
        {"'00'", "'0001'", "4594"}, {"'0101'", "'00001'", "CF27"},  // a lone last character x reads as "0x"
        {"''", "''", "0000"},       {"'" + pairs({}) + "'", "'" + pairs({}) + "'", "0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checksumOf(c.norm, c.maci), QLatin1String(c.expected))
            << c.norm.toStdString() << c.maci.toStdString();
}

TEST_F(RowChecksum16, UnreadableRowGivesEmptyAfterTheDebugBox)
{
    struct Case {
        QString norm, fields;
        const char* number;
    };
    // A Null NORM cannot be read; in the second case NORM selects column 1 but the SELECT leaves
    // it out. Both give an empty text, distinct from the "0000" of a row with nothing selected.
    const Case cases[] = {{"NULL", "*", "94"}, {"'01'", "NORM, MACI", "3265"}};
    for (const Case& c : cases) {
        ui->answer(talvero::ui::mb::OK);
        const size_t before = ui->boxes().size();
        EXPECT_EQ(checksumOf(c.norm, "'00'", c.fields), QString());
        ASSERT_EQ(ui->boxes().size(), before + 1);
        const auto& box = ui->boxes().back();
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("InitRTRC_Checksum Error: %1\r").arg(c.number)))
            << box.text.toStdString();
        EXPECT_EQ(box.title, "DEBUG");
        EXPECT_EQ(box.icon, talvero::ui::mb::Critical);
    }
}

TEST(LotChecksum10, EveryTextTrimmedAndCounted)
{
    // The same E64D as the stored row with ABC and 12 selected. Moving 12 to the tenth place
    // changes nothing, since empty texts add nothing, but a blank inside a text counts.
    EXPECT_EQ(InitRTRC_Checksum10(" ABC ", "12", "", "", "", "", "", "", "", ""), "E64D");
    EXPECT_EQ(InitRTRC_Checksum10("ABC", "", "", "", "", "", "", "", "", " 12 "), "E64D");
    EXPECT_EQ(InitRTRC_Checksum10("", "", "", "", "", "", "", "", "", ""), "0000");
    EXPECT_NE(InitRTRC_Checksum10("A BC", "12", "", "", "", "", "", "", "", ""), "E64D");
}

}  // namespace
