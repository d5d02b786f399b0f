#pragma once
#include "importer/shell/ImporterShop.h"

#include <QString>
#include <QStringList>

namespace talvero::test {

class DemoProgram;

// The demo shop at the general traceability level, its own lots taken away and its row 0 titled
// "NATO IN" and "MACELLATO IN", an Impvarno.ini naming its data source, and QKLOTTI.CSV holding
// lot 7 "VITELLONE" (ITALIA, IT123) for "/QKLOTTI".
void PrepareDemoLots(DemoProgram& demo);

// ImpVarno96 run as a child process in the demo's folder; bound by file permissions, also as root,
// when asked.
ImporterRun RunDemoImporter(const DemoProgram& demo, const QStringList& args, bool boundByPermissions = false);

// The rows of a query on a database file opened read-only, each as its values joined by "|".
QStringList DatabaseFileRows(const QString& file, const QString& sql);

}  // namespace talvero::test
