#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace talvero::settings {

// The program-wide settings record loaded from TALVERO.INI. One field per key, named by its key
// ("-" of a key name becomes "_": the key `TovaW6-1` is the field TovaW6_1). Numbers are 16-bit
// unless the key is a long number; "number text" keys are texts. The keys, their sections,
// defaults and forms are declared once, in SetupKeys.cpp.
struct Setup {
    // [Setup]
    int32_t OutputReportIF = 0;
    QString DSN = QStringLiteral("talvero");
    QString TovaW6_1Percorso;
    QString TovaArcPercorso;
    QString TovaDvoPercorso;
    QString RX5Percorso;
    int16_t TovaW6_1 = 0;
    int16_t TovaArc = 0;
    int16_t TovaDvo = 0;
    int16_t RX5 = 0;
    QString PuntoVendita;
    QString CartellaLavoro;
    QString CartellaRapporti;
    QString LockFile;
    int16_t EAN128 = 0;
    int16_t LivelloTracciabilita = 0;
    int16_t TipoStampanteTracciabilita = 0;
    int16_t TipoScanner = 0;
    int16_t PQC = 0;
    int16_t TipoRapporti = 0;
    int16_t TovaW6_2 = 0;
    int16_t LogComandi = 0;
    int16_t OutputReportBatch = 0;
    QString TovaW6_2Percorso;
    int16_t JN = 0;
    QString JNPercorso;
    int16_t Norva = 0;
    QString NorvaPercorso;
    int16_t Lusmer = 0;
    QString LusmerPercorso;
    int16_t LabelQty = 0;
    QString TitoloTrcRegCaSca;
    QString TovaW6_1ComPort;
    QString TovaW6_1BaudRate;
    QString TovaW6_1Parity;
    QString TovaW6_1BitsPerByte;
    QString TovaW6_1StopBit;
    QString TovaW6_1ReceiveTimeOut;
    QString TovaW6_2ComPort;
    QString TovaW6_2BaudRate;
    QString TovaW6_2Parity;
    QString TovaW6_2BitsPerByte;
    QString TovaW6_2StopBit;
    QString TovaW6_2ReceiveTimeOut;
    QString TestoDisciplinare;
    int16_t StampaChiusuraTrace = 0;
    QString TovaEncode;
    // Account of the data-source connection (kept out of the code; "Admin" and "" by default).
    // Set in the file by hand; SaveSetup never writes them.
    QString DbUser = QStringLiteral("Admin");
    QString DbPassword;
    // The service password in the accounts' hash form (never the password itself); empty: none set.
    QString PasswordServizio;
    // The longest wait, in seconds, of an unattended job for one network's transfer program.
    int32_t AttesaMassimaDriver = 3600;
    // The longest wait, in minutes, of an unattended job for a lock another computer holds.
    int32_t AttesaBloccoMinuti = 60;
    // The text of AttesaBloccoMinuti when it was no number (the default taken); null otherwise.
    QString AttesaBloccoMinutiRefused;

    // [Talvero]
    int16_t NoDeclassamentoPQC = 0;
    int16_t NoBloccoBilance = 0;
    int16_t NoCancellaBilance = 0;
    std::array<QString, 6> Sell_by_format;
    std::array<QString, 6> Best_before_format;
    std::array<QString, 5> Packing_date_format;
    QString Descrizione_Lotto;
    QString Descrizione_Lotto_Auto;
    QString Debug_RX5;
    QString LotRptName;
    int16_t ViewRiconf = 0;
    QString PLUFormLight;
    QString Etichetta_Temporanea_RX5;
    QString Online;
    int16_t Retention = 0;
    int16_t Retention_lotti = 0;
    int16_t Retention_lottiAnalitico = 0;
    int16_t RX5Image = 0;
    int16_t PittoDefaultCategoria = 0;
    // The two lot denominations as the XML lot records need them (entity-encoded at load) ...
    QString Confezionato;
    QString Macinato;
    // ... and as typed: SaveSetup writes these, so a save never encodes the text a second time.
    // A dialog that edits the denominations sets these fields.
    QString ConfezionatoRaw;
    QString MacinatoRaw;
    int16_t Tova144Pitto = 0;
    bool AlwaysResetFlag = false;
    int16_t MaxShortcode = 0;
    int16_t MaxShortcodeTova = 0;
    int16_t TestiDirettiCompleti = 0;

