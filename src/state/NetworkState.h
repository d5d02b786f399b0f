#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace talvero::transfer {

// One device a network reported in its last run (texts of up to 50 characters).
struct NetworkStatusRow {
    QString RETE;  // network code
    QString DESCRIZIONE;  // "BILANCIA nn" and, when known, " - " and its description
    QString ATTIVA;  // "S" for an active device
};

// The outcome of the current network run. The network run owns them: it empties
// NetworkStatusList at its start and appends to NetworkRunList; the answer interpreter adds the
// devices; the transfer log viewer reads both and gives NetworkRunList back its single empty
// position. Position 0 of NetworkRunList holds nothing.
inline QList<NetworkStatusRow> NetworkStatusList;
inline QStringList NetworkRunList{QString()};

// The serial link window's contract: which line (false first, true second), the number of the
// try (0 to 2), and the window's request for another try (cleared by the network run before each
// showing, set by the window).
inline int16_t SerialSecondLine = 0;
inline int16_t SerialTry = 0;
inline int16_t SerialRetry = 0;
// Set by the window at its end: 1 when every line of CMD.TXT was sent and answered (the network
// run sets it to 1 before each showing); 0 after "&Esci", an error or a line left unanswered.
inline int16_t SerialAllAnswered = 1;

// Lines logged before a batch began (a converter switched off at the start, a lock taken over)
// that the next network run writes again after beginning LOG.APP anew, then forgets.
inline QStringList LogLinesForNextRun;

inline void ResetNetworkState()
{
    LogLinesForNextRun.clear();
    NetworkStatusList.clear();
    NetworkRunList = QStringList{QString()};
    SerialSecondLine = SerialTry = SerialRetry = 0;
}

}  // namespace talvero::transfer
