#include "commands/TraceRows.h"

#include "db/FlagRule.h"

#include "state/CurrentUser.h"

namespace talvero::commands {

namespace {
QString departmentAnd(int16_t department)
{
    const QString own = department >= 1 ? QStringLiteral(" AND CODREP = ") + QString::number(department) : QString();
    return own + settings::userDepartments().andIn();
}
}  // namespace

QString FlagWhere(int16_t department, int flag)
{
    const QString own = department >= 1
        ? QStringLiteral("CODREP = ") + QString::number(department) + QStringLiteral(" AND ")
        : QString();
    return QStringLiteral(" WHERE ") + own + db::Flag() + QStringLiteral(" = ") + QString::number(flag)
        + settings::userDepartments().andIn();
}

QString ResetFlags(const QString& table, int16_t department)
{
    return QStringLiteral("UPDATE ") + table + QStringLiteral(" SET FLAG = 0 WHERE ") + db::FlagChanged()
        + departmentAnd(department);
}

bool FitsField(const basic::Variant& value, int width) { return value.isNull() || value.toString().size() <= width; }

Row WithValue(const Row& row, const QString& column, const basic::Variant& value)
{
    return [row, column, value](const QString& name) { return name == column ? value : row(name); };
}

QString LogValue(const Row& row, const QString& column)
{
    const basic::Variant v = row(column);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace talvero::commands
