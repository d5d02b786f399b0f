#pragma once
#include "ScaleMemory.h"

#include "state/NetworkState.h"
#include "state/Setup.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"

#include <QDir>
#include <QStringList>

namespace talvero::test {

// The three simulated network families the lot and traceability sends reach: a text network on
// the working folder's copy (Ethernet, through its driver library), the Norva network on its own
// copy and the touch-screen family on xmlcmd.xml.
class LotNetworks final {
public:
    explicit LotNetworks(ShopDatabase& shop)
        : ethernet(shop.path(), QStringLiteral("ETH")),
          norva(shop.path(), QStringLiteral("NORVA")),
          rx5(shop.path(), QStringLiteral("RX5"))
    {
        settings::Setup& s = settings::setup();
        s.TovaDvo = 1;
        s.TovaDvoPercorso = ethernet.path();
        s.Norva = 1;
        s.NorvaPercorso = norva.path();
        s.RX5 = 1;
        s.XmlScalesOn = 1;
        s.RX5Percorso = rx5.path();
        ethernet.withLibrary(QStringLiteral("Pelnix"));
        norva.withProgram(QStringLiteral("W6TONORVA.EXE"));
        rx5.withProgram(QStringLiteral("TRANSRX5.EXE"));
        transfer::NetworkRunList = QStringList{QString()};
    }
    ~LotNetworks()
    {
        transfer::NetworkRunList = QStringList{QString()};
        QDir::setCurrent(QDir::tempPath());
    }
    LotNetworks(const LotNetworks&) = delete;
    LotNetworks& operator=(const LotNetworks&) = delete;

    enum class Shown { Key, Body };
    // What the scales of a network hold of a command: "department key" (or "department body",
    // trimmed) per record.
    static QStringList held(const SimulatedNetwork& network, int command, Shown shown)
    {
        QStringList out;
        scalesim::ScaleMemory memory(network.path());
        for (const scalesim::StoredRecord& r : memory.records(command, QStringLiteral("0000"), QStringLiteral("00")))
            out << r.department + QLatin1Char(' ') + (shown == Shown::Key ? r.key : r.body.trimmed());
        return out;
    }

    SimulatedNetwork ethernet;
    SimulatedNetwork norva;
    SimulatedNetwork rx5;
};

}  // namespace talvero::test
