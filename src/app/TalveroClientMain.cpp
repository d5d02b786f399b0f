#include "answers/InterpretRCmd.h"
#include "platform/ui/forms/Application.h"
#include "transfer/forms/FMSerial.h"
#include "transfer/forms/WaitForms.h"

#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
    // An empty command line or "/NOSELECT" is an interactive run; any other switch is a job
    // without windows.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool interactive = args.isEmpty() || (args.size() == 1 && args.first().compare(
                                                    QStringLiteral("/NOSELECT"), Qt::CaseInsensitive) == 0);
    if (interactive && !talvero::ui::DisplayAvailable()) {
        std::fputs("Nessun display: avviare un lavoro senza finestre, per esempio TalveroClient /SENDVAR\n", stderr);
        return 2;
    }
    const auto app = talvero::ui::CreateApplication(argc, argv, interactive, QStringLiteral("Talvero"));
    talvero::answers::InstallAnswerInterpreter();
    if (interactive)
        talvero::transfer::InstallBatchWindows();
    talvero::transfer::InstallSerialLink();
    return 0;
}
