#pragma once
// A shop database with the tables the lookups read, opened as the program's shared connection;
// message boxes are scripted (an unexpected box fails the test).
#include "db/Database.h"
#include "settings/CurrentUser.h"
#include "settings/Setup.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedUiScope.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace talvero::test {

class LookupDatabase : public ScriptedUiTest {
protected:
    void SetUp() override
    {
        settings::RepartiUtente.clear();
        settings::setup().LivelloTracciabilita = 0;
        db::DbConnection().openFile(folder_.file(QStringLiteral("shop.db")));
        db::DbCommand().setActiveConnection(&db::DbConnection());
        db::DbConnection().beginTrans();
        for (const char* statement : kTables)
            run(statement);
        run(rtrcTable());
        seedKeyTypes();
        db::DbConnection().commitTrans();
    }

    void TearDown() override
    {
        db::DbConnection().close();
        settings::RepartiUtente.clear();
        settings::setup().LivelloTracciabilita = 0;
        ScriptedUiTest::TearDown();
    }

    static void run(const QString& sql) { db::DbConnection().execute(sql); }
    static void run(const char* sql) { run(QString::fromUtf8(sql)); }

private:
    // The lot register with its thirty columns of texts and data-item codes.
    static QString rtrcTable()
    {
        QString sql = QStringLiteral("CREATE TABLE RTRC (RIGA LONG, CODREP INTEGER, CODGM INTEGER, STATUS INTEGER, "
                                     "DATA_CARICO DATETIME, IDKEY TEXT(100)");
        for (int n = 1; n <= 30; ++n)
            sql += QStringLiteral(", RIGA%1 TEXT(100), CODICE%1 TEXT(5), BCODICE%1 TEXT(5)").arg(n);
        return sql + QLatin1Char(')');
    }

    static void seedKeyTypes()
    {
        static const struct {
            int code;
            const char* text;
            int value;
        } rows[] = {{0, "NESSUN VALORE", 0},           {1, "TASTO FISSO PLU", 1536},  {2, "TASTO OPERATORE", 2048},
                    {3, "TASTO TARA", 2560},           {4, "TASTO REPARTO DIRETTO", 3072},
                    {5, "TASTO MAGG./SCONTO 1.", 1024}, {11, "TASTO MAGG./SCONTO 7.", 1030},
                    {15, "TASTO CHECKOUT", 1216},      {33, "TASTO E-CASH", 1222}};
        for (const auto& r : rows)
            run(QStringLiteral("INSERT INTO KEYTYPE (CODICE,DESKEY,FVALUE) VALUES (%1,'%2',%3)")
                    .arg(r.code)
                    .arg(QString::fromLatin1(r.text))
                    .arg(r.value));
    }

    static constexpr const char* kTables[] = {
        "CREATE TABLE REPARTI (CODREP LONG, DESREP TEXT(20), EANSCO TEXT(2), TRACC INTEGER)",
        "CREATE TABLE ROVING (CODBIL LONG, CDGROUP LONG, DSGROUP TEXT(20), FLAG INTEGER)",
        "CREATE TABLE MERCHANDIZING (CODREP LONG, DESMER TEXT(100))",
        "CREATE TABLE TARA (CODREP LONG, CODTARA LONG, TARAW LONG, FLAG INTEGER)",
        "CREATE TABLE GMERCE (CODREP LONG, CODGM LONG, DESGM TEXT(20), CODCPR LONG)",
        "CREATE TABLE PLU (CODREP LONG, CODPLU LONG, DESPLU TEXT(100), CODGM LONG, SAN TEXT(13), PREZZO1E DOUBLE)",
        "CREATE TABLE BILANCE (CODBIL LONG, DESBIL TEXT(50), CODTIP TEXT(10))",
        "CREATE TABLE CODICIEAN (CODREP LONG, CODEAN TEXT(2), DESEAN TEXT(13))",
        "CREATE TABLE OPER (CODOPE LONG, DESOPE TEXT(20))",
        "CREATE TABLE KEYBOARD (CODICE LONG, DESKEY TEXT(50), NUMKEY LONG)",
        "CREATE TABLE KEYTYPE (CODICE LONG, DESKEY TEXT(25), FVALUE LONG)",
        "CREATE TABLE COMPANY (CODCOM TEXT(2), DESCOM TEXT(70))",
        "CREATE TABLE DATETXT (CODDESC INTEGER, DESCRIZIONE TEXT(30))",
        "CREATE TABLE CARAT (DATETI LONG, ALTEZZA LONG, NUMCAR LONG, DESCAR TEXT(50))",
        "CREATE TABLE IVA (CODIVA LONG, DESIVA TEXT(20), PERIVA SINGLE)",
        "CREATE TABLE TPREZZI (CODPRE TEXT(4), DESPRE TEXT(20), TIPOC TEXT(8))",
        "CREATE TABLE EMISSIONE (TIPTES TEXT(4), DESTES TEXT(20))",
        "CREATE TABLE TDESC (CODREP LONG, CODTES LONG, DESCR1 TEXT(100))",
        "CREATE TABLE TXTDIR (CODREP INTEGER, RIGA INTEGER, COLONNA INTEGER, TESTO TEXT(20), FLAG INTEGER)",
        "CREATE TABLE TRCISO (CODISON TEXT(3), CODISOA1 TEXT(2), CODISOA2 TEXT(3), DESISO TEXT(27))",
        "CREATE TABLE VELLAN (CODTER TEXT(3), RAZZA TEXT(50), DESCRIZIONE TEXT(50), SFRIDO INTEGER)",
        "CREATE TABLE CATEGORIE (CODICE TEXT(1), DESCRIZIONE TEXT(30))",
        "CREATE TABLE UTENTI (USERID TEXT(20), PASSWORD TEXT(20), PQCMOD INTEGER, PQCPESO INTEGER)",
        "CREATE TABLE SHCODEREP (CODREP LONG, CODSHS LONG, DESSHS TEXT(20), FLAG INTEGER)",
        "CREATE TABLE MOVIMENTI (CODMAG LONG, RIGA LONG, CODREP LONG, CODPLU LONG, DATA DATETIME, QTA DOUBLE, "
        "PREZZOU DOUBLE, PREZZOT DOUBLE, CAUSALE TEXT(50), CARICO TEXT(1))",
        "CREATE TABLE TABELLEDB (NOMETABELLA TEXT(64), DESTABELLA TEXT(100))",
    };

    ProgramFolder folder_;
};

}  // namespace talvero::test
