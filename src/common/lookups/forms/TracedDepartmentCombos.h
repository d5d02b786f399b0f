#pragma once

#include <cstdint>

class QComboBox;

namespace talvero::common {
class ListView;
}

// Fillers of the windows' lists of traced departments and of direct texts.
namespace talvero::lookups {

// Fills the department choice of the traceability report windows; false when nothing was added
// (always below traceability level 2, when the list's visibility is left alone).
bool CaricaComboRepTracc(QComboBox* combo);
// Fills the department choice of the lot register's department dialog with the user's traced
// departments; false when nothing was added.
bool CaricaComboRepTraccUtente(QComboBox* combo);
// Fills a one-column list ("DESCRIZIONE") with the direct texts of a department column; false
// when the reading failed (the rows read so far stay).
bool CaricaListaTestiTxtDir(common::ListView& list, int16_t department, int16_t column);

}  // namespace talvero::lookups
