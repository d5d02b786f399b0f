#include "setup/ProgramSetup.h"

#include "common/IniAccess.h"
#include "db/Database.h"
#include "db/ShopDatabase.h"
#include "platform/basic/BasicError.h"
#include "settings/DemoShop.h"
#include "upgrade/UpgradeDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace talvero::setup {

namespace {

const QString kIni = QStringLiteral("TALVERO.INI");
const QString kOdbc = QStringLiteral("odbc.ini");
const QString kDatabase = QStringLiteral("talvero.db");

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// A failure of a step, already worded for the user.
struct Refusal {
    QString message;
};

QString fileReason(const QFile& file)
{
    switch (file.error()) {
    case QFileDevice::PermissionsError: return QStringLiteral("permesso negato");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError: return QStringLiteral("scrittura non riuscita (disco pieno?)");
    default:
        return QFileInfo(file.fileName()).absoluteDir().exists()
            ? QStringLiteral("permesso negato o cartella in sola lettura")
            : QStringLiteral("la cartella non esiste");
    }
}

void writeNewFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw Refusal{QStringLiteral("Impossibile creare %1: %2. Scegliere una cartella in cui si può scrivere.")
                          .arg(native(path), fileReason(file))};
}

std::optional<QByteArray> bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Puts back what the preparation touched: files it made are removed, the settings file it
// changed gets its old bytes again, a folder it made goes when empty.
class Undo final {
public:
    void made(const QString& path) { made_.prepend(path); }
    void changed(const QString& path, const QByteArray& before) { changed_ = {path, before}; }
    void madeFolder(const QString& folder) { folder_ = folder; }
    void madeSubfolder(const QString& folder) { subfolders_.prepend(folder); }
    void run()
    {
        for (const QString& path : made_)
            QFile::remove(path);
        for (const QString& folder : subfolders_)
            QDir(folder).removeRecursively();  // made by this preparation, with all inside
        if (changed_) {
            QFile file(changed_->first);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(changed_->second);
        }
        if (!folder_.isEmpty())
            QDir().rmdir(folder_);
    }

private:
    QStringList made_;
    QStringList subfolders_;
    std::optional<std::pair<QString, QByteArray>> changed_;
    QString folder_;
};

