/*
 * Gives the list tests a fresh database. GoogleTest builds a new fixture for each test, so SetUp
 * opens the file in that test's own folder_, ties the shared command to the shared connection and
 * creates empty tables. Derived fixtures call this SetUp first and then insert their rows through
 * run() or runAll().
 */
#pragma once
// A small shop database with the tables the list fills read, opened as the program's shared
// connection; RepartiUtente and ModoLire start empty and 0 and are put back afterwards.
#include "db/Database.h"
#include "state/ProgramState.h"
#include "state/CurrentUser.h"
#include "support/ProgramFolder.h"
#include "support/QtPrint.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace talvero::test {

// The rows of a fill as "cell|cell|..." lines.
template <typename Table>
QStringList lines(const Table& table)
{
    QStringList out;
    for (const auto& row : table.rows)
        out << row.cells.join(QLatin1Char('|'));
    return out;
}

class ListsDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection is opened before the command is tied to it and before the tables are
        // created through it.
        db::DbConnection().openFile(folder_.file(QStringLiteral("shop.db")));
        db::DbCommand().setActiveConnection(&db::DbConnection());
        for (const char* statement : kSchema)
            run(statement);
    }

    void TearDown() override { db::DbConnection().close(); }

    static void run(const QString& sql) { db::DbConnection().execute(sql); }
    static void run(const char* sql) { run(QString::fromUtf8(sql)); }
    static void runAll(std::initializer_list<const char*> statements)
    {
        for (const char* statement : statements)
            run(statement);
    }

private:
    // Tests also rely on what is absent: there is no GMERCE table, and RTRC ends at RIGA3. Adding
    // either would turn an expected failure into a success.
    static constexpr const char* kSchema[] = {
        "CREATE TABLE REPARTI (CODREP INTEGER, DESREP TEXT(30))",
        "CREATE TABLE PLU (CODREP INTEGER, CODPLU LONG, DESPLU TEXT(104), FLAG INTEGER, PREVEN1 LONG, "
        "PREVEN2 LONG, PREZZO1E DOUBLE, PREZZO2E DOUBLE)",
        "CREATE TABLE TPREZZI (CODPRE TEXT(4), DESPRE TEXT(30))",
        "CREATE TABLE TARA (CODREP INTEGER, CODTARA INTEGER, TARAW LONG, FLAG INTEGER)",
        "CREATE TABLE ETIREP (CODREP INTEGER, LABELN INTEGER, LABELT INTEGER, FLAG INTEGER)",
        "CREATE TABLE BILANCE (CODBIL INTEGER, DESBIL TEXT(30))",
        "CREATE TABLE BILREP (CODBIL INTEGER, CODREP INTEGER)",
        "CREATE TABLE TXTDIR (CODREP INTEGER, RIGA INTEGER, COLONNA INTEGER, TESTO TEXT(20), FLAG INTEGER)",
        "CREATE TABLE RTRC (RIGA LONG, CODREP INTEGER, CODGM INTEGER, STATUS INTEGER, RIGA1 TEXT(100), "
        "RIGA2 TEXT(100), RIGA3 TEXT(100))",
        "CREATE TABLE IVA (CODIVA INTEGER, DESIVA TEXT(30))",
    };
    ProgramFolder folder_;
};

}  // namespace talvero::test
