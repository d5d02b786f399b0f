#pragma once
#include <QString>

namespace talvero::settings {

// The files of the distribution's iso-codes package that the country table is filled from: the
// ISO 3166-1 countries and their Italian names (a gettext catalogue).
struct IsoCodesFiles {
    QString countries;
    QString italianNames;
};
IsoCodesFiles DistributionIsoCodes();

// Fills TRCISO of the open shop database with every ISO 3166-1 country: its numeric code, its two
// alphabetic codes and its Italian name in capitals (the English one where the catalogue has no
// Italian, cut to the column's width). Returns how many rows it wrote; raises a BasicError naming
// the iso-codes package when its files are missing or unreadable, and then writes nothing.
int FillCountries(const IsoCodesFiles& files);

}  // namespace talvero::settings
