/*
 * These tests follow an ingredient text from its table row into two records and one XML element.
 * The records split the text at 450 characters and replace its separators, while the XML keeps
 * nearly all of the stored text. A second group of checks covers the flags: which rows are held
 * back, what the deferred statements become under a flag filter, and how marking a PLU as changed
 * treats rows already marked for deletion.
 */
#include "commands/BuilderFixture.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "common/FlagFilter.h"

#include "support/QtPrint.h"

using talvero::commands::AsSent;

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::commands::test;

namespace {

const QString S = QString(QChar(0xD2));
// The head holds the command, department 1, PLU 42 and last the part number, 0 for the first part
// and 1 for the continuation.
const QString kFirst = QStringLiteral("0002090000000100"
                                      "000042"
                                      "0");
const QString kRest = QStringLiteral("0002090000000100"
                                     "000042"
                                     "1");

class Command209Test : public BuilderTest {
protected:
    void ingredients(const QString& text, int flag = 1)
    {
        // The text is bound as a parameter, so bars, line ends and tabs reach the table as they
        // are. A null QString is stored as NULL.
        db().execute(QStringLiteral("INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) VALUES (1, 42, ?, ?)"),
                     {text.isNull() ? basic::Variant::null() : basic::Variant(text), flag});
    }
};

struct PartsCase {
    const char* name;
    int length;
    int first;
    int rest;
};

class IngredientPartsTest : public Command209Test, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(IngredientPartsTest, FirstRecordTakes450CharactersAndTheContinuationTheRest)
{
    QString text;
    // The running alphabet shows a cut at the wrong place: character 450, counted from 0, is an i
    // because 450 leaves 8 when divided by 26.
    for (int i = 0; i < GetParam().length; ++i)
        text += QChar('a' + i % 26);
    ingredients(text);
    Command209(sink);
    // The continuation is sent even when nothing is left for it, as with 12 or exactly 450
    // characters.
    ASSERT_EQ(sink.work.size(), 2);
    EXPECT_EQ(sink.work[0], kFirst + text.left(GetParam().first));
    EXPECT_EQ(sink.work[1], kRest + text.mid(450));
    EXPECT_EQ(sink.work[1].size() - kRest.size(), GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(Cases, IngredientPartsTest,
                         ::testing::Values(PartsCase{"Short", 12, 12, 0}, PartsCase{"Exactly450", 450, 450, 0},
                                           PartsCase{"One451", 451, 450, 1}, PartsCase{"Long2000", 2000, 450, 1550}),
                         [](const auto& info) { return std::string(info.param.name); });

// The XML keeps the stored text, trimmed of blanks only.
TEST_F(Command209Test, SeparatorsBecomeCode210InTheRecordsAndStayInTheXml)
{
    xmlOn();
    ingredients(QStringLiteral("SALE|PEPE\r\nAGLIO\tFRESCO  \r\n  "));
    Command209(sink);
    // Bar and CR LF each turn into one character 210. The tab is dropped without a substitute, and
    // the blanks and line end after FRESCO are gone.
    EXPECT_EQ(sink.work[0], kFirst + "SALE" + S + "PEPE" + S + "AGLIOFRESCO");
    // The bar becomes a character reference, but the stored CR LF stays, so splitting into lines
    // breaks the element in three. Only the blanks after the last line end are trimmed; the two
    // before it stay, because the trimming stops at the line end.
    EXPECT_EQ(
        sink.xmlLines(),
        (QStringList{"<articles_ingredients>", "<article_ingredient mode=\"write\">",
                     "<department_no>1</department_no>", "<plu_no>42</plu_no>", "<ingredients_no>1</ingredients_no>",
                     "<name>Ingredienti PLU:42</name>", "<ingredients>SALE&#xA;PEPE", "AGLIO\tFRESCO  ",
                     "</ingredients>", "</article_ingredient>", "</articles_ingredients>"}));
}

TEST_F(Command209Test, EmptyOrNullTextGivesAnEmptyFirstPart)
{
    xmlOn();
    ingredients(QString());
    Command209(sink);
    EXPECT_EQ(sink.work, (QStringList{kFirst, kRest}));  // both end after their part number
    EXPECT_TRUE(sink.xml.contains("<ingredients></ingredients>"));
}

TEST_F(Command209Test, Code210IsTranslatedInTheWorkCopyOnly)
{
    settings::setup().HighCharTable[0] = 1;
    // The table replaces character 210 after the bar has become one, so the bar arrives as a slash
    // in work, while norva keeps the 210. TearDown restores the table with the settings.
    settings::setup().HighCharTable[210] = '/';
    ingredients(QStringLiteral("A|B"));
    Command209(sink);
    EXPECT_EQ(sink.norva[0], kFirst + "A" + S + "B");
    EXPECT_EQ(sink.work[0], kFirst + "A/B");
}

TEST_F(Command209Test, DeletedRowsAreNotSentAndWaitForTheirDeferredDelete)
{
    // The filter adds its condition on FLAG to both deferred statements. It is process-wide and is
    // cleared in TearDown.
    common::SetFlagFilter(1);
    ingredients(QStringLiteral("X"), 2);
    EXPECT_TRUE(Command209(sink));
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_EQ(sink.deferred.value(2),
              (QStringList{AsSent("DELETE FROM INGREDIENTI WHERE FLAG = 2 AND Nz(FLAG, 1) <> 0", "INGREDIENTI", 0),
                           AsSent("UPDATE INGREDIENTI SET FLAG = 0 WHERE Nz(FLAG, 1) < 100 AND Nz(FLAG, 1) <> 0", "INGREDIENTI", 0)}));
}

TEST_F(Command209Test, MarksLeaveDeletedRowsDeletedAndIgnoreAMissingTable)
{
    exec("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (1, 42, 0)");
    exec("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (1, 42, 2)");
    exec("INSERT INTO ETIPLU (CODREP, CODPLU, FLAG) VALUES (1, 43, 0)");
    ingredients(QStringLiteral("X"), 0);
    MarkEtipluChanged(1, 42);
    MarkIngredientiChanged(1, 42);
    MarkShcodeChanged(1, 42);  // no SHCODE table here
    // Only the row of PLU 42 with FLAG 0 goes to 1. Setting the deleted one to 1 as well would
    // bring it back as a write, and PLU 43 is not concerned.
    EXPECT_EQ(rows("SELECT CODPLU, FLAG FROM ETIPLU ORDER BY CODPLU, FLAG"),
              (QList<QStringList>{{"42", "1"}, {"42", "2"}, {"43", "0"}}));
    EXPECT_EQ(rows("SELECT FLAG FROM INGREDIENTI"), QList<QStringList>{{"1"}});
}

}  // namespace
