/*
 * Feeds article answers (number 207) to the interpreter as a read and compares the PLU row that
 * results. Each test starts from one well-formed fixed-width line and overwrites the fields it is
 * about, so a difference in the row comes from those fields. Together the tests fix the
 * conversions, the columns an answer may change, the rows it must leave alone and the lines that
 * are refused.
 */
#include "answers/AnswerFixture.h"

#include "common/AnsiText.h"
#include "state/ProgramState.h"

#include <QFile>
#include <gmock/gmock.h>

namespace talvero::answers::test {
namespace {

using Rows = QList<QStringList>;

// An article answer of department 1, article 123, built field by field.
struct ArticleLine {
    // The 16-character head holds the number in characters 2 to 6 and the department in 11 to 14.
    // With 200 zeros after it the line has 216 characters, so fields that are not set read as
    // zero.
    QString text = QStringLiteral("0002070007000100") + QString(200, QLatin1Char('0'));

    ArticleLine()
    {
        put(17, "000123");
        put(36, QStringLiteral("PROSCIUTTO D'ORO").leftJustified(100, QLatin1Char(' ')));
        put(152, "12");
        put(198, "0007");
        put(202, "03");
        put(204, "0000");
    }
    // Positions count from 1. As many characters are replaced as the value has, so later fields
    // stay in place only because the length never changes; pass values at their full field width.
    ArticleLine& put(int first, const QString& value)
    {
        text.replace(first - 1, value.size(), value);
        return *this;
    }
};

class Receive207Test : public AnswerTest {
protected:
    // Only VAT code 1 gets a rate. An article with code 2 therefore shows what is stored when the
    // lookup finds nothing: a rate of 0.
    Receive207Test() { exec(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (1, 'IVA', 22)")); }
    Rows stored(const QString& columns)
    {
        return rows(QStringLiteral("SELECT %1 FROM PLU WHERE CODREP = 1 AND CODPLU = 123").arg(columns));
    }
};

// 00001250 becomes 12.5, but PREACQ is taken undivided, so 00000350 gives 350.0. The two VAT codes
// share the field at 152, where "12" means codes 1 and 2. The second quantity price is 00000200
// with quantity 0, and both columns stay null: a pair is stored only when it is complete.
TEST_F(Receive207Test, EuroPricesAreCentsAndTheDescriptionIsTrimmed)
{
    ArticleLine line;
    line.put(23, "0000000001234").put(136, "00001250").put(144, "00000199").put(154, "00000350");
    line.put(166, "00000100").put(174, "00000200").put(182, "00000005").put(190, "00000000").put(207, "3");
    answer({line.text}, 0);
    EXPECT_EQ(stored("DESPLU, SAN, PREZZO1E, PREZZO2E, PREACQ, PREZZO3E, QTALI1, PREZZO4E, QTALI2, CODIVA1, PERIVA1, "
                     "CODIVA2, PERIVA2, CODGM, CODTARA, CODPRE, PREFIS, PREVEN1"),
              (Rows{{"PROSCIUTTO D'ORO", "1234", "12.5", "1.99", "350.0", "1.0", "5", "<null>", "<null>", "1", "22",
                     "2", "0", "7", "3", "1", "1", "0"}}));
}

// Here the incomplete pair is the other way round: quantity 5 with price 0 is dropped too.
TEST_F(Receive207Test, LirePricesAreWholeLireAndAZeroEanIsEmpty)
{
    mainwin::ModoLire = 1;
    ArticleLine line;
    line.put(136, "00001500").put(166, "00000000").put(182, "00000005").put(207, "1");
    answer({line.text}, 0);
    EXPECT_EQ(stored("PREVEN1, PRELI1, QTALI1, SAN, CODPRE, PREFIS, PREZZO1E"),
              (Rows{{"1500", "<null>", "<null>", "", "1", "0", "0.0"}}));
}

struct FlagCase {
    const char* name;
    QString digit;
    QString codpre;
    QString prefis;
};

class OptionDigit : public Receive207Test, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(OptionDigit, GivesTheTwoFlags)
{
    answer({ArticleLine().put(207, GetParam().digit).text}, 0);
    EXPECT_EQ(stored("CODPRE, PREFIS"), (Rows{{GetParam().codpre, GetParam().prefis}}));
}

// 1 sets the first flag, 2 the second, 3 both and 8 neither, as with the two lowest bits. The
// letter is not read as hexadecimal ten, whose bits would give 0 and 1; it sets both.
INSTANTIATE_TEST_SUITE_P(, OptionDigit,
                         ::testing::Values(FlagCase{"Three", "3", "1", "1"}, FlagCase{"One", "1", "1", "0"},
                                           FlagCase{"Two", "2", "0", "1"}, FlagCase{"Eight", "8", "0", "0"},
                                           FlagCase{"LowerCaseA", "a", "1", "1"}),
                         talvero::test::CaseName{});

TEST_F(Receive207Test, ArticleInStepTakesTheRecordsColumnsAndKeepsTheOthers)
{
    exec(QStringLiteral(
        "INSERT INTO PLU (CODREP, CODPLU, DESPLU, TIPTES, RICCO1, FLAG) VALUES (1, 123, 'OLD', '0001', 25, 0)"));
    // Character 210 is the line break mark in the answer and is stored as a vertical bar.
    const QString description = QStringLiteral("COPPA") + common::AnsiChar(210) + QStringLiteral("DOLCE");
    answer({ArticleLine().put(36, description.leftJustified(100, QLatin1Char(' '))).text}, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM PLU WHERE CODREP = 1 AND CODPLU = 123")), (Rows{{"1"}}));
    EXPECT_EQ(stored("DESPLU, CODGM, TIPTES, RICCO1, FLAG"), (Rows{{"COPPA|DOLCE", "7", "0001", "25", "0"}}));
}

// A row still to send keeps its values and its mark; the read logs one line for it.
TEST_F(Receive207Test, ArticleStillToSendKeepsItsValuesAndItsMark)
{
    for (const char* flag : {"1", "2", "NULL"}) {
        exec(QStringLiteral("DELETE FROM PLU"));
        exec(QStringLiteral(
                 "INSERT INTO PLU (CODREP, CODPLU, DESPLU, PREZZO1E, FLAG) VALUES (1, 123, 'MACINATO', 24, %1)")
                 .arg(QLatin1String(flag)));
        // The log keeps growing through the loop, so only the lines added in this round are
        // searched.
        const qsizetype before = log().size();
        answer({ArticleLine().put(136, "00001990").text}, 0);
        EXPECT_EQ(stored("DESPLU, PREZZO1E, COALESCE(FLAG, -1)"),
                  (Rows{{"MACINATO", "24.0", QString::fromLatin1(flag) == QLatin1String("NULL") ? "-1" : flag}}))
            << flag;
        EXPECT_EQ(log().mid(before).filter(QStringLiteral("NON AGGIORNATA")),
                  QStringList{"RIGA PLU 1/123 NON AGGIORNATA: MODIFICA NON ANCORA INVIATA ALLE BILANCE"})
            << flag;
    }
}

struct BadLineCase {
    const char* name;
    QString line;
    QString reason;
};

class BadArticleLine : public Receive207Test, public ::testing::WithParamInterface<BadLineCase> {};

TEST_P(BadArticleLine, LeavesTheStoredRowAndLogsOneLine)
{
    exec(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, FLAG) VALUES (1, 123, 'KEEP', 0)"));
    answer({GetParam().line}, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT CODREP, CODPLU, DESPLU FROM PLU ORDER BY CODPLU")),
              (Rows{{"1", "123", "KEEP"}}));
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("RIGA NON VALIDA (%1): %2").arg(GetParam().reason, GetParam().line));
}

// "1 OR 1" is as wide as the six-digit code it replaces, so the line is refused for its content
// and not its length. The last case stops at 150 characters, before the VAT codes.
INSTANTIATE_TEST_SUITE_P(
    , BadArticleLine,
    ::testing::Values(BadLineCase{"KeyWithSql", ArticleLine().put(17, "1 OR 1").text, "CODPLU non numerico"},
                      BadLineCase{"DepartmentWithLetters", ArticleLine().put(11, "00A1").text, "CODREP non numerico"},
                      BadLineCase{"BlankVatCode", ArticleLine().put(152, " ").text, "CODIVA1 non numerico"},
                      BadLineCase{"ShortLine", ArticleLine().text.left(150), "riga corta"}),
    talvero::test::CaseName{});

// Characters 7 to 10 hold 2007 where a good answer has 0007. That is decided before the length is
// checked, since this 16-character line is not reported as short.
TEST_F(Receive207Test, ErrorAnswerStoresNothingAndLogsNothing)
{
    answer({QStringLiteral("0002072007000000")}, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM PLU")), (Rows{{"0"}}));
    EXPECT_EQ(log().size(), 2);
}

}  // namespace
}  // namespace talvero::answers::test
