/*
 * Sets up the shop database for the scale tests by adding the configuration tables and the extra
 * BILANCE columns before a test body runs. Tests put rows in with exec, call the code under test,
 * and read the outcome back with rows and box. TearDown lets the scripted ui verify itself once
 * the body is over.
 */
#pragma once
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"
#include "support/ShopDatabase.h"

#include <QList>
#include <QStringList>

namespace talvero::test {

// The shop database with the three configuration tables the schema upgrade creates, and a
// scripted ui.
class ScaleTest : public ShopDatabaseTest {
protected:
    ScaleTest()
    {
        for (const char* sql :
             {"CREATE TABLE SCALECONF (CODREP LONG,CODBIL LONG,NPLU LONG,NARTG LONG,NSALLV LONG,NCHKS LONG,NCOLS LONG,"
              "NCST LONG,NSPO LONG,NPCH LONG,NPTX LONG,CNFFLG TEXT(4))",
              "CREATE TABLE USER_CONF (CODREP LONG,CODBIL LONG,USMODE LONG,NSYMBOL LONG,PRINTOUT LONG,DEFREP LONG,"
              "TLUPRINT LONG,USRCFG1 TEXT(4),USRCFG2 TEXT(4))",
              "CREATE TABLE BILANCE_TOVA (CODREP LONG,CODBIL LONG,NODELC LONG,NODELE LONG,FLAG STRING,INGLEN LONG,"
              "DTLINES LONG,DTCOLS LONG,DTLLEN LONG,NSHORT LONG)",
              "ALTER TABLE BILANCE ADD COLUMN CODNET INTEGER,DESNET TEXT(20),CODROV INTEGER,DESROV TEXT(20),"
              "CODCIR INTEGER,DESCIR TEXT(40),FIRMWARE TEXT(11),SCTYPE TEXT(1)"})
            exec(sql);
    }
    void TearDown() override { ui.verify(); }
    void exec(const QString& sql) { db().execute(sql); }
    QList<QStringList> rows(const QString& sql) { return RawRows(db().handle(), sql); }
    // Counts from 0 over the whole test, so a third message is box(2) even when earlier ones were
    // already checked.
    QString box(size_t n) { return ui->boxes().at(n).text; }

    ScriptedUiScope ui;
};

}  // namespace talvero::test
