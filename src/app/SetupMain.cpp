// talvero-setup <folder>: prepares a program folder with its settings, data source and a new shop
// database made from the shipped base.
#include "db/Database.h"
#include "db/ShopDatabase.h"
#include "upgrade/UpgradeDatabase.h"
#include "platform/basic/BasicError.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "Uso: talvero-setup <cartella del programma>\n");
        return 2;
    }
    try {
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
        talvero::db::upgrade::UpgradeDatabase();
        talvero::db::DbConnection().close();
        std::printf("Database alla versione %d\n", talvero::db::upgrade::VersioneDB());
        return 0;
    } catch (const talvero::basic::BasicError& e) {
        std::fprintf(stderr, "Errore %ld: %s\n", e.number(), qPrintable(e.description()));
        return 1;
    }
}
