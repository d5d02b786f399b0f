#include "setup/SetupArguments.h"

namespace talvero::setup {

SetupArguments ReadSetupArguments(const QStringList& arguments)
{
    SetupArguments read;
    QStringList folders;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            read.ask = SetupArguments::Ask::Usage;
            return read;
        }
        if (argument == QLatin1String("--demo")) {
            read.demo = true;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            read.error = QStringLiteral("Opzione sconosciuta: %1").arg(argument);
            return read;
        } else {
            folders << argument;
        }
    }
    if (folders.size() != 1 || folders.first().trimmed().isEmpty()) {
        read.error = QStringLiteral("Indicare una sola cartella da preparare");
        return read;
    }
    read.ask = SetupArguments::Ask::Prepare;
    read.folder = folders.first();
    return read;
}

QString SetupUsage()
{
    return QStringLiteral("Uso: talvero-setup [--demo] <cartella del programma>\n"
                          "Prepara la cartella del programma con le impostazioni e un nuovo database del negozio;\n"
                          "con --demo anche il negozio dimostrativo e le sue reti di bilance simulate.\n"
                          "Indicare la cartella da preparare, per esempio: talvero-setup build/demo\n");
}

}  // namespace talvero::setup
