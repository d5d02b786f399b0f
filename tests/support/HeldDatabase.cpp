#include "support/HeldDatabase.h"

#include "db/ErrorMap.h"

#include <utility>

namespace talvero::test {

HeldDatabase::HeldDatabase(db::Connection& program, const QString& databaseFile)
{
    program.setBusyWait(50);  // the program waits 5 s; the test holds the lock past its own wait
    other_.openFile(databaseFile);
}

HeldDatabase::~HeldDatabase() { release(); }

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
