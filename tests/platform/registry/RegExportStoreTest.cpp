/*
 * Feeds registry export files to RegExportStore and checks which values it hands back. A lookup
 * names application, section and value; the keys above the application, such as Software\Other,
 * are not part of the call. The store is given only a folder, into which each test writes its own
 * export files.
 */
#include "platform/registry/Registry.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using talvero::registry::RegExportStore;

namespace {

void write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(RegExportStore, ReadsTextValuesOfTheApplicationsSectionKeys)
{
    QTemporaryDir dir;
    const QString text = QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Other\\TalveroClient\\Setup]\r\n"
                                        "\"DSN\"=\"negozio\"\r\n"
                                        "\"Path\"=\"C:\\\\DRV \\\"A\\\"\"\r\n"
                                        "\"Count\"=dword:00000005\r\n"
                                        "\"Tipo scanner\" = \"1\"\r\n\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Other\\TalveroClient\\Setup_PW72]\r\n"
                                        "\"Com Port\"=\"3\"\r\n"
                                        "[HKEY_CURRENT_USER\\Software\\Other\\AnotherProgram\\Setup]\r\n"
                                        "\"Video\"=\"1\"\r\n");
    // FF FE is the byte order mark of little-endian UTF-16. QStringEncoder writes none unless told
    // to, so it is put in front by hand.
    QByteArray bytes("\xFF\xFE");
    bytes += QStringEncoder(QStringEncoder::Utf16LE)(text);
    write(dir, "settings.reg", bytes);
    const RegExportStore store(dir.path());
    const QString app = QStringLiteral("TalveroClient");
    EXPECT_EQ(store.value(app, QStringLiteral("Setup"), QStringLiteral("DSN")), QStringLiteral("negozio"));
    // Section and name match in lower case too. In the export a backslash escapes the next
    // character, so C:\\DRV \"A\" reads as C:\DRV "A".
    EXPECT_EQ(store.value(app, QStringLiteral("setup"), QStringLiteral("path")), QStringLiteral("C:\\DRV \"A\""));
    EXPECT_EQ(store.value(app, QStringLiteral("Setup"), QStringLiteral("Tipo scanner")), QStringLiteral("1"));
    EXPECT_EQ(store.value(app, QStringLiteral("Setup_PW72"), QStringLiteral("Com Port")), QStringLiteral("3"));
    EXPECT_FALSE(store.value(app, QStringLiteral("Setup"), QStringLiteral("Count")));  // not a text
    EXPECT_FALSE(store.value(app, QStringLiteral("Setup"), QStringLiteral("Video")));  // another program's
    EXPECT_FALSE(store.value(app, QStringLiteral("Setup_SCN"), QStringLiteral("Com Port")));
}

TEST(RegExportStore, ReadsSingleByteExportsAndAFolderWithoutAny)
{
    QTemporaryDir dir;
    // Built while the folder is still empty, yet this same store must find a.reg below: a list of
    // files taken once in the constructor would miss it.
    const RegExportStore store(dir.path());
    EXPECT_FALSE(store.value(QStringLiteral("TalveroClient"), QStringLiteral("Setup"), QStringLiteral("DSN")));
    // A well-formed export under a name that does not end in .reg: it must be passed over, or its
    // DSN would answer the last check.
    write(dir, "old.REG.txt", "REGEDIT4\r\n[HKEY_CURRENT_USER\\X\\TalveroClient\\Setup]\r\n\"DSN\"=\"no\"\r\n");
    write(dir, "a.reg",
          "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\X\\TalveroClient\\Setup]\r\n"
          "\"Tracciabilit\xE0 reparto\"=\"2\"\r\n");
    EXPECT_EQ(store.value(QStringLiteral("TalveroClient"), QStringLiteral("Setup"),
                          QStringLiteral("Tracciabilit\u00e0 reparto")),
              QStringLiteral("2"));
    EXPECT_FALSE(store.value(QStringLiteral("TalveroClient"), QStringLiteral("Setup"), QStringLiteral("DSN")));
}
