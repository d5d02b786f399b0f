// The defaults of a new label row, written through the writers' row in hand into the upgraded
// schema: every column named exists and the saved row is all default.
#include "importer/shell/ImporterShop.h"
#include "importer/writer/DefaultRows.h"
#include "importer/writer/HeldRow.h"
#include "platform/basic/Conversions.h"
#include "state/ImporterState.h"
#include "support/RawRows.h"

#include <gtest/gtest.h>
#include <tuple>

namespace talvero::test {
namespace {

// Takes the default column lists of new label and article rows through a held row into the
// database and reads the result back with SQL. NewRow is the shared first step: it reads a row
// that must not exist yet and sets the defaults on it, and the tests then store it or judge it in
// hand. The importer state is reset before and after a test, because the version kept there
// decides part of the article defaults. The tests at the end use no table and check the small
// functions on endings, date formats and value comparison.
class DefaultRowsTest : public ShopDatabaseTest {
protected:
    void SetUp() override
    {
        UseUpgradedSchema(shop);
        importer::ResetImporterState();
    }
    void TearDown() override { importer::ResetImporterState(); }
};

// A new row of the table for the article, holding the defaults the writers give it; not stored.
using Defaults = QList<importer::ColumnValue> (*)(int16_t, int32_t);
// The table must hold no row for this department and article, so callers empty it first. A row
// found there is reported by the EXPECT, yet the defaults are still set over it and it is
// returned.
importer::HeldRow NewRow(const QString& table, Defaults defaults, int16_t department, int32_t plu)
{
    importer::HeldRow row = importer::HeldRow::read(table, department, plu);
    EXPECT_TRUE(row.isNew());
    row.setFields(defaults(department, plu));
    return row;
}

TEST_F(DefaultRowsTest, ANewLabelRowHoldsTheDefaults)
{
    db().execute(QStringLiteral("DELETE FROM ETIPLU"));
    // 123456 does not fit in 16 bits, so a narrowing on the way to CODPLU would show in the first
    // comparison.
    NewRow(QStringLiteral("ETIPLU"), importer::DefaultETIPLU, 3, 123456).store();
    EXPECT_EQ(shop
                  .scalar(QStringLiteral(
                      "SELECT CODREP || '/' || CODPLU || '/' || LFLAG || '/' || DFLAGS || '/' || DSFLAG || '/' || FLAG "
                      "FROM ETIPLU"))
                  .toString(),
              QStringLiteral("3/123456/0000/0000/0/1"));
    // In SQL one NULL term makes the whole sum NULL, so the query after this one looks for NULL in
    // TF4 and SELOFF by itself.
    EXPECT_EQ(
        shop.scalar(QStringLiteral(
                        "SELECT LABELN + TF1 + TF2 + TF3 + TF4 + INGFONT + ORGTEXT + ADVTEXT + PCKTEXT + SELTEXT + "
                        "USETEXT + NUTRI + FIXWHT + PLSWHT + MI1WHT + MI2WHT + AVELEN + SPLEN + LBLPOS + USEOFF + "
                        "SELOFF FROM ETIPLU"))
            .toLong(),
        0);
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM ETIPLU WHERE TF4 IS NULL OR SELOFF IS NULL")).toLong(),
              0);
}

// One label row changed from its defaults by one column: all default or not.
TEST_F(DefaultRowsTest, ALabelRowIsAllDefaultWhileItsFlagWordsAreZerosAndItsNumbersZeroOrNull)
{
    // The text is what follows SET in an UPDATE; an empty one leaves the stored defaults. A flag
    // word counts as zero whatever its length, so '00' and '' pass. NULL passes for the number TF3
    // but not for DSFLAG. The key and FLAG take no part in the answer, as the last case shows.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"LFLAG = '0001'", false},
        {"LFLAG = '00'", true},
        {"LFLAG = ''", true},
        {"DFLAGS = '0040'", false},
        {"TF3 = NULL", true},
        {"DSFLAG = NULL", false},
        {"SELOFF = 2", false},
        {"LABELN = 1", false},
        {"CODPLU = 9, FLAG = 2", true},
    };
    for (const auto& [change, allDefault] : cases) {
        db().execute(QStringLiteral("DELETE FROM ETIPLU"));
        importer::HeldRow row = NewRow(QStringLiteral("ETIPLU"), importer::DefaultETIPLU, 3, 5);
        // The row is judged twice, here in hand before it is stored and below as read back, since
        // both ways of holding it must give the same answer.
        EXPECT_TRUE(importer::IsDefaultETIPLU(row));
        row.store();
        // Without this test the empty case would send an UPDATE with nothing after SET, which is a
        // syntax error.
        if (*change)
            db().execute(QStringLiteral("UPDATE ETIPLU SET ") + QString::fromLatin1(change));
        // The last case moves the row to article 9, so the key is taken from the table; reading
        // article 5 there would give a new row.
        const auto plu = basic::CLng(shop.scalar(QStringLiteral("SELECT CODPLU FROM ETIPLU")));
        const importer::HeldRow read = importer::HeldRow::read(QStringLiteral("ETIPLU"), 3, plu);
        ASSERT_FALSE(read.isNew()) << change;
        EXPECT_EQ(importer::IsDefaultETIPLU(read), allDefault) << change;
    }
}

