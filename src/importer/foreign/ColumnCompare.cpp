/*
 * Decides whether a stored column changes; Null is settled first, so only two real values are
 * compared as text.
 */
#include "importer/foreign/ColumnCompare.h"

namespace talvero::importer {

bool ColumnDiffers(const basic::Variant& stored, const basic::Variant& incoming)
{
    if (stored.isNull() || incoming.isNull())
        return stored.isNull() != incoming.isNull();
    return stored.toString() != incoming.toString();
}

}  // namespace talvero::importer
