#pragma once
struct sqlite3;

namespace talvero::test {

// Where a child of a death test is killed: before the statement that names `needle` for the
// occurrence-th time, or, without a needle, before the statement at `fraction` of all a run has.
struct KillCase {
    const char* name;
    const char* needle;
    int occurrence;
    double fraction;
};

// Counts the statements a connection runs (with their bound values) and, once `remaining` of them
// (or of those naming the needle) have started, kills the process with SIGKILL.
struct StatementCounter {
    const char* needle = nullptr;
    long remaining = 0;  // 0: never kills
    long seen = 0;

    // The counter for a case, from the statements an uninterrupted run had.
    static StatementCounter For(const KillCase& c, long statementsOfAWholeRun);
};

// Counts the connection's statements in `counter` from now on; nullptr stops it.
void CountStatements(sqlite3* db, StatementCounter* counter);

}  // namespace talvero::test
