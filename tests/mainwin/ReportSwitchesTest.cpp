// The report switches run on a copy of the demo shop under the offscreen platform, the reports
// set to open in a window: nobody can close a preview there, so each job must print instead and end.
#include "mainwin/DemoProgram.h"
#include "support/PdfText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::HasSubstr;

struct SwitchRow {
    const char* name;
    const char* printed;  // a text of the PDF in STAMPE; empty when the switch prints nothing
    const char* logged = "";  // a box the batch ui answered, as LOG.APP keeps it
};

void PrintTo(const SwitchRow& row, std::ostream* os) { *os << row.name; }

class ReportSwitchesTest : public ::testing::TestWithParam<SwitchRow> {};

TEST_P(ReportSwitchesTest, WithoutAScreenTheReportPrintsAndTheJobEnds)
{
    const SwitchRow& row = GetParam();
    DemoProgram demo;
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("OutputReportBatch"), QStringLiteral("0"));
    auto job = demo.start({QString::fromLatin1(row.name)});
    const bool ended = job->waitForFinished(120000);
    if (!ended)
        job->kill(), job->waitForFinished();
    ASSERT_TRUE(ended) << row.name << " still waits for its preview";
    EXPECT_EQ(job->exitCode(), 0) << job->readAllStandardError().toStdString();
    const QString text = TakePrintedText(demo.file(QStringLiteral("STAMPE")));
    if (*row.printed) {
        EXPECT_THAT(text.toStdString(), HasSubstr(row.printed));
    } else {
        EXPECT_EQ(text, QStringLiteral("(nessun PDF)"));
    }
    if (*row.logged) {
        EXPECT_THAT(demo.logTexts().join(u'\n').toStdString(), HasSubstr(row.logged));
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, ReportSwitchesTest,
                         // "/RPPLOG" asks its dates in a window nobody sees: it prints nothing. The
                         // demo shop has no title row of the lots: "/RPPCASCA" stops at its box.
                         ::testing::Values(SwitchRow{"/RPPLOG", "", "Scaricare i dati dalle bilance?"},
                                           SwitchRow{"/RPPTRCVAR", "Anagrafica lotti variati"},
                                           SwitchRow{"/RPPCASCA", "", "Manca riga 0 della tracciabilità 0"}),
                         [](const auto& info) { return std::string(info.param.name + 1); });

}  // namespace
}  // namespace talvero::test
