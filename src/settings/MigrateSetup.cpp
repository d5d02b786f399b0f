#include "settings/MigrateSetup.h"

#include "common/ErrorBox.h"
#include "common/IniAccess.h"
#include "state/ProgramState.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/files/TextFile.h"
#include "platform/registry/Registry.h"
#include "settings/LoadSaveSetup.h"
#include "settings/SerialParams.h"
#include "settings/SettingsFile.h"
#include "settings/SetupKeys.h"
#include "state/NetworkParams.h"

#include <functional>

namespace talvero::settings {

namespace {

// The earlier version kept its settings under the application key of the main program.
const QString kApplication = QStringLiteral("TalveroClient");

using Store = std::function<void(const QString&)>;

struct RegistryValue {
    const char* section;
    const char* name;
    const char* defaultValue;
    Store store;
};

// Into the field of the key of that name, by the key's own form (the registry's conversions
// agree with them: text, number, long number).
Store toKey(const char* key)
{
    return [key](const QString& text) { StoreKeyText(*FindSetupKey(QString::fromLatin1(key)), setup(), text); };
}
Store toNumber(int16_t& field)
{
    return [&field](const QString& text) { field = ToNumber(text); };
}

std::vector<RegistryValue> registryValues()
{
    Setup& s = setup();
    return {
        {"Setup", "Video", "0", toKey("OutputReportIF")},
        {"Setup", "DSN", "", [&s](const QString& t) { s.DSN = t.trimmed().isEmpty() ? QStringLiteral("talvero") : t; }},
        {"Setup", "Driver_Seriale", "", [&s](const QString& t) { s.TovaW6_1Percorso = s.TovaW6_2Percorso = t; }},
        {"Setup", "Driver_Arcnet", "", toKey("TovaArcPercorso")},
        {"Setup", "Driver_Ethernet", "", toKey("TovaDvoPercorso")},
        {"Setup", "Driver_RX5", "", toKey("RX5Percorso")},
        {"Setup", "Seriale_ON", "0", toKey("TovaW6-1")},
        {"Setup", "Arcnet_ON", "0", toKey("TovaArc")},
        {"Setup", "Ethernet_ON", "0", toKey("TovaDvo")},
        {"Setup", "RX5_ON", "0", toKey("RX5")},
        {"Setup", "IP_Server", "000.000.000.000", [&s](const QString& t) { s.IpServer = t; }},
        // the whole text must be a number here
        {"Setup", "Server_Port", "000", [&s](const QString& t) { s.PortaServer = basic::CInt(t); }},
        {"Setup", "Punto_Vendita", "", toKey("PuntoVendita")},
        {"Setup", "Work_Directory", "", toKey("CartellaLavoro")},
        {"Setup", "Report_Directory", "", toKey("CartellaRapporti")},
        {"Setup", "Server", "0", toNumber(s.ModoServer)},
        {"Setup", "Euro", "0", toNumber(mainwin::ModoLire)},
        {"Setup", "File Lock", "", toKey("LockFile")},
        {"Setup", "EAN128", "0",
         [&s](const QString& t) {
             s.EAN128 = ToNumber(t);
             s.EAN128CodiciBrevi = 0;
         }},
        {"Setup", "Tracciabilit\u00e0 reparto", "0", toKey("LivelloTracciabilita")},
        {"Setup", "Tipo stampa tracciabilit\u00e0", "0", toKey("TipoStampanteTracciabilita")},
        {"Setup", "Tipo scanner", "0", toKey("TipoScanner")},
        {"Setup", "Non scaricare", "0", toKey("PQC")},
        {"Setup", "Movimentati", "0", toNumber(s.Movimentati)},
        {"Setup", "Report scontrino", "0", toKey("TipoRapporti")},
        {"Setup", "Dedicata", "0", toKey("TovaW6-2")},
        {"Setup", "Comandi", "0", toKey("LogComandi")},
        {"Setup_PW72", "Com Port", "1", toKey("PW72ComPort")},
        {"Setup_PW72", "Baud rate", "5", toKey("PW72BaudRate")},
        {"Setup_PW72", "Parity", "0", toKey("PW72Parity")},
        {"Setup_PW72", "Word Bit", "3", toKey("PW72BitsPerByte")},
        {"Setup_PW72", "Stop Bit", "0", toKey("PW72StopBit")},
        {"Setup_SCN", "Com Port", "1", toKey("ScannerComPort")},
        {"Setup_SCN", "Baud rate", "5", toKey("ScannerBaudRate")},
        {"Setup_SCN", "Parity", "0", toKey("ScannerParity")},
        {"Setup_SCN", "Word Bit", "3", toKey("ScannerBitsPerByte")},
        {"Setup_SCN", "Stop Bit", "0", toKey("ScannerStopBit")},
        {"Setup_BarCode", "Char Separator", "29", toKey("EAN128CharSeparator")},
        {"Setup_BarCode", "Laser Time Out", "150", toKey("ScannerReceiveTimeOut")},
        {"Setup_BarCode", "EAN Lenght", "13", toKey("EAN13Lenght")},
        {"Setup_BarCode", "Weight Required", "0", toKey("LimitePeso")},
        {"Setup_BarCode", "Label or Scales", "0", toKey("SorgentePeso")},
        {"Setup_BarCode", "Weight Double", "0", toKey("SommaEtichette")},
        {"Setup_Printer", "Printer Name", "", toKey("LabelPrinterName")},
        {"Setup_Printer", "Header Font Name", "", toKey("LabelPrinterHeaderFontName")},
        {"Setup_Printer", "Detail Font Name", "", toKey("LabelPrinterDetailFontName")},
        {"Setup_Printer", "Footer Font Name", "", toKey("LabelPrinterFooterFontName")},
        {"Setup_Printer", "Header Font Size", "", toKey("LabelPrinterHeaderFontSize")},
        {"Setup_Printer", "Detail Font Size", "", toKey("LabelPrinterDetailFontSize")},
        {"Setup_Printer", "Footer Font Size", "", toKey("LabelPrinterFooterFontSize")},
    };
}

// The keys the registry step fills, in the order they are written.
constexpr const char* kRegistryKeys[] = {
    "OutputReportIF",
    "DSN",
    "TovaW6-1Percorso",
    "TovaArcPercorso",
    "TovaDvoPercorso",
    "RX5Percorso",
    "TovaW6-1",
    "TovaArc",
    "TovaDvo",
    "RX5",
    "PuntoVendita",
    "CartellaLavoro",
    "CartellaRapporti",
    "LockFile",
    "EAN128",
    "LivelloTracciabilita",
    "TipoStampanteTracciabilita",
    "TipoScanner",
    "PQC",
    "TipoRapporti",
    "TovaW6-2",
    "TovaW6-2Percorso",
    "LogComandi",
    "PW72ComPort",
    "PW72BaudRate",
    "PW72Parity",
    "PW72BitsPerByte",
    "PW72StopBit",
    "ScannerComPort",
    "ScannerBaudRate",
    "ScannerParity",
    "ScannerBitsPerByte",
    "ScannerStopBit",
    "EAN128CharSeparator",
    "ScannerReceiveTimeOut",
    "EAN13Lenght",
    "LimitePeso",
    "LimiteInPercentuale",
    "UpDateLottiFineGiorno",
    "SorgentePeso",
    "SommaEtichette",
    "LabelPrinterName",
    "LabelPrinterHeaderFontName",
    "LabelPrinterDetailFontName",
    "LabelPrinterFooterFontName",
    "LabelPrinterHeaderFontSize",
    "LabelPrinterDetailFontSize",
    "LabelPrinterFooterFontSize",
};

constexpr const char* kRx5ImageKeys[] = {"Cancella_Immagine", "Cartella_Immagini", "Immagini_Destinazione",
                                         "FTP_Server", "FTP_Percorso"};

// Runs a step's body; any error makes the step fail (it shows nothing itself).
bool step(const std::function<void()>& body)
{
    try {
        body();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool migrateSerialLine(const QString& fileName, const QString& line)
{
    return step([&] {
        const QString path = FindProgramFile(fileName);
        if (path.isEmpty())
            return;
        const QStringList lines = files::ReadLines(path);
        static constexpr const char* kFields[] = {"ComPort",     "BaudRate", "Parity",
                                                  "BitsPerByte", "StopBit",  "ReceiveTimeOut"};
        const QString prefix = QStringLiteral("TovaW6-") + line;
        for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 6); ++i)
            *KeyTextField(*FindSetupKey(prefix + QString::fromLatin1(kFields[i])), setup()) = lines.at(i);
        Setup& s = setup();
        const bool first = line == u"1";
        ConvSerialParam(first ? s.TovaW6_1BaudRate : s.TovaW6_2BaudRate, QStringLiteral("BaudRate"), true);
        ConvSerialParam(first ? s.TovaW6_1Parity : s.TovaW6_2Parity, QStringLiteral("Parity"), true);
        ConvSerialParam(first ? s.TovaW6_1BitsPerByte : s.TovaW6_2BitsPerByte, QStringLiteral("BitsPerByte"), true);
        ConvSerialParam(first ? s.TovaW6_1StopBit : s.TovaW6_2StopBit, QStringLiteral("StopBit"), true);
        SaveW6LineSetup(line);
    });
}

void showFailure(long number, const QString& description)
{
    common::Show(common::ErrorBoxForm::Dashed().titled(QStringLiteral(" ERRORE")),
                 QStringLiteral("Errore durante la migrazione dei parametri: "), number, description);
}

}  // namespace

bool ReadRegistrySetup()
{
    return step([] {
        for (const RegistryValue& v : registryValues())
            v.store(registry::GetSetting(kApplication, QString::fromLatin1(v.section), QString::fromUtf8(v.name),
                                         QString::fromLatin1(v.defaultValue)));
    });
}

bool SaveRegistrySetupToIni()
{
    return step([] {
        for (const char* key : kRegistryKeys)
            SaveKey(QString::fromLatin1(key));
    });
}

bool MigrateRx5ImageIni()
{
    return step([] {
        const QString path = FindProgramFile(QStringLiteral("Rx5Image.ini"));
        if (path.isEmpty())
            return;
        for (const char* name : kRx5ImageKeys) {
            const SetupKey& key = *FindSetupKey(QString::fromLatin1(name));
            const QString text = common::ReadIni(path, QStringLiteral("RX5Image"), QString::fromLatin1(key.key),
                                                 QString::fromLatin1(key.defaultValue));
            StoreKeyText(key, setup(), text.trimmed());
        }
        for (const char* name : kRx5ImageKeys)
            SaveKey(QString::fromLatin1(name));
    });
}

bool Migrate144Key()
{
    return step([] {
        const bool present = !FindProgramFile(QStringLiteral("144key.txt")).isEmpty();
        common::WriteIni(QStringLiteral("Talvero"), QStringLiteral("Tova144Pitto"),
                         present ? QStringLiteral("1") : QStringLiteral("0"), SettingsFilePath());
    });
}

bool MigrateSerialCfg() { return migrateSerialLine(QStringLiteral("SERIAL.CFG"), QStringLiteral("1")); }

bool MigrateSerialCf2() { return migrateSerialLine(QStringLiteral("SERIAL.CF2"), QStringLiteral("2")); }

bool MigrateTalveroCfg()
{
    return step([] {
        const QString path = FindProgramFile(QStringLiteral("TALVERO.CFG"));
        if (path.isEmpty())
            return;
        const QStringList lines = files::ReadLines(path);
        if (!lines.isEmpty())
            setup().TestoDisciplinare = lines.first();
        SaveKey(QStringLiteral("TestoDisciplinare"));
    });
}

void ResetParametriRete()
{
    Setup& s = setup();
    s.IpServer = QStringLiteral("000.000.000.000");
    s.PortaServer = 0;
    s.ModoServer = 0;
    mainwin::ModoLire = 0;
    s.Movimentati = 0;
    s.EAN128CodiciBrevi = 0;
    transfer::SerialCommandFile = QStringLiteral("CMD.TXT");
    transfer::SerialAnswerFile = QStringLiteral("RCMD.TXT");
}

void MigrateSetup()
{
    bool migrate = false;
    try {
        migrate = ToNumber(common::ReadIni(SettingsFilePath(), QStringLiteral("Setup"), QStringLiteral("Migrazione"),
                                           QStringLiteral("0")))
            == 0;
    } catch (const basic::BasicError& e) {
        showFailure(e.number(), e.description());
    }
    if (migrate) {
        const bool done = ReadRegistrySetup() && SaveRegistrySetupToIni() && MigrateRx5ImageIni() && Migrate144Key()
            && MigrateSerialCfg() && MigrateSerialCf2() && MigrateTalveroCfg();
        if (done)
            common::WriteIni(QStringLiteral("Setup"), QStringLiteral("Migrazione"), QStringLiteral("1"),
                             SettingsFilePath());
        else
            showFailure(0, QString());  // the step has handled its own error
    }
    // Loaded whatever happened above, so the program never runs with an empty record (DSN).
    LoadSetup();
    ResetParametriRete();
}

}  // namespace talvero::settings
