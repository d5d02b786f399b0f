// The old dialect's statement forms run on the shop database.
#include "db/ErrorMap.h"
#include "db/SqlTranslator.h"
#include "support/QtPrint.h"
#include "support/ShopDatabase.h"

using namespace talvero;
using basic::Variant;
using db::DbError;

namespace {

// Gives each test a table T with three known rows, on which the statements are run through the
// translation and read back.
class Dialect : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        db().execute(QStringLiteral("CREATE TABLE T (ID LONG, NAME TEXT(10), D DATETIME, X DOUBLE, M MEMO)"));
        // The three dates are written in three forms: year first, month first between # signs, and
        // the {d} escape. They are 7 March, 8 March at 10:30 and 9 March 2024. The star in
        // 'GAMMA*' is part of the name and serves the wildcard tests.
        db().execute(QStringLiteral("INSERT INTO T VALUES (1, 'Alfa', #2024/03/07#, 1.5, NULL)"));
        db().execute(QStringLiteral("INSERT INTO T VALUES (2, 'beta', #03/08/2024 10:30#, NULL, 'x')"));
        db().execute(QStringLiteral("INSERT INTO T VALUES (3, 'GAMMA*', {d '2024-03-09'}, 3, NULL)"));
    }
    QString text(const QString& sql) { return shop.scalar(sql).toString(); }
    long number(const QString& sql) { return shop.scalar(sql).toLong(); }
    // Same as above, but with values bound to the question marks in order; reads the first field
    // of the first row.
    long number(const QString& sql, const QList<Variant>& values)
    {
        db::Recordset rs = db().openRecordset(sql, false, values);
        return rs.field(0).toLong();
    }
};

TEST_F(Dialect, DateLiteralsStoreAndCompareAsDates)
{
    // Between # signs a date with the year last is read month first, so #03-09-24# is 9 March and
    // rows 2 and 3 match.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM T WHERE D >= #2024/03/08# AND D <= #03-09-24#")), 2);
    EXPECT_EQ(number(QStringLiteral("SELECT ID FROM T WHERE D = #2024/03/08 10:30#")), 2);
    const Variant d = shop.scalar(QStringLiteral("SELECT D FROM T WHERE ID = 2"));
    ASSERT_EQ(d.type(), Variant::Type::Date);
    EXPECT_EQ(d.toDate(), QDateTime(QDate(2024, 3, 8), QTime(10, 30)));
    // Text given to DateValue is read day first, unlike a # literal, so this too is 9 March.
    EXPECT_EQ(number(QStringLiteral("SELECT ID FROM T WHERE D = DateValue('09/03/2024')")), 3);
}

TEST_F(Dialect, DateWrittenAsTextIsStoredAsDate)
{
    db().execute(QStringLiteral("INSERT INTO T (ID, D) VALUES (4, '21/12/2026')"));
    // Day first again: 1 February, not 2 January.
    db().execute(QStringLiteral("UPDATE T SET D = '01/02/2000 08:15' WHERE ID = 1"));
    db().execute(QStringLiteral("INSERT INTO T (ID, D) VALUES (5, 'mai')"));  // kept as given
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT D FROM T WHERE ID = 4")).toDate(),
              QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT D FROM T WHERE ID = 1")).toDate(),
              QDateTime(QDate(2000, 2, 1), QTime(8, 15)));
    // The range shows that the text was stored in the form of a date; left as '21/12/2026' it
    // would not compare in date order.
    EXPECT_EQ(number(QStringLiteral("SELECT ID FROM T WHERE D > #2026/12/20# AND D < #2026/12/22#")), 4);
    EXPECT_EQ(text(QStringLiteral("SELECT D FROM T WHERE ID = 5")), QStringLiteral("mai"));
}

