#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace talvero::settings {

// The program-wide settings record loaded from TALVERO.INI. One field per key, named by its key.
struct Setup {
    QString DSN = QStringLiteral("talvero");
    // Account of the data-source connection (kept out of the code; "Admin" and "" by default).
    QString DbUser = QStringLiteral("Admin");
    QString DbPassword;
    QString CartellaRapporti;
    int32_t OutputReportIF = 0;
    int16_t LivelloTracciabilita = 0;
    int16_t RigaCodiceLotto = 0;
    int16_t SorgentePeso = 0;
    int16_t PQC = 0;
    int16_t IngresVincoloData = 0;
    int16_t RX5Image = 0;
    QString LockFile;
    int32_t MaxShortcode = 99;
    int32_t MaxShortcodeTova = 99;
    int16_t TestiDirettiCompleti = 0;
    int16_t EAN128CharSeparator = 29;
    // Derived: slot 0 the pair count, 128..255 the target codes (from TovaEncode).
    std::array<int16_t, 256> HighCharTable{};
};

// The one settings record of the program.
Setup& setup();

}  // namespace talvero::settings
