#include "support/HeldDatabase.h"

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

}  // namespace talvero::test
