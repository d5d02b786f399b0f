// The one way to run a statement: the composer's fillers, rows, transactions and row replacement.
#include "db/Database.h"
#include "db/DateText.h"
#include "db/Sql.h"
#include "db/ErrorMap.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "support/ErrorOf.h"
#include "support/CaseName.h"
#include "support/QtPrint.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <functional>

using namespace talvero;
using basic::Variant;
using db::KeyKind;
using db::Sql;
using db::SqlRow;

namespace {

struct FillCase {
    const char* name;
    std::function<QString()> compose;
    const char* expected;
};

class ComposerFills : public ::testing::TestWithParam<FillCase> {};

TEST_P(ComposerFills, GivesTheStatementAsWritten)
{
    EXPECT_EQ(GetParam().compose(), QString::fromUtf8(GetParam().expected));
}

const FillCase kFills[] = {
    {"TextDoublesApostrophes", [] { return Sql("WHERE CODTER = '%1'").text(QStringLiteral("L'ORO")).sql(); },
     "WHERE CODTER = 'L''ORO'"},
    {"TextCutBeforeDoubling", [] { return Sql("SET RAZZA = '%1'").text(QStringLiteral("AB'CD"), 3).sql(); },
     "SET RAZZA = 'AB'''"},
    {"NumberTextTrimmedAndSigned", [] { return Sql("CODREP = %1").number(QStringLiteral(" +12 ")).sql(); },
     "CODREP = 12"},
    {"NumberTextDecimal", [] { return Sql("PESO = %1").number(QStringLiteral("1.50")).sql(); }, "PESO = 1.5"},
    {"NumberWhole", [] { return Sql("RIGA = %1").number(qint64(-7)).sql(); }, "RIGA = -7"},
    {"NumberDouble", [] { return Sql("PESO = %1").number(0.125).sql(); }, "PESO = 0.125"},
    {"KeyNumber", [] { return Sql("CODREP = %1").key(QStringLiteral("3"), KeyKind::Number).sql(); }, "CODREP = 3"},
    {"KeyText", [] { return Sql("CODCOM = %1").key(QStringLiteral("O'K"), KeyKind::Text).sql(); }, "CODCOM = 'O''K'"},
    {"Date", [] { return Sql("DATAOP = %1").date(QStringLiteral("2026/12/21")).sql(); }, "DATAOP = #2026/12/21#"},
    // A value that looks like a place is not filled again.
    {"ValueHoldingAPlaceStaysText",
     [] { return Sql("A = '%1' AND B = %2").text(QStringLiteral("%2")).number(qint64(5)).sql(); },
     "A = '%2' AND B = 5"},
    {"PlaceUsedTwice", [] { return Sql("A = %1 OR B = %1").number(qint64(1)).sql(); }, "A = 1 OR B = 1"},
    {"PercentWithoutDigitKept", [] { return Sql("LIKE '%%1%'").text(QStringLiteral("x")).sql(); }, "LIKE '%x%'"},
    {"PieceComposedTheSameWay",
     [] {
         return Sql("UPDATE T SET %1 WHERE K = %2")
             .part(Sql("A = '%1'").text(QStringLiteral("'")))
             .number(qint64(2))
             .sql();
     },
     "UPDATE T SET A = '''' WHERE K = 2"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ComposerFills, ::testing::ValuesIn(kFills), test::CaseName{});

struct RefusedCase {
    const char* name;
    std::function<void()> compose;
    long error;
};

class ComposerRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ComposerRefuses, RaisesBeforeAnythingRuns) { EXPECT_EQ(test::ErrorOf(GetParam().compose), GetParam().error); }

const RefusedCase kRefused[] = {
    {"NumberWithLetters", [] { Sql("A = %1").number(QStringLiteral("12a")).sql(); }, 13},
    {"NumberEmpty", [] { Sql("A = %1").number(QStringLiteral("  ")).sql(); }, 13},
    {"NumberWithStatement", [] { Sql("A = %1").number(QStringLiteral("1 OR 1=1")).sql(); }, 13},
    {"NumberKeyWithText", [] { Sql("A = %1").key(QStringLiteral("1; DROP"), KeyKind::Number).sql(); }, 13},
    {"DateWithQuote", [] { Sql("A = %1").date(QStringLiteral("2026#'")).sql(); }, 13},
    {"PlaceWithoutValue", [] { Sql("A = %1 AND B = %2").number(qint64(1)).sql(); }, db::err::CommandError},
    {"ValueWithoutPlace", [] { Sql("A = %1").number(qint64(1)).number(qint64(2)).sql(); }, db::err::CommandError},
    {"RowWithoutKey", [] { SqlRow("T").number("A", qint64(1)).remove(); }, db::err::CommandError},
};

INSTANTIATE_TEST_SUITE_P(Cases, ComposerRefuses, ::testing::ValuesIn(kRefused), test::CaseName{});

TEST(SqlRowTest, OneColumnListGivesInsertUpdateAndWhere)
{
    SqlRow row(QStringLiteral("TARA"));
    row.key(QStringLiteral("CODREP"), qint64(1))
        .key(QStringLiteral("CODTARA"), QStringLiteral("07"), KeyKind::Number)
        .text(QStringLiteral("DESTAR"), QStringLiteral("Vaschetta d'oro"), 10)
        .number(QStringLiteral("TARAW"), 12.5)
        .null(QStringLiteral("FLAG"));
    EXPECT_EQ(
        row.insert(),
        QStringLiteral("INSERT INTO TARA (CODREP,CODTARA,DESTAR,TARAW,FLAG) VALUES (1,7,'Vaschetta ',12.5,Null)"));
    EXPECT_EQ(row.update(),
              QStringLiteral(
                  "UPDATE TARA SET DESTAR = 'Vaschetta ', TARAW = 12.5, FLAG = Null WHERE CODREP = 1 AND CODTARA = 7"));
    EXPECT_EQ(row.remove(), QStringLiteral("DELETE FROM TARA WHERE CODREP = 1 AND CODTARA = 7"));
}

// A date column keeps its #...# in the text forms; a form other than the program's own binds as
// the general reading stores it, and a character no date has is refused at once.
TEST(SqlRowTest, DatesAreLiteralsInTheTextFormsAndStoredTextWhenBound)
{
    SqlRow row(QStringLiteral("VENDITE"));
    row.key(QStringLiteral("ID"), qint64(3))
        .date(QStringLiteral("DATA"), QStringLiteral("03/09/24"))
        .date(QStringLiteral("ORA"), QStringLiteral("10:20"));
    EXPECT_EQ(row.insert(), QStringLiteral("INSERT INTO VENDITE (ID,DATA,ORA) VALUES (3,#03/09/24#,#10:20#)"));
    EXPECT_EQ(row.update(), QStringLiteral("UPDATE VENDITE SET DATA = #03/09/24#, ORA = #10:20# WHERE ID = 3"));
    const auto bound = row.boundInsert();
    ASSERT_TRUE(bound);
    ASSERT_EQ(bound->values.size(), 3);
    EXPECT_EQ(bound->values[1].toString(), db::isoDateText(*db::parseDateLiteral(QStringLiteral("03/09/24"))));
    EXPECT_EQ(bound->values[2].toString(), QStringLiteral("1899-12-30 10:20:00"));
    EXPECT_FALSE(SqlRow(QStringLiteral("VENDITE")).date(QStringLiteral("DATA"), QStringLiteral("31/31/31")).boundInsert());
    EXPECT_EQ(test::ErrorOf([] { SqlRow(QStringLiteral("VENDITE")).date(QStringLiteral("DATA"), QStringLiteral("1'")); }),
              13);
}

class SharedStatements : public test::ShopDatabaseTest {
protected:
    void SetUp() override
    {
        db::Execute(QStringLiteral("CREATE TABLE PROVA (K LONG, T TEXT(10))"));
        db::Execute(QStringLiteral("CREATE UNIQUE INDEX PK ON PROVA (K)"));
        db::Execute(QStringLiteral("INSERT INTO PROVA (K, T) VALUES (1, 'uno')"));
    }
    // The row's F and L as SQLite quotes them, their type shown.
    QString stored(const char* table, int id)
    {
        return shop.scalar(QStringLiteral("SELECT quote(F) || ' ' || quote(L) FROM %1 WHERE ID = %2")
                               .arg(QString::fromLatin1(table))
                               .arg(id))
            .toString();
    }
    QString textOf(int key)
    {
        const auto v = db::SelectField(Sql("SELECT T FROM PROVA WHERE K = %1").number(key), QStringLiteral("T"));
        return v ? v->toString() : QStringLiteral("<none>");
    }
};

TEST_F(SharedStatements, RunThroughSqlTextOnTheSharedCommand)
{
    EXPECT_EQ(db::Execute(QStringLiteral("UPDATE PROVA SET T = ? WHERE K = ?"),
                          {Variant(QStringLiteral("due")), Variant(int32_t(1))}),
              1);
    EXPECT_EQ(db::SqlText(), QStringLiteral("UPDATE PROVA SET T = ? WHERE K = ?"));
    EXPECT_EQ(textOf(1), QStringLiteral("due"));
    EXPECT_EQ(db::DbCommand().commandText(), db::SqlText());
    EXPECT_EQ(textOf(9), QStringLiteral("<none>"));
    EXPECT_EQ(&db::SharedConnection(), &db::DbConnection());
}

TEST_F(SharedStatements, IdentifierOnlyNamesATableOfTheDatabase)
{
    EXPECT_EQ(Sql("SELECT * FROM %1").identifier(QStringLiteral("prova")).sql(),
              QStringLiteral("SELECT * FROM [PROVA]"));
    EXPECT_EQ(test::ErrorOf([] { Sql("SELECT * FROM %1").identifier(QStringLiteral("PROVA P")).sql(); }),
              db::err::ObjectNotFound);
    EXPECT_EQ(
        test::ErrorOf([] { Sql("SELECT * FROM %1").identifier(QStringLiteral("PROVA; DROP TABLE PROVA")).sql(); }),
        db::err::ObjectNotFound);
}

TEST_F(SharedStatements, TransactionRollsBackUnlessCommitted)
{
    {
        db::Transaction t;
        db::Execute(QStringLiteral("UPDATE PROVA SET T = 'perso' WHERE K = 1"));
    }
    EXPECT_EQ(textOf(1), QStringLiteral("uno"));
    EXPECT_EQ(db::DbConnection().transactionLevel(), 0);
    {
        db::Transaction t;
        db::Execute(QStringLiteral("UPDATE PROVA SET T = 'tenuto' WHERE K = 1"));
        t.commit();
    }
    EXPECT_EQ(textOf(1), QStringLiteral("tenuto"));
    EXPECT_EQ(db::DbConnection().transactionLevel(), 0);
}

TEST_F(SharedStatements, ReplaceRowKeepsTheOldRowWhenTheInsertFails)
{
    db::ReplaceRow(SqlRow(QStringLiteral("PROVA"))
                       .key(QStringLiteral("K"), qint64(1))
                       .text(QStringLiteral("T"), QStringLiteral("nuovo")));
    EXPECT_EQ(textOf(1), QStringLiteral("nuovo"));
    // A second row with the same key in the INSERT: the unique index refuses it after the DELETE ran.
    const QString remove = QStringLiteral("DELETE FROM PROVA WHERE K = 1");
    const QString insert = QStringLiteral("INSERT INTO PROVA (K, T) SELECT 1, 'a' UNION ALL SELECT 1, 'b'");
    EXPECT_NE(test::ErrorOf([&] { db::ReplaceRow(remove, insert); }), 0);
    EXPECT_EQ(textOf(1), QStringLiteral("nuovo"));
    EXPECT_EQ(db::DbConnection().transactionLevel(), 0);
}

}  // namespace

