#pragma once
#include <QList>
#include <QString>
#include <QStringList>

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

// Lines logged before a batch began (a converter switched off at the start, a lock taken over)
// that the next network run writes again after beginning LOG.APP anew, then forgets.
inline QStringList LogLinesForNextRun;

inline void ResetNetworkState()
{
    LogLinesForNextRun.clear();
    NetworkStatusList.clear();
    NetworkRunList = QStringList{QString()};
}

}  // namespace talvero::transfer
