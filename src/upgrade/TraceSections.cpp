// The initial block's statements on the traceability tables.
#include "upgrade/BlockProcedures.h"
#include "upgrade/BlockSection.h"

namespace talvero::db::upgrade {

namespace {

// "<prefix>1 <type>,<prefix>2 <type>,...": a numbered run of columns of one type.
QString numberedColumns(const QString& prefix, int count, const QString& type)
{
    // Prefix COL, count 3 and type LONG give "COL1 LONG,COL2 LONG,COL3 LONG". Numbering starts at
    // 1 and there is no comma at either end, so callers write the separators around the run
    // themselves.
    QStringList columns;
    for (int n = 1; n <= count; ++n)
        columns.append(prefix + QString::number(n) + QLatin1Char(' ') + type);
    return columns.join(QLatin1Char(','));
}

// One ADD COLUMN statement per numbered column, in number order.
QList<BlockStatement> addNumberedColumns(const QString& table, const QString& prefix, int count, const QString& type)
{
    QList<BlockStatement> statements;
    // For CODICE with count 10 this runs from ALTER TABLE RTRC ADD COLUMN CODICE1 TEXT(5) to
    // CODICE10. Each column has its own statement, in contrast to numberedColumns, which yields
    // one piece of text for use inside a CREATE.
    for (int n = 1; n <= count; ++n)
        statements.append(
            cmd(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2%3 %4").arg(table, prefix, QString::number(n), type)));
    return statements;
}

// A batch weight column and the UPDATE that turns its Null into 0 on batch rows.
QList<BlockStatement> batchWeight(const QString& column)
{
    // The new column is Null in rows that exist already, so the UPDATE must follow the ALTER. It
    // is limited to rows with RIGA above 0, and the IS NULL test keeps weights already stored when
    // the block runs again. Both places marked %1 receive the same column name.
    return {cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN %1 SINGLE").arg(column)),
            conn(QStringLiteral("UPDATE RTRC SET %1 = 0 WHERE RIGA > 0 AND %1 IS NULL ").arg(column))};
}

// The CREATE has twelve columns: RIGA, RIGA1 to RIGA10 and FLAG. The later steps bring the table
// to 46, among them CODICE1 to CODICE10, BCODICE1 to BCODICE10 and four weight columns that are
// set to 0 on batch rows. The index UNO on RIGA is not unique, so several rows may share a RIGA
// value.
BlockSection rtrc()
{
    return {QStringLiteral("RTRC"),
            {
                {cmd(QStringLiteral("CREATE TABLE RTRC (RIGA LONG,")
                     + numberedColumns(QStringLiteral("RIGA"), 10, QStringLiteral("TEXT(20)"))
                     + QStringLiteral(",FLAG INTEGER)"))},
                {cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN PQCCOL INTEGER"))},
                {cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN DATANR COUNTER"))},
                addNumberedColumns(QStringLiteral("RTRC"), QStringLiteral("CODICE"), 10, QStringLiteral("TEXT(5)")),
                addNumberedColumns(QStringLiteral("RTRC"), QStringLiteral("BCODICE"), 10, QStringLiteral("TEXT(5)")),
                {cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN KEYCOL INTEGER")),
                 cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN NORM TEXT(20)")),
                 cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN MACI TEXT(20)"))},
                batchWeight(QStringLiteral("PESORL")),
                batchWeight(QStringLiteral("PESOET")),
                batchWeight(QStringLiteral("PERSFRIDO")),
                batchWeight(QStringLiteral("PESOCL")),
                {cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN ALIBI TEXT(20)"))},
                {cmd(QStringLiteral("CREATE INDEX UNO ON RTRC (RIGA)"))},
                {cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN DATA_CARICO TEXT(10)")),
                 cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN IDKEY TEXT(30)")),
                 cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN REFCOL LONG")),
                 cmd(QStringLiteral("ALTER TABLE RTRC ADD COLUMN INSMAN LONG"))},
            }};
}

BlockSection dtrc()
{
    // The second step adds two code and description pairs with one statement, which brings the
    // five columns of the CREATE to nine.
    return {QStringLiteral("DTRC"),
            {
                {cmd(QStringLiteral("CREATE TABLE DTRC (CODREP LONG,LOTTO INTEGER,NORMALE TEXT(20),"
                                    "MACINATO TEXT(20),FLAG INTEGER)"))},
                {cmd(QStringLiteral("ALTER TABLE DTRC ADD COLUMN CODBR1 LONG,DESBR1 TEXT(20),"
                                    "CODBR2 LONG,DESBR2 TEXT(20)"))},
            }};
}

BlockSection shcode()
{
    // The first two steps yield the same five columns in the same order as the table RebuildShcode
    // makes. A column added here must also go into the column list and the copy statements there,
    // or a rebuild would lose it. CheckShcode stays last, so GMERCE has been dealt with before it.
    return {QStringLiteral("SHCODE"),
            {
                {cmd(QStringLiteral("CREATE TABLE SHCODE (CODREP LONG,CODPLU LONG,SHCODE LONG,FLAG LONG)"))},
                {cmd(QStringLiteral("ALTER TABLE SHCODE ADD COLUMN GMERCE INTEGER"))},
                {proc(CheckShcode)},
            }};
}

// The short-code class tables share their columns after the key.
QString shortCodeClassColumns()
{
    // Fifteen columns in all, without the enclosing parentheses: SHCODET uses them as they are and
    // SHCODEREP puts CODREP in front. An edit here changes both CREATE texts, but a table that
    // already exists needs its own ADD COLUMN step.
    return QStringLiteral("CODSHS LONG,DESSHS TEXT(20),")
        + numberedColumns(QStringLiteral("COL"), 10, QStringLiteral("LONG"))
        + QStringLiteral(",LIMIT1 LONG,LIMIT2 LONG,FLAG LONG");
}

BlockSection shcodet()
{
    return {QStringLiteral("SHCODET"),
            {{cmd(QStringLiteral("CREATE TABLE SHCODET (") + shortCodeClassColumns() + QLatin1Char(')'))}}};
}

BlockSection shcoderep()
{
    // The unique index spans CODREP and CODSHS together: class 5 may exist once under CODREP 1 and
    // once under CODREP 2, but a second row for 1 and 5 is refused. SHCODET has no CODREP and gets
    // no such index.
    return {
        QStringLiteral("SHCODEREP"),
        {
            {cmd(QStringLiteral("CREATE TABLE SHCODEREP (CODREP LONG,") + shortCodeClassColumns() + QLatin1Char(')'))},
            {cmd(QStringLiteral("CREATE UNIQUE INDEX UNO ON SHCODEREP(CODREP,CODSHS);"))},
        }};
}

BlockSection shortcode()
{
    // COL1 to COL10 are TEXT(20) here, while the class tables hold them as LONG, so
    // shortCodeClassColumns cannot be reused. With the two limits and TST1 to TST10 the CREATE
    // comes to 39 columns.
    const QString create =
        QStringLiteral("CREATE TABLE SHORTCODE (SCONTRINO LONG,DATA DATE,DATANR LONG,ORA DATE,REPARTO LONG,"
                       "BILANCIA LONG,OPERATORE LONG,TRANSAZIONE LONG,TIPOTRAN LONG,PESOPEZZO LONG,"
                       "TOTALEARTICOLI LONG,TOTALEPESO LONG,TOTALE LONG,PLU LONG,LOTTO LONG,"
                       "DESPLU TEXT(100),DESSHORT TEXT(20),")
        + numberedColumns(QStringLiteral("COL"), 10, QStringLiteral("TEXT(20)"))
        + QStringLiteral(",LIMIT1 LONG,LIMIT2 LONG,")
        + numberedColumns(QStringLiteral("TST"), 10, QStringLiteral("TEXT(20)")) + QLatin1Char(')');
    // UNO is dropped before it is created because a CREATE INDEX fails while the name is taken on
    // the table; this way an index over other columns gives way to the one over these seven. LOTTO
    // is among them, so the same PLU on one receipt can be stored once per lot. The CREATE is
    // refused if existing rows already agree in all seven values. DropMarkedIndexes removes this
    // same index while its marker file exists.
    return {QStringLiteral("SHORTCODE"),
            {
                {cmd(create)},
                {cmd(QStringLiteral("DROP INDEX UNO ON SHORTCODE"))},
                {cmd(QStringLiteral("CREATE UNIQUE INDEX UNO ON SHORTCODE "
                                    "(SCONTRINO,DATA,ORA,REPARTO,BILANCIA,PLU,LOTTO);"))},
                {cmd(QStringLiteral("ALTER TABLE SHORTCODE ADD COLUMN GMERCE INTEGER"))},
                {cmd(QStringLiteral("ALTER TABLE SHORTCODE ADD COLUMN DATA_CARICO TEXT(10)")),
                 cmd(QStringLiteral("ALTER TABLE SHORTCODE ADD COLUMN IDKEY TEXT(30)")),
                 cmd(QStringLiteral("ALTER TABLE SHORTCODE ADD COLUMN INSMAN LONG")),
                 cmd(QStringLiteral("ALTER TABLE SHORTCODE ADD COLUMN PQCCOL LONG"))},
            }};
}

}  // namespace

// Puts the six sections built by the helpers first and nine written in place after them. A table
// joins the block only by being listed here. Its CREATE text serves new tables alone, so a later
// column also needs a step with ADD COLUMN, as SFRIDO has in VELLAN.
QList<BlockSection> traceSections()
{
    // The index name UNO is used again on many of these tables, so a statement that drops one has
    // to name the table too. On TXTDIR it is unique and allows one text per CODREP, RIGA and
    // COLONNA; on TRCISO, TRCREAD and VELLAN it is a plain index and repeated values are accepted.
    // LOGTRC has no CREATE and only gains LOTTO.
    return {
        rtrc(),
        dtrc(),
        shcode(),
        shcodet(),
        shcoderep(),
        shortcode(),
        tableSection(QStringLiteral("DESCTRC"),
                     QStringLiteral("CREATE TABLE DESCTRC (BESINDEX LONG,EANCODE LONG,EANDESC TEXT(150))")),
        {QStringLiteral("LOGTRC"), {{cmd(QStringLiteral("ALTER TABLE LOGTRC ADD COLUMN LOTTO INTEGER"))}}},
        tableSection(QStringLiteral("TRCISO"),
                     QStringLiteral("CREATE TABLE TRCISO (CODISON TEXT(3),CODISOA1 TEXT(2),CODISOA2 TEXT(3),"
                                    "DESISO TEXT(27))"),
                     {{cmd(QStringLiteral("CREATE INDEX UNO ON TRCISO (CODISON)"))}}),
        tableSection(QStringLiteral("TRCREAD"), QStringLiteral("CREATE TABLE TRCREAD (DATANR LONG,RDTEXT TEXT(250))"),
                     {{cmd(QStringLiteral("CREATE INDEX UNO ON TRCREAD (RDTEXT)"))}}),
        tableSection(QStringLiteral("VELLAN"),
                     QStringLiteral("CREATE TABLE VELLAN (CODTER TEXT(3),RAZZA TEXT(27),DESCRIZIONE MEMO)"),
                     {{cmd(QStringLiteral("CREATE INDEX UNO ON VELLAN (CODTER)"))},
                      {cmd(QStringLiteral("ALTER TABLE VELLAN ADD COLUMN SFRIDO INTEGER"))}}),
        tableSection(QStringLiteral("ASSCOL"),
                     QStringLiteral("CREATE TABLE ASSCOL (CODICE TEXT(5),DESCRIZIONE TEXT(30),STAMPA INTEGER)")),
        tableSection(QStringLiteral("CATEGORIE"),
                     QStringLiteral("CREATE TABLE CATEGORIE (CODICE TEXT(1),DESCRIZIONE TEXT(30))")),
        tableSection(
            QStringLiteral("PLUTRC"),
            QStringLiteral("CREATE TABLE PLUTRC (CODREP INTEGER,CODPLU INTEGER,TRCDIR TEXT(20),FLAG INTEGER)")),
        tableSection(QStringLiteral("TXTDIR"),
                     QStringLiteral("CREATE TABLE TXTDIR (CODREP INTEGER,RIGA INTEGER,COLONNA INTEGER,TESTO TEXT(20),"
                                    "FLAG INTEGER)"),
                     {{cmd(QStringLiteral("CREATE UNIQUE INDEX UNO ON TXTDIR (CODREP,RIGA,COLONNA)"))}}),
    };
}

}  // namespace talvero::db::upgrade
