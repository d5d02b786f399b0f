#include "support/HeldDatabase.h"

#include "db/ErrorMap.h"

#include <cstring>
#include <sqlite3.h>
#include <utility>

namespace talvero::test {

HeldDatabase::HeldDatabase(db::Connection& program, const QString& databaseFile) : program_(program)
{
    program.setBusyWait(50);  // the program waits 5 s; the test holds the lock past its own wait
    other_.openFile(databaseFile);
}

HeldDatabase::~HeldDatabase()
{
    stopTracing();
    release();
}

void HeldDatabase::hold()
{
    other_.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    held_ = true;
}

void HeldDatabase::release()
{
    if (std::exchange(held_, false))
        other_.execute(QStringLiteral("ROLLBACK"));
}

void HeldDatabase::holdDuring(const char* needle)
{
    needle_ = needle;
    tracing_ = true;
    sqlite3_trace_v2(program_.handle(), SQLITE_TRACE_STMT, onStatement, this);
}

void HeldDatabase::stopTracing()
{
    if (std::exchange(tracing_, false) && program_.handle())
        sqlite3_trace_v2(program_.handle(), 0, nullptr, nullptr);
}

int HeldDatabase::onStatement(unsigned, void* context, void* statement, void*)
{
    auto* self = static_cast<HeldDatabase*>(context);
    if (self->held_) {  // the program goes on: the other station is done
        self->stopTracing();
        self->release();
        return 0;
    }
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (!sql || !std::strstr(sql, self->needle_))
        return 0;
    try {
        self->hold();
        self->wasHeld_ = true;
    } catch (const std::exception&) {
        self->stopTracing();  // the program reads or writes at that moment: no hold
    }
    return 0;
}

::testing::AssertionResult HeldDatabase::raisesBusy(const std::function<void()>& call)
{
    hold();
    ::testing::AssertionResult result = ::testing::AssertionFailure() << "answered under a held database";
    try {
        call();
    } catch (const basic::BasicError& error) {
        result = db::IsBusyError(error) ? ::testing::AssertionSuccess()
                                        : ::testing::AssertionFailure() << error.description().toStdString();
    }
    release();
    return result;
}

}  // namespace talvero::test
