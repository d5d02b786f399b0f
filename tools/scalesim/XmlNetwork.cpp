#include "XmlNetwork.h"

#include "SimConfig.h"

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
    QStringList values;  // the values of its children, for the refusals
};

QStringList deviceMaps(const SimConfig& config)
{
    QStringList lines;
    for (const SimScale& s : config.scales)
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

QStringList AnswerXmlLines(const QStringList& lines, const SimConfig& config)
{
    static const QRegularExpression startWithMode(QStringLiteral("^<([A-Za-z_]+) mode=\"[a-z]+\">$"));
    static const QRegularExpression child(QStringLiteral("^<([A-Za-z_]+)>(.*)</\\1>$"));
    QStringList answer;
    QList<OpenElement> open;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (const auto m = startWithMode.match(line); m.hasMatch()) {
            open.append({m.captured(1), {}});
            answer << line;
            if (m.captured(1) == QStringLiteral("network_map"))
                answer << deviceMaps(config);
            continue;
        }
        if (const auto m = child.match(line); m.hasMatch() && !open.isEmpty()) {
            open.last().values << m.captured(2);
            answer << line;
            continue;
        }
        if (!open.isEmpty() && line == QStringLiteral("</%1>").arg(open.last().name)) {
            const QString error = errorFor(config, open.last());
            answer << QStringLiteral("<error_no>%1</error_no>").arg(error.isEmpty() ? QStringLiteral("0") : error);
            if (!error.isEmpty())
                answer << QStringLiteral("<error_info>ERRORE SIMULATO</error_info>");
            open.removeLast();
        }
        answer << line;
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
    files::WriteLines(QDir(folder).filePath(QStringLiteral("xmlcmd_rd.xml")), AnswerXmlLines(lines, config));
    files::WriteLines(QDir(folder).filePath(QStringLiteral("xmlcmd_rd_status.xml")),
                      {QStringLiteral("<status>"), QStringLiteral("<error_no>0</error_no>"), QStringLiteral("</status>")});
    return config.code;
}

}  // namespace talvero::scalesim
