// The importer's command line: the first test of the chain that matches decides the job.
#include "importer/shell/ImporterCommandLine.h"
#include "importer/shell/ImporterShop.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using importer::ImporterJob;

// One row of the table: a command line and what parsing it must give. Fields left out of a row
// keep their defaults, so they expect an empty word or a flag that is off.
struct LineCase {
    const char* line;
    ImporterJob job;
    const char* rest = "";  // the line after the flag switches
    const char* jobSwitch = "";
    const char* jobFile = "";
    bool xel = false;
    bool euro = false;
};

// GoogleTest finds this by the argument's type and prints the command line when a row fails,
// instead of the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ImporterLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ImporterLineTest, ChoosesTheJobAndItsWords)
{
    const LineCase& c = GetParam();
    const importer::ImporterLine parsed = importer::ParseImporterLine(QString::fromUtf8(c.line));
    EXPECT_EQ(parsed.job, c.job);
    // The remaining line is compared only when it is taken as a file name; for other jobs `rest`
    // is not checked, whatever the row says.
    if (c.job == ImporterJob::FileName) {
        EXPECT_EQ(parsed.line, QString::fromUtf8(c.rest));
    }
    // Switch and file are compared for every row, so a row that omits them, such as "a b /MANBIL",
    // demands that both come back empty.
    EXPECT_EQ(parsed.jobSwitch, QString::fromUtf8(c.jobSwitch));
    EXPECT_EQ(parsed.jobFile, QString::fromUtf8(c.jobFile));
    EXPECT_EQ(parsed.xelFormat, c.xel);
    EXPECT_EQ(parsed.euroPrices, c.euro);
}

// The /VDLOTTI rows show its number brought to three digits: 5 becomes 005, 1234 keeps its last
// three as 234, and both "abc" and no word give 000. A flag switch is taken out together with the
// blank beside it, so "/euro f.txt" leaves "f.txt", while a lone "/XEL" sets its flag and still
// remains as the file name.
INSTANTIATE_TEST_SUITE_P(
    Lines, ImporterLineTest,
    ::testing::Values(LineCase{"", ImporterJob::Interactive}, LineCase{"   ", ImporterJob::Interactive},
                      LineCase{"/sql", ImporterJob::Sql},
                      LineCase{" /SQL", ImporterJob::FileName, " /SQL"},  // not the whole line: a file name
                      LineCase{"/SQL+ /IN a.sql", ImporterJob::SqlPlus},
                      LineCase{"/IN a.sql /sql+", ImporterJob::SqlPlus},
                      // "/XEL" alone has no blank-joined form to remove: a file of that name.
                      LineCase{"/XEL", ImporterJob::FileName, "/XEL", "", "", true},
                      LineCase{"f /BZ00VARP /XEL", ImporterJob::FileKind, "", "/BZ00VARP", "f", true},
                      LineCase{"/euro f.txt", ImporterJob::FileName, "f.txt", "", "", false, true},
                      LineCase{"/MANBIL", ImporterJob::BadParameters},
                      LineCase{"/MANBIL f", ImporterJob::FileKind, "", "/MANBIL", "f"},
                      LineCase{"f /manbil", ImporterJob::FileKind, "", "/manbil", "f"},
                      LineCase{"a b /MANBIL", ImporterJob::FileKind},  // neither of the first two is a switch
                      LineCase{"/MANBIL  f", ImporterJob::FileKind, "", "/MANBIL", ""},  // two blanks: an empty word
                      LineCase{"/VDLOTTI", ImporterJob::VdLotti, "", "/VDLOTTI", "000"},
                      LineCase{"/VDLOTTI 5", ImporterJob::VdLotti, "", "/VDLOTTI", "005"},
                      LineCase{"/VDLOTTI 1234", ImporterJob::VdLotti, "", "/VDLOTTI", "234"},
                      LineCase{"/VDLOTTI abc", ImporterJob::VdLotti, "", "/VDLOTTI", "000"},
                      LineCase{"/imptrccorli", ImporterJob::CorlinaReload},
                      LineCase{"/EXPORTTRC", ImporterJob::ExportTrc},
                      LineCase{"C:\\DATI\\4PLU-SEQ", ImporterJob::FileName, "C:\\DATI\\4PLU-SEQ"}));

TEST(ImporterOptionsLine, AnOptionsFileGivesItsFirstLineOrALogLine)
{
    ProgramFolder folder;
    const QString options = folder.file(QStringLiteral("opzioni.txt"));
    // Two lines are written and only "/SQL" may come back: the second is ignored, and the CR LF is
    // not part of the result.
    WriteBytes(options, "/SQL\r\n/EXPORTTRC\r\n");
    EXPECT_EQ(importer::ResolveOptionsLine(QLatin1Char('@') + options).line, QStringLiteral("/SQL"));
    WriteBytes(options, "f /MANBIL");  // no line end
    EXPECT_EQ(importer::ResolveOptionsLine(QLatin1Char('@') + options).line, QStringLiteral("f /MANBIL"));
    WriteBytes(options, "");
    // An empty file and a missing one both give an empty line; only the log line tells them apart.
    const auto empty = importer::ResolveOptionsLine(QLatin1Char('@') + options);
    EXPECT_EQ(empty.line, QString());
    EXPECT_EQ(empty.logLine, QStringLiteral("Errore: @") + options + QStringLiteral(" impossibile leggere opzioni da file"));
    const auto missing = importer::ResolveOptionsLine(QStringLiteral("@missing"));
    EXPECT_EQ(missing.line, QString());
    EXPECT_EQ(missing.logLine, QStringLiteral("Errore: @missing file non trovato"));
    // The "@" counts only as the first character; further on it is ordinary text and the line
    // comes back unchanged.
    EXPECT_EQ(importer::ResolveOptionsLine(QStringLiteral("f @x")).line, QStringLiteral("f @x"));
}

}  // namespace
}  // namespace talvero::test
