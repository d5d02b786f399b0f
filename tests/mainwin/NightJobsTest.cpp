// Every command-line job of the README as a night scheduler starts it: TalveroClient on a copy of
// the demo shop, with no display and no Qt platform named. Each job says in one line on standard
// output what it did (or why not), leaves SCALES.OK or SCALES.ERR where it reached the scales,
// never a $$EXEC, and a report job prints into STAMPE.
#include "mainwin/DemoProgram.h"
#include "support/SimulatedNetwork.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include "BuildPaths.h"

namespace talvero::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

enum class Marker { None, Ok, Err };

struct NightJob {
    const char* name;  // of the row
    const char* switchText;
    int exitCode;
    const char* line;  // a regular expression the console line matches
    Marker marker;
    bool pdf = false;  // a report in STAMPE
    std::function<void(DemoProgram&)> play = {};  // before the job
};

void PrintTo(const NightJob& row, std::ostream* os) { *os << row.name; }

QProcessEnvironment nightEnvironment(const DemoProgram& demo) { return demo.nightEnvironment(); }

void runBefore(DemoProgram& demo, const char* job)
{
    ASSERT_EQ(demo.run({QString::fromLatin1(job)}, nightEnvironment(demo)).exitCode, 0) << job;
}

void scalesSilent(DemoProgram& demo)
{
    for (const char* net : {"RETE104/scalesim.ini", "RETE106/scalesim.ini"}) {
        const QString config = demo.file(QString::fromLatin1(net));
        WriteTextLines(config, ReadTextLines(config).replaceInStrings(QStringLiteral("NessunaRisposta=0"),
                                                                      QStringLiteral("NessunaRisposta=1")));
    }
}

// The demo's scales hold the articles and have sold some: the receipts are read.
void receiptsRead(DemoProgram& demo)
{
    runBefore(demo, "/RESEND");
    runBefore(demo, "/NIGHTTRC");
}

// The outside program "/RPPBRE" starts after its report.
void rppbreProgram(DemoProgram& demo)
{
    QFile program(demo.file(QStringLiteral("rppbre.exe")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nexit 0\n");
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
}

class NightJobsTest : public ::testing::TestWithParam<NightJob> {};

TEST_P(NightJobsTest, RunsWithoutADisplayAndSaysWhatItDid)
{
    const NightJob& row = GetParam();
    DemoProgram demo;
    if (row.play)
        row.play(demo);
    QFile::remove(demo.file(QStringLiteral("SCALES.OK")));
    QFile::remove(demo.file(QStringLiteral("SCALES.ERR")));
    const auto result = demo.run({QString::fromLatin1(row.switchText)}, nightEnvironment(demo));
    EXPECT_EQ(result.exitCode, row.exitCode) << qPrintable(result.out + result.err);
    const QString line = result.out.trimmed();
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8(row.line)).match(line).hasMatch())
        << "line: " << line.toStdString() << "\nexpected: " << row.line;
    EXPECT_EQ(line.count(QLatin1Char('\n')), 0) << "one line only";
    // The start line goes to JOBS.LOG only.
    EXPECT_THAT(result.err.toStdString(), Not(HasSubstr("riga di comando")));
    EXPECT_THAT(demo.logTexts(QStringLiteral("JOBS.LOG")).join(u'\n').toStdString(), HasSubstr("riga di comando"));
    EXPECT_EQ(demo.exists(QStringLiteral("SCALES.OK")), row.marker == Marker::Ok);
    EXPECT_EQ(demo.exists(QStringLiteral("SCALES.ERR")), row.marker == Marker::Err);
    EXPECT_FALSE(demo.exists(QStringLiteral("$$EXEC")));
    const QStringList documents = QDir(demo.file(QStringLiteral("STAMPE"))).entryList({QStringLiteral("*.pdf")});
    EXPECT_EQ(!documents.isEmpty(), row.pdf) << documents.join(' ').toStdString();
}

constexpr Marker OK = Marker::Ok, ERR = Marker::Err, NONE = Marker::None;

