#include "common/IniAccess.h"
#include "platform/files/NativePath.h"
#include "setup/ProgramSetup.h"
#include "support/ProgramFolder.h"
#include "support/ReadOnlyFiles.h"
#include "support/ScriptedUiScope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace talvero;

namespace {

class ProgramSetup : public ::testing::Test {
protected:
    QString file(const QString& name) const { return folder_.file(name); }
    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray bytes(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList entries() const
    {
        return QDir(folder_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    test::ProgramFolder folder_;
    test::ScriptedUiScope ui_;
};

TEST_F(ProgramSetup, PreparesAnEmptyFolderAndLeavesAReadyOneAsItIs)
{
    const setup::SetupOutcome first = setup::PrepareProgramFolder(folder_.path());
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    // TALVERO.INI, odbc.ini, the database and the shipped report files.
    EXPECT_EQ(first.made.size(), 3 + QDir(QStringLiteral(TALVERO_SOURCE_DIR "/data/reports")).entryList({QStringLiteral("*.RPT")}).size());
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("RPGEN.RPT"))));
    EXPECT_EQ(common::ReadIni(file(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"), QStringLiteral("DSN"), {}),
              QStringLiteral("talvero"));
    // The report folder is the program folder, so the windows' paths find the files installed.
    const QString reports = common::ReadIni(file(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"),
                                            QStringLiteral("CartellaRapporti"), {});
    EXPECT_EQ(reports, QStringLiteral("C:\\"));
    EXPECT_TRUE(QFileInfo(files::NativePath(reports.left(2) + QStringLiteral("\\IVA.RPT"))).isFile());
    const setup::SetupOutcome again = setup::PrepareProgramFolder(folder_.path());
    EXPECT_TRUE(again.ok);
    EXPECT_TRUE(again.made.isEmpty());
}

// A shop's own report folder stays; an empty one is filled.
TEST_F(ProgramSetup, ReportFolderIsSetOnlyWhereEmpty)
{
    for (const auto& [before, after] : {std::pair{"CartellaRapporti=D:\\REPORT\r\n", "D:\\REPORT"},
                                        std::pair{"CartellaRapporti=\r\n", "C:\\"}}) {
        put(QStringLiteral("TALVERO.INI"), QByteArray("[Setup]\r\nDSN=talvero\r\n") + before);
        ASSERT_TRUE(setup::PrepareProgramFolder(folder_.path()).ok);
        EXPECT_EQ(common::ReadIni(file(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"),
                                  QStringLiteral("CartellaRapporti"), {}),
                  QString::fromLatin1(after));
    }
}

TEST_F(ProgramSetup, EmptyFolderArgumentIsRefused)
{
    for (const QString& empty : {QString(), QStringLiteral("  ")}) {
        const setup::SetupOutcome outcome = setup::PrepareProgramFolder(empty);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, QStringLiteral("Indicare la cartella del programma da preparare."));
    }
}

// A settings file without a data source gets one; its other lines stay.
TEST_F(ProgramSetup, ExistingSettingsWithoutADataSourceGetOne)
{
    put(QStringLiteral("TALVERO.INI"), "[Setup]\r\nPuntoVendita=Bottega\r\n");
    ASSERT_TRUE(setup::PrepareProgramFolder(folder_.path()).ok);
    EXPECT_TRUE(bytes(QStringLiteral("TALVERO.INI")).startsWith("[Setup]\r\nPuntoVendita=Bottega\r\nDSN=talvero\r\n"));
}

// A file that is no database: an Italian message says so and what to do; the files made by the
// preparation are gone and the settings file it changed is as it was.
TEST_F(ProgramSetup, FailedPreparationLeavesNothingBehind)
{
    put(QStringLiteral("talvero.db"), "questo non è un database");
    put(QStringLiteral("TALVERO.INI"), "[Setup]\r\nPuntoVendita=Bottega\r\n");
    const setup::SetupOutcome outcome = setup::PrepareProgramFolder(folder_.path());
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("non è un database di Talvero")))
        << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("cancellarlo")));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("TALVERO.INI"), QStringLiteral("talvero.db")}));
    EXPECT_EQ(bytes(QStringLiteral("TALVERO.INI")), QByteArray("[Setup]\r\nPuntoVendita=Bottega\r\n"));
}

TEST_F(ProgramSetup, ReadOnlyFolderIsToldInItalian)
{
    test::ReadOnlyFolder readOnly(folder_.path());
    EXPECT_TRUE(test::RunBoundByPermissions([&] {
        const setup::SetupOutcome outcome = setup::PrepareProgramFolder(folder_.path());
        return !outcome.ok && outcome.message.startsWith(QStringLiteral("Impossibile creare "))
            && outcome.message.contains(QStringLiteral("permesso negato"));
    }));
    EXPECT_TRUE(entries().isEmpty());
}

}  // namespace
