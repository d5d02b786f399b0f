/*
 * Checks how the service password is compared with the stored setting, how wrong tries are counted
 * and what a new demo folder keeps of it. The first tests put a value straight into the shared
 * setup, while the last one builds a demo shop, empties the setup and loads it again from disk, so
 * that the stored form itself is tested.
 */
#include "masters/codetables/ServicePassword.h"

#include "platform/files/TextFile.h"
#include "settings/DemoShop.h"
#include "settings/LoadSaveSetup.h"
#include "settings/accounts/PasswordHash.h"
#include "state/Setup.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace talvero;
using service::ServicePasswordMatches;
using service::ServicePasswordTries;

namespace {

TEST(ServicePassword, OnlyTheEightDigitsWithBlanksAroundThemPass)
{
    settings::setup().PasswordServizio = accounts::HashPassword(QStringLiteral("12345678"), 1000);
    EXPECT_TRUE(ServicePasswordMatches(QStringLiteral("12345678")));
    EXPECT_TRUE(ServicePasswordMatches(QStringLiteral("  12345678 ")));
    // One digit less, one more, a letter at the end, a blank in the middle and nothing at all:
    // blanks are forgiven only at the two ends.
    for (const char* wrong : {"1234567", "123456789", "12345678x", "1234 5678", ""})
        EXPECT_FALSE(ServicePasswordMatches(QString::fromUtf8(wrong))) << wrong;
}

// A setting that is not a hash matches nothing, not even the same text, and an empty setting does
// not let an empty entry pass.
TEST(ServicePassword, NoSettingOrAClearTextSettingMatchesNothing)
{
    for (const char* stored : {"", "12345678"}) {
        settings::setup().PasswordServizio = QString::fromUtf8(stored);
        EXPECT_FALSE(ServicePasswordMatches(QStringLiteral("12345678"))) << stored;
        EXPECT_FALSE(ServicePasswordMatches(QString())) << stored;
    }
}

TEST(ServicePassword, ThreeWrongTriesEndAnOpeningAndTheRightOneOnTheThirdOpens)
{
    settings::setup().PasswordServizio = accounts::HashPassword(QStringLiteral("12345678"), 1000);
    ServicePasswordTries first;
    EXPECT_EQ(first.confirm(QStringLiteral("1")), ServicePasswordTries::Outcome::Wrong);
    EXPECT_EQ(first.confirm(QStringLiteral("2")), ServicePasswordTries::Outcome::Wrong);
    EXPECT_EQ(first.confirm(QStringLiteral("12345678")), ServicePasswordTries::Outcome::Right);
    ServicePasswordTries second;
    // Leaving uses up a try: it counts as the first, the next wrong entry as the second, and the
    // one after it is the third and so returns WrongLast.
    second.leave();
    EXPECT_EQ(second.confirm(QStringLiteral("1")), ServicePasswordTries::Outcome::Wrong);
    EXPECT_EQ(second.confirm(QStringLiteral("1")), ServicePasswordTries::Outcome::WrongLast);
}

TEST(ServicePassword, TheDemoFolderKeepsOnlyTheHashForm)
{
    test::ShopDatabase shop;
    test::UseUpgradedSchema(shop);
    // The hash is worked out on a second thread, but observers hear of it on this one.
    std::vector<std::thread::id> runs;
    accounts::SetHashObserver([&](int) { runs.push_back(std::this_thread::get_id()); });
    settings::MakeDemoShop(shop.path(), test::BuiltToolsFolder());
    // The observer holds a reference to runs, so it is removed before that vector goes out of
    // scope.
    accounts::SetHashObserver({});
    // Comparing with a list of one entry also requires that the hash was worked out exactly once.
    EXPECT_EQ(runs, std::vector<std::thread::id>{std::this_thread::get_id()});
    // Emptied first, so that what is checked below can only come from the loaded files.
    settings::setup() = settings::Setup{};
    settings::LoadSetup();
    EXPECT_FALSE(accounts::IsClearTextForm(settings::setup().PasswordServizio));
    EXPECT_TRUE(ServicePasswordMatches(QStringLiteral("24681357")));
    // Walks the subfolders too, so a copy in clear text in any file of the shop fails the test by
    // name.
    QDirIterator files(shop.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("24681357")) << qPrintable(file.fileName());
    }
    // Moves out of the shop folder before it is deleted, since some systems refuse to remove the
    // current directory.
    QDir::setCurrent(QDir::tempPath());
}

}  // namespace
