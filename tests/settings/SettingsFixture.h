#pragma once
#include "settings/Setup.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <QString>
#include <cctype>
#include <string>
#include <gtest/gtest.h>

namespace talvero::test {

// A fresh program folder and a record as before any load.
class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() { settings::setup() = settings::Setup{}; }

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

// A test name made of a case's input text: letters and digits kept, the rest as "_".
inline std::string CaseName(const char* text, std::size_t index)
{
    std::string name = "n" + std::to_string(index) + "_";
    for (const char* c = text; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

}  // namespace talvero::test
