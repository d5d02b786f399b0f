/*
 * Checks that the file test and the folder test never both hold: one real file and one real folder
 * are asked for by native path and by C: path, then three paths that name nothing must fail both.
 */
#include "platform/files/FileChecks.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace talvero;
using files::FileExists;
using files::IsDirectory;

TEST(FileChecks, FilesFoldersAndMissingEntries)
{
    test::ProgramFolder folder;
    QFile(folder.file(QStringLiteral("NOINDEX"))).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkdir(QStringLiteral("IMAGE"));

    EXPECT_TRUE(FileExists(folder.file(QStringLiteral("NOINDEX"))));
    EXPECT_TRUE(FileExists(QStringLiteral("C:\\NOINDEX")));  // a settings-style path
    EXPECT_FALSE(IsDirectory(folder.file(QStringLiteral("NOINDEX"))));

    EXPECT_FALSE(FileExists(folder.file(QStringLiteral("IMAGE"))));
    EXPECT_TRUE(IsDirectory(folder.file(QStringLiteral("IMAGE"))));
    EXPECT_TRUE(IsDirectory(QStringLiteral("C:\\IMAGE\\")));

    // NOINDEX is a file, so nothing can exist below it; a null QString must answer false too.
    for (const QString& missing :
         {folder.file(QStringLiteral("MANCA")), folder.file(QStringLiteral("NOINDEX/x")), QString()}) {
        EXPECT_FALSE(FileExists(missing));
        EXPECT_FALSE(IsDirectory(missing));
    }
}
