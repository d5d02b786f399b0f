/*
 * Splits a line at "|": "a|b" gives "a", "b" and "".
 */
#include "importer/foreign/VarBizLine.h"

namespace talvero::importer {

VarBizLine::VarBizLine(const QString& line)
    : pieces_((line + QLatin1Char('|')).split(QLatin1Char('|')))
{
}

}  // namespace talvero::importer
