#pragma once
#include <QString>
#include <cstdint>

// The settings of the BZ00VARP, BZ00VATE, TASTIPLU, VARBIZPDV and VARBIZTPDV imports.
namespace talvero::importer {

// Loads [BZ00VA], [VARBIZ] and [COMMON] of Impvarno.ini into the shared settings, whatever section
// the dispatcher names, and empties the department, group and label-number caches; the conversion
// keys are read from [BZ00VA] from now on. A number out of its range raises (error 6), which ends
// the import before its first record.
void InizializzoValoriBZ00_INI(const QString& section);

// The label number of a VARBIZPDV label type: ConvEtin<nn> of [VARBIZ] (default 0), nn the last two
// characters of "00" and the field as the line holds it; the type is the number the field begins
// with (0 for none). A type outside 0 to 99 raises error 9, a value that is no number error 13 (or
// 6 beyond its width).
int16_t ConvEtinOf(const QString& labelType);

}  // namespace talvero::importer
