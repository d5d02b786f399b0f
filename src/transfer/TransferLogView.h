#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace talvero::transfer {

// The lines the transfer log viewer shows: LOGTRACE.APP while the traceability event log is on,
// otherwise LOG.APP, which gets the line "VARIAZIONI NON TROVATE" when it is missing. A file that
// cannot be read gives the lines read so far (none).
QStringList TransferLogLines();

// The network tree of the last run: one node per network of NetworkRunList (key "PKEY_i", the
// network's TIPOBILANCIA description or its code), one child per device of NetworkStatusList
// (key "PKEYi_C_j"). Image 2 marks what is active, image 1 a device that is not and its network,
// which is expanded.
struct NetworkTreeNode {
    QString key;
    QString text;
    int image = 2;
    bool expanded = false;
    std::vector<NetworkTreeNode> children;
};
// True when a run has left its status since the last release.
bool NetworkStatusPresent();
// CostruisciTree: the nodes; the run's status is released on every way out.
std::vector<NetworkTreeNode> CostruisciTree();

}  // namespace talvero::transfer
