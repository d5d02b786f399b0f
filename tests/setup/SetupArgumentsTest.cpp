// The command line of talvero-setup: the options it knows, its usage, and no folder made of an
// option it does not know.
#include "setup/SetupArguments.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace talvero::setup {
namespace {

using Ask = SetupArguments::Ask;

// One command line and what must be read from it. The arguments start after the program name, as
// in {"build/demo"}.
struct ArgumentsCase {
    const char* name;
    QStringList arguments;
    Ask ask;
    bool demo;
    const char* folder;
    const char* error;  // part of the refusal
};

class SetupCommandLine : public ::testing::TestWithParam<ArgumentsCase> {};

// Compares ask, demo and folder exactly, but the error only by a part it must contain, so the rest
// of the message may be reworded.
TEST_P(SetupCommandLine, IsReadAsItsOptions)
{
    const ArgumentsCase& c = GetParam();
    const SetupArguments read = ReadSetupArguments(c.arguments);
    EXPECT_EQ(read.ask, c.ask);
    EXPECT_EQ(read.demo, c.demo);
    EXPECT_EQ(read.folder, QString::fromUtf8(c.folder));
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.error))) << read.error.toStdString();
}

// The --demo flag counts before or after the folder, and it is kept on a refusal:
// UnknownLongOption expects demo true although the ask is Refused. Help wins over a folder given
// beside it. No folder, two folders and a single blank all end in the same message, because each
// fails to name exactly one folder.
INSTANTIATE_TEST_SUITE_P(
    Setup, SetupCommandLine,
    ::testing::Values(ArgumentsCase{"Folder", {"build/demo"}, Ask::Prepare, false, "build/demo", ""},
                      ArgumentsCase{"DemoAfterTheFolder", {"shop", "--demo"}, Ask::Prepare, true, "shop", ""},
                      ArgumentsCase{"Help", {"--help"}, Ask::Usage, false, "", ""},
                      ArgumentsCase{"ShortHelpBesideAFolder", {"shop", "-h"}, Ask::Usage, false, "", ""},
                      ArgumentsCase{"UnknownLongOption", {"--demo", "--force", "shop"}, Ask::Refused, true, "",
                                    "Opzione sconosciuta: --force"},
                      ArgumentsCase{"UnknownShortOption", {"-x"}, Ask::Refused, false, "", "Opzione sconosciuta: -x"},
                      ArgumentsCase{"NoFolder", {"--demo"}, Ask::Refused, true, "", "una sola cartella"},
                      ArgumentsCase{"TwoFolders", {"a", "b"}, Ask::Refused, false, "", "una sola cartella"},
                      ArgumentsCase{"BlankFolder", {" "}, Ask::Refused, false, "", "una sola cartella"}),
    test::CaseName{});

// Fixes only the first line of the usage, up to its line break; the text after it is free.
TEST(SetupUsage, NamesTheOptionsAndTheFolder)
{
    EXPECT_TRUE(SetupUsage().startsWith(QStringLiteral("Uso: talvero-setup [--demo] <cartella del programma>\n")));
}

}  // namespace
}  // namespace talvero::setup
