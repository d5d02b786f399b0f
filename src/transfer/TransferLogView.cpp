/*
 * Gives the transfer log viewer its text lines and a tree of networks and devices. The tree is
 * built from the shared lists NetworkRunList and NetworkStatusList, matched by network code.
 * Building it empties both lists, so NetworkStatusPresent has to be asked before CostruisciTree.
 */
#include "transfer/TransferLogView.h"

#include "common/TransferLogs.h"
#include "db/Sql.h"
#include "platform/files/FileChecks.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextFile.h"
#include "state/NetworkState.h"
#include "state/TraceLogState.h"

namespace talvero::transfer {

namespace {

QString networkText(const QString& code)
{
    const auto description =
        db::SelectField(QStringLiteral("SELECT DESCOD FROM TIPOBILANCIA WHERE CODICE = ") + db::QuotedText(code),
                        QStringLiteral("DESCOD"));
    return description && !description->isNull() ? description->toString() : code;
}

void releaseStatus()
{
    NetworkStatusList.clear();
    // One empty entry stays at index 0, which is why networks count from 1 and a size above 1
    // means a run left some.
    NetworkRunList = QStringList{QString()};
}

}  // namespace

QStringList TransferLogLines()
{
    QString path;
    if (common::LogTraceOn) {
        path = files::ProgramFile(QStringLiteral("LOGTRACE.APP"));
    } else {
        path = files::ProgramFile(QStringLiteral("LOG.APP"));
        if (!files::FileExists(path))
            common::WriteLogApp(QStringLiteral("VARIAZIONI NON TROVATE"));
    }
    try {
        return files::ReadLines(path);
    } catch (const basic::BasicError&) {
        return {};
    }
}

bool NetworkStatusPresent() { return NetworkRunList.size() > 1 || !NetworkStatusList.isEmpty(); }

std::vector<NetworkTreeNode> CostruisciTree()
{
    // Released by a destructor so that a description lookup that throws still clears the lists.
    struct Release {
        ~Release() { releaseStatus(); }
    } release;
    std::vector<NetworkTreeNode> networks;
    for (int i = 1; i < NetworkRunList.size(); ++i) {
        const QString code = NetworkRunList[i];
        NetworkTreeNode network{QStringLiteral("PKEY_%1").arg(i), networkText(code), 2, false, {}};
        // Counts this network's rows only: the second device of network 1 gets PKEY1_C_1.
        int j = 0;
        for (const auto& row : NetworkStatusList) {
            if (row.RETE != code)
                continue;
            const bool active = row.ATTIVA == QLatin1String("S");
            network.children.push_back(
                {QStringLiteral("PKEY%1_C_%2").arg(i).arg(j++), row.DESCRIZIONE, active ? 2 : 1, false, {}});
            // One inactive device is enough to mark and open its network; a network without rows
            // keeps image 2, closed.
            if (!active) {
                network.image = 1;
                network.expanded = true;
            }
        }
        networks.push_back(std::move(network));
    }
    return networks;
}

}  // namespace talvero::transfer
