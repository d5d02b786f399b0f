#pragma once
#include <QString>
#include <cstdint>

namespace talvero::answers {

// One receipt line of command 512 from a text network: an article line (types 0, 1, 100, 101)
// becomes a SCONTRINO row, a receipt total (3, 103) a total row or, voided, removes its receipt's
// rows, a lot sale (12, 112) a SHORTCODE row; the columns follow VersioneDB. A line that cannot
// be stored is reported (the "DEBUG" box, logged in unattended runs) and the next line follows;
// a line already stored is passed over.
void CMD00512(const QString& line, const int16_t& inChiusuraSerale);

// LOTTO of the department's first DTRC row; 0 when it has none or it cannot be read, but a
// database held by another station raises.
int16_t GetLottoDTRC(int16_t department);

}  // namespace talvero::answers
