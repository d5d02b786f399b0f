#include "platform/ui/BatchUi.h"

#include "platform/files/TransferLog.h"

#include <QCoreApplication>
#include <cstdio>

namespace talvero::ui {

namespace {
BatchLineSink& lineSink()
{
    static BatchLineSink sink;
    return sink;
}
}  // namespace

void SetBatchLineSink(BatchLineSink sink) { lineSink() = std::move(sink); }

int BatchUi::MsgBox(const QString& text, int buttonsAndIcon, const QString& title)
{
    const QString line = title.isEmpty() ? text : title + QStringLiteral(": ") + text;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // One entry, one line of the log: the box's line breaks (the DEBUG form's CR) become blanks.
    QString entry = text;
    entry.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (lineSink())
        lineSink()(entry);
    else
        files::AppendTransferLog(entry);
    return UnattendedAnswer(buttonsAndIcon);
}

std::optional<QString> BatchUi::InputBox(const QString& prompt, const QString& title)
{
    MsgBox(prompt, mb::OKCancel, title);
    return std::nullopt;
}

void BatchUi::doEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

}  // namespace talvero::ui
