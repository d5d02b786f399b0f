// The selection formulas the report menus pass become WHERE clauses with bound values; no text
// of a formula reaches the statement.
#include "reports/SelectionFormula.h"

#include "db/Connection.h"
#include "db/Recordset.h"

#include <gtest/gtest.h>
#include <functional>
#include <utility>

namespace talvero::reports {
namespace {

// Every column of the tables the cases name is known, but {NOPE.X} and {RP_GEN.NOPE}.
std::optional<QString> known(const QString& table, const QString& column)
{
    if (table == QLatin1String("NOPE") || column == QLatin1String("NOPE"))
        return std::nullopt;
    return table + u'.' + column;
}

QStringList texts(const QList<basic::Variant>& values)
{
    QStringList out;
    for (const auto& v : values)
        out << v.toString();
    return out;
}

struct Case {
    const char* formula;
    const char* where;
    QStringList values;
};

class FormulaCases : public ::testing::TestWithParam<Case> {};

TEST_P(FormulaCases, GivesItsWhereAndValues)
{
    const Case& c = GetParam();
    const Where w = ParseSelectionFormula(QString::fromUtf8(c.formula), known);
    EXPECT_EQ(w.sql, QString::fromUtf8(c.where));
    EXPECT_EQ(texts(w.values), c.values);
}

INSTANTIATE_TEST_SUITE_P(
    ReportMenus, FormulaCases,
    ::testing::Values(
        Case{"", "", {}},
        Case{"{RP_GEN.DATANR} >= 46000 AND {RP_GEN.DATANR} <= 46016 AND {RP_GEN.DEP_CODE} IN(1,3)",
             "((RP_GEN.DATANR >= ? AND RP_GEN.DATANR <= ?) AND RP_GEN.DEP_CODE IN (?,?))",
             {"46000", "46016", "1", "3"}},
        Case{"{SCONTRINO.DATA} = Date(2026,12,26) AND {SCONTRINO.SCONTRINO} = 0012",
             "(substr(SCONTRINO.DATA,1,10) = ? AND SCONTRINO.SCONTRINO = ?)", {"2026-12-26", "12"}},
        Case{"{SCONTRINO.DATA} = Date(2026,12,26) ", "substr(SCONTRINO.DATA,1,10) = ?", {"2026-12-26"}},
        Case{"{SHORTCODE.IDKEY} = 'IT''001' AND {R1.STATUS} < 10 AND {R1.CODREP} = 0",
             "((SHORTCODE.IDKEY = ? AND R1.STATUS < ?) AND R1.CODREP = ?)", {"IT'001", "10", "0"}},
        Case{"{R1.CODREP} = 1 AND {R1.CODGM}  = 0 AND {R1.FLAG} = 1 ",
             "((R1.CODREP = ? AND R1.CODGM = ?) AND R1.FLAG = ?)", {"1", "0", "1"}},
        // The equalities of one column joined by OR are one list; the other terms keep their place.
        Case{" {RPSHS.SHCODE} = 3 OR  {RPSHS.SHCODE} = 3 OR  {RPSHS.SHCODE} = 7",
             "RPSHS.SHCODE IN (?,?,?)", {"3", "3", "7"}},
        Case{"{A.X} = 1 OR {A.Y} > 2 OR {A.X} = 3 OR ({A.X} = 4 AND {A.Y} = 5)",
             "((A.X IN (?,?) OR A.Y > ?) OR (A.X = ? AND A.Y = ?))", {"1", "3", "2", "4", "5"}},
        Case{"NOT ({A.X} <> -2 OR {A.Y} > 1.5)", "(NOT (A.X <> ? OR A.Y > ?))", {"-2", "1,5"}},
        // A computer name with an apostrophe and an attempt at a second statement stay one value.
        Case{" {RP_HALVO.COMPUTERNAME} = 'PC''; DROP TABLE RTRC; --'", "RP_HALVO.COMPUTERNAME = ?",
             {"PC'; DROP TABLE RTRC; --"}}));

struct Bad {
    const char* formula;
    const char* message;
};

class BadFormulas : public ::testing::TestWithParam<Bad> {};

TEST_P(BadFormulas, FailWithAnItalianText)
{
    try {
        ParseSelectionFormula(QString::fromUtf8(GetParam().formula), known);
        FAIL() << "no error";
    } catch (const FormulaError& e) {
        EXPECT_TRUE(e.text.contains(QString::fromUtf8(GetParam().message))) << e.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BadFormulas,
    ::testing::Values(Bad{"{NOPE.X} = 1", "Colonna sconosciuta nella formula di selezione: {NOPE.X}"},
                      Bad{"{RP_GEN.NOPE} = 1", "Colonna sconosciuta"},
                      // An apostrophe left open cannot end the text early.
                      Bad{"{A.X} = 'x' OR '1'='1", "testo senza apostrofo di chiusura"},
                      Bad{"{A.X} = 1; DROP TABLE PLU", "carattere non ammesso \";\""},
                      Bad{"{A.X} = Date(2026,2,30)", "data non valida"},
                      Bad{"{A.X} =", "la formula finisce prima del valore"},
                      Bad{"({A.X} = 1", "atteso \")\""}, Bad{"1 = 1", "almeno una colonna"}));

// Nesting costs stack: a report file's formula nested deeper than the parser allows fails with
// its error instead of overflowing, and the deepest allowed nesting still parses.
TEST(DeepFormulas, BeyondTheLimitFailWithTheParsersError)
{
    const auto nested = [](const QString& open, const QString& close, int levels) {
        return open.repeated(levels) + QStringLiteral("{A.X} = 1") + close.repeated(levels);
    };
    const QString parentheses = nested(QStringLiteral("("), QStringLiteral(")"), 20000);
    const QString nots = nested(QStringLiteral("NOT "), QString(), 100000);
    for (const QString& formula : {parentheses, nots}) {
        try {
            ParseSelectionFormula(formula, known);
            FAIL() << "no error for " << formula.left(10).toStdString();
        } catch (const FormulaError& e) {
            EXPECT_TRUE(e.text.contains(QStringLiteral("troppi livelli di parentesi e NOT"))) << e.text.toStdString();
        }
    }
    EXPECT_EQ(ParseSelectionFormula(nested(QStringLiteral("("), QStringLiteral(")"), 100), known).sql,
              QStringLiteral("A.X = ?"));
    EXPECT_EQ(ParseSelectionFormula(QStringLiteral("NOT (NOT {A.X} = 1)"), known).sql, QStringLiteral("(NOT (NOT A.X = ?))"));
}

// A long chain is a statement SQLite takes: its parser refuses some ninety nested parentheses and
// its expression depth stops at 1,000. A thousand terms of one column, and a thousand of two
// columns taken in turn, select the rows they name.
TEST(LongChains, AThousandTermsRunOnTheDatabase)
{
    db::Connection connection;
    connection.openFile(QStringLiteral(":memory:"));
    connection.execute(QStringLiteral("CREATE TABLE A (X INTEGER, Y INTEGER)"));
    connection.execute(QStringLiteral("INSERT INTO A VALUES (5, 0), (999, 0), (1000, 0), (0, 7), (0, 1001)"));
    const auto chainOf = [](const char* joint, const std::function<QString(int)>& term) {
        QStringList terms;
        for (int i = 0; i < 1000; ++i)
            terms << term(i);
        return terms.join(QLatin1String(joint));
    };
    const QString oneColumn = chainOf(" OR ", [](int i) { return QStringLiteral("{A.X} = %1").arg(i); });
    const QString twoColumns = chainOf(" OR ", [](int i) { return QStringLiteral("{A.%1} = %2").arg(i % 2 ? 'Y' : 'X').arg(i); });
    const QString ranges = chainOf(" OR ", [](int i) { return QStringLiteral("({A.X} > %1 AND {A.X} < %1)").arg(i); });
    const QString ands = chainOf(" AND ", [](int i) { return QStringLiteral("{A.X} <> %1").arg(i + 10000); });
    for (const auto& [formula, rows] : {std::pair{oneColumn, 4L}, std::pair{twoColumns, 2L}, std::pair{ranges, 0L},
                                        std::pair{ands, 5L}}) {
        const Where w = ParseSelectionFormula(formula, known);
        db::Recordset rs = connection.openRecordset(QStringLiteral("SELECT COUNT(*) FROM A WHERE ") + w.sql, false, w.values);
        EXPECT_EQ(rs.field(0).toLong(), rows) << formula.left(40).toStdString();
    }
}

TEST(SortFields, AscendingAndDescending)
{
    EXPECT_EQ(ParseSortField(QStringLiteral("+{RP_HALVO.DATE1}"), known).column, QStringLiteral("RP_HALVO.DATE1"));
    EXPECT_FALSE(ParseSortField(QStringLiteral("-{A.B}"), known).ascending);
    EXPECT_THROW(ParseSortField(QStringLiteral("+{NOPE.B}"), known), FormulaError);
}

}  // namespace
}  // namespace talvero::reports
