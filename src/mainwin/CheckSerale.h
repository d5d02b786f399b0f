#pragma once
#include <QString>

namespace talvero::mainwin {

// True when CLSSERALE records the evening close of the day number given as decimal text.
bool CheckSerale(const QString& dayNumber);

}  // namespace talvero::mainwin
