#include "reports/BuildWrites.h"

namespace talvero::reports {

BuildWrites::BuildWrites() : journals_(), batch_(kRowsPerCommit) {}

BuildWrites::~BuildWrites() { batch_.commitBeforeError(); }

long BuildWrites::execute(const QString& text, const QList<basic::Variant>& values)
{
    long changed = 0;
    // A statement that fails undoes only itself, so a write needs no savepoint of its own.
    batch_.stepStored([&] { changed = db::Execute(text, values); });
    return changed;
}

void BuildWrites::commit() { batch_.commit(); }

}  // namespace talvero::reports
