#pragma once
#include "settings/accounts/PasswordHash.h"

#include <QString>
#include <QStringList>

namespace talvero::settings {

// Makes the program folder (whose shop database, at the program's schema, is open on DbConnection)
// a demo shop: the demo rows of data/demo (the scale registry, departments, merchandise groups,
// fifty articles, some of them changed, operators, tares, VAT, the ISO countries of TRCISO)
// and two simulated scale networks, 104 on the Ethernet driver library (folder RETE104) and 106
// on the touch-screen transfer program (folder RETE106), each with its scalesim.ini, the work
// folder LAVORO and their settings in TALVERO.INI. The simulated network's program and library
// are copied from `toolsFolder` (the folder of the built talvero-scalesim and libPelnix.so).
// Returns what it made; raises a BasicError when a part cannot be made.
QStringList MakeDemoShop(const QString& programFolder, const QString& toolsFolder);
// The same with the hash of the demo's service password begun by BeginDemoServiceHash: the hash
// takes a good part of a second by design, and a set-up begins it before the database's upgrade.
// A hash that fails is a BasicError like the rest.
accounts::HashAside BeginDemoServiceHash();
QStringList MakeDemoShop(const QString& programFolder, const QString& toolsFolder, accounts::HashAside serviceHash);

}  // namespace talvero::settings
