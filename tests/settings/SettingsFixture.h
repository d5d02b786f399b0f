#pragma once
#include "state/Setup.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace talvero::test {

// A fresh program folder and a record as before any load.
class SettingsTest : public ::testing::Test {
protected:
    // Writes a file of the program folder (CR LF lines, single-byte text).
    void writeFile(const QString& name, const QString& text) const
    {
        QFile f(folder_.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString crlf = text;
        crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        f.write(crlf.toLatin1());
    }
    void writeIni(const QString& text) const { writeFile(QStringLiteral("TALVERO.INI"), text); }
    QString readFile(const QString& name) const
    {
        QFile f(folder_.file(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    QString iniText() const { return readFile(QStringLiteral("TALVERO.INI")); }

    ProgramFolder folder_;
};

}  // namespace talvero::test
