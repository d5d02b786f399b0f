#include "XmlNetwork.h"

#include "LotRecords.h"
#include "SaleGenerator.h"
#include "ScaleClock.h"
#include "ScaleMemory.h"
#include "SimConfig.h"
#include "XmlLineSplit.h"

#include "platform/files/NativePath.h"
#include "platform/files/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace talvero::scalesim {

namespace {
struct OpenElement {
    QString name;
    QString mode;
    QStringList children;  // its child lines as sent
    QStringList values;  // their values, for the refusals
    QStringList keys;  // the values of its leading "..._no" children (and item_name)
    bool keysDone = false;  // a child that is no key came: the key is complete
    QString department = QStringLiteral("0");
};

QStringList deviceMaps(const SimConfig& config, bool silentOnly = false)
{
    QStringList lines;
    for (const SimScale& s : config.scales)
        if (!silentOnly || !s.active)
            lines << QStringLiteral("<device_map>") << QStringLiteral("<device_no>%1</device_no>").arg(s.number)
              << QStringLiteral("<network_state>%1</network_state>").arg(s.active ? 1 : 2)
              << QStringLiteral("</device_map>");
    return lines;
}

QString errorFor(const SimConfig& config, const OpenElement& element)
{
    for (const QString& value : element.values) {
        const QString error = config.refusalOf(config.xmlRefusals, element.name, value);
        if (!error.isEmpty())
            return error;
    }
    return config.refusalOf(config.xmlRefusals, element.name, QString());
}

// What the scales keep of an accepted element; for a read-all, the elements they hold.
QStringList remember(const OpenElement& e, ScaleMemory& memory, const SalesSeed& sales)
{
    const QString key = e.keys.join(QLatin1Char('/'));
    if (e.mode == QStringLiteral("write"))
        memory.storeElement(e.name, key, e.department,
                            e.name == QStringLiteral("date_time") ? KeptClockElement(e.children) : e.children);
    else if (e.mode == QStringLiteral("delete"))
        memory.removeElement(e.name, key);
    else if (e.mode == QStringLiteral("deleteall") && e.name == QStringLiteral("taf"))
        memory.clearSales(ScalesDay(memory));
    else if (e.mode == QStringLiteral("deleteall"))
        memory.removeElements(e.name);
    if (e.mode != QStringLiteral("readall"))
        return {};
    if (e.name == QStringLiteral("taf"))
        return XmlReceipts(memory, sales);
    QStringList held;
    for (const QStringList& children : memory.elements(e.name, e.department))
        held << QStringLiteral("<%1 mode=\"readall\">").arg(e.name) << children
             << QStringLiteral("<error_no>0</error_no>") << QStringLiteral("</%1>").arg(e.name);
    return held;
}

QStringList readXmlCommand(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xFF\xFE"))
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    else
        text = QString::fromUtf8(bytes);
    return text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")), Qt::SkipEmptyParts);
}
}  // namespace

QStringList AnswerXmlLines(const QStringList& lines, const SimConfig& config, ScaleMemory& memory)
{
    static const QRegularExpression startWithMode(
        QStringLiteral("^<([A-Za-z_][A-Za-z0-9_]*) mode *= *\"([a-z]+)\">$"));
    static const QRegularExpression child(QStringLiteral("^<([A-Za-z_][A-Za-z0-9_]*)>(.*)</\\1>$"));
    QStringList answer;
    QList<OpenElement> open;
    bool sent = false;  // an element stored or deleted on the scales
    for (const QString& line : OneTagPerLine(lines)) {
        if (const auto m = startWithMode.match(line); m.hasMatch()) {
            OpenElement element;
            element.name = m.captured(1);
            element.mode = m.captured(2);
            open.append(element);
            answer << line;
            if (m.captured(1) == QStringLiteral("network_map"))
                answer << deviceMaps(config);
            continue;
        }
        if (const auto m = child.match(line); m.hasMatch() && !open.isEmpty()) {
            OpenElement& e = open.last();
            e.children << line;
            e.values << m.captured(2);
            // An article is the same article whatever its group, tare or VAT codes: only the
            // numbers that open the element name it.
            const QString name = m.captured(1);
            bool key = false;
            if (IsLotElement(e.name))
                key = IsLotKeyChild(name);
            else if (name == QStringLiteral("item_name"))
                key = true;
            else if (!e.keysDone && name.endsWith(QStringLiteral("_no")))
                key = true;
            else
                e.keysDone = true;
            if (key)
                e.keys << m.captured(2);
            if (m.captured(1) == QStringLiteral("department_no"))
                e.department = QString::number(m.captured(2).toInt());
            answer << line;
            continue;
        }
        if (!open.isEmpty() && line == QStringLiteral("</%1>").arg(open.last().name)) {
            const OpenElement e = open.takeLast();
            const QString error = errorFor(config, e);
            answer << QStringLiteral("<error_no>%1</error_no>").arg(error.isEmpty() ? QStringLiteral("0") : error);
            if (!error.isEmpty())
                answer << QStringLiteral("<error_info>ERRORE SIMULATO</error_info>");
            answer << line;
            if (error.isEmpty())
                answer << remember(e, memory, config.sales);
            sent = sent || (error.isEmpty() && e.mode != QStringLiteral("readall") && e.mode != QStringLiteral("read"));
            continue;
        }
        answer << line;
    }
    // A scale that does not answer a send is told by its device state, before the root closes.
    if (sent) {
        const qsizetype end = !answer.isEmpty() && answer.last().startsWith(QStringLiteral("</")) ? answer.size() - 1 : answer.size();
        const QStringList silent = deviceMaps(config, true);
        for (qsizetype i = 0; i < silent.size(); ++i)
            answer.insert(end + i, silent.at(i));
    }
    return answer;
}

int16_t RunXmlNetwork(const QString& folder)
{
    const SimConfig config = LoadSimConfig(folder);
    if (config.delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(config.delayMs));
    if (config.noAnswer)
        return config.code;
    const QString input = files::FindFileNoCase(folder, QStringLiteral("xmlcmd.xml"));
    const QStringList lines = input.isEmpty() ? QStringList() : readXmlCommand(input);
    ScaleMemory memory(folder);
    memory.begin();
    const QStringList answer = AnswerXmlLines(lines, config, memory);
    memory.commit();
    files::WriteLines(QDir(folder).filePath(QStringLiteral("xmlcmd_rd.xml")), config.written(answer));
    files::WriteLines(
        QDir(folder).filePath(QStringLiteral("xmlcmd_rd_status.xml")),
        {QStringLiteral("<status>"), QStringLiteral("<error_no>0</error_no>"), QStringLiteral("</status>")});
    return config.code;
}

}  // namespace talvero::scalesim
