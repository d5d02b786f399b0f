/*
 * Reads the program's start switches from the global CmdLine, which IsInteractiveStart fills in
 * upper case and HasSwitch, ChFaseDigits and RepartoText then read, so it has to run first. The
 * table in SwitchChain drives the recognition: its kinds decide whether a start skips the login or
 * prints a report, and its texts are what UnrecognisedText strips to find leftovers. Arguments are
 * cut out by position or by the word before them.
 */
#include "mainwin/CommandLine.h"

#include "state/RunMode.h"

#include <QRegularExpression>

namespace talvero::mainwin {

namespace {
SwitchTest test(const char* text, SwitchKind kind, const char* job)
{
    return {QString::fromLatin1(text), kind, QString::fromLatin1(job)};
}
}  // namespace

const std::vector<SwitchTest>& SwitchChain()
{
    using K = SwitchKind;
    static const std::vector<SwitchTest> chain{
        test("/CHFASE", K::Job, "CHFASE"),
        test("/SILENT", K::Modifier, ""),
        test("/REPARTO", K::Modifier, "REPARTO"),
        test("/TSTFASE", K::Job, "TSTFASE"),
        test("/RESEND", K::Job, "RESEND"),
        test("/ZAP", K::Job, "ZAP"),
        test("/SENDVAR", K::Job, "SENDVAR"),
        test("/SENDTRC", K::Job, "SENDTRC"),
        test("/UPDATELOTTI", K::Server, "UPDATELOTTI"),
        test("/SENDTARE", K::Job, "SENDTARE"),
        test("/NIGHTCLOSE", K::Job, "NIGHTCLOSE"),
        test("/NIGHTTRC", K::Job, "NIGHTTRC"),
        test("/SCALERESET", K::Job, "SCALERESET"),
        test("/EXPALL", K::Job, "EXPALL"),
        test("/EXPMOVP", K::Job, "EXPMOVP"),
        test("/EXPDAY", K::Job, "EXPDAY"),
        test("/DELGEN", K::Job, "DELGEN"),
        test("/DELSHS", K::Job, "DELSHS"),
        test("/EXPTRC", K::Job, "EXPTRC"),
        test("/EXPTRALL", K::Job, "EXPTRALL"),
        test("/SENDDATA", K::Job, "SENDDATA"),
        test("/GETPLU", K::Job, "GETPLU"),
        test("/SENDTIME", K::Job, "SENDTIME"),
        test("/SENDPICKEY", K::Job, "SENDPICKEY"),
        test("/COMPANY", K::Window, "COMPANY"),
        test("/GMERCE", K::Window, "GMERCE"),
        test("/IVA", K::Window, "IVA"),
        test("/MERC", K::Window, "MERC"),
        test("/OPER", K::Window, "OPER"),
        test("/PICKEY", K::Window, "PICKEY"),
        test("/PVENDITA", K::Window, "PVENDITA"),
        test("/REPARTI", K::Window, "REPARTI"),
        test("/TRACC", K::Window, "TRACC"),
        test("/PLU", K::Window, "PLU"),
        test("/KV40", K::Window, "KV40"),
        test("/GIUSTI", K::Window, "GIUSTIFICA"),
        test("/FIXED", K::Window, "FIXED"),
        test("/RPPBRE", K::Report, "RPPBRE"),
        test("/RPPLOG", K::Report, "RPPLOG"),
        test("/RPPTRCVAR", K::Report, "RPPTRCVAR"),
        test("/RPPCASCA", K::Report, "RPPCASCA"),
        test("/MODEM", K::Modifier, "MODEM"),
    };
    return chain;
}

QStringList JobSwitches()
{
    QStringList jobs;
    for (const SwitchTest& t : SwitchChain())
        if (t.kind == SwitchKind::Job || t.kind == SwitchKind::Server)
            jobs << t.text;
    return jobs;
}

bool IsInteractiveStart(const QString& commandLine)
{
    const QString trimmed = commandLine.trimmed();
    if (trimmed.isEmpty() || trimmed.compare(QStringLiteral("/NOSELECT"), Qt::CaseInsensitive) == 0)
        return true;
    // The line is stored untrimmed, because ChFaseDigits counts positions from its first
    // character. The two early answers above leave CmdLine as it was.
    CmdLine = commandLine.toUpper();
    for (const QString& job : JobSwitches())
        if (HasSwitch(job))
            return false;
    return true;
}

bool IsReportStart()
{
    // The order of the chain decides, not that of the line: with both /PLU and /RPPLOG the window
    // comes first in the table and the answer is false, while /SILENT is passed over and does not
    // hide a report.
    for (const SwitchTest& t : SwitchChain())
        if (t.kind != SwitchKind::Modifier && HasSwitch(t.text))
            return t.kind == SwitchKind::Report;
    return false;
}

// A plain substring test, so /DELGENDAY also answers to /DELGEN.
bool HasSwitch(const QString& switchText) { return CmdLine.contains(switchText, Qt::CaseInsensitive); }

std::array<int16_t, 4> ChFaseDigits()
{
    std::array<int16_t, 4> digits{};
    for (int i = 0; i < 4; ++i) {
        // The switch takes indexes 0 to 6, so /CHFASE3101 gives 3, 1, 0, 1. Digits outside ASCII
        // count as 0, since subtracting '0' from them would not give their value.
        const QChar c = CmdLine.size() > 7 + i ? CmdLine.at(7 + i) : QChar();
        digits[i] = c.isDigit() && c.unicode() < 128 ? static_cast<int16_t>(c.unicode() - '0') : 0;
    }
    return digits;
}

ModemFields ModemFieldsOf(const QString& cmdLine)
{
    return {cmdLine.mid(5, 70).trimmed(), cmdLine.mid(75, 2), cmdLine.mid(77)};
}

QString RepartoText()
{
    const int at = CmdLine.indexOf(QStringLiteral("REPARTO"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    // The word is seven letters long: /REPARTO12 /PLU gives 12.
    const QString rest = CmdLine.mid(at + 7);
    const int blank = rest.indexOf(QLatin1Char(' '));
    return blank < 0 ? rest : rest.left(blank);
}

QString UnrecognisedText(const QString& cmdLine)
{
    QString rest = cmdLine.toUpper();
    // Fixed-position and trailing arguments go first, with their switches.
    if (rest.startsWith(QStringLiteral("/CHFASE")))
        rest = rest.mid(11);
    // The fields of /MODEM are free text at fixed positions, so nothing after it can be told from
    // a typing error.
    if (rest.startsWith(QStringLiteral("/MODEM")))
        return {};
    // /DELGENDAY and /DELSHSDAY go before the table's texts, or removing /DELGEN would leave DAY
    // behind as unknown. Each match becomes a blank so that its neighbours cannot join into a new
    // word.
    static const QRegularExpression withArgument(QStringLiteral("/REPARTO\\S*|REP=\\S*|/DELGENDAY|/DELSHSDAY"));
    rest.replace(withArgument, QStringLiteral(" "));
    rest.replace(QStringLiteral("/NOSELECT"), QStringLiteral(" "));
    // Longer switches first, so "/SENDPICKEY" is not read as "/PICKEY" with "/SEND" left over.
    std::vector<QString> texts;
    for (const SwitchTest& t : SwitchChain())
        texts.push_back(t.text);
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& t : texts)
        rest.replace(t, QStringLiteral(" "));
    return rest.simplified();
}

}  // namespace talvero::mainwin