TEST_F(Dialect, WholeNumberColumnsRoundFractionsToEven)
{
    db().execute(QStringLiteral("CREATE TABLE W (A LONG, B INTEGER, C DOUBLE)"));
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, and below -1.5 becomes -2.
    // The DOUBLE column keeps its fractions.
    db().execute(QStringLiteral("INSERT INTO W VALUES (2.5, 3.5, 2.5)"));
    db().execute(QStringLiteral("INSERT INTO W VALUES (?, ?, ?)"), {Variant(-1.5), Variant(7.0), Variant(0.25)});
    EXPECT_EQ(text(QStringLiteral("SELECT A & '/' & B & '/' & C FROM W WHERE C = 2.5")), QStringLiteral("2/4/2,5"));
    EXPECT_EQ(text(QStringLiteral("SELECT A & '/' & B FROM W WHERE C = 0.25")), QStringLiteral("-2/7"));
    // An update rounds too: 2 + 0.6 is stored as 3 and -2 + 0.6 as -1.
    db().execute(QStringLiteral("UPDATE W SET A = A + 0.6"));
    EXPECT_EQ(number(QStringLiteral("SELECT SUM(A) FROM W")), 3 + -1);
    // Changing the type converts the stored values: 2.5 becomes 2 and 0.25 becomes 0, which sum to
    // 2.
    db().execute(QStringLiteral("ALTER TABLE W ALTER COLUMN C LONG"));
    EXPECT_EQ(number(QStringLiteral("SELECT SUM(C) FROM W")), 2);
}

TEST_F(Dialect, OneStatementPerText)
{
    EXPECT_THROW(db().execute(QStringLiteral("DELETE FROM T; DELETE FROM PLU")), DbError);
    // The whole text is refused before its first statement runs, so the rows of T are still there.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM T")), 3);
    db().execute(QStringLiteral("DELETE FROM T WHERE NAME = 'a;b';"));  // in a text and at the end it is fine
}

TEST_F(Dialect, ConcatenationTreatsNullAsEmpty)
{
    // Here + binds tighter than &, so ID + 1 gives 2 before it is joined. In SQLite || binds
    // tighter than +, so a plain swap of the operators would change the result.
    EXPECT_EQ(text(QStringLiteral("SELECT NAME & '-' & M & ID + 1 FROM T WHERE ID = 1")), QStringLiteral("Alfa-2"));
    // Null counts as empty text beside a value, but when both sides are Null the result is Null.
    EXPECT_TRUE(shop.scalar(QStringLiteral("SELECT M & M FROM T WHERE ID = 1")).isNull());
}

TEST_F(Dialect, TopDeleteStarAndDistinct)
{
    EXPECT_EQ(number(QStringLiteral("SELECT TOP 1 ID FROM T ORDER BY ID DESC")), 3);
    db().execute(QStringLiteral("INSERT INTO T (ID, NAME) VALUES (3, 'dup')"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT(ID) FROM T)")), 3);
    // Two rows have ID 3 by now, the one from SetUp and 'dup'; execute returns the number of rows
    // removed.
    EXPECT_EQ(db().execute(QStringLiteral("DELETE * FROM T WHERE ID = 3")), 2);
}

TEST_F(Dialect, TextComparesWithoutCase)
{
    EXPECT_EQ(number(QStringLiteral("SELECT ID FROM T WHERE NAME = 'ALFA'")), 1);
    // By byte value the small b of 'beta' would sort after the capital G and come first here;
    // without case, GAMMA* does.
    EXPECT_EQ(text(QStringLiteral("SELECT NAME FROM T ORDER BY NAME DESC")), QStringLiteral("GAMMA*"));
}

struct LikeCase {
    const char* pattern;
    int matches;
};

TEST_F(Dialect, LikeTakesTheOldWildcards)
{
    // Both families of wildcards work: * and % for any run, ? and _ for one character. A # stands
    // for one digit, so GAMMA# does not match 'GAMMA*', while brackets turn the star into a plain
    // character.
    const LikeCase cases[] = {{"a*", 1},     {"%A%", 3},      {"?eta", 1},   {"_ETA", 1}, {"[ab]*", 2},
                              {"[!ab]*", 1}, {"GAMMA[*]", 1}, {"GAMMA#", 0}, {"*[*]", 1}};
    for (const LikeCase& c : cases)
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM T WHERE NAME LIKE '%1'").arg(QLatin1String(c.pattern))),
                  c.matches)
            << c.pattern;
}

