/*
 * Moves program-wide values of several namespaces away from their start values, calls the reset
 * once and checks that each one is back. A value added to the reset needs a line in both halves,
 * since an unchanged value would pass without being reset.
 */
#include "state/CurrentUser.h"
#include "state/EntityTable.h"
#include "state/FlagFilterState.h"
#include "state/LockState.h"
#include "state/LotState.h"
#include "state/ProgramState.h"
#include "state/ProgramVersion.h"
#include "state/ResetProgramState.h"
#include "state/Setup.h"
#include "state/TraceSettings.h"
#include "state/TransferState.h"

#include <gtest/gtest.h>

using namespace talvero;

TEST(ResetProgramState, GivesEveryValueItsStartValue)
{
    // Read before it is overwritten below, because this start value comes from the build and
    // cannot be written here as a constant.
    const QString buildVersion = mainwin::VersioneProgramma();
    settings::setup().DSN = QStringLiteral("altro");
    settings::setup().HighCharTable[200] = 69;
    settings::RepartiUtente = {QStringLiteral("3")};
    settings::UtenteCorrente = QStringLiteral("mario");
    settings::OldIsPQC = true;
    mainwin::ModoLire = 1;
    mainwin::VersioneProgramma() = QStringLiteral("1");
    lots::ChangedLotsOnly = 1;
    transfer::CurrentCommand = 201;
    common::LockHandle = 7;
    common::FlagFilter = QStringLiteral("FLAG <> 0");
    common::Iso8859Table[38] = QStringLiteral("&amp");

    state::ResetProgramState();

    EXPECT_EQ(settings::setup().DSN, QStringLiteral("talvero"));
    EXPECT_EQ(settings::setup().HighCharTable[200], 0);
    EXPECT_TRUE(settings::RepartiUtente.isEmpty());
    EXPECT_TRUE(settings::UtenteCorrente.isEmpty());
    EXPECT_FALSE(settings::OldIsPQC);
    EXPECT_EQ(mainwin::ModoLire, 0);
    EXPECT_EQ(mainwin::VersioneProgramma(), buildVersion);
    EXPECT_EQ(lots::ChangedLotsOnly, 0);
    EXPECT_EQ(transfer::CurrentCommand, 0);
    // The start value is -1, not 0 as for the other numbers.
    EXPECT_EQ(common::LockHandle, -1);
    EXPECT_TRUE(common::FlagFilter.isEmpty());
    EXPECT_TRUE(common::Iso8859Table[38].isEmpty());
}
