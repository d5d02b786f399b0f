// talvero-setup [--demo] <folder>: prepares a program folder with its settings, data source and a
// new shop database made from the shipped base; with --demo also the demo shop and its two
// simulated scale networks. --help prints the usage.
#include "platform/clock/Clock.h"
#include "setup/ProgramSetup.h"
#include "setup/SetupArguments.h"
#include "upgrade/UpgradeDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    talvero::clock::PinSystemTimeZone();
    QCoreApplication app(argc, argv);
    using talvero::setup::SetupArguments;
    const SetupArguments args = talvero::setup::ReadSetupArguments(app.arguments().mid(1));
    if (args.ask == SetupArguments::Ask::Usage) {
        std::printf("%s", qPrintable(talvero::setup::SetupUsage()));
        return 0;
    }
    if (args.ask == SetupArguments::Ask::Refused) {
        std::fprintf(stderr, "%s\n%s", qPrintable(args.error), qPrintable(talvero::setup::SetupUsage()));
        return 2;
    }
    const talvero::setup::SetupOutcome outcome =
        talvero::setup::PrepareProgramFolder(args.folder, args.demo ? app.applicationDirPath() : QString());
    if (!outcome.ok) {
        std::fprintf(stderr, "Preparazione non riuscita: %s\nNella cartella non è stato lasciato nulla di nuovo.\n",
                     qPrintable(outcome.message));
        return 1;
    }
    for (const QString& file : outcome.made)
        std::fprintf(stderr, "Preparato %s\n", qPrintable(QDir::toNativeSeparators(file)));
    if (outcome.made.isEmpty())
        std::fprintf(stderr, "La cartella %s è già pronta.\n", qPrintable(QDir::toNativeSeparators(args.folder)));
    std::fprintf(stderr, "Database alla versione %d\n", talvero::db::upgrade::VersioneDB());
    return 0;
}