bool looksLikeSqlite(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

void prepareSettings(const QString& ini, Undo& undo, QStringList& made)
{
    if (!QFileInfo::exists(ini)) {
        // A new folder has no older settings to migrate: the first start must not overwrite
        // these keys with the empty values of an old storage that does not exist.
        writeNewFile(ini, "[Setup]\r\nDSN=talvero\r\nMigrazione=1\r\n");
        undo.made(ini);
        made << ini;
        return;
    }
    if (common::ReadIni(ini, QStringLiteral("Setup"), QStringLiteral("DSN"), QString()).trimmed().isEmpty()) {
        if (!common::WriteIni(QStringLiteral("Setup"), QStringLiteral("DSN"), QStringLiteral("talvero"), ini))
            throw Refusal{QStringLiteral("Impossibile aggiungere l'origine dati a %1: il file non si può scrivere. "
                                         "Controllarne i permessi.")
                              .arg(native(ini))};
        made << ini;
    }
}

// A new database is made, brought to the schema and filled under this name beside the final one,
// and takes the final name only when complete: a preparation killed halfway leaves no database
// that a second run would take for a finished one (and so never fill with the demo rows).
QString workName(const QString& database) { return database + QStringLiteral("-preparazione"); }

// A work database left by a killed preparation, with the journal SQLite would replay into the
// next file of that name.
void removeWorkFiles(const QString& work)
{
    for (const QString& suffix : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(work + suffix);
}

void prepareDatabase(const QString& database, const QString& demoTools, Undo& undo, QStringList& made)
{
    const bool created = !QFileInfo::exists(database);
    const QString work = created ? workName(database) : database;
    const qsizetype madeAt = made.size();  // the database is listed before the demo's files
    if (!created) {
        if (!looksLikeSqlite(database))
            throw Refusal{QStringLiteral("Il file %1 non è un database di Talvero (o è danneggiato). "
                                         "Spostarlo altrove o cancellarlo, poi ripetere la preparazione.")
                              .arg(native(database))};
    } else {
        removeWorkFiles(work);
        undo.made(work);
        try {
            db::CreateShopDatabase(work, db::BaseTriggers::Waiting);  // the upgrade below makes them
        } catch (const basic::BasicError&) {
            throw Refusal{QStringLiteral("Impossibile creare il database %1: controllare che la cartella si possa "
                                         "scrivere e che i file data/base del programma siano presenti.")
                              .arg(native(database))};
        }
    }
    // The demo's service password is hashed while the database is brought to the schema.
    std::optional<accounts::HashAside> serviceHash;
    if (created && !demoTools.isEmpty())
        serviceHash.emplace(settings::BeginDemoServiceHash());
    bool upgraded = false;
    try {
        db::DbConnection().openFile(work);
        db::DbCommand().setActiveConnection(&db::DbConnection());
        upgraded = db::upgrade::UpgradeDatabase();  // a refusal has told its reason already
    } catch (const basic::BasicError&) {
        upgraded = false;
    }
    if (!upgraded) {
        db::DbConnection().close();
        throw Refusal{QStringLiteral("Impossibile aggiornare il database %1 alla versione del programma: "
                                     "il file è danneggiato, in uso o non si può scrivere.")
                          .arg(native(database))};
    }
    // The demo rows go only into a database made now, never twice.
    if (created && !demoTools.isEmpty()) {
        const QString folder = QFileInfo(database).absolutePath();
        const auto subfolders = [&folder] { return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
        const QStringList before = subfolders();
        const auto noteNewSubfolders = [&] {
            for (const QString& sub : subfolders())
                if (!before.contains(sub))
                    undo.madeSubfolder(QDir(folder).filePath(sub));
        };
        try {
            for (const QString& file : settings::MakeDemoShop(folder, demoTools, std::move(*serviceHash))) {
                undo.made(file);
                made << file;
            }
        } catch (const basic::BasicError& error) {
            db::DbConnection().close();
            noteNewSubfolders();
            throw Refusal{QStringLiteral("Impossibile preparare il negozio dimostrativo in %1: %2")
                              .arg(native(folder), error.description())};
        }
        noteNewSubfolders();
    }
    db::DbConnection().close();
    if (created) {
        if (!QFile::rename(work, database))
            throw Refusal{QStringLiteral("Impossibile creare il database %1: controllare che la cartella si possa "
                                         "scrivere.")
                              .arg(native(database))};
        undo.made(database);
        made.insert(madeAt, database);
    }
}

// The report files shipped with the program go into the program folder; a file already there is
// kept, so a shop's own layout stays. A report folder left empty in the settings (a path "\IVA.RPT"
// that finds nothing) becomes the program folder, written the settings' way.
void installReportFiles(const QString& folder, const QString& ini, Undo& undo, QStringList& made)
{
    const QString section = QStringLiteral("Setup");
    const QString key = QStringLiteral("CartellaRapporti");
    if (common::ReadIni(ini, section, key, QString()).trimmed().isEmpty()) {
        if (!common::WriteIni(section, key, QStringLiteral("C:\\"), ini))
            throw Refusal{QStringLiteral("Impossibile scrivere il percorso dei report in %1: il file non si può "
                                         "scrivere. Controllarne i permessi.")
                              .arg(native(ini))};
        if (!made.contains(ini))
            made << ini;
    }
    QString shipped;
    try {
        shipped = db::shippedDataFolder(QStringLiteral("reports"), QStringLiteral("RPGEN.RPT"));
    } catch (const basic::BasicError& error) {
        throw Refusal{QStringLiteral("Report del programma non trovati: %1").arg(error.description())};
    }
    for (const QFileInfo& file : QDir(shipped).entryInfoList({QStringLiteral("*.RPT")}, QDir::Files)) {
        const QString target = QDir(folder).filePath(file.fileName());
        if (QFileInfo::exists(target))
            continue;
        if (!QFile::copy(file.absoluteFilePath(), target))
            throw Refusal{QStringLiteral("Impossibile copiare il report %1 in %2: controllare che la cartella si possa "
                                         "scrivere.")
                              .arg(file.fileName(), native(folder))};
        undo.made(target);
        made << target;
    }
}

}  // namespace

SetupOutcome PrepareProgramFolder(const QString& folderArgument, const QString& demoToolsFolder)
{
    SetupOutcome outcome;
    if (folderArgument.trimmed().isEmpty()) {
        outcome.message = QStringLiteral("Indicare la cartella del programma da preparare.");
        return outcome;
    }
    const QString folder = QDir(folderArgument).absolutePath();
    const QDir dir(folder);
    Undo undo;
    try {
        if (!dir.exists()) {
            if (!QDir().mkpath(folder))
                throw Refusal{
                    QStringLiteral("Impossibile creare la cartella %1: permesso negato o percorso non valido. "
                                   "Scegliere una cartella in cui si può scrivere.")
                        .arg(native(folder))};
            undo.madeFolder(folder);
        }
        // The upgrade reads and writes the settings of this folder; a file that was there gets
        // its bytes back when the preparation fails.
        qputenv("TALVERO_HOME", folder.toLocal8Bit());
        const QString ini = dir.filePath(kIni);
        if (const std::optional<QByteArray> before = bytesOf(ini))
            undo.changed(ini, *before);
        prepareSettings(ini, undo, outcome.made);
        const QString odbc = dir.filePath(kOdbc);
        if (!QFileInfo::exists(odbc)) {
            writeNewFile(odbc, "[talvero]\nDatabase=talvero.db\n");
            undo.made(odbc);
            outcome.made << odbc;
        }
        prepareDatabase(dir.filePath(kDatabase), demoToolsFolder, undo, outcome.made);
        installReportFiles(folder, ini, undo, outcome.made);
        outcome.ok = true;
    } catch (const Refusal& refusal) {
        undo.run();
        outcome.made.clear();
        outcome.message = refusal.message;
    }
    return outcome;
}

}  // namespace talvero::setup
