#pragma once
#include <QStringList>

namespace talvero::transfer {

// Tables the receive requests of the batch being built will refill. A table is emptied by its
// receive handler just before it stores the first row received for it (EmptyReceivedTable), so a
// batch that brings no row for a table leaves it as it was. The network run empties the list at
// its end; the batch start empties it too.
inline QStringList ReceiveTablesToEmpty;

inline void ResetReceiveState() { ReceiveTablesToEmpty.clear(); }

}  // namespace talvero::transfer
