#pragma once
#include <QString>
#include <cstdint>

// Lookups in the traceability lot register RTRC. A row number or department given as text is used
// as a number; a text that is no whole number, a missing row, a Null field or any other failure
// gives the empty text or 0. The database held by another station is raised (lookups::lookup): a lot
// stored without its key column would lose its key, a text read as empty would be taken as none.
namespace talvero::lots {

// Column n (1..30) of the RTRC row(s) numbered `row`; row "0" gives a column title.
QString GetTestoRTRC(const QString& row, int16_t column);
// As GetTestoRTRC, on the current general-traceability row (CODREP 0, CODGM 0, STATUS < 10).
QString GetTestoRTRCGenerale(const QString& row, int16_t column);
// DATA_CARICO (selector 11) or IDKEY (12) of the row; any other selector gives "".
QString GetCampoRTRC(const QString& row, int16_t selector);
// The lot text (the lot column of that current lot) of row `row`; the department counts only at
// traceability level 2, otherwise the general-traceability lots are read.
QString GetLottoRTRC(const QString& row, const QString& department);
// The lot column (1..30) of the first header row found, of any department and group; 0 when none.
int16_t GetColonnaLotto();
// The lot column of the header row of one department and group; 0 when none.
int16_t GetColonnaLottoRep(const QString& department, const QString& group);

}  // namespace talvero::lots