    // [Setup_PW72]
    int16_t PW72ComPort = 0;
    int16_t PW72BaudRate = 0;
    int16_t PW72Parity = 0;
    int16_t PW72BitsPerByte = 0;
    int16_t PW72StopBit = 0;

    // [Setup_SCN]
    int16_t ScannerComPort = 0;
    int16_t ScannerBaudRate = 0;
    int16_t ScannerParity = 0;
    int16_t ScannerBitsPerByte = 0;
    int16_t ScannerStopBit = 0;

    // [Setup_BarCode]
    int16_t RigaCodiceLotto = 0;
    int16_t EAN128CharSeparator = 0;
    int16_t ScannerReceiveTimeOut = 0;
    int16_t EAN13Lenght = 0;
    int16_t LimitePeso = 0;
    int16_t LimiteInPercentuale = 0;
    int16_t SorgentePeso = 0;
    int16_t SommaEtichette = 0;
    int16_t IngresVincoloData = 0;
    int16_t PesoDaTastiera = 0;
    int16_t PrimaSogliaGiorni = 0;
    int16_t SecondaSogliaGiorni = 0;
    int16_t UpDateLottiFineGiorno = 0;

    // [Setup_Printer]
    QString LabelPrinterName;
    QString LabelPrinterHeaderFontName;
    QString LabelPrinterDetailFontName;
    QString LabelPrinterFooterFontName;
    QString LabelPrinterHeaderFontSize;
    QString LabelPrinterDetailFontSize;
    QString LabelPrinterFooterFontSize;

    // [RX5Image]
    int16_t Cancella_Immagine = 0;
    QString Cartella_Immagini;
    QString Immagini_Destinazione;
    QString FTP_Server;
    QString FTP_Percorso;
    QString FTP_Server_Backup;
    QString FTP_Password;  // the anonymous login's password; never logged or shown
    QString FTP_Mittente;  // the sender named in the image elements of xmlcmd.xml
    int16_t Ottimizzazione_Preset = 0;
    std::array<int16_t, 5> Min_Preset_Pseudo_Cat{};  // keys Min_Preset_Pseudo_Cat_1 .. _5
    std::array<int16_t, 5> Max_Preset_Pseudo_Cat{};  // keys Max_Preset_Pseudo_Cat_1 .. _5
    std::array<int16_t, 5> Preset_Per_Pagina_CAT{};  // keys Preset_Per_Pagina_CAT1 .. CAT5

    // [VarnoExp]
    int16_t Formato4VPLU = 0;
    int16_t Formato4VTRC = 0;

    // [SERVER], read by the lots server; never written by SaveSetup.
    int16_t talvero_time_server = 0;
    int16_t talvero_time_server_sem = 0;
    int16_t server_log = 0;

    // Derived at every load.
    int16_t XmlScalesOn = 0;  // copy of RX5
    // Slot 0 the pair count, 128..255 the target codes (from TovaEncode).
    std::array<int16_t, 256> HighCharTable{};

    // Without a key: filled by the migration from the old storage, set by ResetParametriRete.
    QString IpServer;
    int16_t PortaServer = 0;
    int16_t ModoServer = 0;
    int16_t Movimentati = 0;
    int16_t EAN128CodiciBrevi = 0;
};

// The one settings record of the program.
Setup& setup();

// Every field as before the first load.
void ResetSetup();

}  // namespace talvero::settings
