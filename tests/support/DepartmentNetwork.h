#pragma once
#include "ScaleMemory.h"

#include "state/NetworkState.h"
#include "state/Setup.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"

#include <QDir>
#include <QStringList>

namespace talvero::test {

// One simulated Ethernet network in the shop's program folder, the only network the department
// sends run, and what its scales hold afterwards.
class DepartmentNetwork final {
public:
    explicit DepartmentNetwork(ShopDatabase& shop) : ethernet(shop.path(), QStringLiteral("ETH"))
    {
        QDir().mkpath(shop.file(QStringLiteral("work")));
        settings::setup().CartellaLavoro = shop.file(QStringLiteral("work"));
        settings::setup().TovaDvo = 1;
        settings::setup().TovaDvoPercorso = ethernet.path();
        settings::setup().LockFile = shop.file(QStringLiteral("TALVERO.LCK"));
        settings::setup().MaxShortcodeTova = 120;
        ethernet.withLibrary(QStringLiteral("Pelnix"));
        transfer::NetworkRunList = QStringList{QString()};
    }
    ~DepartmentNetwork()
    {
        transfer::NetworkRunList = QStringList{QString()};
        QDir::setCurrent(QDir::tempPath());
    }
    DepartmentNetwork(const DepartmentNetwork&) = delete;
    DepartmentNetwork& operator=(const DepartmentNetwork&) = delete;

    // "<department> <key>" of each record the scales hold of a command.
    QStringList held(int command) const
    {
        QStringList out;
        scalesim::ScaleMemory memory(ethernet.path());
        for (const scalesim::StoredRecord& r : memory.records(command, QStringLiteral("0000"), QStringLiteral("00")))
            out << r.department + QLatin1Char(' ') + r.key.trimmed();
        return out;
    }

    SimulatedNetwork ethernet;
};

}  // namespace talvero::test
