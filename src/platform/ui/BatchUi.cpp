#include "platform/ui/BatchUi.h"

#include "platform/files/TransferLog.h"

#include <QCoreApplication>
#include <cstdio>

namespace talvero::ui {

int BatchUi::MsgBox(const QString& text, int buttonsAndIcon, const QString& title)
{
    const QString line = title.isEmpty() ? text : title + QStringLiteral(": ") + text;
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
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