const NightJob kJobs[] = {
    {"SENDVAR", "/SENDVAR", 0, "^SENDVAR: invio degli articoli modificati a 2 reti, esito OK \\(SCALES\\.OK\\)\\. Registro: .*LOG\\.APP$", OK},
    // Nothing to send is a good run that says so; no log was written, none is named.
    {"SENDVAR_NothingToSend", "/SENDVAR", 0,
     "^SENDVAR: invio degli articoli modificati: nessuna modifica da inviare, esito OK \\(SCALES\\.OK\\)$", OK,
     false, [](DemoProgram& d) {
         runBefore(d, "/SENDVAR");
         QFile::remove(d.file(QStringLiteral("LOG.APP")));
     }},
    {"RESEND", "/RESEND", 0, "^RESEND: invio di tutti gli articoli a 2 reti, esito OK", OK},
    {"ZAP", "/ZAP", 0, "^ZAP: cancellazione di tutti gli articoli sulle bilance a 2 reti, esito OK", OK},
    {"SENDTARE", "/SENDTARE", 0, "^SENDTARE: invio delle tare a 2 reti, esito OK", OK},
    {"SENDDATA", "/SENDDATA", 0, "^SENDDATA: invio dei testi data: nessuna modifica da inviare, esito OK \\(SCALES\\.OK\\)$", OK},
    {"SENDPICKEY", "/SENDPICKEY", 0, "^SENDPICKEY: invio dei tasti immagine: nessuna modifica da inviare, esito OK \\(SCALES\\.OK\\)$", OK},
    {"SENDTIME", "/SENDTIME", 0, "^SENDTIME: invio di data e ora a 2 reti, esito OK", OK},
    {"GETPLU", "/GETPLU", 0, "^GETPLU: ricezione degli articoli a 2 reti, esito OK", OK},
    {"NIGHTCLOSE", "/NIGHTCLOSE", 0,
     "^NIGHTCLOSE: lettura dei totali generali \\([1-9]\\d* righe lette\\) a 2 reti, esito OK \\(SCALES\\.OK\\)", OK, false,
     [](DemoProgram& d) { runBefore(d, "/RESEND"); }},
    {"NIGHTCLOSE_SilentScales", "/NIGHTCLOSE", 1, "^NIGHTCLOSE: lettura dei totali generali \\(0 righe lette\\) a \\d reti, esito ERRORE \\(SCALES\\.ERR\\)", ERR,
     false, scalesSilent},
    {"NIGHTTRC", "/NIGHTTRC", 0, "^NIGHTTRC: lettura degli scontrini a 2 reti, esito OK", OK},
    {"SCALERESET", "/SCALERESET", 0, "^SCALERESET: azzeramento della memoria delle bilance a 2 reti, esito OK \\(SCALES\\.OK\\)\\. Registro", OK},
    // The close itself went through: exit 0, but the line says what the retention left undone.
    {"SCALERESET_RetentionFails", "/SCALERESET", 0,
     "^SCALERESET: azzeramento della memoria delle bilance a 2 reti, esito OK \\(SCALES\\.OK\\); conservazione dei dati "
     "di vendita non riuscita: .*TRCREAD",
     OK, false, [](DemoProgram& d) { d.exec(QStringLiteral("DROP TABLE TRCREAD")); }},
    {"SENDTRC", "/SENDTRC", 0, "^SENDTRC: invio dei lotti a 2 reti, esito OK \\(SCALES\\.OK\\)", OK},
    // The titles row is read at every send, for the lots that claim it: alone it sends nothing.
    {"SENDTRC_NothingToSend", "/SENDTRC", 0,
     "^SENDTRC: invio dei lotti: nessuna modifica da inviare, esito OK \\(SCALES\\.OK\\)$", OK, false,
     [](DemoProgram& d) {
         runBefore(d, "/SENDTRC");
         QFile::remove(d.file(QStringLiteral("LOG.APP")));
     }},
    {"DELGEN", "/DELGEN", 0, "^DELGEN: cancellazione dei totali, esito OK", NONE},
    {"DELGENDAY", "/DELGENDAY", 0, "^DELGEN: cancellazione dei totali odierni, esito OK", NONE},
    {"DELSHS", "/DELSHS", 0, "^DELSHS: cancellazione dei totali lotti, esito OK", NONE},
    {"DELSHSDAY", "/DELSHSDAY", 0, "^DELSHS: cancellazione dei totali lotti odierni, esito OK", NONE},
    {"CHFASE", "/CHFASE1000", 0, "^CHFASE: .* a 1 rete, esito OK \\(SCALES\\.OK\\)", OK},
    {"TSTFASE", "/TSTFASE", 0, "^TSTFASE: .* a 1 rete, esito OK \\(SCALES\\.OK\\)", OK},
    {"EXPALL_Nothing", "/EXPALL", 0, "^EXPALL: nessun dato da esportare, 4VPLU-SQ vuoto, esito OK", NONE},
    // The demo's own receipts: the article lines go out, the receipts' total lines are counted.
    {"EXPALL", "/EXPALL", 0,
     "^EXPALL: esportati [1-9]\\d* articoli in 4VPLU-SQ \\([1-9]\\d* righe di totale scontrino non esportate\\), esito OK",
     NONE, false, receiptsRead},
    {"EXPDAY", "/EXPDAY", 0, "^EXPDAY: esportati [1-9]\\d* articoli in 4VPLU-SQ\\.DAY \\(", NONE, false,
     receiptsRead},
    {"EXPMOVP", "/EXPMOVP", 0, "^EXPMOVP: esportati [1-9]\\d* movimenti in WINMOVP\\.dat, esito OK", NONE, false,
     receiptsRead},
    {"EXPTRC_Nothing", "/EXPTRC", 0, "^EXPTRC: nessun dato da esportare, 4VTRC-SQ\\.DAY vuoto, esito OK", NONE},
    {"EXPTRALL_Nothing", "/EXPTRALL", 0, "^EXPTRALL: nessun dato da esportare, 4VTRC-SQ vuoto, esito OK", NONE},
    // The receipts' lines of the demo's lots.
    {"EXPTRC", "/EXPTRC", 0, "^EXPTRC: esportati [1-9]\\d* righe di codici brevi in 4VTRC-SQ\\.DAY, esito OK", NONE, false,
     receiptsRead},
    {"EXPTRALL", "/EXPTRALL", 0, "^EXPTRALL: esportati [1-9]\\d* righe di codici brevi in 4VTRC-SQ, esito OK", NONE, false,
     receiptsRead},
    {"EXPTRALL_BadLayout", "/EXPTRALL", 1,
     "^EXPTRALL: impostazione Formato4VTRC = 2 non valida \\(ammessi 0, 1\\): nessuna esportazione eseguita, esito ERRORE \\(SCALES\\.ERR\\)",
     ERR, false, [](DemoProgram& d) { d.setIni(QStringLiteral("VarnoExp"), QStringLiteral("Formato4VTRC"), QStringLiteral("2")); }},
    {"RPPLOG", "/RPPLOG", 0, "^RPPLOG: rapporto stampato in .*STAMPE/LOGTRCM-.*\\.pdf, esito OK$", NONE, true},
    {"RPPTRCVAR", "/RPPTRCVAR", 0, "^RPPTRCVAR: rapporto stampato in .*STAMPE/.*\\.pdf, esito OK$", NONE, true},
    // The demo's general lots have their titles row and a load each; they sell once the scales hold
    // the articles and their receipts are read.
    {"RPPCASCA_NoSales", "/RPPCASCA", 0, "^RPPCASCA: nulla da stampare, esito OK$", NONE},
    {"RPPCASCA", "/RPPCASCA", 0, "^RPPCASCA: rapporto stampato in .*STAMPE/TrcRegCaSca-.*\\.pdf, esito OK$", NONE, true,
     receiptsRead},
    {"RPPCASCA_NoTitlesRow", "/RPPCASCA", 1, "^RPPCASCA: rapporto non stampato \\(Manca riga 0 della tracciabilità 0\\), esito ERRORE$",
     NONE, false, [](DemoProgram& d) {
         receiptsRead(d);
         d.exec(QStringLiteral("DELETE FROM RTRC WHERE RIGA = 0 AND CODREP = 0"));
     }},
    // "/RPPBRE" reads the scales' short-code totals without asking (the demo's butcher's department
    // is traced and its lots sell), prints them, then starts its outside program.
    {"RPPBRE", "/RPPBRE", 0, "^RPPBRE: rapporto stampato in .*STAMPE/SHCODE.*\\.pdf, esito OK$", OK, true,
     [](DemoProgram& d) {
         runBefore(d, "/RESEND");
         rppbreProgram(d);
     }},
    // The report went out; the outside program did not start: the line names both.
    {"RPPBRE_NoOutsideProgram", "/RPPBRE", 1,
     "^RPPBRE: rapporto stampato in .*STAMPE/SHCODE-.*\\.pdf \\(RPPBRE: programma rppbre\\.exe non trovato nella cartella del "
     "programma\\), esito ERRORE$",
     OK, true, [](DemoProgram& d) { runBefore(d, "/RESEND"); }},
    {"RPPBRE_NoSales", "/RPPBRE", 0, "^RPPBRE: nulla da stampare, esito OK$", OK},
    {"RPPBRE_SilentScales", "/RPPBRE", 1,
     "^RPPBRE: rapporto non stampato \\(Lettura dei codici brevi dalle bilance non riuscita: il rapporto non viene stampato\\), esito ERRORE$",
     ERR, false, scalesSilent},
};

