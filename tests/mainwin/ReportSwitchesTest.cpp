// The report switches run on a copy of the demo shop under the offscreen platform, the reports
// set to open in a window: nobody can close a preview there, so each job must print instead and end.
#include "db/Connection.h"
#include "mainwin/DemoProgram.h"
#include "support/PdfText.h"

#include <QDate>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace talvero::test {
namespace {

using ::testing::HasSubstr;

struct SwitchRow {
    const char* name;  // of the row
    const char* switchText;
    const char* printed;  // a text of the PDF in STAMPE ("%1" today); empty when the switch prints nothing
    std::vector<std::string> logged = {};  // boxes the batch ui answered, as LOG.APP keeps them
    int exitCode = 0;  // 1: nothing printed where something was to print
    std::function<void(DemoProgram&)> play = {};  // before the job
    std::vector<std::string> printedToo = {};  // more texts of the PDF
    const char* notPrinted = nullptr;  // a text the PDF must not hold
};

void PrintTo(const SwitchRow& row, std::ostream* os) { *os << row.name; }

class ReportSwitchesTest : public ::testing::TestWithParam<SwitchRow> {};

TEST_P(ReportSwitchesTest, WithoutAScreenTheReportPrintsAndTheJobEnds)
{
    const SwitchRow& row = GetParam();
    DemoProgram demo;
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("OutputReportBatch"), QStringLiteral("0"));
    if (row.play)
        row.play(demo);
    auto job = demo.start({QString::fromLatin1(row.switchText)});
    const bool ended = job->waitForFinished(120000);
    if (!ended)
        job->kill(), job->waitForFinished();
    ASSERT_TRUE(ended) << row.name << " still waits for its preview";
    EXPECT_EQ(job->exitCode(), row.exitCode) << job->readAllStandardError().toStdString();
    const QString text = TakePrintedText(demo.file(QStringLiteral("STAMPE")));
    if (QString printed = QString::fromUtf8(row.printed); !printed.isEmpty()) {
        printed.replace(QStringLiteral("%1"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_THAT(text.toStdString(), HasSubstr(printed.toStdString()));
        for (const std::string& more : row.printedToo)
            EXPECT_THAT(text.toStdString(), HasSubstr(more));
        if (row.notPrinted) {
            EXPECT_THAT(text.toStdString(), ::testing::Not(HasSubstr(row.notPrinted)));
        }
    } else {
        EXPECT_EQ(text, QStringLiteral("(nessun PDF)"));
    }
    const std::string log = demo.logTexts().join(u'\n').toStdString();
    for (const std::string& box : row.logged)
        EXPECT_THAT(log, HasSubstr(box));
}

// "/RPPLOG" takes its date window as it opens: today. "/RPPCASCA" prints today's register of the
// demo's general lots once their sales are read; before, it is empty, which is nothing to print;
// without the lots' title row it stops at its box and prints nothing, a failure. A report that
// cannot go out fails its switch.
const SwitchRow kRows[] = {
    {.name = "RPPLOG", .switchText = "/RPPLOG", .printed = "Periodo: DAL %1 AL %1", .logged = {"Scaricare i dati dalle bilance?"}},
    {.name = "RPPTRCVAR", .switchText = "/RPPTRCVAR", .printed = "Anagrafica lotti variati"},
    {.name = "RPPCASCA",
     .switchText = "/RPPCASCA",
     .printed = "Registro del: %1",
     .play = [](DemoProgram& demo) {
         for (const char* job : {"/RESEND", "/NIGHTTRC"})
             ASSERT_EQ(demo.run({QString::fromLatin1(job)}).exitCode, 0) << job;
     }},
    {.name = "RPPCASCA_NoTitlesRow",
     .switchText = "/RPPCASCA",
     .printed = "",
     .logged = {"Manca riga 0 della tracciabilità 0", "Il rapporto non è stato stampato"},
     .exitCode = 1,
     .play = [](DemoProgram& demo) { demo.exec(QStringLiteral("DELETE FROM RTRC WHERE RIGA = 0 AND CODREP = 0")); }},
    // The short codes' lot texts (the lots' column coded 1) as their description; the total line
    // keeps the pieces (16) apart from the weight.
    {.name = "RPPBRE",
     .switchText = "/RPPBRE",
     .printed = "Totale generale",
     .exitCode = 1,  // the demo has no rppbre.exe
     .play = [](DemoProgram& demo) { ASSERT_EQ(demo.run({QStringLiteral("/RESEND")}).exitCode, 0); },
     .printedToo = {"BA2601", "VI2602"},
     .notPrinted = "16145"},
    {.name = "RPPCASCA_EmptyRegister", .switchText = "/RPPCASCA", .printed = ""},
    {.name = "RPPTRCVAR_TemplateMissing",
     .switchText = "/RPPTRCVAR",
     .printed = "",
     .logged = {"Il rapporto non è stato stampato"},
     .exitCode = 1,
     .play = [](DemoProgram& demo) {
         demo.setIni(QStringLiteral("Setup"), QStringLiteral("CartellaRapporti"), QStringLiteral("C:\\MANCA"));
     }},
};

INSTANTIATE_TEST_SUITE_P(Switches, ReportSwitchesTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Another station holds the database past the wait as a report switch starts with no screen: the
// start's box goes to the log (nobody could answer it), and the switch says why it printed nothing.
TEST(ReportSwitchStart, UnderAHeldDatabaseTheSwitchSaysBusyAndEnds)
{
    DemoProgram demo;
    db::Connection other;
    other.openFile(demo.file(QStringLiteral("talvero.db")));
    other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    auto job = demo.start({QStringLiteral("/RPPTRCVAR")}, demo.nightEnvironment());
    const bool ended = job->waitForFinished(60000);
    if (!ended)
        job->kill(), job->waitForFinished();
    ASSERT_TRUE(ended) << "the switch waits for a box nobody sees";
    EXPECT_EQ(job->exitCode(), 2);
    EXPECT_EQ(QString::fromLocal8Bit(job->readAllStandardOutput()).trimmed(),
              QStringLiteral("RPPTRCVAR: rapporto non stampato (Archivio in uso da un'altra postazione, riprovare), "
                             "esito ERRORE"));
    EXPECT_THAT(QString::fromLocal8Bit(job->readAllStandardError()).toStdString(),
                HasSubstr("Archivio in uso da un'altra postazione, riprovare"));
}

}  // namespace
}  // namespace talvero::test
