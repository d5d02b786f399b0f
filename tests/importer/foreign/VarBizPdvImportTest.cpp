// VARBIZPDV article lines imported through the dispatcher into a 3.x shop: the rejects, the values
// each field gives the article, its label row (compared by the one rule) and short-code class, a
// re-import that writes nothing; one file by ImpVarno96 as a child process.
#include "importer/foreign/VarBizFixture.h"
#include "importer/foreign/VarBizPdvImport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace talvero::test {
namespace {

using namespace importer;
using ::testing::ElementsAre;

// A line of 17 fields: department 1, PLU 5, price 100, label type 0, the given fields in their place.
QByteArray PdvLine(const std::map<int, QByteArray>& given, int fields = 17)
{
    // Fields are keyed by position from 0. A given value replaces a default, even with an empty
    // one, so {1, ""} makes a line without a PLU.
    std::map<int, QByteArray> f{{0, "1"}, {1, "5"}, {4, "100"}, {16, "0"}};
    for (const auto& [i, value] : given)
        f[i] = value;
    QByteArrayList pieces;
    // Keys at or above `fields` are dropped: PdvLine({}, 16) loses the label type in field 16 and
    // has 15 separators, one too few for the reader.
    for (int i = 0; i < fields; ++i)
        pieces << (f.count(i) ? f[i] : QByteArray());
    return pieces.join('|');
}

auto StartsWith(const char* head)
{
    // For the ERROR lines only the fixed head is compared, so their tests do not depend on the
    // wording that follows it.
    return ::testing::Truly([head](const QString& line) { return line.startsWith(QLatin1String(head)); });
}

class VarBizPdvImportTest : public VarBizImportTest {
protected:
    VarBizPdvImportTest() : VarBizImportTest(importer::kinds::VarBizPdv, InstallVarBizPdvReader) {}
    QStringList plu(const char* columns)
    {
        // The order by key makes the ElementsAre lists stable. Columns are joined by "|", the same
        // sign that parts the lines inside DESPLU, so a description of three lines looks like
        // three columns in the expected text.
        return rows(QStringLiteral("SELECT %1 FROM PLU ORDER BY CODREP, CODPLU").arg(QString::fromLatin1(columns)));
    }
    QStringList etiplu() { return rows(QStringLiteral("SELECT CODREP, CODPLU, LABELN, USEOFF, FLAG FROM ETIPLU ORDER BY CODREP, CODPLU")); }
    QStringList shcode() { return rows(QStringLiteral("SELECT CODREP, CODPLU, SHCODE, GMERCE, FLAG FROM SHCODE ORDER BY CODREP, CODPLU")); }
};

TEST_F(VarBizPdvImportTest, BadLinesAreRejectedWithTheirTexts)
{
    // Of 13 records, 8, 9 and 13 are taken. The blank record 7 counts as rejected but logs no
    // line, so 10 rejects give only nine messages. "0012" is read as PLU 12, and fields after the
    // seventeenth are ignored.
    ASSERT_EQ(importLines({PdvLine({}, 16), PdvLine({{0, "1A"}}), PdvLine({{0, ""}}), PdvLine({{0, "150"}}),
                           PdvLine({{1, ""}}), PdvLine({{1, "1x"}}), "  ", PdvLine({{0, "0"}, {1, "7"}}),
                           PdvLine({{0, "5"}, {1, "0012"}}), PdvLine({{1, "6"}, {4, ""}}),
                           PdvLine({{1, "6"}, {4, "-5"}}), PdvLine({{1, "6"}, {16, "100"}}),
                           PdvLine({{1, "9"}}) + "|extra|fields"}),
              ImportResult::Done);
    // The first line states the unit of the prices; here EuroPrices is off, so they are in cents.
    // Record numbers count each line of the file, the rejected and blank ones included.
    EXPECT_THAT(log(), ElementsAre("VARBIZPDV Prezzi espressi in centesimi di euro senza virgola",
                                   "VARBIZPDV f Record     1 NOT ENOUGHT SEPARATORS, SKIPPED",
                                   "VARBIZPDV f Record     2 REP NOT NUMERIC SKIPPED",
                                   StartsWith("VARBIZPDV f Record     3 ERROR: "),
                                   StartsWith("VARBIZPDV f Record     4 ERROR: "),
                                   "VARBIZPDV f Record     5 PLU 0 SKIPPED",
                                   "VARBIZPDV f Record     6 PLU NOT NUMERIC SKIPPED",
                                   StartsWith("VARBIZPDV f Record    10 ERROR: "),
                                   StartsWith("VARBIZPDV f Record    11 ERROR: "),
                                   StartsWith("VARBIZPDV f Record    12 ERROR: "),
                                   "VARBIZPDV f Record importati = 3 scartati = 10"));
    // Department 0 goes to 20; the price and label errors come before the article is written.
    EXPECT_THAT(plu("CODREP, CODPLU"), ElementsAre("1|9", "5|12", "20|7"));
}

TEST_F(VarBizPdvImportTest, FieldsGiveTheArticlesValues)
{
    // `fields` is laid over the defaults of PdvLine, so a case that leaves out the price gets
    // "100", which is 1.0 in cents. The same "2" is 2.0 with `euro` and 0.02 without. In the
    // description case both lines of the file take the place of OLD1, and OLD2 moves down to
    // third. Fields 14 and 15 fill two and five digits of SAN: 2 and 345 give 0200345.
    struct Case {
        bool euro;
        std::map<int, QByteArray> fields;
        const char* stored;  // DESPLU of an existing article; nullptr: a new one
        const char* row;  // CODIVA1|PERIVA1|CODPRE|PREZZO1E|CODTARA|SAN|DESPLU
    } cases[] = {
        {true, {{4, "1,50"}}, nullptr, "0|0|0|1.5|0|0000000|"},
        {true, {{4, "1.50"}}, nullptr, "0|0|0|1.5|0|0000000|"},
        {true, {{4, "2"}}, nullptr, "0|0|0|2.0|0|0000000|"},
        {false, {{4, "150"}}, nullptr, "0|0|0|1.5|0|0000000|"},
        {false, {{4, "2"}, {12, "1"}}, nullptr, "0|0|1|0.02|0|0000000|"},
        {false, {{12, "2"}, {9, "22"}}, nullptr, "22|22|0|1.0|0|0000000|"},  // the shop's rate
        {false, {{9, "7"}}, nullptr, "7|0|0|1.0|0|0000000|"},  // a new code
        {false, {{14, "2"}, {15, "345"}}, nullptr, "0|0|0|1.0|0|0200345|"},
        {false, {{3, "Uno#Due   "}}, "OLD1|OLD2", "0|0|0|1.0|0|0000000|Uno|Due|OLD2"},
        {false, {{16, ""}}, nullptr, "0|0|0|1.0|0|0000000|"},  // an empty label type is 0
        {false, {{6, "250"}}, nullptr, "0|0|0|1.0|1|0000000|"},  // the last: its tare is looked at below
    };
    for (const Case& c : cases) {
        // Each case starts from empty tables, because an import may add rate and tare rows of its
        // own. A tare left by an earlier case could change the CODTARA expected of a later one.
        for (const char* table : {"PLU", "IVA", "TARA"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        // With this row, code 22 finds its rate of 22 for PERIVA1. Code 7 has no row and gets 0.
        db().execute(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (22, 'Ordinaria', 22)"));
        if (c.stored)
            article(1, 5, c.stored);
        // EuroPrices belongs to the importer object and outlives a single import, so each case
        // sets it, and it is put back to false after the loop.
        Importer().EuroPrices = c.euro;
        ASSERT_EQ(importLines({PdvLine(c.fields)}), ImportResult::Done);
        const QString line = QString::fromLatin1(PdvLine(c.fields));
        // FLAG is selected last and must be 1, the mark of a written article, whether the article
        // was new or already stored.
        EXPECT_THAT(plu("CODIVA1, PERIVA1, CODPRE, PREZZO1E, CODTARA, SAN, DESPLU, FLAG"),
                    ElementsAre(QString::fromLatin1(c.row) + QStringLiteral("|1")))
            << qPrintable(line);
        // Entry 0 is the line about the price unit. value() gives an empty string when the entry
        // is missing, so a short log fails the comparison and does not break the access.
        EXPECT_EQ(log().value(1), "VARBIZPDV f Record importati = 1 scartati = 0") << qPrintable(line);
    }
    // These are the rows the last case left: weight 250 had no tare in department 1, so one was
    // added, and the article received its code 1. Moving that case away from the end breaks this
    // check.
    EXPECT_THAT(rows(QStringLiteral("SELECT CODREP, TARAW FROM TARA")), ElementsAre("1|250"));
    // With rate 22 gone the table is empty, so the row found afterwards can only be the one the
    // import made for the unknown code 7, with a default name and rate 0.
    db().execute(QStringLiteral("DELETE FROM IVA WHERE CODIVA = 22"));
    Importer().EuroPrices = false;
    ASSERT_EQ(importLines({PdvLine({{9, "7"}})}), ImportResult::Done);
    EXPECT_THAT(rows(QStringLiteral("SELECT CODIVA, DESIVA, PERIVA FROM IVA")), ElementsAre("7|IVA|0"));
}

TEST_F(VarBizPdvImportTest, LabelRowsAndShortCodeClasses)
{
    // The setting turns label type 3 of the file into LABELN 7. Type 0 has no entry here and stays
    // 0.
    ini({}, {QStringLiteral("ConvEtin03=7")});
    // 1/6 has a label row whose USEOFF is Null; 1/7 one that the empty offset and label type 0 reset.
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, USEOFF, FLAG) VALUES "
                                "(1, 6, 7, NULL, 0), (1, 7, 4, 9, 0)"));
    // 1/9 starts with a class row of group 3. Withdrawing the mark must keep that group and the
    // row itself.
    db().execute(QStringLiteral("INSERT INTO SHCODE (CODREP, CODPLU, SHCODE, GMERCE, FLAG) VALUES (1, 9, 102, 3, 0)"));
    // The five lines cover a new label row with blanks around its offset, a Null offset to be
    // filled, a stored row reset to zeros, an article with nothing to store, and a withdrawn short
    // code. "03" is converted like "3", so the label type is matched as a number.
    ASSERT_EQ(importLines({PdvLine({{1, "5"}, {5, " 5 "}, {16, "3"}, {7, "1"}}),
                           PdvLine({{1, "6"}, {5, "5"}, {16, "03"}}), PdvLine({{1, "7"}, {5, ""}, {16, "0"}}),
                           PdvLine({{1, "8"}, {5, ""}, {16, "0"}, {7, "0"}}), PdvLine({{1, "9"}, {7, "0"}})}),
              ImportResult::Done);
    EXPECT_THAT(log(), ElementsAre("VARBIZPDV Prezzi espressi in centesimi di euro senza virgola",
                                   "VARBIZPDV f Record importati = 5 scartati = 0"));
    // 1/6's Null offset takes the file's; 1/8 gets no row; a label of defaults is not stored.
    EXPECT_THAT(etiplu(), ElementsAre("1|5|7|5|1", "1|6|7|5|1", "1|7|0|0|1"));
    // Traced: the class 102 with group 0; the mark withdrawn: class 0 and FLAG 2.
    EXPECT_THAT(shcode(), ElementsAre("1|5|102|0|1", "1|9|0|3|2"));
}

TEST_F(VarBizPdvImportTest, ALineNamingADeletedArticleBringsItBackChangedOrNot)
{
    // One line fills three tables: PLU, ETIPLU through label type 3 and offset 5, and SHCODE
    // through the mark in field 7.
    ini({}, {QStringLiteral("ConvEtin03=7")});
    const std::vector<QByteArray> file{PdvLine({{3, "A"}, {5, "5"}, {16, "3"}, {7, "1"}})};
    ASSERT_EQ(importLines(file), ImportResult::Done);
    // FLAG 2 marks the rows as deleted while their other values still equal the file's.
    for (const char* table : {"PLU", "ETIPLU", "SHCODE"})
        db().execute(QStringLiteral("UPDATE %1 SET FLAG = 2").arg(QString::fromLatin1(table)));
    // A comparison of the values alone would find nothing to write and leave the rows deleted.
    // FLAG 2 has to count as a difference, and all three rows return to 1.
    ASSERT_EQ(importLines(file), ImportResult::Done);
    EXPECT_THAT(plu("CODREP, CODPLU, DESPLU, FLAG"), ElementsAre("1|5|A|1"));
    EXPECT_THAT(etiplu(), ElementsAre("1|5|7|5|1"));
    EXPECT_THAT(shcode(), ElementsAre("1|5|102|0|1"));
}

TEST_F(VarBizPdvImportTest, TheSameFileAgainWritesNothing)
{
    // DefaultPluNo names PLU 999 as the template for new articles. It lies in department 1, as do
    // the two articles of the file.
    ini({QStringLiteral("DefaultPluNo=999")}, {QStringLiteral("ConvEtin03=7")});
    db().execute(QStringLiteral("INSERT INTO PLU (CODREP, CODPLU, DESPLU, CODGM, FLAG) VALUES (1, 999, 'T', 4, 0)"));
    // The template's label is type 7 with offset 2. The line for 1/6 gives type 3, converted to 7,
    // and offset 2, so it matches. The line for 1/5 has offset 5 and needs a row of its own.
    db().execute(QStringLiteral("INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, USEOFF, FLAG) VALUES (1, 999, 7, 2, 0)"));
    const std::vector<QByteArray> file{PdvLine({{3, "A  "}, {5, "5"}, {16, "3"}, {7, "1"}, {9, "4"}, {6, "200"}}),
                                       PdvLine({{1, "6"}, {5, "2"}, {16, "3"}})};
    ASSERT_EQ(importLines(file), ImportResult::Done);
    const char* columns = "CODREP, CODPLU, DESPLU, CODGM, FLAG";
    // A new article takes the template's columns, its first description line the line's (1/6:
    // none); 1/6's label equals the template's, so it is not stored.
    EXPECT_THAT(plu(columns), ElementsAre("1|5|A|4|1", "1|6||4|1", "1|999|T|4|0"));
    EXPECT_THAT(etiplu(), ElementsAre("1|5|7|5|1", "1|999|7|2|0"));
    // All flags go to 0 so that a write by the second import would show as a 1.
    for (const char* table : {"PLU", "ETIPLU", "SHCODE", "TARA"})
        db().execute(QStringLiteral("UPDATE %1 SET FLAG = 0").arg(QString::fromLatin1(table)));
    ASSERT_EQ(importLines(file), ImportResult::Done);
    // Unchanged articles still count as imported; the counter tells which lines were accepted, not
    // which rows were written.
    EXPECT_THAT(log().value(1), "VARBIZPDV f Record importati = 2 scartati = 0");
    EXPECT_THAT(plu(columns), ElementsAre("1|5|A|4|0", "1|6||4|0", "1|999|T|4|0"));
    EXPECT_THAT(etiplu(), ElementsAre("1|5|7|5|0", "1|999|7|2|0"));
    // The group in the class row is 0 although the article took CODGM 4 from the template. 1/6 has
    // no mark in field 7 and gets no class row.
    EXPECT_THAT(shcode(), ElementsAre("1|5|102|0|0"));
    EXPECT_THAT(rows(QStringLiteral("SELECT FLAG FROM TARA")), ElementsAre("0"));
}

// Derives from the plain database fixture, because the child process sets up its own reader and
// takes its settings from the ini file and the command line.
class VarBizPdvJobsTest : public ShopDatabaseTest {};

TEST_F(VarBizPdvJobsTest, AJobWithEuroPricesReadsACommaOrAPointUnderAnyLocale)
{
    ShopAtGeneration(shop, kStepsAll, 31008);
    // The [TALVERO] section goes before the two VARBIZ sections and gives the child process the
    // name of its data source.
    WriteVarBizIni(shop, {}, {}, {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    // Records 1 and 3 carry the price once with a point and once with a comma. The empty record 2
    // is rejected without a message but still numbered, so the short line is reported as record 4.
    WriteBytes(shop.file(QStringLiteral("f")),
               VarBizFile({PdvLine({{0, "5"}, {1, "12"}, {3, "Mele"}, {4, "1.50"}}), "",
                           PdvLine({{0, "5"}, {1, "13"}, {3, "Pere"}, {4, "2,25"}}), PdvLine({}, 16)}));
    // The Italian locale writes decimals with a comma and "C" with a point. Both runs must read
    // 1.50 and 2,25 alike, so the conversion may not follow the locale of the process.
    for (const char* locale : {"C", "it_IT.UTF-8"}) {
        // The second run has to create the articles afresh; with the rows of the first one left in
        // place its checks would pass without any price being read.
        for (const char* table : {"PLU", "ETIPLU", "SHCODE"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        // Without the old log, the lines compared below can only come from this run.
        QFile::remove(shop.file(QStringLiteral("IMPORT.LOG")));
        const ImporterRun r = RunImporter(shop, {QStringLiteral("/VARBIZPDV"), QStringLiteral("f"), QStringLiteral("/EURO")},
                                          QString::fromLatin1(locale));
        EXPECT_EQ(r.exitCode, 0) << locale << qPrintable(r.err);
        EXPECT_THAT(FileLines(shop.file(QStringLiteral("IMPORT.LOG"))),
                    ElementsAre("VARBIZPDV Prezzi espressi in euro con eventuale virgola",
                                "VARBIZPDV f Record     4 NOT ENOUGHT SEPARATORS, SKIPPED",
                                "VARBIZPDV f Record importati = 2 scartati = 2"))
            << locale;
        EXPECT_THAT(JoinedRows(db().handle(), QStringLiteral("SELECT CODREP, CODPLU, DESPLU, PREZZO1E, FLAG FROM PLU")),
                    ElementsAre("5|12|Mele|1.5|1", "5|13|Pere|2.25|1"))
            << locale;
    }
}

}  // namespace
}  // namespace talvero::test
