/*
 * Gives the lookup tests a common base class. Each test gets its own ShopDatabase; SetUp adds the
 * tables and the column it lacks and replaces the key types with a fixed set, and derived fixtures
 * then add their rows through run(). Statements go through the shared connection, so shop must be
 * open before anything is run.
 */
#pragma once
// The shop database of a new installation, with the tables the schema upgrade adds that the
// lookups read, opened as the program's shared connection; message boxes are scripted (an
// unexpected box fails the test).
#include "db/Database.h"
#include "state/CurrentUser.h"
#include "state/Setup.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <gtest/gtest.h>

namespace talvero::test {

class LookupDatabase : public ScriptedUiTest {
protected:
    void SetUp() override
    {
        db::Connection& c = shop.connection();
        // The transaction is opened on shop's connection while run() goes through
        // db::DbConnection(), so the two have to be the same connection.
        c.beginTrans();
        // A table the shop database already has is kept with its own columns.
        for (const auto& [table, create] : kUpgradeTables)
            if (!c.tableExists(QString::fromLatin1(table)))
                run(create);
        if (!c.tableExists(QStringLiteral("RTRC")))
            run(rtrcTable());
        if (!c.tableExists(QStringLiteral("DTRC")))
            run("CREATE TABLE DTRC (CODREP INTEGER, LOTTO INTEGER)");
        // The statement of GetDesTara filters on FLAG and would fail on a table without it.
        if (!hasColumn(QStringLiteral("TARA"), QStringLiteral("FLAG")))
            run("ALTER TABLE TARA ADD COLUMN FLAG INTEGER");
        // Comes after the table is sure to exist and before the seeding, so that no code or value
        // occurs twice.
        run("DELETE FROM KEYTYPE");
        seedKeyTypes();
        c.commitTrans();
    }

    static void run(const QString& sql) { db::DbConnection().execute(sql); }
    static void run(const char* sql) { run(QString::fromUtf8(sql)); }

    ShopDatabase shop;

private:
    static bool hasColumn(const QString& table, const QString& column)
    {
        // Case is ignored because SQL ignores it in column names: a column reported as "flag"
        // would otherwise be added again and the ALTER TABLE would fail.
        for (const db::FieldInfo& f : db::DbConnection().columns(table))
            if (f.name.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    // The lot register with its thirty columns of texts and data-item codes.
    static QString rtrcTable()
    {
        QString sql = QStringLiteral("CREATE TABLE RTRC (RIGA LONG, CODREP INTEGER, CODGM INTEGER, STATUS INTEGER, "
                                     "DATA_CARICO DATETIME, IDKEY TEXT(100)");
        // arg() fills each %1 of the piece with the same n, so the first round adds RIGA1, CODICE1
        // and BCODICE1. Each piece brings its own leading comma, which is why the text above ends
        // without one.
        for (int n = 1; n <= 30; ++n)
            sql += QStringLiteral(", RIGA%1 TEXT(100), CODICE%1 TEXT(5), BCODICE%1 TEXT(5)").arg(n);
        return sql + QLatin1Char(')');
    }

    // GetDesKeyType reads by code and GetDesKeyFunction by value: code 3 and value 2560 both lead
    // to TASTO TARA. No row has the value 512, and a description test counts on that gap.
    static void seedKeyTypes()
    {
        static const struct {
            int code;
            const char* text;
            int value;
        } rows[] = {{0, "NESSUN VALORE", 0},
                    {1, "TASTO FISSO PLU", 1536},
                    {2, "TASTO OPERATORE", 2048},
                    {3, "TASTO TARA", 2560},
                    {4, "TASTO REPARTO DIRETTO", 3072},
                    {5, "TASTO MAGG./SCONTO 1.", 1024},
                    {11, "TASTO MAGG./SCONTO 7.", 1030},
                    {15, "TASTO CHECKOUT", 1216},
                    {33, "TASTO E-CASH", 1222}};
        // The texts go between apostrophes as they stand, so an apostrophe in a new one must be
        // written doubled.
        for (const auto& r : rows)
            run(QStringLiteral("INSERT INTO KEYTYPE (CODICE,DESKEY,FVALUE) VALUES (%1,'%2',%3)")
                    .arg(r.code)
                    .arg(QString::fromLatin1(r.text))
                    .arg(r.value));
    }

    // Tables the schema upgrade creates, with the columns the lookups read.
    static constexpr std::pair<const char*, const char*> kUpgradeTables[] = {
        {"ROVING", "CREATE TABLE ROVING (CODBIL LONG, CDGROUP LONG, DSGROUP TEXT(20), FLAG INTEGER)"},
        {"KEYBOARD", "CREATE TABLE KEYBOARD (CODICE LONG, DESKEY TEXT(50), NUMKEY LONG)"},
        {"KEYTYPE", "CREATE TABLE KEYTYPE (CODICE LONG, DESKEY TEXT(25), FVALUE LONG)"},
        {"TXTDIR", "CREATE TABLE TXTDIR (CODREP INTEGER, RIGA INTEGER, COLONNA INTEGER, TESTO TEXT(20), FLAG INTEGER)"},
        {"TRCISO", "CREATE TABLE TRCISO (CODISON TEXT(3), CODISOA1 TEXT(2), CODISOA2 TEXT(3), DESISO TEXT(27))"},
        {"VELLAN", "CREATE TABLE VELLAN (CODTER TEXT(3), RAZZA TEXT(50), DESCRIZIONE TEXT(50), SFRIDO INTEGER)"},
        {"CATEGORIE", "CREATE TABLE CATEGORIE (CODICE TEXT(1), DESCRIZIONE TEXT(30))"},
        {"UTENTI", "CREATE TABLE UTENTI (USERID TEXT(20), PASSWORD TEXT(20), PQCMOD INTEGER, PQCPESO INTEGER)"},
        {"SHCODEREP", "CREATE TABLE SHCODEREP (CODREP LONG, CODSHS LONG, DESSHS TEXT(20), FLAG INTEGER)"},
    };
};

}  // namespace talvero::test
