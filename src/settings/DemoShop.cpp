#include "settings/DemoShop.h"

#include "common/LinePrinter.h"
#include "db/Database.h"
#include "db/ShopDatabase.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/files/TextFile.h"
#include "platform/inifile/SettingsFile.h"
#include "settings/DemoCountries.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace talvero::settings {

namespace {
[[noreturn]] void fail(const QString& what) { throw basic::BasicError(files::err::PathFileAccess, what); }

QString copyTool(const QString& from, const QString& to)
{
    QFile::remove(to);
    if (!QFile::copy(from, to))
        fail(QStringLiteral("Impossibile copiare %1 in %2")
                 .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)));
    return to;
}

QString demoScript()
{
    QFile file(QDir(db::baseSqlFolder()).filePath(QStringLiteral("../demo/demo.sql")));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Dati dimostrativi non trovati: %1").arg(QDir::toNativeSeparators(file.fileName())));
    return QString::fromUtf8(file.readAll());
}

// The folders are settings of the Windows kind: "C:\" stands for the program folder.
struct DemoNetwork {
    const char* enableKey;
    const char* folderKey;
    const char* folder;
    const char* tool;  // the file of the built simulator
    const char* driverName;  // its name in the network folder
    QStringList config;
};
// The simulated weighing terminal in the program folder, where the lot window's F9 finds it.
QStringList demoTerminal(const QString& programFolder, const QString& toolsFolder)
{
    const QString ini = QDir(programFolder).filePath(QStringLiteral("kdsim.ini"));
    files::WriteLines(ini, {"[Terminale]", "Presente=1", "Versione=KD_IO simulato 1.0",
                            "Interfaccia=Seriale simulata 9600,N,8,1", "Identita=KV40-000271", "Attive=123",
                            "Bilancia=1", "Rifiuti=", "Autenticazione=500",
                            "[Bilancia1]", "Stato=0", "Unita=1", "Lordo=112.950", "Netto=112.450", "Tara=0.500",
                            "AltaRisoluzione=112.4505", "RispostaTara=TB",
                            "[Bilancia2]", "Stato=1", "Unita=1", "Lordo=98.120", "Netto=98.120", "Tara=0.000",
                            "AltaRisoluzione=", "RispostaTara=TI",
                            "[Bilancia3]", "Stato=0", "Unita=1", "Lordo=1.234", "Netto=1.234", "Tara=0.000",
                            "AltaRisoluzione=", "RispostaTara=TB"});
    return {copyTool(QDir(toolsFolder).filePath(QStringLiteral("libKD_IO.so")),
                     QDir(programFolder).filePath(QStringLiteral("libKD_IO.so"))),
            ini};
}
}  // namespace

accounts::HashAside BeginDemoServiceHash() { return accounts::HashAside(QStringLiteral("24681357")); }

QStringList MakeDemoShop(const QString& programFolder, const QString& toolsFolder)
{
    return MakeDemoShop(programFolder, toolsFolder, BeginDemoServiceHash());
}

QStringList MakeDemoShop(const QString& programFolder, const QString& toolsFolder, accounts::HashAside serviceHash)
{
    // The hash is worked out beside the rest, and written once the folders are made.
    {
        // The demo's rows in one transaction: one wait for the disk, not one a statement.
        db::Transaction rows(db::DbConnection());
        db::runSqlScript(db::DbConnection(), demoScript());
        // The countries a scanned beef label names (the distribution's iso-codes, which deps.sh installs).
        FillCountries(DistributionIsoCodes());
        rows.commit();
    }
    const QString ini = QDir(programFolder).filePath(QStringLiteral("TALVERO.INI"));
    const QList<DemoNetwork> networks{
        {"TovaDvo",
         "TovaDvoPercorso",
         "RETE104",
         "libPelnix.so",
         "libPelnix.so",
         {"[Rete]", "Bilance=1,2", "Reparti=1,2,3,4", "[Guasti]", "Codice=0", "NessunaRisposta=0",
          "ErroreCollegamento=", "Ritardo=0", "Rifiuti="}},
        {"RX5",
         "RX5Percorso",
         "RETE106",
         "talvero-scalesim",
         "TRANSRX5.EXE",
         // Scale 3: the scales of a shop are numbered apart across its networks.
         {"[Rete]", "Bilance=3", "[Guasti]", "NessunaRisposta=0", "Ritardo=0", "RifiutiXml="}}};
    QStringList made;
    QDir(programFolder).mkpath(QStringLiteral("LAVORO"));
    inifile::writeValue(ini, QStringLiteral("Setup"), QStringLiteral("CartellaLavoro"), QStringLiteral("C:\\LAVORO\\"));
    // Lot labels go to the stand-in printer (a PDF in STAMPE) when the computer has none.
    const QString printer = QStringLiteral("Setup_Printer");
    const QList<std::pair<QString, QString>> labels{{QStringLiteral("LabelPrinterName"), common::kPdfPrinterName},
                                                    {QStringLiteral("LabelPrinterHeaderFontSize"), QStringLiteral("14")},
                                                    {QStringLiteral("LabelPrinterFooterFontSize"), QStringLiteral("12")},
                                                    {QStringLiteral("LabelPrinterDetailFontSize"), QStringLiteral("9")}};
    for (const auto& [key, value] : labels)
        inifile::writeValue(ini, printer, key, value);
    for (const DemoNetwork& n : networks) {
        const QString folder = QDir(programFolder).filePath(QString::fromLatin1(n.folder));
        QDir().mkpath(folder);
        made << copyTool(QDir(toolsFolder).filePath(QString::fromLatin1(n.tool)),
                         QDir(folder).filePath(QString::fromLatin1(n.driverName)));
        files::WriteLines(QDir(folder).filePath(QStringLiteral("scalesim.ini")), n.config);
        made << QDir(folder).filePath(QStringLiteral("scalesim.ini"));
        if (!inifile::writeValue(ini, QStringLiteral("Setup"), QString::fromLatin1(n.enableKey), QStringLiteral("1"))
            || !inifile::writeValue(ini, QStringLiteral("Setup"), QString::fromLatin1(n.folderKey),
                                    QStringLiteral("C:\\%1\\").arg(QString::fromLatin1(n.folder))))
            fail(QStringLiteral("Impossibile scrivere %1").arg(QDir::toNativeSeparators(ini)));
    }
    made << demoTerminal(programFolder, toolsFolder);
    // The demo's service password, in the accounts' hash form only (the README gives it).
    QString hash;
    try {
        hash = serviceHash.take();
    } catch (const std::runtime_error&) {
        fail(QStringLiteral("Impossibile calcolare la password di servizio dimostrativa"));
    }
    if (!inifile::writeValue(ini, QStringLiteral("Setup"), QStringLiteral("PasswordServizio"), hash))
        fail(QStringLiteral("Impossibile scrivere %1").arg(QDir::toNativeSeparators(ini)));
    return made;
}

}  // namespace talvero::settings