// Many stars and very long patterns: the matcher neither backtracks without end nor recurses
// per star.
TEST_F(Dialect, LikeWithManyStarsAndLongPatterns)
{
    db().execute(QStringLiteral("INSERT INTO T (ID, NAME) VALUES (7, 'aaaaaaaaaa')"));
    // The ten letters fit the ten stars in many ways and the final b fails each of them, which
    // makes a matcher that tries every split very slow.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM T WHERE NAME LIKE '*a*a*a*a*a*a*a*a*a*a*b'")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM T WHERE NAME LIKE '*a*a*a*a*a*a*a*a*a*a*'")), 1);
    // The built-in LIKE of SQLite refuses patterns above 50000 bytes by default, so this length
    // also shows that the limit does not apply here.
    const QString stars = QString(100000, QLatin1Char('*'));
    EXPECT_EQ(
        number(QStringLiteral("SELECT COUNT(*) FROM T WHERE NAME LIKE ?"), {Variant(stars + QStringLiteral("?eta"))}),
        1);
    EXPECT_EQ(
        number(QStringLiteral("SELECT COUNT(*) FROM T WHERE NAME LIKE ?"), {Variant(QString(50000, QLatin1Char('?')))}),
        0);
}

TEST_F(Dialect, DeeplyNestedConcatenation)
{
    QString expression = QStringLiteral("NAME");
    for (int i = 0; i < 1000; ++i)
        expression = QStringLiteral("(%1 & 'x')").arg(expression);
    // This depth is translated but not run: each & must become one jet_cat call, with none left
    // over.
    const QString translated = db::translate(QStringLiteral("SELECT %1 FROM T").arg(expression)).sql;
    EXPECT_EQ(translated.count(QLatin1String("jet_cat")), 1000);
    EXPECT_FALSE(translated.contains(QLatin1Char('&')));
    // As deep as the parser of SQLite itself takes.
    expression = QStringLiteral("NAME");
    for (int i = 0; i < 15; ++i)
        expression = QStringLiteral("(%1 & 'x')").arg(expression);
    EXPECT_EQ(text(QStringLiteral("SELECT %1 FROM T WHERE ID = 1").arg(expression)),
              QStringLiteral("Alfa") + QString(15, QLatin1Char('x')));
}

struct FunctionCase {
    const char* expression;
    const char* expected;  // as text; "<null>" for Null
};

TEST_F(Dialect, FunctionsOfTheOldDialect)
{
    // Numbers turn into text with a decimal comma, as in "2,5". Val skips blanks and stops at the
    // first letter, so ' 12 3abc' gives 123. Int rounds down and Fix towards zero, hence -2 and -1
    // for -1.5. Str keeps a leading blank for the sign, and InStr finds 'F' in 'Alfa' without
    // regard to case.
    const FunctionCase cases[] = {
        {"IIF(ID = 1, 'uno', 'altro')", "uno"},
        {"Val(' 12 3abc')", "123"},
        {"Val('abc')", "0"},
        {"Nz(M, 'vuoto')", "vuoto"},
        {"Nz(X, 0) + 1", "2,5"},
        {"Mid(NAME, 2, 2)", "lf"},
        {"Mid(NAME, 3)", "fa"},
        {"Left(NAME, 2)", "Al"},
        {"Right(NAME, 2)", "fa"},
        {"Len(NAME)", "4"},
        {"UCase(NAME)", "ALFA"},
        {"LCase(NAME)", "alfa"},
        {"Int(-1.5)", "-2"},
        {"Fix(-1.5)", "-1"},
        {"CLng(2.5)", "2"},
        {"CLng(3.5)", "4"},
        {"Format(D, 'dd/mm/yyyy')", "07/03/2024"},
        {"Format(ID, '0000')", "0001"},
        {"Format(X, '0.00')", "1,50"},
        {"Year(D) * 100 + Month(D)", "202403"},
        {"Day(CDate('25/12/2023'))", "25"},
        {"Trim('  a  ')", "a"},
        {"InStr(NAME, 'F')", "3"},
        {"Len(M)", "<null>"},
        {"Str(ID)", " 1"},
        {"Len(Format(Now(), 'yyyy'))", "4"},
    };
    for (const FunctionCase& c : cases) {
        const Variant v = shop.scalar(QStringLiteral("SELECT %1 FROM T WHERE ID = 1").arg(QLatin1String(c.expression)));
        EXPECT_EQ(v.isNull() ? QStringLiteral("<null>") : v.toString(), QString::fromUtf8(c.expected)) << c.expression;
    }
}

