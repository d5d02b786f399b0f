// Which literals the layer binds in place of their text, and which stay in the statement.
#include "db/StatementShape.h"
#include "support/CaseName.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

using namespace talvero;
using basic::Variant;

namespace {

// A statement with what shapeOf() should make of it. Cases with a null shape leave values empty,
// since the test returns before comparing them.
struct ShapeCase {
    const char* name;
    const char* statement;
    const char* shape;  // nullptr: the statement keeps its text
    // Everything to bind, in the order of the question marks in shape, the caller's own parameters
    // included.
    QList<Variant> values;
    // Parameters the caller passes along with the statement; the default lets most cases leave
    // them out.
    QList<Variant> params{};
};

class StatementShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(StatementShapes, TakesOutOnlyPlainValues)
{
    const ShapeCase& c = GetParam();
    db::StatementShape shape;
    const bool shaped = db::shapeOf(QString::fromUtf8(c.statement), c.params, shape);
    // For a statement that keeps its text only the false result counts; the shape text is printed
    // just to explain a failure.
    if (!c.shape) {
        EXPECT_FALSE(shaped) << shape.text.toStdString();
        return;
    }
    ASSERT_TRUE(shaped);
    EXPECT_EQ(shape.text, QString::fromUtf8(c.shape));
    EXPECT_EQ(shape.values, c.values);
}

// Unlike a translation, a shape keeps the statement's own spacing. With p1 and p2 from the caller
// around a literal 5, the values become p1, 5, p2, so each still meets its own question mark. A
// minus sign belongs to the literal in >= -1.5, but in B - 1 it is arithmetic and the 1 stays. A
// date is bound as text in the form the translator writes. 5000000000 stays because it exceeds
// 2147483647, the largest int32_t. One question mark with no parameter given leaves the whole
// statement alone, even its plain B = 1.
const ShapeCase kShapes[] = {
    {"Comparisons",
     "SELECT * FROM PLU WHERE CODREP = 3 AND DESPLU <> 'L''ORO' AND PREZZO >= -1.5",
     "SELECT * FROM PLU WHERE CODREP = ? AND DESPLU <> ? AND PREZZO >= ?",
     {Variant(int32_t(3)), Variant(QStringLiteral("L'ORO")), Variant(-1.5)}},
    {"InsertValues",
     "INSERT INTO T (A,B,C) VALUES (1,'x',#2026/12/21#)",
     "INSERT INTO T (A,B,C) VALUES (?,?,?)",
     {Variant(int32_t(1)), Variant(QStringLiteral("x")), Variant(QStringLiteral("2026-12-21 00:00:00"))}},
    {"UpdateSetAndLike",
     "UPDATE T SET A = \"y\" WHERE B LIKE 'a*'",
     "UPDATE T SET A = ? WHERE B LIKE ?",
     {Variant(QStringLiteral("y")), Variant(QStringLiteral("a*"))}},
    {"InList",
     "DELETE FROM T WHERE A IN (1, 2)",
     "DELETE FROM T WHERE A IN (?, ?)",
     {Variant(int32_t(1)), Variant(int32_t(2))}},
    {"CallerParamsKeepTheirPlaces",
     "UPDATE T SET A = ? WHERE B = 5 AND C = ?",
     "UPDATE T SET A = ? WHERE B = ? AND C = ?",
     {Variant(QStringLiteral("p1")), Variant(int32_t(5)), Variant(QStringLiteral("p2"))},
     {Variant(QStringLiteral("p1")), Variant(QStringLiteral("p2"))}},
    {"SubqueryWhereAfterItsFrom",
     "SELECT * FROM T WHERE A = (SELECT MAX(B) FROM U WHERE C = 'k')",
     "SELECT * FROM T WHERE A = (SELECT MAX(B) FROM U WHERE C = ?)",
     {Variant(QStringLiteral("k"))}},
    {"ValueExpressionInValuesStays", "INSERT INTO T (A,B) VALUES (1 + 2, 'x' & 'y')", nullptr, {}},
    {"SelectListStays", "SELECT 'x' AS A, B = 1 FROM T ORDER BY 2", nullptr, {}},
    {"TopAndOrderStay", "SELECT TOP 5 * FROM T ORDER BY 1", nullptr, {}},
    {"DefinitionStays", "CREATE TABLE T (A TEXT(10) DEFAULT 'x')", nullptr, {}},
    {"NumberBeyond32BitsStays", "SELECT * FROM T WHERE A = 5000000000", nullptr, {}},
    {"BadDateStays", "SELECT * FROM T WHERE A = #31/31/2026#", nullptr, {}},
    {"UnclosedTextLeftToTheTranslator", "SELECT * FROM T WHERE A = 'x", nullptr, {}},
    {"MissingCallerParamLeftToTheBind", "SELECT * FROM T WHERE A = ? AND B = 1", nullptr, {}},
    {"BracketNameAndArithmeticStay", "SELECT * FROM [T 1] WHERE [A = 1] = B - 1", nullptr, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StatementShapes, ::testing::ValuesIn(kShapes), test::CaseName{});

}  // namespace
