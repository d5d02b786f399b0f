#include "commands/TraceCommands.h"

#include "commands/CommandBuilder.h"
#include "state/CurrentUser.h"
#include "state/Setup.h"
#include "records/TraceLayouts.h"
#include "commands/TraceRows.h"

namespace talvero::commands {

namespace {

// The traceability types of PLUTRC: deletions, then writes; the resets after a good transfer.
void fromPlutrc(CommandSpec& spec)
{
    spec.passes = {{.select = QStringLiteral("SELECT * FROM PLUTRC") + FlagWhere(0, 2),
                    .record = [](const Row& r) { return Layout269Delete().record(r); }},
                   {.select = QStringLiteral("SELECT * FROM PLUTRC") + FlagWhere(0, 1),
                    .record = [](const Row& r) { return Layout269Write().record(r); }}};
    spec.slot = 14;
    spec.sentTable = QStringLiteral("PLUTRC");
    spec.deferred = {QStringLiteral("DELETE FROM PLUTRC") + FlagWhere(0, 2), ResetFlags(QStringLiteral("PLUTRC"), 0)};
}

// Every article of short code 101 takes the minced-lot columns of the live lot on row 1 of the
// general register; twenty "0" without such a lot or with its MACI Null.
void fromGeneralLot(CommandSpec& spec, basic::Variant& type, bool& found)
{
    spec.passes = {
        {.select = QStringLiteral(
             "SELECT MACI FROM RTRC WHERE RIGA = 1 AND STATUS < 10 AND CODREP = 0 AND CODGM = 0 ORDER BY +rowid"),
         .afterRow =
             [&type, &found](const Row& r) {
                 if (!found)
                     type = r(QStringLiteral("MACI"));
                 found = true;
             }},
        {.select = QStringLiteral("SELECT * FROM SHCODE WHERE SHCODE = 101") + settings::userDepartments().andIn(),
         .record = [&type](const Row& r) {
             return Layout269Write().record(WithValue(r, QStringLiteral("TRCDIR"), type));
         }}};
}

}  // namespace

bool Command269(transfer::CommandSink& sink)
{
    CommandSpec spec;
    spec.number = 269;
    spec.hourglass = true;
    spec.box = {.form = common::ErrorBoxForm::SilentLogged()};
    basic::Variant type = basic::Variant::null();
    bool found = false;
    if (settings::setup().EAN128 == 0)
        fromPlutrc(spec);
    else
        fromGeneralLot(spec, type, found);
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
