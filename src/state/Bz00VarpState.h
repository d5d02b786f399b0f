#pragma once
#include <QString>
#include <array>

namespace talvero::importer {

// The BZ00VARP fields whose import a mask switches on or off.
enum class Bz00Flag {
    Group,
    Price,
    Ean,
    Font1,
    Font2,
    Line1,
    Line2,
    UseBy,
    Tare,
    Trace,
    Text,
    Vat,
    Prefix,
    PriceType,
    Key,
    Count
};

// The record buffers of the BZ00VARP import (the 101-byte record and the 104-byte one read with
// "/XEL", every byte one Windows-1252 character) and the presence flags of the file being read.
struct Bz00VarpState {
    QString Record = QString(101, QLatin1Char(' '));
    QString RecordXel = QString(104, QLatin1Char(' '));
    std::array<bool, size_t(Bz00Flag::Count)> Flags{};
};

}  // namespace talvero::importer
