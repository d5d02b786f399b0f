#include "support/KillAtStatement.h"

#include <csignal>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace talvero::test {

namespace {

int countStatement(unsigned, void* context, void* statement, void*)
{
    auto* counter = static_cast<StatementCounter*>(context);
    ++counter->seen;
    // With its bound values: the layer binds the values a statement's text carries.
    char* sql = counter->needle ? sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement)) : nullptr;
    const bool counts = !counter->needle || (sql && std::strstr(sql, counter->needle));
    sqlite3_free(sql);
    if (counts && counter->remaining > 0 && --counter->remaining == 0)
        ::kill(::getpid(), SIGKILL);
    return 0;
}

}  // namespace

StatementCounter StatementCounter::For(const KillCase& c, long statementsOfAWholeRun)
{
    return {c.needle, c.needle ? c.occurrence : static_cast<long>(statementsOfAWholeRun * c.fraction)};
}

void CountStatements(sqlite3* db, StatementCounter* counter)
{
    if (counter)
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, countStatement, counter);
    else
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
}

}  // namespace talvero::test
