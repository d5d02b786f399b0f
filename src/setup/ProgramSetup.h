#pragma once
#include <QString>
#include <QStringList>

namespace talvero::setup {

// What the preparation of a program folder did: the files it made, or the Italian message that
// says what is wrong and what to do.
struct SetupOutcome {
    bool ok = false;
    QStringList made;
    QString message;
};

// Prepares a program folder to start: TALVERO.INI with a data source ([Setup] DSN=talvero; an
// existing file without one gets it), odbc.ini ([talvero] Database=talvero.db) and the shop
// database made from the shipped base and brought to the program's schema. What exists is kept.
// A preparation that fails leaves nothing behind: what it made is removed and a TALVERO.INI it
// changed is put back as it was. An empty folder is refused. With a demoToolsFolder (the folder of
// the built simulated network) a database made now also becomes the demo shop.
SetupOutcome PrepareProgramFolder(const QString& folder, const QString& demoToolsFolder = {});

}  // namespace talvero::setup
