// The initial block's statements on the sales and report tables.
#include "upgrade/BlockProcedures.h"
#include "upgrade/BlockSection.h"

namespace talvero::db::upgrade {

namespace {

// The column text carries name and type, and may list several columns separated by commas: "COSTO
// LONG,MARPER LONG" adds both with one statement.
BlockStatement addColumn(const QString& table, const QString& column)
{
    return cmd(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD COLUMN ") + column);
}

// One ADD COLUMN per table, the same column each time, in the given order of tables.
QList<BlockStatement> addToEach(const QStringList& tables, const QString& column)
{
    // For the five daily tables and "DATANR INTEGER" this gives five statements, the first being
    // ALTER TABLE RP_PLU ADD COLUMN DATANR INTEGER. They form one step of the section.
    QList<BlockStatement> statements;
    for (const QString& table : tables)
        statements.append(addColumn(table, column));
    return statements;
}

// Has no CREATE, so MOVIMENTI must already exist. The index PRIMARYKEY goes first and two others
// follow; neither is UNIQUE, so they speed up lookups by RIGA or by CODREP, CODPLU and DATA but do
// not refuse repeated values.
BlockSection movimenti()
{
    return {QStringLiteral("MOVIMENTI"),
            {
                {cmd(QStringLiteral("DROP INDEX PRIMARYKEY ON MOVIMENTI"))},
                {cmd(QStringLiteral("CREATE INDEX MOVIMENTO ON MOVIMENTI (RIGA)"))},
                {cmd(QStringLiteral("CREATE INDEX MOVIMENTOD ON MOVIMENTI (CODREP,CODPLU,DATA)"))},
            }};
}

// The daily scale report tables, one per grouping, sharing one layout.
BlockSection dailyReports()
{
    // RP_VAT is left out of this list because its columns differ: it has VAT_CODE and VAT_DESC in
    // place of the DEP_ pair, and its CREATE already contains DATANR, as LONG. A table added to
    // the list gets both the common CREATE and the DATANR column.
    const QStringList shared = {QStringLiteral("RP_PLU"), QStringLiteral("RP_GRP"), QStringLiteral("RP_GEN"),
                                QStringLiteral("RP_OPE"), QStringLiteral("RP_DEP")};
    QList<BlockStatement> creates;
    for (const QString& table : shared)
        creates.append(cmd(QStringLiteral("CREATE TABLE ") + table
                           + QStringLiteral(" (DATA_ACQUIS DATE,IEURO INTEGER,REC_TYPE INTEGER,DEP_CODE INTEGER,"
                                            "DEP_DESC TEXT(20),PLU_CODE INTEGER,PLU_DESC TEXT(20),AMOUNT LONG,"
                                            "WEIGHT LONG,NITEMS LONG,MARGIN LONG)")));
    // RP_daily is a label for the section, which covers six tables, not the name of a table. The
    // two indexes come last because they name DATANR, which the five shared tables only receive in
    // the third step.
    return {QStringLiteral("RP_daily"),
            {
                creates,
                {cmd(QStringLiteral("CREATE TABLE RP_VAT (DATA_ACQUIS DATE,IEURO INTEGER,REC_TYPE INTEGER,"
                                    "VAT_CODE INTEGER,VAT_DESC TEXT(20),PLU_CODE INTEGER,PLU_DESC TEXT(20),"
                                    "AMOUNT LONG,WEIGHT LONG,NITEMS LONG,MARGIN LONG,DATANR LONG)"))},
                addToEach(shared, QStringLiteral("DATANR INTEGER")),
                {addColumn(QStringLiteral("RP_PLU"), QStringLiteral("NCUST INTEGER"))},
                {cmd(QStringLiteral("CREATE INDEX RPGENIND ON RP_GEN (DATANR,DEP_CODE,PLU_CODE)")),
                 cmd(QStringLiteral("CREATE INDEX RPGRPIND ON RP_GRP (DATANR,DEP_CODE,PLU_CODE)"))},
            }};
}

// Only alters SCONTRINO and never creates it. The index LOTTO has the same name as the column it
// covers, and its step must stay behind the one that adds the column, or there would be nothing to
// index.
BlockSection scontrino()
{
    const QString t = QStringLiteral("SCONTRINO");
    return {t,
            {
                {addColumn(t, QStringLiteral("COSTOPLU LONG"))},
                {cmd(QStringLiteral("ALTER TABLE SCONTRINO ADD COLUMN GMERCE LONG"))},
                {addColumn(t, QStringLiteral("LOTTO INTEGER")),
                 cmd(QStringLiteral("ALTER TABLE SCONTRINO ADD COLUMN ORANR INTEGER;"))},
                {cmd(QStringLiteral("CREATE INDEX DUE ON SCONTRINO (DATA)")),
                 cmd(QStringLiteral("CREATE INDEX LOTTO ON SCONTRINO (LOTTO);"))},
                {addColumn(t, QStringLiteral("IMPORTO_NETTO LONG"))},
            }};
}

BlockSection rpshs()
{
    const QString t = QStringLiteral("RPSHS");
    // The CREATE keeps its ten original columns and the next two steps add eleven more, so a new
    // table and an older one reach the same layout by the same path. FillRpshsRete has to stay
    // last, after the step that adds RETE.
    return tableSection(
        t,
        QStringLiteral("CREATE TABLE RPSHS (DATA_ACQUIS DATE,IEURO INTEGER,SHCODE INTEGER,SHWHT LONG,SHUNT LONG,"
                       "DFBOOK TEXT(8),TFBOOK TEXT(6),DLBOOK TEXT(8),TLBOOK TEXT(6),DATANR LONG)"),
        {
            {addColumn(t, QStringLiteral("DESCRI TEXT(20)")), addColumn(t, QStringLiteral("PESOIN LONG")),
             addColumn(t, QStringLiteral("PERSFRIDO INTEGER")),
             cmd(QStringLiteral("ALTER TABLE RPSHS ADD COLUMN PESOCL LONG"))},
            {addColumn(t, QStringLiteral("RETE LONG")), addColumn(t, QStringLiteral("DATAPR LONG")),
             addColumn(t, QStringLiteral("DATAER LONG")), addColumn(t, QStringLiteral("DATA_CARICO TEXT(10)")),
             addColumn(t, QStringLiteral("IDKEY TEXT(20)")), addColumn(t, QStringLiteral("INSMAN LONG")),
             addColumn(t, QStringLiteral("PQCCOL LONG"))},
            {proc(FillRpshsRete)},
        });
}

// The first ten columns of both operator analysis tables.
const char* const kOperatorAnalysisColumns =
    "SCONTRINO LONG,OPERATORE INTEGER,DATA TEXT(10),ORA TEXT(5),REPARTO LONG,PLU LONG,PESO LONG,"
    "PREVEN DOUBLE,IMPORTO DOUBLE,SCOST DOUBLE";

// Starts from the ten shared columns and adds five: PEZZI, UTILE, COSTO, MARPER and IMPORTO_NETTO.
// A change to the shared list alters only the CREATE of both analysis tables; a table that already
// exists needs an ADD COLUMN step too.
BlockSection opesisa()
{
    const QString t = QStringLiteral("OPESISA");
    return tableSection(t, QStringLiteral("CREATE TABLE OPESISA (%1)").arg(QLatin1String(kOperatorAnalysisColumns)),
                        {
                            {addColumn(t, QStringLiteral("PEZZI LONG")), addColumn(t, QStringLiteral("UTILE LONG"))},
                            {addColumn(t, QStringLiteral("COSTO LONG,MARPER LONG"))},
                            {addColumn(t, QStringLiteral("IMPORTO_NETTO LONG"))},
                        });
}

BlockSection opesisat()
{
    const QString t = QStringLiteral("OPESISAT");
    // The shared list takes the place of %1 and the four totals PERTOT, PERREP, TOTREP and TOTALE
    // follow it. Six added columns bring the table to twenty; SCOEURO is the one among them that
    // OPESISA does not get.
    return tableSection(t,
                        QStringLiteral("CREATE TABLE OPESISAT (%1,PERTOT DOUBLE,PERREP DOUBLE,TOTREP DOUBLE,"
                                       "TOTALE DOUBLE)")
                            .arg(QLatin1String(kOperatorAnalysisColumns)),
                        {
                            {addColumn(t, QStringLiteral("PEZZI LONG"))},
                            {addColumn(t, QStringLiteral("SCOEURO LONG,UTILE LONG"))},
                            {addColumn(t, QStringLiteral("COSTO LONG,MARPER LONG"))},
                            {addColumn(t, QStringLiteral("IMPORTO_NETTO LONG"))},
                        });
}

BlockSection opefas()
{
    const QString t = QStringLiteral("OPEFAS");
    // UTILE is part of this CREATE, as DOUBLE, so unlike in the two tables above it needs no ADD
    // COLUMN. The rows carry a time span, ORAST to ORAEN, instead of a single ORA, which is why
    // the shared column list is not used.
    return tableSection(t,
                        QStringLiteral("CREATE TABLE OPEFAS (ORAST TEXT(5),ORAEN TEXT(5),OPERATORE INTEGER,"
                                       "DATA TEXT(10),PESO LONG,IMPORTO DOUBLE,UTILE DOUBLE,INCTOT LONG)"),
                        {
                            {addColumn(t, QStringLiteral("COSTO LONG,MARPER LONG"))},
                            {addColumn(t, QStringLiteral("PEZZI LONG"))},
                            {addColumn(t, QStringLiteral("IMPORTO_NETTO LONG"))},
                        });
}

// The CREATE of a sales report work table: the shared columns around its grouping and article
// columns.
BlockStatement createWorkTable(const QString& table, const QString& grouping, const QString& article = {})
{
    // The grouping text goes in without commas at its ends, because the surrounding pieces supply
    // them. An empty article text adds nothing, while a given one gets its own trailing comma;
    // "PLU LONG,DESPLU TEXT(200)" therefore lands between DESOPERAZIONE and CLIENTI.
    return cmd(QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" (DATA_IN TEXT(10),DATA_OUT TEXT(10),")
               + grouping + QStringLiteral(",TIPO INTEGER,OPERAZIONE INTEGER,DESOPERAZIONE TEXT(20),")
               + (article.isEmpty() ? QString() : article + QLatin1Char(','))
               + QStringLiteral("CLIENTI LONG,PESO LONG,PEZZI LONG,TOTALE LONG,MARGINE LONG)"));
}

// DATANR, COSTO and MARGINEPER, which three of the work tables take right after their CREATE.
QList<BlockStatement> withCostColumns(const QString& table, const BlockStatement& create)
{
    // The CREATE must be first in the list, as the three additions need the table. The table name
    // is passed apart from the finished CREATE, so the caller has to give the same name in both.
    return {create, addColumn(table, QStringLiteral("DATANR LONG")), addColumn(table, QStringLiteral("COSTO LONG")),
            addColumn(table, QStringLiteral("MARGINEPER LONG"))};
}

BlockSection reportWorkTables()
{
    // Used for RPGRUPPI and RPGENERALE, which group alike; RPGENERALE adds the article columns on
    // top.
    const QString groupColumns =
        QStringLiteral("REPARTO INTEGER,DESCRIZIONE TEXT(20),GRUPPO INTEGER,DESGRUPPO TEXT(20)");
    auto reparti = withCostColumns(
        QStringLiteral("RPREPARTI"),
        createWorkTable(QStringLiteral("RPREPARTI"), QStringLiteral("REPARTO INTEGER,DESCRIZIONE TEXT(20)")));
    // Becomes the fifth statement of the same step, after the CREATE and the three cost columns,
    // and adds three columns at once. RPOPERATORI gets the same treatment below with its own two
    // total columns.
    reparti.append(
        addColumn(QStringLiteral("RPREPARTI"), QStringLiteral("INCREPOPR LONG,TOTREPARTO LONG,INCREPARTO LONG")));
    auto operatori = withCostColumns(
        QStringLiteral("RPOPERATORI"),
        createWorkTable(QStringLiteral("RPOPERATORI"), QStringLiteral("OPERATORE INTEGER,DESCRIZIONE TEXT(20)")));
    operatori.append(
        addColumn(QStringLiteral("RPOPERATORI"), QStringLiteral("INCREPOPR LONG,TOTOPERATORE LONG,INCOPERATORE LONG")));
    const QString generale = QStringLiteral("RPGENERALE");
    // The steps that create the four tables come before the two that only add columns. RPGENERALE
    // does not pass through withCostColumns, so its COSTO comes in the last step. PLU and DESPLU
    // appear there as well as in its CREATE; the additions matter for a table that exists without
    // them.
    return {
        QStringLiteral("RP_work"),
        {
            reparti,
            operatori,
            withCostColumns(QStringLiteral("RPGRUPPI"), createWorkTable(QStringLiteral("RPGRUPPI"), groupColumns)),
            {createWorkTable(generale, groupColumns, QStringLiteral("PLU LONG,DESPLU TEXT(200)"))},
            addToEach({QStringLiteral("RPGRUPPI"), QStringLiteral("RPOPERATORI"), QStringLiteral("RPREPARTI")},
                      QStringLiteral("IMPORTO_NETTO LONG")),
            {addColumn(generale, QStringLiteral("COSTO LONG")),
             addColumn(generale, QStringLiteral("IMPORTO_NETTO LONG")), addColumn(generale, QStringLiteral("PLU LONG")),
             addColumn(generale, QStringLiteral("DESPLU TEXT(100)"))},
        }};
}

}  // namespace

// Collects the helpers' sections first and then three small tables written in place. CLSSERALE and
// WINVERSION consist of a single column each and have no further steps, while RPMODIFICHE receives
// DATANR afterwards. A new section has to be listed here to be part of the result.
QList<BlockSection> salesSections()
{
    return {
        movimenti(),
        dailyReports(),
        scontrino(),
        rpshs(),
        opesisa(),
        opesisat(),
        opefas(),
        reportWorkTables(),
        tableSection(QStringLiteral("CLSSERALE"), QStringLiteral("CREATE TABLE CLSSERALE (DATANR LONG)")),
        tableSection(QStringLiteral("RPMODIFICHE"),
                     QStringLiteral("CREATE TABLE RPMODIFICHE (DATA_IN TEXT(10),TIPO TEXT(20),CODREP LONG,"
                                    "DESREP TEXT(20),CODPLU LONG,DESPLU TEXT(100),OLDPRZ1 DOUBLE,NEWPRZ1 DOUBLE,"
                                    "OLDPRZ2 DOUBLE,NEWPRZ2 DOUBLE)"),
                     {{cmd(QStringLiteral("ALTER TABLE RPMODIFICHE ADD COLUMN DATANR LONG"))}}),
        tableSection(QStringLiteral("WINVERSION"), QStringLiteral("CREATE TABLE WINVERSION (VERSIONE LONG)")),
    };
}

}  // namespace talvero::db::upgrade