INSTANTIATE_TEST_SUITE_P(Jobs, NightJobsTest, ::testing::ValuesIn(kJobs),
                         [](const auto& info) { return std::string(info.param.name); });

// The memory clear empties what the scales sold: read again, both networks give no receipt of
// the day (and the day is not drawn again).
TEST(NightScaleReset, TheReceiptsReadAfterItGiveNoneOfTheDay)
{
    DemoProgram demo;
    receiptsRead(demo);
    const auto receipts = [&](int scale) {
        return demo.scalar(QStringLiteral("SELECT COUNT(*) FROM SCONTRINO WHERE BILANCIA = %1").arg(scale)).toLong();
    };
    ASSERT_GT(receipts(1), 0);
    ASSERT_GT(receipts(3), 0);
    ASSERT_GT(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM SHORTCODE")).toLong(), 0);
    demo.exec(QStringLiteral("DELETE FROM SCONTRINO"));
    demo.exec(QStringLiteral("DELETE FROM SHORTCODE"));
    runBefore(demo, "/SCALERESET");
    runBefore(demo, "/NIGHTTRC");
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM SCONTRINO")).toLong(), 0);
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM SHORTCODE")).toLong(), 0);
}

// The lots server runs until a service manager stops it; it then says so, with its cycles.
TEST(NightLotsServer, StoppedByASignalItSaysSo)
{
    DemoProgram demo;
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("LivelloTracciabilita"), QStringLiteral("1"));
    demo.setIni(QStringLiteral("SERVER"), QStringLiteral("server_log"), QStringLiteral("1"));
    QProcess server;
    server.setProcessEnvironment(nightEnvironment(demo));
    server.setWorkingDirectory(demo.path());
    server.start(QStringLiteral(TALVERO_CLIENT), {QStringLiteral("/UPDATELOTTI")});
    ASSERT_TRUE(server.waitForStarted());
    ASSERT_TRUE(WaitUntil([&] {
        return demo.logTexts(QStringLiteral("UPDATELOTTI.LOG")).filter(QStringLiteral("SequenzaInvioRTRC")).size() > 0;
    }));
    ::kill(static_cast<pid_t>(server.processId()), SIGTERM);
    ASSERT_TRUE(server.waitForFinished(60000));
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^UPDATELOTTI: server lotti fermato da un segnale, [1-9]\\d* cicl[oi]\\. "
                                                  "Registro: .*UPDATELOTTI\\.LOG$"))
                    .match(QString::fromLocal8Bit(server.readAllStandardOutput()).trimmed())
                    .hasMatch());
    EXPECT_FALSE(demo.exists(QStringLiteral("$$EXEC")));
}

}  // namespace
}  // namespace talvero::test
