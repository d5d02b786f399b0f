// The initial block's statements on the master-data, keyboard, scale-configuration, label and
// user tables.
#include "upgrade/BlockProcedures.h"
#include "upgrade/BlockSection.h"
#include "upgrade/KeyboardSeeds.h"

namespace talvero::db::upgrade {

namespace {

// For a table whose section holds its CREATE and no further steps. Tables that later gained
// columns, indexes or seed rows call tableSection directly with a third argument, so a table moves
// to that form once it needs its first extra step.
BlockSection created(const char* name, const char* create)
{
    // The texts are read byte by byte as Latin-1, so names and statements passed in should stay
    // plain ASCII, as they are now; a UTF-8 accent would turn into two characters.
    return tableSection(QLatin1String(name), QLatin1String(create));
}

// A base table that gains the row-state column FLAG and has it reset on every run.
BlockSection flagged(const char* name, const char* addFlag, const char* resetFlag,
                     const QList<QList<BlockStatement>>& more = {})
{
    // Adding the column and resetting it are two separate steps, and the order matters because the
    // UPDATE names FLAG, which a table may not have before the first step. There is no CREATE
    // here: the table has to exist already. The UPDATE has no WHERE, so it reaches every row and a
    // FLAG value set earlier does not survive.
    BlockSection section{QLatin1String(name), {{cmd(QLatin1String(addFlag))}, {cmd(QLatin1String(resetFlag))}}};
    // Extra steps go behind the two FLAG steps. REPARTI thus ends with three steps (add FLAG, set
    // it to 0, create the unique index CLUSTER), while TARA passes nothing more and keeps two.
    section.steps.append(more);
    return section;
}

QList<BlockStatement> keyTypeSeeds()
{
    // The table is emptied before the seeds go in, so a repeated run replaces the rows instead of
    // doubling them. Without the DELETE, a second run would either leave each CODICE twice or,
    // once the unique index UNO exists, have its inserts refused. It also means that a row added
    // to KEYTYPE by other means is lost here.
    QList<BlockStatement> statements{cmd(QStringLiteral("DELETE FROM KEYTYPE"))};
    // Each seed becomes one INSERT behind the DELETE, so n seeds give n + 1 statements, all within
    // one step. A new key type is added in kKeyTypeSeeds and needs no change here, but its code
    // must differ from the others because of the unique index on CODICE.
    for (const KeySeed& seed : kKeyTypeSeeds)
        statements.append(cmd(KeyTypeInsert(seed)));
    return statements;
}

}  // namespace

// Returns the sections in a fixed order, and the order of steps within a section carries the
// dependencies: columns come before the procedure or index that relies on them, and rows are put
// in order before a unique index is laid over them. In PKEY, for example, FLAG and CATEG are added
// first and FillPkeyFlagCateg comes third; in KEYBOARD, SeedKeyboard precedes the index on CODICE.
// A new column belongs in a step of its own kind, since changing only the CREATE text does nothing
// for a table that already exists.
QList<BlockSection> masterSections()
{
    // GMERCE, BILANCE, PLU and the flagged() tables have no CREATE and are only altered or
    // indexed. ETIPLU is created with DFLAGS and DSFLAG as TEXT(4) and then widened to TEXT(16),
    // so new and older tables end with the same width. In RKEY the layout check stands before the
    // unique index on CODREP, BILANCIA and KEYNUM, which allows one row per key number of a scale
    // within a CODREP.
    return {
        created("SALESCAT", "CREATE TABLE SALESCAT (CODICE INTEGER,DESCRIZIONE TEXT(20),IVA INTEGER);"),
        created("ETIREP",
                "CREATE TABLE ETIREP (CODREP LONG,LABELN LONG,LABELT LONG,LFLAG TEXT(4),TF1 LONG,TF2 LONG,TF3 LONG,"
                "TF4 LONG,INGFONT LONG,ORGTEXT LONG,ADVTEXT LONG,PCKTEXT LONG,SELTEXT LONG,USETEXT LONG,"
                "DFLAGS TEXT(4),DSFLAG TEXT(4),SELOFF LONG,USEOFF LONG,FLAG LONG);"),
        created("MARKDSC",
                "CREATE TABLE MARKDSC (CODMRK LONG,TXTDSP TEXT(20),TXTPRN TEXT(20),MYSIGN TEXT(1),MRKDSC DOUBLE,"
                "FLAG LONG)"),
        tableSection(QStringLiteral("ETIPLU"),
                     QStringLiteral("CREATE TABLE ETIPLU (CODREP LONG,CODPLU LONG,LABELN LONG,LFLAG TEXT(4),TF1 LONG,"
                                    "TF2 LONG,TF3 LONG,TF4 LONG,INGFONT LONG,ORGTEXT LONG,ADVTEXT LONG,PCKTEXT LONG,"
                                    "SELTEXT LONG,USETEXT LONG,DFLAGS TEXT(4),DSFLAG TEXT(4),SELOFF LONG,USEOFF LONG,"
                                    "NUTRI LONG,FIXWHT LONG,PLSWHT LONG,MI1WHT LONG,MI2WHT LONG,AVELEN LONG,"
                                    "SPLEN LONG,LBLPOS LONG,FLAG LONG);"),
                     {{cmd(QStringLiteral("ALTER TABLE ETIPLU ALTER COLUMN DFLAGS TEXT(16)")),
                       cmd(QStringLiteral("ALTER TABLE ETIPLU ALTER COLUMN DSFLAG TEXT(16)"))}}),
        created("ROVING", "CREATE TABLE ROVING (CODBIL LONG,CDGROUP LONG,DSGROUP TEXT(20),FLAG INTEGER);"),
        {QStringLiteral("GMERCE"),
         {{cmd(QStringLiteral("ALTER TABLE GMERCE ADD COLUMN FLAG INTEGER;"))}, {proc(FillGmerceFlag)}}},
        tableSection(QStringLiteral("PKEY"),
                     QStringLiteral("CREATE TABLE PKEY (CODREP LONG,BILANCIA LONG,KEYNUM LONG,KEYREP LONG,"
                                    "KEYPLU LONG);"),
                     {{cmd(QStringLiteral("ALTER TABLE PKEY ADD COLUMN FLAG INTEGER;"))},
                      {cmd(QStringLiteral("ALTER TABLE PKEY ADD COLUMN CATEG INTEGER;"))},
                      {proc(FillPkeyFlagCateg)}}),
        tableSection(QStringLiteral("RKEY"),
                     QStringLiteral("CREATE TABLE RKEY (CODREP LONG,BILANCIA LONG,KEYBOARD LONG,KEYCFG TEXT(16),"
                                    "KEYNUM LONG,KEYTYPE LONG,COD1 LONG,COD2 LONG,COD3 LONG,COD4 LONG);"),
                     {{proc(CheckRkeyLayout)},
                      {cmd(QStringLiteral("CREATE UNIQUE INDEX UNO ON RKEY (CODREP,BILANCIA,KEYNUM);"))}}),
        tableSection(QStringLiteral("RKEYDEF"),
                     QStringLiteral("CREATE TABLE RKEYDEF (CODREP LONG,BILANCIA LONG,KEYNUM LONG,KEYTXT TEXT(4));"),
                     {{cmd(QStringLiteral("ALTER TABLE RKEYDEF ADD COLUMN KEYTXTS TEXT(4);"))}}),
        created("RKEYTAB",
                "CREATE TABLE RKEYTAB (CODREP LONG,BILANCIA LONG,KEYNUM LONG,KEYTYPE LONG,COD1 LONG,COD2 LONG,"
                "COD3 LONG,COD4 LONG);"),
        tableSection(QStringLiteral("KEYBOARD"),
                     QStringLiteral("CREATE TABLE KEYBOARD (CODICE LONG,DESKEY TEXT(50),NUMKEY LONG);"),
                     {{proc(SeedKeyboard)}, {cmd(QStringLiteral("CREATE UNIQUE INDEX UNO ON KEYBOARD (CODICE);"))}}),
        tableSection(QStringLiteral("KEYTYPE"),
                     QStringLiteral("CREATE TABLE KEYTYPE (CODICE LONG,DESKEY TEXT(25),FVALUE LONG)"),
                     {keyTypeSeeds(), {cmd(QStringLiteral("CREATE UNIQUE INDEX UNO ON KEYTYPE (CODICE);"))}}),
        created("SCALECONF",
                "CREATE TABLE SCALECONF (CODREP LONG,CODBIL LONG,NPLU LONG,NARTG LONG,NSALLV LONG,NCHKS LONG,"
                "NCOLS LONG,NCST LONG,NSPO LONG,NPCH LONG,NPTX LONG,CNFFLG TEXT(4))"),
        {QStringLiteral("BILANCE"),
         {{cmd(QStringLiteral("ALTER TABLE BILANCE ADD COLUMN CODNET INTEGER,DESNET TEXT(20),CODROV INTEGER,"
                              "DESROV TEXT(20),CODCIR INTEGER,DESCIR TEXT(40),FIRMWARE TEXT(11),SCTYPE TEXT(1);"))}}},
        created("BILANCE_COM",
                "CREATE TABLE BILANCE_COM (CODREP LONG,CODBIL LONG,COMPORT LONG,METHOD LONG,PRFLAG TEXT(4),"
                "TIMEOUT INTEGER,WAITTIME INTEGER,INSTRING TEXT(31),HPSTRING TEXT(31),CNSTRING TEXT(31));"),
        created("BILANCE_TOVA",
                "CREATE TABLE BILANCE_TOVA (CODREP LONG,CODBIL LONG,NODELC LONG,NODELE LONG,FLAG STRING,INGLEN LONG,"
                "DTLINES LONG,DTCOLS LONG,DTLLEN LONG,NSHORT LONG);"),
        created("BILANCE_TOVA2",
                "CREATE TABLE BILANCE_TOVA2 (CODREP LONG,CODBIL LONG,FLAGBIL TEXT(4),REFCOL LONG,FLAG LONG);"),
        created("USER_CONF",
                "CREATE TABLE USER_CONF (CODREP LONG,CODBIL LONG,USMODE LONG,NSYMBOL LONG,PRINTOUT LONG,DEFREP LONG,"
                "TLUPRINT LONG,USRCFG1 TEXT(4),USRCFG2 TEXT(4));"),
        flagged("REPARTI", "ALTER TABLE REPARTI ADD COLUMN FLAG INTEGER;", "UPDATE REPARTI SET FLAG = 0",
                {{cmd(QStringLiteral("CREATE UNIQUE INDEX CLUSTER ON REPARTI (CODREP);"))}}),
        flagged("TARA", "ALTER TABLE TARA ADD COLUMN FLAG INTEGER;", "UPDATE TARA SET FLAG = 0;"),
        flagged("CODICIEAN", "ALTER TABLE CODICIEAN ADD COLUMN FLAG INTEGER;", "UPDATE CODICIEAN SET FLAG = 0;"),
        flagged("TDESC", "ALTER TABLE TDESC ADD COLUMN FLAG INTEGER;", "UPDATE TDESC SET FLAG = 0;"),
        flagged("OPER", "ALTER TABLE OPER ADD COLUMN FLAG INTEGER;", "UPDATE OPER SET FLAG = 0;",
                {{cmd(QStringLiteral("CREATE INDEX UNO ON OPER (CODOPE);"))}}),
        {QStringLiteral("PLU"),
         {{cmd(QStringLiteral("CREATE UNIQUE INDEX UNO ON PLU (CODREP,CODPLU)")),
           cmd(QStringLiteral("CREATE INDEX EXFLAG ON PLU (CODREP,CODPLU,FLAG)")),
           cmd(QStringLiteral("CREATE INDEX EXFLAG2 ON PLU (FLAG)"))}}},
        created("ETIW6", "CREATE TABLE ETIW6 (ETINUM INTEGER,ETIDATA MEMO);"),
        created("ETIW6PAR", "CREATE TABLE ETIW6PAR (ETINUM INTEGER,ETIDATA MEMO);"),
        created("ETITOVA", "CREATE TABLE ETITOVA (ETINUM INTEGER,ETIDATA MEMO);"),
        tableSection(QStringLiteral("UTENTI"),
                     QStringLiteral("CREATE TABLE UTENTI (USERID TEXT(20),PASSWORD TEXT(20));"),
                     {{cmd(QStringLiteral("CREATE UNIQUE INDEX UNO ON UTENTI (USERID,PASSWORD);"))},
                      {cmd(QStringLiteral("ALTER TABLE UTENTI ADD COLUMN PQCMOD INTEGER,PQCPESO INTEGER;"))}}),
        tableSection(QStringLiteral("UTENTI_REPARTI"),
                     QStringLiteral("CREATE TABLE UTENTI_REPARTI (USERID TEXT(20),REPARTO INTEGER);"),
                     {{cmd(QStringLiteral("CREATE UNIQUE INDEX UNO ON UTENTI_REPARTI (USERID,REPARTO);"))}}),
    };
}

}  // namespace talvero::db::upgrade
