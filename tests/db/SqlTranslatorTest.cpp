/*
 * Feeds translate() SQL in the Access dialect and checks the Translation it returns. A statement
 * that reads or writes rows comes back as one SQLite text, compared whole; a definition comes back
 * taken apart into table, columns, index names and flags, compared field by field. Text that can't
 * be read must throw a DbError instead of returning anything. No database is opened, so nothing
 * here shows that SQLite accepts the expected text.
 */
#include "db/ErrorMap.h"
#include "db/SqlTranslator.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero::db;

namespace {

// One row statement and its exact translation. The name becomes part of the test's name, so it
// must be unique in the list and hold only letters, digits or underscores.
struct RowsCase {
    const char* name;
    const char* input;
    const char* expected;
};

class RowsTranslation : public ::testing::TestWithParam<RowsCase> {};

TEST_P(RowsTranslation, GivesSqliteText)
{
    const Translation t = translate(QString::fromUtf8(GetParam().input));
    // EXPECT, not ASSERT, so that a wrong kind still lets the text comparison below report.
    EXPECT_EQ(t.kind, Translation::Kind::Rows);
    EXPECT_EQ(t.sql, QString::fromUtf8(GetParam().expected));
}

// Expected texts follow the translator's spacing: one space between tokens, a qualified name kept
// whole, a final semicolon dropped. Two-digit years split by century, so 24 gives 2024 and 99
// gives 1999. A time alone gets 1899-12-30, the zero day of Access dates. TOP moves to a LIMIT at
// the end of its own SELECT, after ORDER BY or before the subquery's closing parenthesis. The &
// operator binds looser than + but tighter than =, and a chain becomes one call: 'N' & X + 1 & Y
// has three arguments, the second being X + 1.
INSTANTIATE_TEST_SUITE_P(
    Dialect, RowsTranslation,
    ::testing::Values(
        RowsCase{"DateYmd", "DELETE FROM SCONTRINO WHERE DATA = #2024/03/07#",
                 "DELETE FROM SCONTRINO WHERE DATA = '2024-03-07 00:00:00'"},
        RowsCase{"DateYmdTime", "SELECT * FROM RTRC WHERE DATA_VALID < #2024/03/07 23:59#",
                 "SELECT * FROM RTRC WHERE DATA_VALID < '2024-03-07 23:59:00'"},
        RowsCase{"DateMdy", "SELECT * FROM X WHERE D = #12/20/2024#",
                 "SELECT * FROM X WHERE D = '2024-12-20 00:00:00'"},
        RowsCase{"DateMdyTwoDigits", "SELECT * FROM X WHERE D >= #12-20-24# AND D <= #12-30-99#",
                 "SELECT * FROM X WHERE D >= '2024-12-20 00:00:00' AND D <= '1999-12-30 00:00:00'"},
        RowsCase{"DateIsoDashes", "SELECT * FROM X WHERE D = #2024-3-7#",
                 "SELECT * FROM X WHERE D = '2024-03-07 00:00:00'"},
        RowsCase{"TimeAlone", "SELECT * FROM X WHERE ORA = #12:30#",
                 "SELECT * FROM X WHERE ORA = '1899-12-30 12:30:00'"},
        RowsCase{"TimeDotted", "INSERT INTO X (ORA) VALUES (#23.59.00#)",
                 "INSERT INTO X ( ORA ) VALUES ( '1899-12-30 23:59:00' )"},
        RowsCase{"OdbcDate", "DELETE FROM SHORTCODE WHERE DATA = {d '2024-01-01'}",
                 "DELETE FROM SHORTCODE WHERE DATA = '2024-01-01 00:00:00'"},
        RowsCase{"DeleteStar", "DELETE * FROM TDESC WHERE FLAG = 2", "DELETE FROM TDESC WHERE FLAG = 2"},
        RowsCase{"Top", "SELECT TOP 1 CODPLU FROM PLU ORDER BY CODPLU DESC;",
                 "SELECT CODPLU FROM PLU ORDER BY CODPLU DESC LIMIT 1"},
        RowsCase{"TopInSubquery", "SELECT * FROM A WHERE X IN (SELECT TOP 2 X FROM B) ORDER BY X",
                 "SELECT * FROM A WHERE X IN ( SELECT X FROM B LIMIT 2 ) ORDER BY X"},
        RowsCase{"Concatenation", "SELECT A & B AS C FROM T", "SELECT jet_cat ( A , B ) AS C FROM T"},
        RowsCase{"ConcatenationBelowArithmetic", "SELECT 'N' & X + 1 & Y FROM T WHERE A & 'x' = 'ax'",
                 "SELECT jet_cat ( 'N' , X + 1 , Y ) FROM T WHERE jet_cat ( A , 'x' ) = 'ax'"},
        RowsCase{"ConcatenationNested", "SELECT Left(A & B, 2) & (C & D) FROM T",
                 "SELECT jet_cat ( jet_left ( jet_cat ( A , B ) , 2 ) , ( jet_cat ( C , D ) ) ) FROM T"},
        RowsCase{"AmpersandInString", "INSERT INTO ISO8859 VALUES(34, '&quot');",
                 "INSERT INTO ISO8859 VALUES ( 34 , '&quot' )"},
        RowsCase{"DoubleQuotedString", "SELECT * FROM T WHERE A = \"it's\"", "SELECT * FROM T WHERE A = 'it''s'"},
        RowsCase{"Functions", "SELECT Val(A), Nz(B, 0), Mid(C, 2, 3), UCase(D), IIF(E = 1, 1, 0) FROM T",
                 "SELECT jet_val ( A ) , jet_nz ( B , 0 ) , jet_mid ( C , 2 , 3 ) , jet_ucase ( D ) , IIF ( E = 1 , 1 "
                 ", 0 ) FROM T"},
        RowsCase{"TextOnlyForms", "SELECT Left$(A, 1), Format$(B, '00') FROM T",
                 "SELECT jet_left ( A , 1 ) , jet_format ( B , '00' ) FROM T"},
        RowsCase{"TableNamedLikeFunction", "INSERT INTO DATE (A) VALUES (1)", "INSERT INTO DATE ( A ) VALUES ( 1 )"},
        RowsCase{"TrueFalseMod", "SELECT * FROM T WHERE A = True AND B = False AND C Mod 2 = 1",
                 "SELECT * FROM T WHERE A = -1 AND B = 0 AND C % 2 = 1"},
        RowsCase{"Brackets", "SELECT [My Col] FROM [My Table]", "SELECT \"My Col\" FROM \"My Table\""},
        RowsCase{"QualifiedNames", "SELECT SCONTRINO.DATA FROM SCONTRINO", "SELECT SCONTRINO.DATA FROM SCONTRINO"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlTranslator, DefinitionsComeBackAsWhatTheyAsk)
{
    Translation t =
        translate(QStringLiteral("ALTER TABLE BILANCE ADD COLUMN CODNET INTEGER,DESNET TEXT(20),SCTYPE TEXT(1);"));
    // ASSERT stops the test here, because the lines below index into columns, which a wrong kind
    // may leave empty.
    ASSERT_EQ(t.kind, Translation::Kind::AddColumns);
    EXPECT_EQ(t.table, QStringLiteral("BILANCE"));
    ASSERT_EQ(t.columns.size(), 3);
    EXPECT_EQ(t.columns[1].type, QStringLiteral("TEXT"));
    // The number in parentheses is split from the type: TEXT(20) gives type TEXT and width 20.
    EXPECT_EQ(t.columns[1].width, 20);

    t = translate(QStringLiteral("CREATE UNIQUE INDEX UNO ON SHCODEREP(CODREP,CODSHS);"));
    ASSERT_EQ(t.kind, Translation::Kind::CreateIndex);
    EXPECT_TRUE(t.unique);
    EXPECT_EQ(t.object, QStringLiteral("UNO"));
    // Index columns come back already in double quotes, in the order written, while table and
    // object names come back bare.
    EXPECT_EQ(t.names, QStringList({QStringLiteral("\"CODREP\""), QStringLiteral("\"CODSHS\"")}));

    // The table is read from the ON part; the same statement without ON is refused in the test
    // below.
    t = translate(QStringLiteral("DROP INDEX PRIMARYKEY ON MOVIMENTI"));
    EXPECT_EQ(t.kind, Translation::Kind::DropIndex);
    EXPECT_EQ(t.table, QStringLiteral("MOVIMENTI"));

    t = translate(QStringLiteral("CREATE TABLE ING2 (CODREP LONG,CODPLU LONG,LISTA MEMO NULL,FLAG LONG);"));
    ASSERT_EQ(t.kind, Translation::Kind::CreateTable);
    // The NULL written after MEMO doesn't end up in the type.
    EXPECT_EQ(t.columns[2].type, QStringLiteral("MEMO"));

    t = translate(QStringLiteral("ALTER TABLE ETIPLU ADD COLUMN IDINDEX AUTOINCREMENT"));
    // Another spelling of a type is reported under one name, so AUTOINCREMENT reads as COUNTER.
    EXPECT_EQ(t.columns[0].type, QStringLiteral("COUNTER"));
    t = translate(QStringLiteral("CREATE TABLE BILANCE_TOVA (CODREP LONG, FLAG STRING)"));
    // STRING without a length gets the width 255.
    EXPECT_EQ(t.columns[1].width, 255);
}

TEST(SqlTranslator, RefusesWhatItCannotRead)
{
    // Each text breaks in its own way: a date with no valid month, a string left open, an unknown
    // column type, an unsupported ALTER, an & without its right operand, and an index without its
    // table.
    for (const char* bad : {"SELECT * FROM T WHERE D = #31/31/2024#", "SELECT 'open", "CREATE TABLE T (A WIDGET)",
                            "ALTER TABLE T RENAME TO U", "SELECT A & FROM T", "DROP INDEX UNO"}) {
        try {
            translate(QString::fromUtf8(bad));
            // Reached only when translate() returned normally. The failure is recorded without
            // leaving the loop, so the remaining texts are still tried.
            ADD_FAILURE() << bad;
        } catch (const DbError& e) {
            EXPECT_EQ(e.number(), err::CommandError) << bad;
        }
    }
}

}  // namespace
