#pragma once
#include <QHash>
#include <QStringList>

namespace talvero::transfer {

// Tables the receive requests of the batch being built will refill. A table is emptied by its
// receive handler just before it stores the first row received for it (EmptyReceivedTable), so a
// batch that brings no row for a table leaves it as it was. The network run empties the list at
// its end; the batch start empties it too.
inline QStringList ReceiveTablesToEmpty;

// The rows still to send that a refill left in their table, by upper-case table name: the keys of
// each ("1/5"). A row the answers bring back under one of them is not stored. Emptied with the
// list above.
inline QHash<QString, QStringList> ReceiveKeptRows;

inline void ResetReceiveState()
{
    ReceiveTablesToEmpty.clear();
    ReceiveKeptRows.clear();
}

}  // namespace talvero::transfer
