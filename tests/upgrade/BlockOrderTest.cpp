// The block's global order against its sections: every step runs exactly once, and the
// statements that the master tables' runs follow stand right before them.
#include "upgrade/BlockSection.h"
#include "upgrade/InitialBlock.h"

#include <QHash>
#include <gtest/gtest.h>

namespace talvero::db::upgrade {
namespace {

// Merges the three groups into one lookup by section name, which the tests use to get from a run
// to its statements.
QHash<QString, BlockSection> allSections()
{
    QHash<QString, BlockSection> sections;
    for (const auto& group : {traceSections(), salesSections(), masterSections()})
        for (const BlockSection& section : group) {
            // A repeated name is reported here, because insert() replaces the earlier entry and
            // its steps would drop out of the checks. It is EXPECT since ASSERT can only be used
            // in a function that returns void.
            EXPECT_FALSE(sections.contains(section.name)) << section.name.toStdString();
            sections.insert(section.name, section);
        }
    return sections;
}

// The block flattened to (section, step) in run order.
QList<QPair<QString, int>> flatOrder()
{
    QList<QPair<QString, int>> steps;
    // Steps count from 1 and both ends belong to the run: first 2 and last 4 give steps 2, 3 and
    // 4.
    for (const BlockRun& run : BlockOrder())
        for (int step = run.first; step <= run.last; ++step)
            steps.append({QLatin1String(run.section), step});
    return steps;
}

TEST(BlockOrder, RunsEveryStepOfEverySectionOnceAndInItsOwnOrder)
{
    const auto sections = allSections();
    // Holds the last step seen of each section, and 0 before its first. Every new step must be one
    // higher, so 1, 2, 3 passes, while a repeat (2, 2), a gap (1, 3) or a swap fails.
    QHash<QString, int> nextStep;
    for (const auto& [name, step] : flatOrder()) {
        ASSERT_TRUE(sections.contains(name)) << "unknown section " << name.toStdString();
        EXPECT_EQ(step, nextStep.value(name, 0) + 1) << name.toStdString();
        nextStep[name] = step;
    }
    // Goes through the sections and not the runs, so it also finds a section that no run names (0
    // against its size) and one whose last steps were left out.
    for (auto it = sections.begin(); it != sections.end(); ++it)
        EXPECT_EQ(nextStep.value(it.key()), it->steps.size()) << "steps left out of " << it.key().toStdString();
}

TEST(BlockOrder, BeginsWithThePrimaryKeyDropAndEndsWithWinversion)
{
    const auto steps = flatOrder();
    const auto sections = allSections();
    EXPECT_EQ(steps.first(), qMakePair(QStringLiteral("MOVIMENTI"), 1));
    // Step 1 in the order is index 0 in the section's list.
    EXPECT_EQ(sections["MOVIMENTI"].steps[0][0].sql, QStringLiteral("DROP INDEX PRIMARYKEY ON MOVIMENTI"));
    EXPECT_EQ(steps.last(), qMakePair(QStringLiteral("WINVERSION"), 1));
}

// The statement a step ends with, and the step that must come right after it.
struct Anchor {
    const char* section;
    int step;
    const char* lastStatement;
    const char* nextSection;
    int nextStep;
};

// One case for each place where a master table's run is set between the steps of other sections.
class BlockAnchors : public ::testing::TestWithParam<Anchor> {};

TEST_P(BlockAnchors, StepFollowsItsAnchorStatement)
{
    const Anchor& a = GetParam();
    const auto sections = allSections();
    if (a.lastStatement) {  // null where the step is a CREATE or a loop
        // Only the last statement of the step is compared, as that is the one right before the
        // next section's step.
        EXPECT_EQ(sections[QLatin1String(a.section)].steps[a.step - 1].last().sql, QLatin1String(a.lastStatement));
    }
    const auto steps = flatOrder();
    // indexOf() finds the first match, which is enough because each step occurs once in the order.
    const int at = steps.indexOf(qMakePair(QString(QLatin1String(a.section)), a.step));
    ASSERT_GE(at, 0);
    // Makes sure that a following step exists before it is read.
    ASSERT_LT(at + 1, steps.size());
    EXPECT_EQ(steps[at + 1], qMakePair(QString(QLatin1String(a.nextSection)), a.nextStep));
}

// The texts are compared character by character, so a trailing space or semicolon belongs to them.
// Moving a run in the block's order means changing the anchor here too.
INSTANTIATE_TEST_SUITE_P(
    MasterRuns, BlockAnchors,
    ::testing::Values(Anchor{"MOVIMENTI", 1, "DROP INDEX PRIMARYKEY ON MOVIMENTI", "SALESCAT", 1},
                      Anchor{"RTRC", 10, "UPDATE RTRC SET PESOCL = 0 WHERE RIGA > 0 AND PESOCL IS NULL ", "GMERCE", 1},
                      Anchor{"SHCODEREP", 2, "CREATE UNIQUE INDEX UNO ON SHCODEREP(CODREP,CODSHS);", "PKEY", 1},
                      Anchor{"SHORTCODE", 1, nullptr, "RKEY", 1},
                      Anchor{"RPSHS", 2, "ALTER TABLE RPSHS ADD COLUMN PESOCL LONG", "RKEY", 2},
                      Anchor{"SCONTRINO", 2, "ALTER TABLE SCONTRINO ADD COLUMN GMERCE LONG", "RKEYDEF", 1},
                      Anchor{"SCONTRINO", 3, "ALTER TABLE SCONTRINO ADD COLUMN ORANR INTEGER;", "PLU", 1},
                      Anchor{"SHORTCODE", 3,
                             "CREATE UNIQUE INDEX UNO ON SHORTCODE (SCONTRINO,DATA,ORA,REPARTO,BILANCIA,PLU,LOTTO);",
                             "KEYBOARD", 3},
                      Anchor{"SCONTRINO", 4, "CREATE INDEX LOTTO ON SCONTRINO (LOTTO);", "OPER", 3},
                      Anchor{"SHORTCODE", 4, "ALTER TABLE SHORTCODE ADD COLUMN GMERCE INTEGER", "SHCODE", 2},
                      Anchor{"SHCODE", 3, nullptr, "ETIW6", 1},
                      Anchor{"TXTDIR", 2, "CREATE UNIQUE INDEX UNO ON TXTDIR (CODREP,RIGA,COLONNA)", "UTENTI", 1},
                      Anchor{"RPMODIFICHE", 2, "ALTER TABLE RPMODIFICHE ADD COLUMN DATANR LONG", "ETIPLU", 2}));

}  // namespace
}  // namespace talvero::db::upgrade
