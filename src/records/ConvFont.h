#pragma once
#include <QString>
#include <cstdint>

namespace talvero::records {

// Fills FontMapB and FontMapU from CONVFONT.CSV in the program folder (rows "B|U,from,to");
// without the file both stay identity maps. An error ends the load; rows read before it stay.
void LoadConvFont();
// The mapped code of the B table as two digits ("00" for a negative index).
QString ConvFontB(int16_t index);
// The mapped code of the U table in decimal ("0" for a negative index).
QString ConvFontU(int16_t index);

}  // namespace talvero::records
