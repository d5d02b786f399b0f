#pragma once
#include <QStringList>

namespace talvero::scalesim {

// The lines of xmlcmd.xml with one tag (or one "<name>value</name>") per line: the touch-screen
// layouts put several on one line ("<property><name>plu</name><value>7</value></property>").
QStringList OneTagPerLine(const QStringList& lines);

}  // namespace talvero::scalesim
