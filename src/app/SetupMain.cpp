// talvero-setup [--demo] <folder>: prepares a program folder with its settings, data source and a
// new shop database made from the shipped base; with --demo also the demo shop and its two
// simulated scale networks.
#include "db/Database.h"
#include "db/ShopDatabase.h"
#include "upgrade/UpgradeDatabase.h"
#include "platform/basic/BasicError.h"
#include "settings/DemoShop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool demo = args.removeAll(QStringLiteral("--demo")) > 0;
    if (args.size() != 2) {
        std::fprintf(stderr, "Uso: talvero-setup [--demo] <cartella del programma>\n");
        return 2;
    }
    try {
        const QString database = QDir(QDir(args[1]).absolutePath()).filePath(QStringLiteral("talvero.db"));
        const bool newDatabase = !QFileInfo::exists(database);
        const QStringList made = talvero::db::CreateProgramFolder(QDir(args[1]).absolutePath());
        for (const QString& file : made)
            std::printf("Creato %s\n", qPrintable(QDir::toNativeSeparators(file)));
        if (made.isEmpty())
            std::printf("La cartella %s è già pronta.\n", qPrintable(QDir::toNativeSeparators(args[1])));
        // Bring the new database to the program's schema, as the first start would.
        const QString folder = QDir(args[1]).absolutePath();
        qputenv("TALVERO_HOME", folder.toLocal8Bit());
        talvero::db::DbConnection().openFile(QDir(folder).filePath(QStringLiteral("talvero.db")));
        talvero::db::DbCommand().setActiveConnection(&talvero::db::DbConnection());
        const bool upgraded = talvero::db::upgrade::UpgradeDatabase();
        // The demo rows go only into a database made now, never twice.
        if (upgraded && demo && newDatabase)
            for (const QString& file : talvero::settings::MakeDemoShop(folder, app.applicationDirPath()))
                std::printf("Creato %s\n", qPrintable(QDir::toNativeSeparators(file)));
        talvero::db::DbConnection().close();
        if (!upgraded)
            return 1;
        std::printf("Database alla versione %d\n", talvero::db::upgrade::VersioneDB());
        return 0;
    } catch (const talvero::basic::BasicError& e) {
        std::fprintf(stderr, "Errore %ld: %s\n", e.number(), qPrintable(e.description()));
        return 1;
    }
}
