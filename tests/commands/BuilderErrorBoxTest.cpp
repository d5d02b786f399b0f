// Each builder's error box, made to happen by a table that is missing.
#include "commands/BuilderFixture.h"
#include "commands/Commands.h"

#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::commands::test;

namespace {

// One builder and the way it must fail. When prefix is nullptr the test returns before it looks at
// icon, title and beeps, so their values in such a row have no effect.
struct BoxCase {
    const char* name;
    bool (*builder)(transfer::CommandSink&);
    // Dropped before the builder runs, so it has to be a table this builder reads in every run
    // with XML on.
    const char* table;
    // Only the start of the text is compared, since the error number and message follow. A prefix
    // of "-" asks for no more than a leading minus sign.
    const char* prefix;  // nullptr: the builder ends silently
    int icon;
    const char* title;
    int beeps;
};

class BuilderErrorBoxTest : public BuilderTest, public ::testing::WithParamInterface<BoxCase> {};

// Each case drops one table, calls the builder and expects false. After that it wants either no
// box at all or exactly one with the listed text, icon, title and number of beeps.
TEST_P(BuilderErrorBoxTest, MissingTableEndsTheBuilderWithItsOwnBox)
{
    const BoxCase& c = GetParam();
    // The quantity price builder returns early with XML off and would never touch the missing
    // table.
    xmlOn();
    exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(c.table)));
    // The reply is queued only when a box is due, and before the call, because the builder asks
    // for it while it runs.
    if (c.prefix)
        ui->answer(ui::mb::OK);
    EXPECT_FALSE(c.builder(sink));
    // A failed builder must leave no statements behind: run after a transfer, they would clear the
    // marks of rows that were not sent.
    EXPECT_TRUE(sink.deferred.isEmpty());
    if (!c.prefix) {
        EXPECT_TRUE(ui->boxes().empty());
        return;
    }
    // Asserted, not expected, because the next line reads element 0.
    ASSERT_EQ(ui->boxes().size(), 1u);
    const ui::RecordedBox& box = ui->boxes()[0];
    EXPECT_TRUE(box.text.startsWith(QString::fromLatin1(c.prefix))) << box.text.toStdString();
    EXPECT_EQ(box.icon, c.icon);
    // An exact comparison in which case counts: the tables below hold both "Messaggio di Servizio"
    // and "Messaggio di servizio".
    EXPECT_EQ(box.title, QString::fromLatin1(c.title));
    EXPECT_EQ(ui->beeps(), c.beeps);
}

// Lets this builder share the table with the others. Its own result is dropped and false returned,
// so for this case the check on the return value proves nothing and the box carries the test.
bool xmlSconti(transfer::CommandSink& s)
{
    Command207XMLSconti(s);
    return false;  // it reports nothing that tells a failure
}

// PLU appears twice. With it missing, Command207 must show its own box and stop there, as a second
// box from the quantity prices would break the count of one; Sconti207 reaches that other box by
// calling the builder directly. UserConf202 is not a silent case: its 0 and empty title are
// compared with a real box. A new builder needs just a row here, with a name unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(
    Builders, BuilderErrorBoxTest,
    ::testing::Values(
        BoxCase{"Oper204", Command204, "OPER", "Command204_Error Nr.: ", ui::mb::Exclamation, "Messaggio di Servizio",
                1},
        BoxCase{"Reparti206", Command206, "REPARTI", "Command206_Error Nr.: ", ui::mb::Exclamation,
                "Messaggio di Servizio", 1},
        BoxCase{"Roving205", Command205, "ROVING", "-", ui::mb::Critical, "Errore", 0},
        BoxCase{"UserConf202", Command202, "USER_CONF", "-", 0, "", 0},
        BoxCase{"Plu207", Command207, "PLU", "Command207_Error Nr.: ", ui::mb::Exclamation, "Messaggio di Servizio", 1},
        BoxCase{"Sconti207", xmlSconti, "PLU", "Command207XMLSconti Error: ", ui::mb::Critical, "DEBUG", 0},
        BoxCase{"Ingredienti209", Command209, "INGREDIENTI", "Command209_Error Nr.: ", ui::mb::Exclamation, "DEBUG", 0},
        BoxCase{"ScaleConf201", Command201, "SCALECONF", nullptr, 0, "", 0},
        BoxCase{"Tova279", Command279, "BILANCE_TOVA", nullptr, 0, "", 0},
        BoxCase{"Markdsc221", Command221, "MARKDSC", nullptr, 0, "", 0},
        BoxCase{"Etiplu208", Command208, "ETIPLU", nullptr, 0, "", 0},
        BoxCase{"Etirep243", Command243, "ETIREP", nullptr, 0, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The code-table, text, label-format and keyboard builders.
INSTANTIATE_TEST_SUITE_P(
    TableBuilders, BuilderErrorBoxTest,
    ::testing::Values(
        BoxCase{"Gmerce210", Command210, "GMERCE", "Command210_Error Nr.: ", ui::mb::Exclamation, "DEBUG", 1},
        BoxCase{"Codiciean214", Command214, "CODICIEAN", "Command214_Error Nr.: ", ui::mb::Exclamation,
                "Messaggio di Servizio", 1},
        BoxCase{"Tara215", Command215, "TARA", "Command215_Error Nr.: ", ui::mb::Exclamation, "DEBUG", 0},
        BoxCase{"Iva218", Command218, "IVA", "Command218_Error Nr.: ", ui::mb::Exclamation, "Messaggio di Servizio", 1},
        BoxCase{"Testosco211", Command211, "TESTOSCO", "Command211_Error Nr.: ", ui::mb::Exclamation,
                "Messaggio di Servizio", 1},
        BoxCase{"Company212", Command212, "COMPANY", "Command212_Error Nr.: ", ui::mb::Exclamation,
                "Messaggio di Servizio", 1},
        BoxCase{"Reparti213", Command213, "REPARTI", "Command213_Error Nr.: ", ui::mb::Exclamation,
                "Messaggio di Servizio", 1},
        BoxCase{"Datetxt219", Command219, "DATETXT", "Command219_Error Nr.: ", ui::mb::Exclamation, "DEBUG", 1},
        BoxCase{"Merch220", Command220, "MERCHANDIZING", "Command220_Error Nr.: ", ui::mb::Exclamation,
                "Messaggio di Servizio", 0},
        BoxCase{"Tdesc229", Command229, "TDESC", "Command229_Error Nr.: ", ui::mb::Exclamation, "Messaggio di Servizio",
                0},
        BoxCase{"Etiw6230", Command230, "ETIW6", "Command230_Error Nr.: ", ui::mb::Exclamation, "Messaggio di Servizio",
                1},
        BoxCase{"Etiw6par242", Command242, "ETIW6PAR", "Command242_Error Nr.: ", ui::mb::Exclamation,
                "Messaggio di Servizio", 1},
        BoxCase{"Etitova260", Command260, "ETITOVA", "Command260_Error Nr.: ", ui::mb::Exclamation,
                "Messaggio di Servizio", 1},
        BoxCase{"Fissi216", Command216, "FISSI2", "Command216_Error Nr.:  ", ui::mb::Exclamation,
                "Messaggio di Servizio", 1},
        BoxCase{"Rkey233", Command233, "RKEY", "Command233_Error Nr.: ", ui::mb::Exclamation, "Messaggio di servizio",
                0},
        BoxCase{"Rkey261", Command261, "RKEY", "Command261_Error Nr.: ", ui::mb::Exclamation, "Messaggio di servizio",
                0},
        BoxCase{"Pkey217", Command217, "PKEY", "Command217 Error: ", ui::mb::Critical, "DEBUG", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
