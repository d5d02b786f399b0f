// talvero-setup [--demo] <folder>: prepares a program folder with its settings, data source and a
// new shop database made from the shipped base; with --demo also the demo shop and its two
// simulated scale networks.
#include "setup/ProgramSetup.h"
#include "upgrade/UpgradeDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
    if (args.size() != 2 || args[1].trimmed().isEmpty()) {
        std::fprintf(stderr,
                     "Uso: talvero-setup [--demo] <cartella del programma>\n"
                     "Indicare la cartella da preparare, per esempio: talvero-setup build/demo\n");
        return 2;
    }
    const talvero::setup::SetupOutcome outcome =
        talvero::setup::PrepareProgramFolder(args[1], demo ? app.applicationDirPath() : QString());
    if (!outcome.ok) {
        std::fprintf(stderr, "Preparazione non riuscita: %s\nNella cartella non è stato lasciato nulla di nuovo.\n",
                     qPrintable(outcome.message));
        return 1;
    }
    for (const QString& file : outcome.made)
        std::printf("Preparato %s\n", qPrintable(QDir::toNativeSeparators(file)));
    if (outcome.made.isEmpty())
        std::printf("La cartella %s è già pronta.\n", qPrintable(QDir::toNativeSeparators(args[1])));
    std::printf("Database alla versione %d\n", talvero::db::upgrade::VersioneDB());
    return 0;
}
