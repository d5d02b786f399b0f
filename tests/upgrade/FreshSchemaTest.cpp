// A new shop database made from the shipped base ends the upgrade with every table, column and
// index of the initial block; a second start changes nothing.
#include "common/IniAccess.h"
#include "db/Database.h"
#include "db/SchemaEditor.h"
#include "db/ShopDatabase.h"
#include "db/SqlTranslator.h"
#include "upgrade/InitialBlock.h"
#include "upgrade/UpgradeDatabase.h"
#include "upgrade/UpgradeRun.h"
#include "upgrade/UpgradeTestDatabase.h"
#include "platform/files/ProgramFolder.h"
#include "state/ProgramVersion.h"
#include "state/Setup.h"
#include "support/CaseName.h"
#include "support/KillAtStatement.h"
#include "support/ShopDatabase.h"

#include <QRegularExpression>
#include <optional>
#include <sqlite3.h>

namespace talvero::db::upgrade::test {
namespace {

// Columns as "NAME TYPE" separated by commas, "NAME1..10 TYPE" for a numbered run. Indexes
// separated by ';' as "NAME(COL,COL)", "!NAME(...)" when unique, "-NAME" when it must be absent.
// A base table is one of the shipped database: only the listed columns and indexes are checked.
struct ExpectedTable {
    const char* name;
    bool base;
    const char* columns;
    const char* indexes;
};

// Shared by RP_PLU, RP_GRP, RP_GEN, RP_OPE and RP_DEP. RP_VAT is written out in full because it
// has VAT columns in place of the department's and a LONG DATANR.
const char* const kDailyReport =
    "DATA_ACQUIS DATE,IEURO INTEGER,REC_TYPE INTEGER,DEP_CODE INTEGER,DEP_DESC TEXT(20),PLU_CODE INTEGER,"
    "PLU_DESC TEXT(20),AMOUNT LONG,WEIGHT LONG,NITEMS LONG,MARGIN LONG,DATANR INTEGER";
// The leading columns of OPESISA and OPESISAT, which differ only in what follows.
const char* const kOperatorAnalysis =
    "SCONTRINO LONG,OPERATORE INTEGER,DATA TEXT(10),ORA TEXT(5),REPARTO LONG,PLU LONG,PESO LONG,PREVEN DOUBLE,"
    "IMPORTO DOUBLE,SCOST DOUBLE";
// Kept apart from kWorkTotals because RPGENERALE has its PLU and DESPLU columns between the two.
const char* const kWorkTail = "TIPO INTEGER,OPERAZIONE INTEGER,DESOPERAZIONE TEXT(20)";
const char* const kWorkTotals = "CLIENTI LONG,PESO LONG,PEZZI LONG,TOTALE LONG,MARGINE LONG";
// The middle part of ETIREP and ETIPLU. DFLAGS and DSFLAG come right after it in both tables but
// stay out of it, since they are TEXT(4) in one and TEXT(16) in the other.
const char* const kLabelFields =
    "LFLAG TEXT(4),TF1 LONG,TF2 LONG,TF3 LONG,TF4 LONG,INGFONT LONG,ORGTEXT LONG,ADVTEXT LONG,PCKTEXT LONG,"
    "SELTEXT LONG,USETEXT LONG";

// Sets commas between the parts only, so a caller that puts text before or after the result has to
// add its own.
QString join(std::initializer_list<const char*> parts)
{
    QStringList list;
    for (const char* part : parts)
        list.append(QLatin1String(part));
    return list.join(QLatin1Char(','));
}

// Owns its strings, because many of the lists are put together at run time from the shared pieces
// above.
struct TableCase {
    QString name;
    bool base;
    QString columns;
    QString indexes;
};

// For a table that is not base, the columns must stand in the order in which the finished table
// has them, since the test compares the lists whole. A column that the block appends therefore
// belongs at the end of its list. For a base table the order is free, and an empty list means that
// only the table's existence and the listed indexes are checked.
QList<TableCase> expectedTables()
{
    const QString daily = QLatin1String(kDailyReport);
    // Ends with a comma, because the next column is appended to it directly.
    const QString work = QStringLiteral("DATA_IN TEXT(10),DATA_OUT TEXT(10),");
    return {
        // traceability tables
        {"RTRC", false,
         "RIGA LONG,RIGA1..10 TEXT(20),FLAG INTEGER,PQCCOL INTEGER,DATANR COUNTER,CODICE1..10 TEXT(5),"
         "BCODICE1..10 TEXT(5),KEYCOL INTEGER,NORM TEXT(20),MACI TEXT(20),PESORL SINGLE,PESOET SINGLE,"
         "PERSFRIDO SINGLE,PESOCL SINGLE,ALIBI TEXT(20),DATA_CARICO TEXT(10),IDKEY TEXT(30),REFCOL LONG,INSMAN LONG",
         "UNO(RIGA)"},
        {"DTRC", false,
         "CODREP LONG,LOTTO INTEGER,NORMALE TEXT(20),MACINATO TEXT(20),FLAG INTEGER,CODBR1 LONG,DESBR1 TEXT(20),"
         "CODBR2 LONG,DESBR2 TEXT(20)",
         ""},
        {"SHCODE", false, "CODREP LONG,CODPLU LONG,SHCODE LONG,FLAG LONG,GMERCE INTEGER", ""},
        {"SHCODET", false, "CODSHS LONG,DESSHS TEXT(20),COL1..10 LONG,LIMIT1 LONG,LIMIT2 LONG,FLAG LONG", ""},
        {"SHCODEREP", false, "CODREP LONG,CODSHS LONG,DESSHS TEXT(20),COL1..10 LONG,LIMIT1 LONG,LIMIT2 LONG,FLAG LONG",
         "!UNO(CODREP,CODSHS)"},
        {"SHORTCODE", false,
         "SCONTRINO LONG,DATA DATE,DATANR LONG,ORA DATE,REPARTO LONG,BILANCIA LONG,OPERATORE LONG,TRANSAZIONE LONG,"
         "TIPOTRAN LONG,PESOPEZZO LONG,TOTALEARTICOLI LONG,TOTALEPESO LONG,TOTALE LONG,PLU LONG,LOTTO LONG,"
         "DESPLU TEXT(100),DESSHORT TEXT(20),COL1..10 TEXT(20),LIMIT1 LONG,LIMIT2 LONG,TST1..10 TEXT(20),"
         "GMERCE INTEGER,DATA_CARICO TEXT(10),IDKEY TEXT(30),INSMAN LONG,PQCCOL LONG",
         "!UNO(SCONTRINO,DATA,ORA,REPARTO,BILANCIA,PLU,LOTTO)"},
        {"DESCTRC", false, "BESINDEX LONG,EANCODE LONG,EANDESC TEXT(150)", ""},
        {"LOGTRC", true, "LOTTO INTEGER", ""},
        {"TRCISO", false, "CODISON TEXT(3),CODISOA1 TEXT(2),CODISOA2 TEXT(3),DESISO TEXT(27)", "UNO(CODISON)"},
        {"TRCREAD", false, "DATANR LONG,RDTEXT TEXT(250)", "UNO(RDTEXT)"},
        {"VELLAN", false, "CODTER TEXT(3),RAZZA TEXT(27),DESCRIZIONE MEMO,SFRIDO INTEGER", "UNO(CODTER)"},
        {"ASSCOL", false, "CODICE TEXT(5),DESCRIZIONE TEXT(30),STAMPA INTEGER", ""},
        {"CATEGORIE", false, "CODICE TEXT(1),DESCRIZIONE TEXT(30)", ""},
        {"PLUTRC", false, "CODREP INTEGER,CODPLU INTEGER,TRCDIR TEXT(20),FLAG INTEGER", ""},
        {"TXTDIR", false, "CODREP INTEGER,RIGA INTEGER,COLONNA INTEGER,TESTO TEXT(20),FLAG INTEGER",
         "!UNO(CODREP,RIGA,COLONNA)"},
        // sales and report tables
        {"MOVIMENTI", true, "", "-PRIMARYKEY;MOVIMENTO(RIGA);MOVIMENTOD(CODREP,CODPLU,DATA)"},
        {"RP_PLU", false, daily + ",NCUST INTEGER", ""},
        {"RP_GRP", false, daily, "RPGRPIND(DATANR,DEP_CODE,PLU_CODE)"},
        {"RP_GEN", false, daily, "RPGENIND(DATANR,DEP_CODE,PLU_CODE)"},
        {"RP_OPE", false, daily, ""},
        {"RP_DEP", false, daily, ""},
        {"RP_VAT", false,
         "DATA_ACQUIS DATE,IEURO INTEGER,REC_TYPE INTEGER,VAT_CODE INTEGER,VAT_DESC TEXT(20),PLU_CODE INTEGER,"
         "PLU_DESC TEXT(20),AMOUNT LONG,WEIGHT LONG,NITEMS LONG,MARGIN LONG,DATANR LONG",
         ""},
        {"SCONTRINO", true, "COSTOPLU LONG,GMERCE LONG,LOTTO INTEGER,ORANR INTEGER,IMPORTO_NETTO LONG",
         "DUE(DATA);LOTTO(LOTTO)"},
        {"RPSHS", false,
         "DATA_ACQUIS DATE,IEURO INTEGER,SHCODE INTEGER,SHWHT LONG,SHUNT LONG,DFBOOK TEXT(8),TFBOOK TEXT(6),"
         "DLBOOK TEXT(8),TLBOOK TEXT(6),DATANR LONG,DESCRI TEXT(20),PESOIN LONG,PERSFRIDO INTEGER,PESOCL LONG,"
         "RETE LONG,DATAPR LONG,DATAER LONG,DATA_CARICO TEXT(10),IDKEY TEXT(20),INSMAN LONG,PQCCOL LONG",
         ""},
        {"OPESISA", false,
         QLatin1String(kOperatorAnalysis) + ",PEZZI LONG,UTILE LONG,COSTO LONG,MARPER LONG,IMPORTO_NETTO LONG", ""},
        {"OPESISAT", false,
         QLatin1String(kOperatorAnalysis)
             + ",PERTOT DOUBLE,PERREP DOUBLE,TOTREP DOUBLE,TOTALE DOUBLE,PEZZI LONG,SCOEURO LONG,UTILE LONG,"
               "COSTO LONG,MARPER LONG,IMPORTO_NETTO LONG",
         ""},
        {"OPEFAS", false,
         "ORAST TEXT(5),ORAEN TEXT(5),OPERATORE INTEGER,DATA TEXT(10),PESO LONG,IMPORTO DOUBLE,UTILE DOUBLE,"
         "INCTOT LONG,COSTO LONG,MARPER LONG,PEZZI LONG,IMPORTO_NETTO LONG",
         ""},
        {"RPREPARTI", false,
         work + "REPARTO INTEGER,DESCRIZIONE TEXT(20)," + join({kWorkTail, kWorkTotals})
             + ",DATANR LONG,COSTO LONG,MARGINEPER LONG,INCREPOPR LONG,TOTREPARTO LONG,INCREPARTO LONG,"
               "IMPORTO_NETTO LONG",
         ""},
        {"RPOPERATORI", false,
         work + "OPERATORE INTEGER,DESCRIZIONE TEXT(20)," + join({kWorkTail, kWorkTotals})
             + ",DATANR LONG,COSTO LONG,MARGINEPER LONG,INCREPOPR LONG,TOTOPERATORE LONG,INCOPERATORE LONG,"
               "IMPORTO_NETTO LONG",
         ""},
        {"RPGRUPPI", false,
         work + "REPARTO INTEGER,DESCRIZIONE TEXT(20),GRUPPO INTEGER,DESGRUPPO TEXT(20),"
             + join({kWorkTail, kWorkTotals}) + ",DATANR LONG,COSTO LONG,MARGINEPER LONG,IMPORTO_NETTO LONG",
         ""},
        {"RPGENERALE", false,
         work + "REPARTO INTEGER,DESCRIZIONE TEXT(20),GRUPPO INTEGER,DESGRUPPO TEXT(20)," + kWorkTail
             + ",PLU LONG,DESPLU TEXT(200)," + kWorkTotals + ",COSTO LONG,IMPORTO_NETTO LONG",
         ""},
        {"CLSSERALE", false, "DATANR LONG", ""},
        {"RPMODIFICHE", false,
         "DATA_IN TEXT(10),TIPO TEXT(20),CODREP LONG,DESREP TEXT(20),CODPLU LONG,DESPLU TEXT(100),OLDPRZ1 DOUBLE,"
         "NEWPRZ1 DOUBLE,OLDPRZ2 DOUBLE,NEWPRZ2 DOUBLE,DATANR LONG",
         ""},
        {"WINVERSION", false, "VERSIONE LONG", ""},
        // master-data, keyboard, scale-configuration, label and user tables
        {"SALESCAT", false, "CODICE INTEGER,DESCRIZIONE TEXT(20),IVA INTEGER", ""},
        {"ETIREP", false,
         QStringLiteral("CODREP LONG,LABELN LONG,LABELT LONG,") + kLabelFields
             + ",DFLAGS TEXT(4),DSFLAG TEXT(4),SELOFF LONG,USEOFF LONG,FLAG LONG",
         ""},
        {"MARKDSC", false, "CODMRK LONG,TXTDSP TEXT(20),TXTPRN TEXT(20),MYSIGN TEXT(1),MRKDSC DOUBLE,FLAG LONG", ""},
        {"ETIPLU", false,
         QStringLiteral("CODREP LONG,CODPLU LONG,LABELN LONG,") + kLabelFields
             + ",DFLAGS TEXT(16),DSFLAG TEXT(16),SELOFF LONG,USEOFF LONG,NUTRI LONG,FIXWHT LONG,PLSWHT LONG,"
               "MI1WHT LONG,MI2WHT LONG,AVELEN LONG,SPLEN LONG,LBLPOS LONG,FLAG LONG",
         ""},
        {"ROVING", false, "CODBIL LONG,CDGROUP LONG,DSGROUP TEXT(20),FLAG INTEGER", ""},
        {"GMERCE", true, "FLAG INTEGER", ""},
        {"PKEY", false, "CODREP LONG,BILANCIA LONG,KEYNUM LONG,KEYREP LONG,KEYPLU LONG,FLAG INTEGER,CATEG INTEGER", ""},
        {"RKEY", false,
         "CODREP LONG,BILANCIA LONG,KEYBOARD LONG,NUMFIX LONG,NUMOPE LONG,NUMTAR LONG,NUMDEP LONG,CODDEP TEXT(64),"
         "FKEY TEXT(4)",
         ""},
        {"RKEYDEF", false, "CODREP LONG,BILANCIA LONG,KEYNUM LONG,KEYTXT TEXT(4),KEYTXTS TEXT(4)", ""},
        {"RKEYTAB", false, "CODREP LONG,BILANCIA LONG,KEYNUM LONG,KEYTYPE LONG,COD1 LONG,COD2 LONG,COD3 LONG,COD4 LONG",
         ""},
        {"KEYBOARD", false, "CODICE LONG,DESKEY TEXT(50),NUMKEY LONG", "!UNO(CODICE)"},
        {"KEYTYPE", false, "CODICE LONG,DESKEY TEXT(25),FVALUE LONG", "!UNO(CODICE)"},
        {"SCALECONF", false,
         "CODREP LONG,CODBIL LONG,NPLU LONG,NARTG LONG,NSALLV LONG,NCHKS LONG,NCOLS LONG,NCST LONG,NSPO LONG,"
         "NPCH LONG,NPTX LONG,CNFFLG TEXT(4)",
         ""},
        {"BILANCE", true,
         "CODNET INTEGER,DESNET TEXT(20),CODROV INTEGER,DESROV TEXT(20),CODCIR INTEGER,DESCIR TEXT(40),"
         "FIRMWARE TEXT(11),SCTYPE TEXT(1)",
         ""},
        {"BILANCE_COM", false,
         "CODREP LONG,CODBIL LONG,COMPORT LONG,METHOD LONG,PRFLAG TEXT(4),TIMEOUT INTEGER,WAITTIME INTEGER,"
         "INSTRING TEXT(31),HPSTRING TEXT(31),CNSTRING TEXT(31)",
         ""},
        // FLAG is a STRING: a text of at most 255 characters
        {"BILANCE_TOVA", false,
         "CODREP LONG,CODBIL LONG,NODELC LONG,NODELE LONG,FLAG TEXT(255),INGLEN LONG,DTLINES LONG,DTCOLS LONG,"
         "DTLLEN LONG,NSHORT LONG",
         ""},
        {"BILANCE_TOVA2", false, "CODREP LONG,CODBIL LONG,FLAGBIL TEXT(4),REFCOL LONG,FLAG LONG", ""},
        {"USER_CONF", false,
         "CODREP LONG,CODBIL LONG,USMODE LONG,NSYMBOL LONG,PRINTOUT LONG,DEFREP LONG,TLUPRINT LONG,"
         "USRCFG1 TEXT(4),USRCFG2 TEXT(4)",
         ""},
        {"REPARTI", true, "FLAG INTEGER", "!CLUSTER(CODREP)"},
        {"TARA", true, "FLAG INTEGER", ""},
        {"CODICIEAN", true, "FLAG INTEGER", ""},
        {"TDESC", true, "FLAG INTEGER", ""},
        {"OPER", true, "FLAG INTEGER", "UNO(CODOPE)"},
        {"PLU", true, "", "!UNO(CODREP,CODPLU);EXFLAG(CODREP,CODPLU,FLAG);EXFLAG2(FLAG)"},
        {"ETIW6", false, "ETINUM INTEGER,ETIDATA MEMO", ""},
        {"ETIW6PAR", false, "ETINUM INTEGER,ETIDATA MEMO", ""},
        {"ETITOVA", false, "ETINUM INTEGER,ETIDATA MEMO", ""},
        {"UTENTI", false, "USERID TEXT(20),PASSWORD TEXT(20),PQCMOD INTEGER,PQCPESO INTEGER", "!UNO(USERID,PASSWORD)"},
        {"UTENTI_REPARTI", false, "USERID TEXT(20),REPARTO INTEGER", "!UNO(USERID,REPARTO)"},
    };
}

// "NAME1..10 TYPE" expanded; every entry upper-case "NAME TYPE".
QStringList expandColumns(const QString& list)
{
    // The name part takes no digits, so the 1 before the dots is always the start of the run.
    // "COL1..10 LONG" gives the prefix COL, the end 10 and the type LONG, and becomes COL1 LONG to
    // COL10 LONG.
    static const QRegularExpression numbered(QStringLiteral("^([A-Z_]+)1\\.\\.(\\d+) (.+)$"));
    QStringList columns;
    // Splitting at commas works because no type in the lists has a comma inside its brackets.
    for (const QString& entry : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto match = numbered.match(entry);
        // A single column whose name ends in a digit, such as CODBR1 LONG, has no dots and is
        // taken as it stands.
        if (!match.hasMatch()) {
            columns.append(entry);
            continue;
        }
        for (int n = 1; n <= match.captured(2).toInt(); ++n)
            columns.append(match.captured(1) + QString::number(n) + QLatin1Char(' ') + match.captured(3));
    }
    return columns;
}

// Turns a field back into the words of the expected lists. The size is part of a text type, so a
// TEXT(20) that should be TEXT(30) shows up as a difference.
QString typeWord(const FieldInfo& field)
{
    // Tested before the type, so that a counter reads COUNTER even if its type is given as a plain
    // number.
    if (field.isCounter)
        return QStringLiteral("COUNTER");
    switch (field.type) {
    case FieldType::Long: return QStringLiteral("LONG");
    case FieldType::Integer: return QStringLiteral("INTEGER");
    case FieldType::Single: return QStringLiteral("SINGLE");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    case FieldType::Text: return QStringLiteral("TEXT(%1)").arg(field.definedSize);
    case FieldType::Memo: return QStringLiteral("MEMO");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::YesNo: return QStringLiteral("YESNO");
    case FieldType::Counter: return QStringLiteral("COUNTER");
    case FieldType::Unknown: break;
    }
    // An unknown type gives a word that no expected list contains, so the comparison fails and
    // shows the column.
    return QStringLiteral("?");
}

// Keeps the order that columns() gives, because the test compares it with the expected order.
// Names are put in upper case, so their case plays no part.
QStringList actualColumns(const QString& table)
{
    QStringList columns;
    for (const FieldInfo& field : DbConnection().columns(table))
        columns.append(field.name.toUpper() + QLatin1Char(' ') + typeWord(field));
    return columns;
}

// The table's indexes in the form of the expected list ("!UNO(A,B)"), by their old names.
QStringList actualIndexes(const QString& table)
{
    QStringList indexes;
    // Each row of index_list holds the sequence number, the name, the unique mark and the origin,
    // read below as values 1, 2 and 3. Origin "c" stands for an index made by CREATE INDEX.
    for (const QStringList& index : RawRows(QStringLiteral("PRAGMA index_list(\"%1\")").arg(table))) {
        if (index.value(3) != QLatin1String("c"))
            continue;  // SQLite's own, for constraints
        QStringList keys;
        // In index_info the third value is the column's name, and the rows come in key order, so
        // (A,B) and (B,A) stay different.
        for (const QStringList& column : RawRows(QStringLiteral("PRAGMA index_info(\"%1\")").arg(index.value(1))))
            keys.append(column.value(2).toUpper());
        QString name = index.value(1);
        // SQLite allows an index name once in a whole database, yet many tables here have a UNO.
        // So the stored name is turned back by asking, for each known old name, what it would be
        // called on this table. A name that matches none stays as stored. An index with a new name
        // in the expected lists has to be added here too, or it may not be recognised.
        for (const QString& candidate :
             {QStringLiteral("UNO"), QStringLiteral("DUE"), QStringLiteral("LOTTO"), QStringLiteral("CLUSTER"),
              QStringLiteral("EXFLAG"), QStringLiteral("EXFLAG2"), QStringLiteral("MOVIMENTO"),
              QStringLiteral("MOVIMENTOD"), QStringLiteral("RPGENIND"), QStringLiteral("RPGRPIND"),
              QStringLiteral("PRIMARYKEY")})
            if (storedIndexName(table, candidate).compare(name, Qt::CaseInsensitive) == 0)
                name = candidate;
        // A unique index on UTENTI, for example, comes out as "!UNO(USERID,PASSWORD)", the same
        // spelling as in the expected list, so the two can be compared as plain strings.
        indexes.append((index.value(2) == QLatin1String("1") ? QStringLiteral("!") : QString()) + name
                       + QLatin1Char('(') + keys.join(QLatin1Char(',')) + QLatin1Char(')'));
    }
    return indexes;
}

// The shared fresh shop database in place of the fixture's empty one.
class FreshShop : public UpgradeTest {
protected:
    // Does not call the fixture's own SetUp(), whose empty database would otherwise be opened as
    // well.
    void SetUp() override
    {
        shop_.emplace();
        skipDiskWaits();
    }
    // Closes the shop here and not in a destructor, so it is gone before the fixture's own members
    // are.
    void TearDown() override { shop_.reset(); }

