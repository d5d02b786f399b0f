#pragma once
#include <QString>

namespace talvero::transfer {

// File names of the serial scale link: the command file it sends and the answer file it writes.
// Given their values at every start ("CMD.TXT", "RCMD.TXT").
inline QString SerialCommandFile;
inline QString SerialAnswerFile;

inline void ResetNetworkParams()
{
    SerialCommandFile.clear();
    SerialAnswerFile.clear();
}

}  // namespace talvero::transfer
