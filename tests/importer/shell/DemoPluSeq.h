#pragma once
#include "mainwin/DemoProgram.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace talvero::test {

// A copy of the demo shop ready for ImpVarno96: its Impvarno.ini and a 4PLU-SEQ of `articles` new
// articles of department 1 from 9001 on (kinds 01 and 02, price 43,21). Returns the file's path.
QString WriteNewArticlesPluSeq(const DemoProgram& demo, int articles);
// ImpVarno96 started in the demo's folder with these arguments, returned at once.
std::unique_ptr<QProcess> StartImporterIn(const DemoProgram& demo, const QStringList& args);

}  // namespace talvero::test