    // Optional so that the database is made in SetUp() and not already when the test object is
    // built.
    std::optional<talvero::test::ShopDatabase> shop_;
};

TEST_F(FreshShop, EndsWithEveryTableColumnAndIndexOfTheBlock)
{
    // A version past the ladder: the block runs alone, so its own layout is what is checked.
    setStoredVersion(42001);
    UpgradeDatabase();
    for (const TableCase& table : expectedTables()) {
        SCOPED_TRACE(table.name.toStdString());
        // ASSERT, since a missing table would otherwise report every one of its columns and
        // indexes as well.
        ASSERT_TRUE(tableExists(table.name));
        const QStringList expected = expandColumns(table.columns);
        const QStringList actual = actualColumns(table.name);
        // A base table brings columns of its own from the shipped database, so only the listed
        // ones are looked for. Any other table comes from the block alone and must match in names,
        // types, sizes and order.
        if (table.base) {
            for (const QString& column : expected)
                EXPECT_TRUE(actual.contains(column)) << column.toStdString();
        } else {
            EXPECT_EQ(actual, expected);
        }
        const QStringList indexes = actualIndexes(table.name);
        QStringList wanted;
        for (const QString& index : table.indexes.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // The dash is cut off to get the name that must be absent. Such an entry stays out of
            // wanted, because it must not count as an index that the table has.
            if (index.startsWith(QLatin1Char('-'))) {
                EXPECT_FALSE(hasIndex(table.name, index.mid(1))) << index.toStdString();
                continue;
            }
            wanted.append(index);
            EXPECT_TRUE(indexes.contains(index)) << index.toStdString() << " in " << indexes.join(' ').toStdString();
        }
        // With every wanted index found, an equal count rules out a further one. A table with an
        // empty list must therefore have none. Base tables are left out because they may bring
        // indexes of their own.
        if (!table.base) {
            EXPECT_EQ(indexes.size(), wanted.size()) << indexes.join(' ').toStdString();
        }
    }
}

TEST_F(FreshShop, StoresTheProgramVersionAndSeedsTheKeyboardTables)
{
    UpgradeDatabase();
    EXPECT_EQ(storedVersions(), QList<int>{mainwin::VersioneProgramma().toInt()});
    EXPECT_EQ(VersioneDB(), 42004);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM KEYBOARD")), QList<QStringList>{{"6"}});
    // The unique index on CODICE rules out repeats, so 34 rows between 0 and 33 mean that each
    // code is there exactly once.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*), MIN(CODICE), MAX(CODICE) FROM KEYTYPE")),
              (QList<QStringList>{{"34", "0", "33"}}));
}

// The whole schema and every row, in a form that does not depend on storage order.
QStringList snapshot()
{
    QStringList lines;
    // sqlite_master also lists indexes and triggers with their SQL text, so a trigger that is
    // missing or worded differently changes the snapshot. No name is filtered out, so the
    // program's own talvero$ tables count too.
    for (const QStringList& object : RawRows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"))) {
        lines.append(object.join(QLatin1Char('|')));
        // Only tables have rows to read; for an index or a trigger the line with its SQL is all
        // there is.
        if (object.value(0) != QLatin1String("table"))
            continue;
        // The table's name goes before each row, so that equal rows of two tables stay distinct.
        // Repeated rows stay as repeated lines.
        for (const QStringList& row : RawRows(QStringLiteral("SELECT * FROM \"%1\"").arg(object.value(1))))
            lines.append(object.value(1) + QLatin1Char(':') + row.join(QLatin1Char('|')));
    }
    // The queries have no ORDER BY, so SQLite promises no order. Sorting makes two databases
    // comparable even if their objects and rows were made in a different order.
    lines.sort();
    return lines;
}

TEST_F(FreshShop, ASecondStartChangesNothing)
{
    // The stored version is left alone between the two runs, so the second is an ordinary start on
    // a current database, unlike the runs that follow a program update.
    UpgradeDatabase();
    const QStringList before = snapshot();
    UpgradeDatabase();
    EXPECT_EQ(snapshot(), before);
}

// The triggers held during the set-up are all made by its end: making every table's anew
// changes nothing, and the set-up's mark is gone.
TEST_F(FreshShop, EndsWithEveryTablesValueTriggersAndNoSetUpMark)
{
    // Without this the check after the run would prove nothing, since a shop that never had the
    // mark would pass it too.
    ASSERT_TRUE(isNewShop(DbConnection().handle()));
    UpgradeDatabase();
    EXPECT_FALSE(isNewShop(DbConnection().handle()));
    EXPECT_EQ(RawRows(QStringLiteral("PRAGMA temp_store")), QList<QStringList>{{"0"}});  // as it was before
    const QStringList before = snapshot();
    QStringList tables;
    // Takes the user tables only. GLOB is used because its underscore is an ordinary character,
    // whereas LIKE would take it as a wildcard.
    for (const QStringList& table : RawRows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                                                           "AND name NOT GLOB 'sqlite_*' AND name NOT GLOB 'talvero$*'")))
        tables << table[0];
    DbConnection().beginTrans();
    // Asks for the triggers of every table again. If the set-up had left one out, it would be made
    // now and appear as a new line in the snapshot.
    makePendingValueTriggers(DbConnection().handle(), tables);
    DbConnection().commitTrans();
    EXPECT_EQ(snapshot(), before);

    // A set-up stopped after its last step, before the mark was dropped: the next start drops it.
    markNewShop(DbConnection().handle());
    UpgradeDatabase();
    EXPECT_FALSE(isNewShop(DbConnection().handle()));
    EXPECT_EQ(snapshot(), before);
}

