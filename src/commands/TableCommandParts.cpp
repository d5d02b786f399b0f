#include "commands/TableCommandParts.h"

#include "platform/basic/Conversions.h"

namespace talvero::commands {

bool Deleted(const Row& row)
{
    const basic::Variant flag = row(QStringLiteral("FLAG"));
    return !flag.isNull() && basic::CDbl(flag) == 2;
}

QString ModeOf(const Row& row) { return Deleted(row) ? QStringLiteral("delete") : QStringLiteral("write"); }

bool OnePassBuilder(transfer::CommandSink& sink, int16_t number, const QString& select, const RecordLayout& layout,
                    ErrorBox box)
{
    CommandSpec spec;
    spec.number = number;
    spec.passes = {{.select = select, .record = [&layout](const Row& r) { return layout.record(r); }}};
    spec.box = std::move(box);
    return RunBuilder(spec, sink);
}

}  // namespace talvero::commands
