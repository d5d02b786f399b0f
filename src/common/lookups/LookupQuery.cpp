#include "common/lookups/LookupQuery.h"

#include "common/SqlQuote.h"
#include "common/lists/ListQuery.h"
#include "db/Database.h"
#include "platform/basic/BasicError.h"
#include "platform/ui/Ui.h"

namespace talvero::lookups {

PointerScope::PointerScope(Pointer pointer) : pointer_(pointer)
{
    if (pointer_ == Pointer::Busy)
        ui::ui().setHourglass(true);
}

PointerScope::~PointerScope()
{
    if (pointer_ != Pointer::Untouched)
        ui::ui().setHourglass(false);
}

QString requireWholeNumber(const QString& text)
{
    if (auto key = common::lists::CodeText(text))
        return *key;
    basic::raiseError(basic::err::TypeMismatch);
}

QString quotedKey(const QString& text)
{
    return QLatin1Char('\'') + common::QuoteSql(text) + QLatin1Char('\'');
}

db::Connection& sharedConnection()
{
    db::Connection* connection = db::DbCommand().activeConnection();
    return connection ? *connection : db::DbConnection();
}

std::optional<basic::Variant> firstField(const QString& sql, const QString& field)
{
    db::SqlText() = sql;
    db::Recordset rows = db::RunSqlText();
    if (rows.eof())
        return std::nullopt;
    return rows.field(field);
}

QString textOf(const std::optional<basic::Variant>& value)
{
    return value ? value->toString() : QString();
}

}  // namespace talvero::lookups