namespace {

// The bound INSERT stores what the text INSERT stores, through the layer's value triggers: a
// fraction in a whole-number column rounded to the even neighbour, dates and times in the ISO form,
// apostrophes, Null, 64-bit numbers; a refused row raises the same error and leaves its text in SqlText.
TEST_F(SharedStatements, ABoundInsertStoresWhatTheTextInsertStores)
{
    db::Execute(QStringLiteral("CREATE TABLE RIGHE (ID LONG, A LONG, B LONG, D DATETIME, O DATETIME, F DOUBLE, "
                               "T TEXT(10), N LONG, G LONG)"));
    db::Execute(QStringLiteral("CREATE UNIQUE INDEX RIGHE_ID ON RIGHE (ID)"));
    const auto row = [](int id) {
        SqlRow r(QStringLiteral("RIGHE"));
        r.number(QStringLiteral("ID"), qint64(id))
            .number(QStringLiteral("A"), 2.5)
            .number(QStringLiteral("B"), QStringLiteral("-3.5"))
            .date(QStringLiteral("D"), QStringLiteral("2026-03-29"))
            .date(QStringLiteral("O"), QStringLiteral("02:30"))
            .number(QStringLiteral("F"), 204.918)
            .text(QStringLiteral("T"), QStringLiteral("L'ORO"))
            .null(QStringLiteral("N"))
            .number(QStringLiteral("G"), qint64(5000000000));
        return r;
    };
    db::Execute(row(1).insert());
    db::InsertRow(row(2));
    const QString columns = QStringLiteral("A, typeof(A), B, D, O, F, T, typeof(N), G");
    const auto stored = [&](int id) {
        QStringList out;
        db::Recordset rs = db::Select(QStringLiteral("SELECT %1 FROM RIGHE WHERE ID = %2").arg(columns).arg(id));
        for (int i = 0; i < rs.fieldCount(); ++i)
            out << rs.field(i).toString();
        return out.join(QLatin1Char('|'));
    };
    EXPECT_EQ(stored(2), stored(1));
    EXPECT_EQ(basic::CStr(shop.scalar(QStringLiteral("SELECT A || ' ' || B || ' ' || D || ' ' || O FROM RIGHE "
                                                     "WHERE ID = 2"))),
              QStringLiteral("2 -4 2026-03-29 00:00:00 1899-12-30 02:30:00"));
    const long duplicate = test::ErrorOf([&] { db::Execute(row(2).insert()); });
    EXPECT_NE(duplicate, 0);
    db::SqlText().clear();
    EXPECT_EQ(test::ErrorOf([&] { db::InsertRow(row(2)); }), duplicate);
    EXPECT_EQ(db::SqlText(), row(2).insert());
}

// Rows of two tables written in turn, as a record writes a lot and its register row: each goes
// into its own table through its own statement; a text cut to its width (here on an apostrophe)
// keeps the same characters in the text form and bound.
TEST_F(SharedStatements, RowsOfTablesInTurnEachTakeTheirOwnStatement)
{
    db::Execute(QStringLiteral("CREATE TABLE PARTITE (ID LONG, T TEXT(6))"));
    db::Execute(QStringLiteral("CREATE TABLE PESATE (ID LONG, LOTTO LONG, T TEXT(20))"));
    const auto lot = [](int id) {
        return std::move(SqlRow(QStringLiteral("PARTITE")).number(QStringLiteral("ID"), qint64(id))
                             .text(QStringLiteral("T"), QStringLiteral("D'A'R'CO"), 6));
    };
    const auto weighing = [](int id) {
        return std::move(SqlRow(QStringLiteral("PESATE")).number(QStringLiteral("ID"), qint64(10 + id))
                             .number(QStringLiteral("LOTTO"), qint64(id))
                             .text(QStringLiteral("T"), QStringLiteral("L'ORO %1").arg(id)));
    };
    EXPECT_EQ(lot(1).insert(), QStringLiteral("INSERT INTO PARTITE (ID,T) VALUES (1,'D''A''R''')"));
    for (int id = 1; id <= 3; ++id) {
        db::InsertRow(lot(id));
        db::InsertRow(weighing(id));
    }
    const auto rows = [](const QString& sql) {
        QStringList out;
        for (db::Recordset rs = db::Select(sql); !rs.eof(); rs.moveNext())
            out << rs.field(0).toString() + QLatin1Char('|') + rs.field(1).toString();
        return out;
    };
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, T FROM PARTITE ORDER BY ID")),
              (QStringList{"1|D'A'R'", "2|D'A'R'", "3|D'A'R'"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT LOTTO, T FROM PESATE ORDER BY ID")),
              (QStringList{"1|L'ORO 1", "2|L'ORO 2", "3|L'ORO 3"}));
}

// A row the unique index holds already is passed over without an error; any other refusal is raised.
TEST_F(SharedStatements, AnInsertUnlessHeldPassesOverOnlyADuplicate)
{
    db::Execute(QStringLiteral("CREATE TABLE TENUTE (ID LONG, T TEXT(3))"));
    db::Execute(QStringLiteral("CREATE UNIQUE INDEX TENUTE_ID ON TENUTE (ID)"));
    const auto row = [](qint64 id, const QString& text) {
        SqlRow r(QStringLiteral("TENUTE"));
        r.number(QStringLiteral("ID"), id).text(QStringLiteral("T"), text);
        return r;
    };
    EXPECT_TRUE(db::InsertRowUnlessHeld(row(1, QStringLiteral("a"))));
    EXPECT_FALSE(db::InsertRowUnlessHeld(row(1, QStringLiteral("b"))));
    EXPECT_NE(test::ErrorOf([&] { db::InsertRowUnlessHeld(row(2, QStringLiteral("abcd"))); }), 0);  // too long
    EXPECT_EQ(db::SqlText(), row(2, QStringLiteral("abcd")).insert());
    EXPECT_EQ(basic::CStr(shop.scalar(QStringLiteral("SELECT group_concat(ID || T) FROM TENUTE"))), QStringLiteral("1a"));
}

// After a row written well, a failing one leaves in SqlText the statement that failed, and nothing
// when it failed before one ran: never a statement before it.
TEST_F(SharedStatements, AFailedRowLeavesItsOwnStatementInSqlText)
{
    db::Execute(QStringLiteral("CREATE TABLE SCRITTE (ID LONG, T TEXT(3))"));
    const auto row = [](qint64 id, const QString& text) {
        SqlRow r(QStringLiteral("SCRITTE"));
        r.key(QStringLiteral("ID"), id).text(QStringLiteral("T"), text);
        return r;
    };
    SqlRow keyless(QStringLiteral("SCRITTE"));
    keyless.number(QStringLiteral("ID"), qint64(3)).text(QStringLiteral("T"), QStringLiteral("c"));
    const std::pair<std::function<void()>, QString> failures[] = {
        {[&] { db::ReplaceRow(row(2, QStringLiteral("long"))); }, row(2, QStringLiteral("long")).insert()},
        {[&] { db::InsertRow(row(2, QStringLiteral("long"))); }, row(2, QStringLiteral("long")).insert()},
        {[&] { db::UpdateRow(row(1, QStringLiteral("long"))); }, row(1, QStringLiteral("long")).update()},
        {[&] { db::ReplaceRow(keyless); }, QString()},
        {[&] { db::UpdateRow(keyless); }, QString()},
    };
    for (const auto& [fail, logged] : failures) {
        SCOPED_TRACE(logged.toStdString());
        db::Select(QStringLiteral("SELECT * FROM SCRITTE"));
        db::ReplaceRow(row(1, QStringLiteral("a")));
        EXPECT_NE(test::ErrorOf(fail), 0);
        EXPECT_EQ(db::SqlText(), logged);
    }
    EXPECT_EQ(basic::CStr(shop.scalar(QStringLiteral("SELECT group_concat(ID || T) FROM SCRITTE"))), QStringLiteral("1a"));
}

// A number with a fraction goes into a row as its 15 significant digits read back: one that they
// make whole (a net amount of 204.99999999999997) is stored whole, any other keeps its digits.
TEST_F(SharedStatements, AFractionIsBoundAsItsFifteenDigitsRead)
{
    db::Execute(QStringLiteral("CREATE TABLE CIFRE (ID LONG, F DOUBLE, L LONG)"));
    const double values[] = {204.99999999999997, 28.999999999999996, 1.0000000000000002, 999.9999999999999,
                             99999999999999.98,  999999999999999.9,  123456789012345.6,  1e15,
                             0.1,                1e-20,              -0.0,               2.5,
                             -7.000000000000001, 0.49999999999999994, -204.99999999999997, 0.9999999999999978,
                             0.9999999999999999, 9.999999999999998,  9.99999999999997};
    int id = 0;
    for (const double v : values) {
        SCOPED_TRACE(QString::number(v, 'g', 17).toStdString());
        const auto row = [&](int i) {
            SqlRow r(QStringLiteral("CIFRE"));
            r.number(QStringLiteral("ID"), qint64(i)).number(QStringLiteral("F"), v).number(QStringLiteral("L"), v);
            return r;
        };
        db::Execute(row(++id).insert());
        db::InsertRow(row(++id));
        EXPECT_EQ(stored("CIFRE", id), stored("CIFRE", id - 1));
    }
}

// A number given as a text (a price field) goes into a row as its literal, NumberText's, reads
// back, whether the row is written as text or bound: short decimals, whole ones, a negative zero,
// more digits than a double keeps.
TEST_F(SharedStatements, ADecimalTextIsBoundAsItsLiteralReads)
{
    db::Execute(QStringLiteral("CREATE TABLE PREZZI (ID LONG, F DOUBLE, L LONG, T TEXT(30))"));
    const char* texts[] = {"12.50", " 000012.50 ", "13.00", "-3.5", ".5", "-.25", "0.1", "-0.00",
                           "99999999999999.9", "1.234567890123456789", "0000000000000012.50", "999999999999999.5"};
    int id = 0;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString value = QString::fromLatin1(text);
        const auto row = [&](int i) {
            SqlRow r(QStringLiteral("PREZZI"));
            r.number(QStringLiteral("ID"), qint64(i)).number(QStringLiteral("F"), value).number(QStringLiteral("L"), value);
            return r;
        };
        EXPECT_EQ(row(0).insert(), QStringLiteral("INSERT INTO PREZZI (ID,F,L) VALUES (0,%1,%1)").arg(db::NumberText(value)));
        db::Execute(row(++id).insert());
        db::InsertRow(row(++id));
        EXPECT_EQ(stored("PREZZI", id), stored("PREZZI", id - 1));
    }
    EXPECT_EQ(test::ErrorOf([] { SqlRow(QStringLiteral("PREZZI")).number(QStringLiteral("F"), QStringLiteral("1e5")); }),
              13);
}

}  // namespace

