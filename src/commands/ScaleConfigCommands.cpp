#include "commands/CommandBuilder.h"
#include "records/CommandLayouts.h"
#include "commands/Commands.h"
#include "platform/ui/Ui.h"

namespace talvero::commands {

namespace {

// Every row as a write, no XML, nothing deferred.
CommandSpec configSpec(int16_t number, const QString& table, const RecordLayout& layout)
{
    CommandSpec spec;
    spec.number = number;
    spec.passes = {{.select = QStringLiteral("SELECT * FROM ") + table,
                    .record = [&layout](const Row& r) { return layout.record(r); }}};
    spec.box = {.form = common::ErrorBoxForm::Silent()};
    return spec;
}

}  // namespace

bool Command201(transfer::CommandSink& sink)
{
    return RunBuilder(configSpec(201, QStringLiteral("SCALECONF"), Layout201()), sink);
}

bool Command202(transfer::CommandSink& sink)
{
    CommandSpec spec = configSpec(202, QStringLiteral("USER_CONF"), Layout202());
    spec.passes = {AllRowsInOneWrite(QStringLiteral("SELECT * FROM USER_CONF"), Layout202())};
    spec.box = {.form = common::ErrorBoxForm::Plain()};
    return RunBuilder(spec, sink);
}

bool Command279(transfer::CommandSink& sink)
{
    return RunBuilder(configSpec(279, QStringLiteral("BILANCE_TOVA"), Layout279()), sink);
}

}  // namespace talvero::commands