TEST_F(Dialect, OverLongTextFailsAsItDid)
{
    try {
        db().execute(QStringLiteral("INSERT INTO T (ID, NAME) VALUES (9, '12345678901')"));
        FAIL() << "an 11-character text went into TEXT(10)";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::err::CommandError);
        EXPECT_TRUE(e.description().contains(QLatin1String("NAME"))) << e.description().toStdString();
    }
    // The width also holds for computed values: 'Alfa' plus seven characters makes 11, and the
    // failed update leaves the row as it was.
    EXPECT_THROW(db().execute(QStringLiteral("UPDATE T SET NAME = NAME & '1234567' WHERE ID = 1")), DbError);
    EXPECT_EQ(text(QStringLiteral("SELECT NAME FROM T WHERE ID = 1")), QStringLiteral("Alfa"));
    db().execute(QStringLiteral("INSERT INTO T (ID, NAME) VALUES (9, '1234567890')"));  // exactly the width
}

TEST_F(Dialect, DuplicateKeySaysVociDuplicate)
{
    db().execute(QStringLiteral("CREATE UNIQUE INDEX UNO ON T (ID)"));
    try {
        // ID 1 exists from SetUp, so the unique index just made refuses this row.
        db().execute(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), -2147217900);
        EXPECT_TRUE(e.description().contains(QLatin1String("voci duplicate")));
    }
}

TEST_F(Dialect, UnknownColumnAndMissingTable)
{
    try {
        // The old engine takes a name it does not know for a parameter without a value, which is
        // why an unknown column gives this error number.
        db().execute(QStringLiteral("UPDATE T SET NOPE = 1"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::err::MissingParameter);
    }
    try {
        db().openRecordset(QStringLiteral("SELECT * FROM NOTHERE"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), db::err::ObjectNotFound);
        EXPECT_TRUE(e.description().contains(QLatin1String("NOTHERE")));
    }
}

TEST_F(Dialect, BoundParametersAreValuesOnly)
{
    const QString hostile = QStringLiteral("x'); DROP TABLE T; --");
    // The name is cut to ten characters to fit TEXT(10), which still leaves the quote and the
    // bracket in it. Bound as a value, it comes back unchanged and T still exists.
    db().execute(
        QStringLiteral("INSERT INTO T (ID, NAME, D) VALUES (?, ?, ?)"),
        {Variant(int32_t(7)), Variant(hostile.left(10)), Variant(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)))});
    EXPECT_EQ(text(QStringLiteral("SELECT NAME FROM T WHERE ID = 7")), hostile.left(10));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT D FROM T WHERE ID = 7")).toDate(),
              QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    // SQLite itself treats an unbound question mark as NULL and would delete nothing without a
    // word; here a missing value has to be an error.
    EXPECT_THROW(db().execute(QStringLiteral("DELETE FROM T WHERE ID = ?")), DbError);  // a value is missing
}

}  // namespace
