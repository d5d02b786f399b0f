#include "settings/SetupKeys.h"

#include "common/IniAccess.h"
#include "platform/basic/BasicError.h"
#include "settings/SettingsFile.h"
#include "platform/files/NativePath.h"
#include "platform/inifile/SettingsFile.h"
#include "platform/ui/Ui.h"
#include "state/WinMainCaption.h"

#include <QDir>

#include <algorithm>

namespace talvero::settings {

namespace {

template <auto Member, std::size_t Index>
QString* textAt(Setup& s)
{
    return &(s.*Member)[Index];
}
template <auto Member, std::size_t Index>
int16_t* numberAt(Setup& s)
{
    return &(s.*Member)[Index];
}

constexpr Form T = Form::Text, TR = Form::Trimmed, N = Form::Number, L = Form::Long, NT = Form::NumberText,
               B = Form::Truth;
constexpr const char* S = "Setup";
constexpr const char* TV = "Talvero";
constexpr const char* PW = "Setup_PW72";
constexpr const char* SC = "Setup_SCN";
constexpr const char* BC = "Setup_BarCode";
constexpr const char* PR = "Setup_Printer";
constexpr const char* RX = "RX5Image";
constexpr const char* VE = "VarnoExp";
constexpr const char* SV = "SERVER";

using R = Setup;

const std::vector<SetupKey> kKeys = {
    {S, "OutputReportIF", "0", L, 1, 1, &R::OutputReportIF},
    {S, "DSN", "talvero", T, 2, 2, &R::DSN},
    {S, "TovaW6-1Percorso", "", T, 3, 3, &R::TovaW6_1Percorso},
    {S, "TovaArcPercorso", "", T, 4, 4, &R::TovaArcPercorso},
    {S, "TovaDvoPercorso", "", T, 5, 5, &R::TovaDvoPercorso},
    {S, "RX5Percorso", "", T, 6, 6, &R::RX5Percorso},
    {S, "TovaW6-1", "0", N, 7, 7, &R::TovaW6_1},
    {S, "TovaArc", "0", N, 8, 8, &R::TovaArc},
    {S, "TovaDvo", "0", N, 9, 9, &R::TovaDvo},
    {S, "RX5", "0", N, 10, 10, &R::RX5},
    {S, "PuntoVendita", "", T, 11, 11, &R::PuntoVendita},
    {S, "CartellaLavoro", "", T, 12, 12, &R::CartellaLavoro},
    {S, "CartellaRapporti", "", T, 13, 13, &R::CartellaRapporti},
    {S, "LockFile", "", T, 14, 14, &R::LockFile},
    {S, "EAN128", "0", N, 15, 15, &R::EAN128},
    {S, "LivelloTracciabilita", "0", N, 16, 16, &R::LivelloTracciabilita},
    {S, "TipoStampanteTracciabilita", "1", N, 17, 17, &R::TipoStampanteTracciabilita},
    {S, "TipoScanner", "1", N, 18, 18, &R::TipoScanner},
    {S, "PQC", "0", N, 19, 19, &R::PQC},
    {S, "TipoRapporti", "1", N, 20, 20, &R::TipoRapporti},
    {S, "TovaW6-2", "0", N, 21, 21, &R::TovaW6_2},
    {S, "LogComandi", "0", N, 22, 22, &R::LogComandi},

    {TV, "NoDeclassamentoPQC", "2", N, 23, 52, &R::NoDeclassamentoPQC},
    {TV, "NoBloccoBilance", "0", N, 24, 53, &R::NoBloccoBilance},
    {TV, "NoCancellaBilance", "0", N, 25, 54, &R::NoCancellaBilance},
    {TV, "Sell_by_format_0", "", T, 26, 0, &textAt<&R::Sell_by_format, 0>},
    {TV, "Sell_by_format_1", "", T, 27, 55, &textAt<&R::Sell_by_format, 1>},
    {TV, "Sell_by_format_2", "", T, 28, 56, &textAt<&R::Sell_by_format, 2>},
    {TV, "Sell_by_format_3", "", T, 29, 57, &textAt<&R::Sell_by_format, 3>},
    {TV, "Sell_by_format_4", "", T, 30, 58, &textAt<&R::Sell_by_format, 4>},
    {TV, "Sell_by_format_5", "", T, 31, 59, &textAt<&R::Sell_by_format, 5>},
    {TV, "Best_before_format_0", "", T, 32, 0, &textAt<&R::Best_before_format, 0>},
    {TV, "Best_before_format_1", "", T, 33, 60, &textAt<&R::Best_before_format, 1>},
    {TV, "Best_before_format_2", "", T, 34, 61, &textAt<&R::Best_before_format, 2>},
    {TV, "Best_before_format_3", "", T, 35, 62, &textAt<&R::Best_before_format, 3>},
    {TV, "Best_before_format_4", "", T, 36, 63, &textAt<&R::Best_before_format, 4>},
    {TV, "Best_before_format_5", "", T, 37, 64, &textAt<&R::Best_before_format, 5>},
    {TV, "Packing_date_format_0", "", T, 38, 0, &textAt<&R::Packing_date_format, 0>},
    {TV, "Packing_date_format_1", "", T, 39, 65, &textAt<&R::Packing_date_format, 1>},
    {TV, "Packing_date_format_2", "", T, 40, 66, &textAt<&R::Packing_date_format, 2>},
    {TV, "Packing_date_format_3", "", T, 41, 67, &textAt<&R::Packing_date_format, 3>},
    {TV, "Packing_date_format_4", "", T, 42, 68, &textAt<&R::Packing_date_format, 4>},
    {TV, "Descrizione_Lotto", "", T, 43, 69, &R::Descrizione_Lotto},
    {TV, "Descrizione_Lotto_Auto", "", T, 44, 70, &R::Descrizione_Lotto_Auto},
    {TV, "Debug_RX5", "0", NT, 45, 71, &R::Debug_RX5},
    {TV, "LotRptName", "", TR, 46, 72, &R::LotRptName},
    {TV, "ViewRiconf", "0", N, 47, 73, &R::ViewRiconf},
    {TV, "PLUFormLight", "1", NT, 48, 74, &R::PLUFormLight},
    {TV, "Etichetta_Temporanea_RX5", "", TR, 49, 75, &R::Etichetta_Temporanea_RX5},
    {TV, "Online", "0", T, 50, 76, &R::Online},
    {TV, "Retention", "90", N, 51, 77, &R::Retention},
    {TV, "Retention_lotti", "730", N, 52, 78, &R::Retention_lotti},
    {TV, "Retention_lottiAnalitico", "90", N, 53, 79, &R::Retention_lottiAnalitico},
    {TV, "RX5Image", "0", N, 54, 80, &R::RX5Image},
    {TV, "PittoDefaultCategoria", "0", N, 55, 81, &R::PittoDefaultCategoria},
    // Loaded as typed; LoadSetup derives the encoded fields, SaveSetup writes these.
    {TV, "Confezionato", "CONFEZIONATO", T, 56, 82, &R::ConfezionatoRaw},
    {TV, "Macinato", "MACINATO", T, 57, 83, &R::MacinatoRaw},

    {PW, "PW72ComPort", "1", N, 58, 23, &R::PW72ComPort},
    {PW, "PW72BaudRate", "5", N, 59, 24, &R::PW72BaudRate},
    {PW, "PW72Parity", "0", N, 60, 25, &R::PW72Parity},
    {PW, "PW72BitsPerByte", "3", N, 61, 26, &R::PW72BitsPerByte},
    {PW, "PW72StopBit", "0", N, 62, 27, &R::PW72StopBit},
    {SC, "ScannerComPort", "1", N, 63, 28, &R::ScannerComPort},
    {SC, "ScannerBaudRate", "5", N, 64, 29, &R::ScannerBaudRate},
    {SC, "ScannerParity", "0", N, 65, 30, &R::ScannerParity},
    {SC, "ScannerBitsPerByte", "3", N, 66, 31, &R::ScannerBitsPerByte},
    {SC, "ScannerStopBit", "0", N, 67, 32, &R::ScannerStopBit},

    {BC, "RigaCodiceLotto", "0", N, 68, 0, &R::RigaCodiceLotto},
    {BC, "EAN128CharSeparator", "29", N, 69, 33, &R::EAN128CharSeparator},
    {BC, "ScannerReceiveTimeOut", "150", N, 70, 34, &R::ScannerReceiveTimeOut},
    {BC, "EAN13Lenght", "13", N, 71, 35, &R::EAN13Lenght},
    {BC, "LimitePeso", "0", N, 72, 36, &R::LimitePeso},
    {BC, "LimiteInPercentuale", "0", N, 73, 37, &R::LimiteInPercentuale},
    {BC, "SorgentePeso", "0", N, 74, 39, &R::SorgentePeso},
    {BC, "SommaEtichette", "0", N, 75, 40, &R::SommaEtichette},

    {PR, "LabelPrinterName", "", T, 76, 45, &R::LabelPrinterName},
    {PR, "LabelPrinterHeaderFontName", "", T, 77, 46, &R::LabelPrinterHeaderFontName},
    {PR, "LabelPrinterDetailFontName", "", T, 78, 47, &R::LabelPrinterDetailFontName},
    {PR, "LabelPrinterFooterFontName", "", T, 79, 48, &R::LabelPrinterFooterFontName},
    {PR, "LabelPrinterHeaderFontSize", "", T, 80, 49, &R::LabelPrinterHeaderFontSize},
    {PR, "LabelPrinterDetailFontSize", "", T, 81, 50, &R::LabelPrinterDetailFontSize},
    {PR, "LabelPrinterFooterFontSize", "", T, 82, 51, &R::LabelPrinterFooterFontSize},

    {S, "OutputReportBatch", "0", N, 83, 84, &R::OutputReportBatch},
    {S, "TovaW6-2Percorso", "", T, 84, 85, &R::TovaW6_2Percorso},
    {S, "JN", "0", N, 85, 86, &R::JN},
    {S, "JNPercorso", "", T, 86, 87, &R::JNPercorso},
    {S, "Norva", "0", N, 87, 88, &R::Norva},
    {S, "NorvaPercorso", "", T, 88, 89, &R::NorvaPercorso},
    {S, "Lusmer", "0", N, 89, 90, &R::Lusmer},
    {S, "LusmerPercorso", "", T, 90, 91, &R::LusmerPercorso},
    {S, "LabelQty", "0", N, 91, 92, &R::LabelQty},

    {RX, "Cancella_Immagine", "0", N, 92, 93, &R::Cancella_Immagine},
    {RX, "Cartella_Immagini", "C:\\IMAGE\\", TR, 93, 94, &R::Cartella_Immagini},
    {RX, "Immagini_Destinazione", "C:\\", TR, 94, 95, &R::Immagini_Destinazione},
    {RX, "FTP_Server", "", TR, 95, 96, &R::FTP_Server},
    {RX, "FTP_Percorso", "\\", TR, 96, 97, &R::FTP_Percorso},
    {RX, "FTP_Server_Backup", "", TR, 97, 98, &R::FTP_Server_Backup},
    {RX, "Ottimizzazione_Preset", "0", N, 98, 99, &R::Ottimizzazione_Preset},
    {RX, "Min_Preset_Pseudo_Cat_1", "0", N, 99, 100, &numberAt<&R::Min_Preset_Pseudo_Cat, 0>},
    {RX, "Max_Preset_Pseudo_Cat_1", "0", N, 100, 101, &numberAt<&R::Max_Preset_Pseudo_Cat, 0>},
    {RX, "Min_Preset_Pseudo_Cat_2", "0", N, 101, 102, &numberAt<&R::Min_Preset_Pseudo_Cat, 1>},
    {RX, "Max_Preset_Pseudo_Cat_2", "0", N, 102, 103, &numberAt<&R::Max_Preset_Pseudo_Cat, 1>},
    {RX, "Min_Preset_Pseudo_Cat_3", "0", N, 103, 104, &numberAt<&R::Min_Preset_Pseudo_Cat, 2>},
    {RX, "Max_Preset_Pseudo_Cat_3", "0", N, 104, 105, &numberAt<&R::Max_Preset_Pseudo_Cat, 2>},
    {RX, "Min_Preset_Pseudo_Cat_4", "0", N, 105, 106, &numberAt<&R::Min_Preset_Pseudo_Cat, 3>},
    {RX, "Max_Preset_Pseudo_Cat_4", "0", N, 106, 107, &numberAt<&R::Max_Preset_Pseudo_Cat, 3>},
    {RX, "Min_Preset_Pseudo_Cat_5", "0", N, 107, 108, &numberAt<&R::Min_Preset_Pseudo_Cat, 4>},
    {RX, "Max_Preset_Pseudo_Cat_5", "0", N, 108, 109, &numberAt<&R::Max_Preset_Pseudo_Cat, 4>},
    {RX, "Preset_Per_Pagina_CAT1", "0", N, 109, 110, &numberAt<&R::Preset_Per_Pagina_CAT, 0>},
    {RX, "Preset_Per_Pagina_CAT2", "0", N, 110, 111, &numberAt<&R::Preset_Per_Pagina_CAT, 1>},
    {RX, "Preset_Per_Pagina_CAT3", "0", N, 111, 112, &numberAt<&R::Preset_Per_Pagina_CAT, 2>},
    {RX, "Preset_Per_Pagina_CAT4", "0", N, 112, 113, &numberAt<&R::Preset_Per_Pagina_CAT, 3>},
    {RX, "Preset_Per_Pagina_CAT5", "0", N, 113, 114, &numberAt<&R::Preset_Per_Pagina_CAT, 4>},

    {VE, "Formato4VPLU", "0", N, 114, 115, &R::Formato4VPLU},
    {VE, "Formato4VTRC", "0", N, 115, 116, &R::Formato4VTRC},

    {S, "TitoloTrcRegCaSca", "Registro Carico/Scarico", TR, 116, 0, &R::TitoloTrcRegCaSca},
    {TV, "Tova144Pitto", "0", N, 117, 117, &R::Tova144Pitto},
    {S, "TovaW6-1ComPort", "1", TR, 118, 118, &R::TovaW6_1ComPort},
    {S, "TovaW6-1BaudRate", "5", TR, 119, 119, &R::TovaW6_1BaudRate},
    {S, "TovaW6-1Parity", "0", TR, 120, 120, &R::TovaW6_1Parity},
    {S, "TovaW6-1BitsPerByte", "3", TR, 121, 121, &R::TovaW6_1BitsPerByte},
    {S, "TovaW6-1StopBit", "0", TR, 122, 122, &R::TovaW6_1StopBit},
    {S, "TovaW6-1ReceiveTimeOut", "10", TR, 123, 123, &R::TovaW6_1ReceiveTimeOut},
    {S, "TovaW6-2ComPort", "1", TR, 124, 124, &R::TovaW6_2ComPort},
    {S, "TovaW6-2BaudRate", "5", TR, 125, 125, &R::TovaW6_2BaudRate},
    {S, "TovaW6-2Parity", "0", TR, 126, 126, &R::TovaW6_2Parity},
    {S, "TovaW6-2BitsPerByte", "3", TR, 127, 127, &R::TovaW6_2BitsPerByte},
    {S, "TovaW6-2StopBit", "0", TR, 128, 128, &R::TovaW6_2StopBit},
    {S, "TovaW6-2ReceiveTimeOut", "10", TR, 129, 129, &R::TovaW6_2ReceiveTimeOut},
    {S, "TestoDisciplinare", "", T, 130, 130, &R::TestoDisciplinare},
    {TV, "AlwaysResetFlag", "0", B, 131, 131, &R::AlwaysResetFlag},
    {TV, "MaxShortcode", "99", N, 132, 132, &R::MaxShortcode},
    {TV, "MaxShortcodeTova", "99", N, 133, 133, &R::MaxShortcodeTova},
    {TV, "TestiDirettiCompleti", "0", N, 134, 134, &R::TestiDirettiCompleti},
    {S, "StampaChiusuraTrace", "0", N, 135, 135, &R::StampaChiusuraTrace},
    {BC, "IngresVincoloData", "0", N, 136, 41, &R::IngresVincoloData},
    {BC, "PesoDaTastiera", "0", N, 137, 42, &R::PesoDaTastiera},
    {BC, "PrimaSogliaGiorni", "0", N, 138, 43, &R::PrimaSogliaGiorni},
    {BC, "SecondaSogliaGiorni", "0", N, 139, 44, &R::SecondaSogliaGiorni},
    {BC, "UpDateLottiFineGiorno", "0", N, 140, 38, &R::UpDateLottiFineGiorno},
    {SV, "talvero_time_server", "300", N, 141, 0, &R::talvero_time_server},
    {SV, "talvero_time_server_sem", "2", N, 142, 0, &R::talvero_time_server_sem},
    {SV, "server_log", "0", N, 143, 0, &R::server_log},
    {S, "TovaEncode", "", T, 144, 0, &R::TovaEncode},
    // The data source's account, kept out of the code.
    {S, "DbUser", "Admin", T, 145, 0, &R::DbUser},
    {S, "DbPassword", "", T, 146, 0, &R::DbPassword},
    // The picture upload's password, provided by the installation.
    {RX, "FTP_Password", "", TR, 147, 0, &R::FTP_Password},
    // The service password's hash form, written by talvero-setup; the settings window keeps it.
    {S, "PasswordServizio", "", T, 148, 0, &R::PasswordServizio},
    // The sender the touch-screen image command file names.
    {RX, "FTP_Mittente", "", TR, 149, 0, &R::FTP_Mittente},
    // How long an unattended job lets one network's transfer program run, in seconds.
    {S, "AttesaMassimaDriver", "3600", L, 150, 0, &R::AttesaMassimaDriver},
    // How long an unattended job waits for a lock another computer holds, in minutes.
    {S, "AttesaBloccoMinuti", "60", L, 151, 0, &R::AttesaBloccoMinuti},
};

QString toText(const SetupKey& key, const QString& text) { return key.form == Form::Trimmed ? text.trimmed() : text; }

}  // namespace

const std::vector<SetupKey>& SetupKeys() { return kKeys; }

const SetupKey* FindSetupKey(const QString& name)
{
    const auto it =
        std::find_if(kKeys.begin(), kKeys.end(), [&name](const SetupKey& k) { return name == QLatin1String(k.key); });
    return it == kKeys.end() ? nullptr : &*it;
}

void StoreKeyText(const SetupKey& key, Setup& record, const QString& text)
{
    std::visit(
        [&](auto ref) {
            using Ref = decltype(ref);
            if constexpr (std::is_same_v<Ref, QString Setup::*>) {
                record.*ref = key.form == Form::NumberText ? ToNumberText(text) : toText(key, text);
            } else if constexpr (std::is_same_v<Ref, QString* (*)(Setup&)>) {
                *ref(record) = toText(key, text);
            } else if constexpr (std::is_same_v<Ref, int16_t Setup::*>) {
                record.*ref = ToNumber(text);
            } else if constexpr (std::is_same_v<Ref, int16_t* (*)(Setup&)>) {
                *ref(record) = ToNumber(text);
            } else if constexpr (std::is_same_v<Ref, int32_t Setup::*>) {
                record.*ref = ToLongNumber(text);
            } else {
                record.*ref = ToTruth(text);
            }
        },
        key.field);
}

QString* KeyTextField(const SetupKey& key, Setup& record)
{
    if (const auto* member = std::get_if<QString Setup::*>(&key.field))
        return &(record.*(*member));
    if (const auto* element = std::get_if<QString* (*)(Setup&)>(&key.field))
        return (*element)(record);
    return nullptr;
}

QString KeySaveText(const SetupKey& key, const Setup& record)
{
    Setup& r = const_cast<Setup&>(record);  // the accessors of array elements take a mutable record
    return std::visit(
        [&](auto ref) -> QString {
            using Ref = decltype(ref);
            if constexpr (std::is_same_v<Ref, QString Setup::*>)
                return r.*ref;
            else if constexpr (std::is_same_v<Ref, QString* (*)(Setup&)>)
                return *ref(r);
            else if constexpr (std::is_same_v<Ref, int16_t* (*)(Setup&)>)
                return QString::number(*ref(r));
            else if constexpr (std::is_same_v<Ref, bool Setup::*>)
                return r.*ref ? QStringLiteral("1") : QStringLiteral("0");
            else
                return QString::number(r.*ref);
        },
        key.field);
}

bool LoadKey(const SetupKey& key, Setup& record)
{
    const QString defaultText = QString::fromLatin1(key.defaultValue);
    const QString text = common::ReadIni(SettingsFilePath(), QString::fromLatin1(key.section),
                                         QString::fromLatin1(key.key), defaultText);
    try {
        StoreKeyText(key, record, text);
        return true;
    } catch (const basic::BasicError&) {
        // A value that cannot be converted falls back to the key's default; the load goes on.
        StoreKeyText(key, record, defaultText);
        return false;
    }
}

bool SaveKey(const SetupKey& key, const Setup& record)
{
    return common::WriteIni(QString::fromLatin1(key.section), QString::fromLatin1(key.key), KeySaveText(key, record),
                            SettingsFilePath());
}

bool SaveKey(const QString& name)
{
    const SetupKey* key = FindSetupKey(name);
    return key && SaveKey(*key, setup());
}

bool SaveKeys(const std::vector<const SetupKey*>& keys)
{
    QString reason;
    for (const SetupKey* key : keys)
        if (reason.isEmpty() && !inifile::fitsOneLine(KeySaveText(*key, setup())))
            reason = QStringLiteral("il valore di %1 contiene un ritorno a capo").arg(QLatin1String(key->key));
    bool saved = reason.isEmpty();
    if (saved)
        for (const SetupKey* key : keys)
            saved = SaveKey(*key, setup()) && saved;
    if (!saved) {
        const QString file = files::NativePath(SettingsFilePath());
        if (reason.isEmpty())
            reason = inifile::writeFailureReason(file);
        ui::MsgBox(QStringLiteral("Impostazioni non salvate in %1: %2.").arg(QDir::toNativeSeparators(file), reason),
                   ui::mb::OKOnly | ui::mb::Exclamation, mainwin::WinMainCaption);
    }
    return saved;
}

bool SaveKeys(const QStringList& names)
{
    std::vector<const SetupKey*> keys;
    for (const QString& name : names)
        if (const SetupKey* key = FindSetupKey(name))
            keys.push_back(key);
    return SaveKeys(keys);
}

}  // namespace talvero::settings
