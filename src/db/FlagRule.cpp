#include "db/FlagRule.h"

#include "platform/basic/Conversions.h"

namespace talvero::db {

QString Flag(const QString& table)
{
    return QStringLiteral("Nz(%1FLAG, 1)").arg(table.isEmpty() ? QString() : table + QLatin1Char('.'));
}

double FlagValue(const basic::Variant& flag) { return flag.isNull() ? 1 : basic::CDbl(flag); }

QString FlagLive(const QString& table) { return Flag(table) + QStringLiteral(" <> 2"); }

QString FlagChanged(const QString& table) { return Flag(table) + QStringLiteral(" <> 0"); }

QString MarkLiveRowsToSend(const QString& table)
{
    return QStringLiteral("UPDATE ") + table + QStringLiteral(" SET FLAG = 1 WHERE ") + FlagLive();
}

QString WholeTableLive() { return QStringLiteral("Nz(FLAG, 0) = 0"); }

QString WholeTableDeleted() { return QStringLiteral("Nz(FLAG, 0) <> 0"); }

}  // namespace talvero::db