// A statement run again keeps the values SQLite holds from its last run where they are the same:
// a value of another type, or after a row set read the same text and its values were cleared, is
// bound anew.
TEST_F(SharedStatements, AStatementRunAgainStoresEachRunsOwnValues)
{
    // V without a type keeps each value's own type.
    test::RawExecUnchecked(shop.connection().handle(), QStringLiteral("CREATE TABLE VALORI (N INTEGER, V)"));
    const QString insert = QStringLiteral("INSERT INTO VALORI (N, V) VALUES (?, ?)");
    const Variant values[] = {
        Variant(int16_t(1)), Variant(int32_t(1)), Variant(1.0),       Variant(QStringLiteral("1")),
        Variant::null(),     Variant(QString()),  Variant(QString()), Variant(-0.0),
        Variant(0.5),        Variant(0.5)};
    int n = 0;
    for (const Variant& v : values)
        db::Execute(insert, {Variant(int32_t(++n)), v});
    // The same text through a row set, which runs it and clears what it bound, then the last
    // values again.
    db::Select(insert, {Variant(int32_t(++n)), Variant(QStringLiteral("set"))});
    db::Execute(insert, {Variant(int32_t(++n)), Variant(0.5)});
    const QStringList stored =
        test::JoinedRows(shop.connection().handle(), QStringLiteral("SELECT quote(V) FROM VALORI ORDER BY N"));
    EXPECT_EQ(stored, (QStringList{"1", "1", "1.0", "'1'", "NULL", "''", "''", "0.0", "0.5", "0.5", "'set'", "0.5"}));
}
