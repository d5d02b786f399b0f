#pragma once
#include <QString>
#include <cstdint>

namespace talvero::transfer {

// Program-wide values of the transfer engine. The builders write CurrentCommand and
// CurrentCommandText at their start (the read requests set 0); the answer interpreter reads them
// (not 0: send mode, 0: receive mode). The network run writes CurrentNetworkCode before each
// network; the answer interpreter sets LinkErrorFlag, the batch clears it at its start and the
// network run reads and clears it.
inline int16_t CurrentCommand = 0;
inline QString CurrentCommandText;
inline QString CurrentNetworkCode;
inline int16_t LinkErrorFlag = 0;

inline void ResetTransferState()
{
    CurrentCommand = 0;
    CurrentCommandText.clear();
    CurrentNetworkCode.clear();
    LinkErrorFlag = 0;
}

}  // namespace talvero::transfer
