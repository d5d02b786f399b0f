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
    if (lineSink())
        lineSink()(text);
    else
        files::AppendTransferLog(text);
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
