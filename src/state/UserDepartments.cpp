/*
 * Turns the user's department list into codes once, when it is assigned or appended to, and
 * answers from them both the checks in memory and the SQL and report conditions. texts_ and codes_
 * grow together, one entry each, so an unreadable text keeps its place as -1. Emptiness of the
 * list alone means no restriction: a list holding just unreadable texts still restricts.
 */
#include "state/UserDepartments.h"

#include <algorithm>

namespace talvero::settings {

namespace {

// code() accepts digits only, so no typed text can yield this value.
constexpr long kNone = -1;

QString joined(const std::vector<long>& codes)
{
    QStringList texts;
    for (const long code : codes)
        texts << QString::number(code);
    return texts.join(QLatin1Char(','));
}

}  // namespace

UserDepartments& UserDepartments::operator=(const QStringList& texts)
{
    texts_.clear();
    codes_.clear();
    for (const QString& text : texts)
        append(text);
    return *this;
}

void UserDepartments::append(const QString& text)
{
    texts_.append(text);
    codes_.push_back(code(text).value_or(kNone));
}

std::optional<long> UserDepartments::code(const QString& typed)
{
    const QString trimmed = typed.trimmed();
    // Nine digits at most keep the value within a 32-bit long, so toLong cannot overflow.
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return std::nullopt;
    for (const QChar c : trimmed)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return trimmed.toLong();
}

bool UserDepartments::allows(long department) const
{
    // Without the test for kNone, a department of -1 would match the place of an unreadable entry.
    return isEmpty() || (department != kNone && std::find(codes_.begin(), codes_.end(), department) != codes_.end());
}

bool UserDepartments::allows(const QString& typed) const
{
    if (isEmpty())
        return true;
    const std::optional<long> department = code(typed);
    return department && allows(*department);
}

std::vector<long> UserDepartments::namedCodes() const
{
    std::vector<long> named;
    std::copy_if(codes_.begin(), codes_.end(), std::back_inserter(named), [](long c) { return c != kNone; });
    return named;
}

QString UserDepartments::in(const QString& column) const
{
    // The list "3", "x" gives "CODREP IN (3,-1)".
    return isEmpty() ? QString() : column + QStringLiteral(" IN (") + joined(codes_) + QLatin1Char(')');
}

QString UserDepartments::whereIn(const QString& column) const
{
    return isEmpty() ? QString() : QStringLiteral(" WHERE ") + in(column);
}

QString UserDepartments::andIn(const QString& column) const
{
    return isEmpty() ? QString() : QStringLiteral(" AND ") + in(column);
}

QString UserDepartments::reportClause(const QString& column) const
{
    return isEmpty() ? QString() : QStringLiteral(" AND {%1} IN(%2)").arg(column, joined(codes_));
}

}  // namespace talvero::settings
