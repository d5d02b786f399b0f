#pragma once
#include "state/CurrentUser.h"
#include "support/ShopDatabase.h"

#include <QStringList>

namespace talvero::test {

// A shop database with the account tables as the schema upgrade creates them (PASSWORD still 20
// wide).
class AccountsTest : public ShopDatabaseTest {
protected:
    void SetUp() override { createAccountTables(db()); }

    static void createAccountTables(db::Connection& c)
    {
        c.execute(QStringLiteral("CREATE TABLE UTENTI (USERID TEXT(20),PASSWORD TEXT(20));"));
        c.execute(QStringLiteral("CREATE UNIQUE INDEX UNO ON UTENTI (USERID,PASSWORD);"));
        c.execute(QStringLiteral("ALTER TABLE UTENTI ADD COLUMN PQCMOD INTEGER,PQCPESO INTEGER;"));
        c.execute(QStringLiteral("CREATE TABLE UTENTI_REPARTI (USERID TEXT(20),REPARTO INTEGER);"));
        c.execute(QStringLiteral("CREATE UNIQUE INDEX UNO ON UTENTI_REPARTI (USERID,REPARTO);"));
    }

    // A row written before the hash form existed: the password in the clear.
    void addClearTextAccount(const QString& userId, const QString& password, int right = 0)
    {
        db().execute(QStringLiteral("INSERT INTO UTENTI (USERID,PASSWORD,PQCPESO) VALUES (?,?,?)"),
                     {userId, password, right});
    }
    void addDepartment(const QString& userId, int department)
    {
        db().execute(QStringLiteral("INSERT INTO UTENTI_REPARTI (USERID,REPARTO) VALUES (?,?)"), {userId, department});
    }

    QString storedPassword(const QString& userId)
    {
        return shop.scalar(QStringLiteral("SELECT PASSWORD FROM UTENTI WHERE USERID = '%1'").arg(userId)).toString();
    }
    int count(const QString& sql) { return shop.scalar(sql).toLong(); }
    QStringList column(const QString& sql)
    {
        QStringList out;
        for (db::Recordset rs = db().openRecordset(sql); !rs.eof(); rs.moveNext())
            out << rs.field(0).toString();
        return out;
    }
};

}  // namespace talvero::test
