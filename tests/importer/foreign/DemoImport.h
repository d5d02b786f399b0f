#pragma once
#include "mainwin/DemoProgram.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talvero::test {

// Writes the bytes into the demo folder's file and runs ImpVarno96 there with the arguments;
// its exit code (-1 when the file cannot be written).
int ImportOnDemo(const DemoProgram& demo, const QString& fileName, const QByteArray& bytes, const QStringList& args);

// The records the simulated network in the folder holds for the department and article.
QString StoredArticle(const QString& folder, const QString& department, const QString& article);

}  // namespace talvero::test