TEST_F(DefaultRowsTest, ANewArticleRowLeavesTheLaterPricesNullFrom31008)
{
    for (const auto& [version, prices] : {std::pair{31007, "0.0|0.0"}, std::pair{31008, "<null>|<null>"}}) {
        // The version has to be set before NewRow, which calls DefaultPLU. The schema is the same
        // in both rounds, so the difference between 0.0 and NULL comes from this number alone.
        importer::Importer().DbVersion = version;
        db().execute(QStringLiteral("DELETE FROM PLU"));
        NewRow(QStringLiteral("PLU"), importer::DefaultPLU, 2, 7).store();
        EXPECT_EQ(JoinedRows(db().handle(), QStringLiteral("SELECT PREZZO3E, PREZZO4E FROM PLU")).value(0),
                  QString::fromLatin1(prices));
        // These columns do not depend on the version. The description is an empty text and not
        // NULL, which JoinedRows would write as <null>.
        EXPECT_EQ(JoinedRows(db().handle(),
                             QStringLiteral("SELECT CODREP, CODPLU, DESPLU, CODGM, SAN, CODPRE, "
                                            "PREZZO1E, FLAG, MAC FROM PLU"))
                      .value(0),
                  QStringLiteral("2|7||1|0|0|0.0|1|0"));
    }
    importer::ResetImporterState();
}

TEST(DefaultRows, RepeatedEndingsGoAndDateFormatsHaveTheirFlagWords)
{
    using importer::RemoveEndRecord;
    EXPECT_EQ(RemoveEndRecord(QStringLiteral("A|B||"), QStringLiteral("|")), QStringLiteral("A|B"));
    EXPECT_EQ(RemoveEndRecord(QStringLiteral("|||"), QStringLiteral("|")), QString());
    EXPECT_EQ(RemoveEndRecord(QStringLiteral("A\r\n\r\n"), QStringLiteral("\r\n")), QStringLiteral("A"));
    // Any text ends with the empty string, so an empty ending has to leave the text as it is.
    EXPECT_EQ(RemoveEndRecord(QStringLiteral("A|"), QString()), QStringLiteral("A|"));
    // For 1, 3 and 5 the word is the type times hexadecimal 40: 3 gives C0 and 5 gives 140. Type 6
    // falls back to 0000, like 0.
    const std::pair<int16_t, const char*> formats[] = {{0, "0000"}, {1, "0040"}, {3, "00C0"}, {5, "0140"}, {6, "0000"}};
    for (const auto& [type, flags] : formats)
        EXPECT_EQ(importer::getDFLAGS(type), QString::fromLatin1(flags)) << type;
}

TEST(DefaultRows, AValueDiffersWhenExactlyOneSideIsNullOrTheValuesDiffer)
{
    using basic::Variant;
    const auto null = Variant::null();
    // NULL differs from 0 and from an empty text, but not from another NULL. Numbers are compared
    // by value across types, so the integer 5 equals 5.0.
    const std::tuple<Variant, Variant, bool> cases[] = {
        {null, null, false},
        {null, Variant(int16_t(0)), true},
        {Variant(QStringLiteral("")), null, true},
        {Variant(int16_t(5)), Variant(5.0), false},
        {Variant(12.5), Variant(12.51), true},
        {Variant(QStringLiteral("5")), Variant(QStringLiteral("5")), false},
        {Variant(QStringLiteral("A|B")), Variant(QStringLiteral("A|C")), true},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [a, b, differ] = cases[i];
        EXPECT_EQ(importer::ValuesDiffer(a, b), differ) << "case " << i;
    }
}

}  // namespace
}  // namespace talvero::test