// A base database whose value triggers wait for the first start, and a set-up of it stopped after
// its block, end as the set-up of a base made with them.
TEST_F(FreshShop, ABaseWithWaitingTriggersAndASetUpStoppedHalfWayEndAsOneWithout)
{
    // The fixture's own base, set up without a stop, gives the snapshot that the two other ways
    // must reach.
    UpgradeDatabase();
    const QStringList whole = snapshot();
    // Makes a base whose triggers are still to be made and opens it in place of the current one.
    // The path is returned so that the same file can be opened again later.
    const auto waitingBase = [&](const QString& name) {
        const QString file = folder_.file(name);
        CreateShopDatabase(file, BaseTriggers::Waiting);
        openDatabase(file);
        return file;
    };
    waitingBase(QStringLiteral("straight.db"));
    UpgradeDatabase();
    EXPECT_EQ(snapshot(), whole);

    const QString stopped = waitingBase(QStringLiteral("stopped.db"));
    // Does the first part of a set-up by hand: triggers held, then the block in one committed
    // transaction. Neither the ladder nor the triggers follow, so the file is left as a stop at
    // this point would leave it. The triggers have to be held before the block begins to make
    // tables.
    DbConnection().holdValueTriggers();
    UpgradeRun run;
    DbConnection().beginTrans();
    RunInitialBlock(run);
    DbConnection().commitTrans();
    openDatabase(stopped);  // the next start
    // Has to find out from the file alone how far the set-up had come, and finish it.
    UpgradeDatabase();
    EXPECT_EQ(snapshot(), whole);
}

