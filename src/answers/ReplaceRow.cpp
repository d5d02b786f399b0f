/*
 * Runs a list of bound statements in order as one transaction, with an optional first step.
 */
#include "answers/ReplaceRow.h"

#include "db/Database.h"

namespace talvero::answers {

void ReplaceRow(const QList<BoundStatement>& statements, const std::function<void()>& before)
{
    db::Connection& connection = db::DbConnection();
    connection.beginTrans();
    try {
        if (before)
            before();
        for (const BoundStatement& s : statements)
            connection.execute(s.sql, s.values);
        connection.commitTrans();
    } catch (...) {
        // Reached also when before() or the commit itself throws.
        connection.rollbackTrans();
        throw;
    }
}

}  // namespace talvero::answers
