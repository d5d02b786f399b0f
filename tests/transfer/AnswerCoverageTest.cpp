// How much of a command file an answer covers: one answer per write, deletion and state request;
// reads answer as many lines as the scales hold and count for nothing.
#include "transfer/AnswerCoverage.h"

#include "platform/files/TextFile.h"
#include "platform/files/Utf16File.h"
#include "support/CaseName.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

const QString kWrite = QStringLiteral("0002070000000100000123ARTICOLO");  // 207, operation 0000
const QString kDelete = QStringLiteral("0002070001000100000124");  // 207, operation 0001
const QString kLabel = QStringLiteral("0002080000000100000123");  // 208
const QString kState = QStringLiteral("000005000000000000");  // network state request
const QString kReadAll = QStringLiteral("0002070007000000");  // read of every article

struct TextCase {
    const char* name;
    QStringList sent;
    std::optional<QStringList> answer;  // no file when absent
    int answered;
    int expectedSent;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

const TextCase kTextCases[] = {
    {"EveryRecordAnswered", {kWrite, kDelete, kLabel, kState}, QStringList{kWrite, kDelete, kLabel, kState}, 4, 4},
    {"EmptyAnswer", {kWrite, kLabel}, QStringList{}, 0, 2},
    {"NoAnswerFile", {kWrite}, std::nullopt, 0, 1},
    {"CutAfterTheFirst", {kWrite, kDelete, kLabel}, QStringList{kWrite}, 1, 3},
    // Rows a read brings back do not stand in for the label record left unanswered.
    {"ReadRowsDoNotCoverAnotherCommand", {kReadAll, kLabel}, QStringList{kWrite, kWrite}, 0, 1},
    {"AReadThatFindsNothingIsCovered", {kReadAll}, QStringList{}, 0, 0},
    {"RefusalIsAnAnswer", {kWrite}, QStringList{QStringLiteral("0002076000000100000123")}, 1, 1},
    // An answer covers the record it names: one article's acknowledgement repeated covers that
    // article only, and an article of another department or scale none.
    {"OneAnswerRepeatedCoversOnlyItsRecord",
     {kWrite, QStringLiteral("0002070000000100000124ALTRO"), QStringLiteral("0002070000000100000125TERZO")},
     QStringList(1000, kWrite), 1, 3},
    {"AnotherDepartmentsOrScalesArticleCoversNone",
     {kWrite},
     QStringList{QStringLiteral("0002070000000200000123"), QStringLiteral("0002070000000101000123")}, 0, 1},
};

class TextCoverage : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextCoverage, CountsTheRecordsThatWaitForOneAnswerEach)
{
    const TextCase& c = GetParam();
    QTemporaryDir dir;
    const QString cmd = dir.filePath(QStringLiteral("CMD.TXT")), answer = dir.filePath(QStringLiteral("RCMD.TXT"));
    files::WriteLines(cmd, c.sent);
    if (c.answer)
        files::WriteLines(answer, *c.answer);
    const transfer::AnswerCoverage coverage = transfer::TextAnswerCoverage(cmd, answer);
    EXPECT_EQ(coverage.sent, c.expectedSent);
    EXPECT_EQ(coverage.answered, c.answered);
    EXPECT_EQ(coverage.complete(), c.answered == c.expectedSent);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextCoverage, ::testing::ValuesIn(kTextCases), CaseName{});

// The XML command file and its answer, in a folder of their own.
class XmlCoverage : public ::testing::Test {
protected:
    QTemporaryDir dir;
    const QString cmd = dir.filePath(QStringLiteral("xmlcmd.xml"));
    const QString answer = dir.filePath(QStringLiteral("xmlcmd_rd.xml"));
};

TEST_F(XmlCoverage, WrittenAndDeletedElementsWaitForTheirEcho)
{
    files::WriteUtf16File(cmd, QStringLiteral("<scaledata>\r\n<articles>\r\n<article mode=\"write\"><plu_no>1</plu_no></article>\r\n"
                                              "<article mode=\"delete\"><plu_no>2</plu_no></article>\r\n</articles>\r\n"
                                              "<article_proof_of_origin_assignment mode = \"write\"></article_proof_of_origin_assignment>\r\n"
                                              "<departments><department mode=\"readall\"></department></departments>\r\n</scaledata>\r\n"));
    files::WriteLines(answer, {QStringLiteral("<scaledata>"), QStringLiteral("<article mode=\"write\">"),
                               QStringLiteral("<error_no>0</error_no>"), QStringLiteral("</article>"),
                               QStringLiteral("<department mode=\"readall\">"), QStringLiteral("</department>")});
    transfer::AnswerCoverage coverage = transfer::XmlAnswerCoverage(cmd, answer);
    EXPECT_EQ(coverage.sent, 3);
    EXPECT_EQ(coverage.answered, 1);

    files::WriteLines(answer, {QStringLiteral("<article mode=\"write\">"), QStringLiteral("<article mode=\"delete\">"),
                               QStringLiteral("<article_proof_of_origin_assignment mode = \"write\">")});
    coverage = transfer::XmlAnswerCoverage(cmd, answer);
    EXPECT_TRUE(coverage.complete());
}

// Which start tags wait for an echo: the mode comes first after the name, blanks of any kind
// around its "=", and only write, delete and deleteall.
TEST_F(XmlCoverage, OnlyAModeRightAfterTheNameCounts)
{
    files::WriteUtf16File(cmd, QStringLiteral("mode=\"write\"<a\tmode=\t\"write\"><b_2\r\nmode =\"deleteall\"/><c mode= \"delete\">"
                                              "<d mode=\"writer\"><e id=\"1\" mode=\"write\"><fmode=\"write\">"
                                              "< g mode=\"write\"><h mode=write><1 mode=\"write\"></a mode=\"write\">"
                                              "<p> mode=\"write\"><x-y mode=\"write\">z mode=\"write\"<k  mode=\"write\">"
                                              "<i mode=\"delete"));
    files::WriteLines(answer, {QStringLiteral("<b_2 mode=\"deleteall\"><c  mode = \"delete\">")});
    const transfer::AnswerCoverage coverage = transfer::XmlAnswerCoverage(cmd, answer);
    EXPECT_EQ(coverage.sent, 4);
    EXPECT_EQ(coverage.answered, 2);
}

// The answer's bytes in its code page: 0xA0 is a no-break space, a blank; 0x85 is an ellipsis and
// 0x92 a quote mark, neither a blank nor part of a name.
TEST_F(XmlCoverage, TheAnswerIsReadInItsCodePage)
{
    files::WriteUtf16File(cmd, QStringLiteral("<a mode=\"write\"><b mode=\"write\"><c mode=\"write\">"));
    QFile file(answer);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<a\xA0mode=\"write\"><b\x85mode=\"write\"><c\x92 mode=\"write\">");
    file.close();
    const transfer::AnswerCoverage coverage = transfer::XmlAnswerCoverage(cmd, answer);
    EXPECT_EQ(coverage.sent, 3);
    EXPECT_EQ(coverage.answered, 1);
}

}  // namespace
}  // namespace talvero::test