// A new shop's set-up, which runs as one transaction, killed at a statement and started again
// ends as a straight one, the trace level's setting (written once its step is committed) included.
class FreshShopKilled : public FreshShop, public ::testing::WithParamInterface<talvero::test::KillCase> {
protected:
    // The straight and the killed set-up use different file names, so both start from a new base
    // in the same folder.
    QString waitingBase(const QString& name)
    {
        const QString file = folder_.file(name);
        CreateShopDatabase(file, BaseTriggers::Waiting);
        openDatabase(file);
        return file;
    }
    // The trace level as the program holds it and as the settings file keeps it.
    static QString traceLevel()
    {
        // Gives "memory/file", for example "2/2". The default "none" shows a key that is missing
        // from the file, so a level raised in memory but never written would read "2/none" and not
        // pass as equal.
        return QString::number(settings::setup().LivelloTracciabilita) + QLatin1Char('/')
            + common::ReadIni(files::ProgramFile(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"),
                              QStringLiteral("LivelloTracciabilita"), QStringLiteral("none"));
    }
    static void startTraceLevel()
    {
        // Sets both places to 1, so that the "2/2" expected at the end can only come from the
        // set-up itself and not from an earlier run.
        settings::setup().LivelloTracciabilita = 1;
        common::WriteIni(QStringLiteral("Setup"), QStringLiteral("LivelloTracciabilita"), QStringLiteral("1"),
                         files::ProgramFile(QStringLiteral("TALVERO.INI")));
    }
};

// The straight set-up comes first, since it gives both the snapshot to reach and the number of
// statements by which a kill point can be placed. The second set-up dies in a child process and is
// then finished by this one.
TEST_P(FreshShopKilled, AndStartedAgainEndsAsAStraightSetUp)
{
    using talvero::test::CountStatements;
    using talvero::test::StatementCounter;
    startTraceLevel();
    waitingBase(QStringLiteral("straight.db"));
    StatementCounter all;
    CountStatements(DbConnection().handle(), &all);
    ASSERT_TRUE(UpgradeDatabase());
    // Takes the counter off again, so that the statements of snapshot() are not added to the
    // total.
    CountStatements(DbConnection().handle(), nullptr);
    const QStringList whole = snapshot();
    const QString level = traceLevel();
    // Makes sure that the straight run did raise the level; otherwise the comparison at the end
    // would also pass if neither run touched it.
    EXPECT_EQ(level, QStringLiteral("2/2"));

    // The straight set-up has left the level at 2, so it goes back to 1 before the second one.
    startTraceLevel();
    const QString killed = waitingBase(QStringLiteral("killed.db"));
    // Turns the case into a place to stop, using the total of the straight run for the cases that
    // give a share of it.
    StatementCounter at = StatementCounter::For(GetParam(), all.seen);
    // The block runs in a child process, so the kill spares the test and the child's memory is
    // lost. Only what reached the disk, the database and the settings file, is left for the
    // restart. SIGKILL leaves no chance to clean up, and an exit with 0 counts as a failure.
    EXPECT_EXIT(
        {
            CountStatements(DbConnection().handle(), &at);
            UpgradeDatabase();
            std::_Exit(0);  // the point was never reached
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // The program starts again from its settings file.
    settings::setup().LivelloTracciabilita =
        static_cast<int16_t>(common::ReadIni(files::ProgramFile(QStringLiteral("TALVERO.INI")), QStringLiteral("Setup"),
                                             QStringLiteral("LivelloTracciabilita"), QStringLiteral("1"))
                                 .toInt());
    // Opens the file with a new connection, as a real start would. SQLite then discards what the
    // killed transaction had not committed.
    openDatabase(killed);
    ASSERT_TRUE(UpgradeDatabase());
    const QStringList restarted = snapshot();
    // Lists the lines found on one side only, "+" for the restarted shop and "-" for the straight
    // one, cut to 120 characters so that a failure stays readable.
    QStringList differing;
    for (const QString& line : restarted)
        if (!whole.contains(line))
            differing << QStringLiteral("+ ") + line.left(120);
    for (const QString& line : whole)
        if (!restarted.contains(line))
            differing << QStringLiteral("- ") + line.left(120);
    // contains() does not see how often a line occurs, so a row written twice by the restart would
    // be missed above. The equal size catches it.
    EXPECT_EQ(restarted.size(), whole.size());
    EXPECT_TRUE(differing.isEmpty()) << differing.join(QLatin1Char('\n')).toStdString();
    // The setting is kept outside the database, so a rollback does not undo it and the snapshot
    // does not show it. It has to be compared on its own.
    EXPECT_EQ(traceLevel(), level);
}

// The first four cases are placed by a text in the statement, so they stay at their step when
// statements are added before it. The last two give a share of all statements instead, which is
// why the straight run is counted first.
INSTANTIATE_TEST_SUITE_P(SetUp, FreshShopKilled,
                         ::testing::Values(talvero::test::KillCase{"InTheBlock", "SALESCAT", 1, 0},
                                           talvero::test::KillCase{"AtAStepsVersion", "VALUES ( 30000", 1, 0},
                                           talvero::test::KillCase{"InsideTheStepTo40000", "RTRC_REG", 3, 0},
                                           talvero::test::KillCase{"AtTheNextStep", "VALUES ( 40004", 1, 0},
                                           talvero::test::KillCase{"HalfWay", nullptr, 0, 0.5},
                                           talvero::test::KillCase{"AmongTheTriggersAtTheEnd", nullptr, 0, 0.95}),
                         talvero::test::CaseName{});

TEST_F(FreshShop, RunningTheBlockAgainAfterAProgramUpdateChangesNoLayout)
{
    // Unlike snapshot(), this leaves the rows out and compares only the tables, indexes and
    // triggers with their SQL.
    auto layout = [] {
        QStringList objects;
        for (const QStringList& object : RawRows(QStringLiteral("SELECT type, name, sql FROM sqlite_master")))
            objects.append(object.join(QLatin1Char('|')));
        objects.sort();
        return objects;
    };
    // The first update after the ladder adds back the columns the ladder dropped (the block
    // runs on every update, as it always did); from then on an update changes no layout.
    UpgradeDatabase();
    // This pass takes in the columns that come back after the ladder, so the layout is recorded
    // only after it. Recording it after the first run would make the test fail on those columns.
    setStoredVersion(42001);
    UpgradeDatabase();
    const QStringList before = layout();
    // Puts the version back once more, so that the block really runs again and the comparison does
    // not just repeat an ordinary second start.
    setStoredVersion(42001);
    UpgradeDatabase();
    EXPECT_EQ(layout(), before);
    EXPECT_EQ(storedVersions(), QList<int>{42004});
}

}  // namespace
}  // namespace talvero::db::upgrade::test
