/*
 * The recording sink stands in for the real command sink: it keeps each line, XML piece and
 * deferred statement a builder hands over, so that a test can compare them afterwards. The fixture
 * adds the tables and columns the builders read and lends tests two ways to write rows, through
 * the database layer or straight through SQLite. Settings are changed freely by tests, so SetUp
 * saves them and TearDown puts them back together with the other process-wide values.
 */
#include "commands/BuilderFixture.h"
#include "commands/TableBuilderTables.h"

#include "db/Database.h"
#include "state/ProgramState.h"
#include "state/TransferState.h"
#include "common/FlagFilter.h"
#include "common/XmlEntities.h"
#include "support/RawRows.h"

#include <sqlite3.h>

namespace talvero::commands::test {

bool RecordingSink::WriteCommand(int16_t, const QString& text, int16_t mask)
{
    // The failing call is counted too and records nothing. The count starts at 0, so the default
    // of -1 never matches.
    if (writeCalls++ == failWriteAt)
        return false;
    // One call may carry several records joined by bars. Blank parts are dropped, while the others
    // keep their leading and trailing blanks, which padded fields rely on.
    for (const QString& part : text.split(QLatin1Char('|'))) {
        if (part.trimmed().isEmpty())
            continue;
        if (mask & 1)
            norva << part;
        // With mask 3 a part lands in both lists, with mask 1 in norva alone and with mask 2 in
        // work alone.
        if (mask & ~1)
            work << part;
    }
    return true;
}

bool RecordingSink::WriteXMLCommand(int16_t, QString& text)
{
    xml += text;
    // The caller's buffer is emptied, so a builder that goes on appending to it does not send the
    // earlier text twice.
    text.clear();
    return true;
}

void RecordingSink::PendingCmd_Add(int slot, const QString& sql)
{
    // A slot outside 1 to 19 is dropped without a sign.
    if (slot >= 1 && slot <= 19)
        deferred[slot] << sql;
}

QStringList RecordingSink::xmlLines() const
{
    QStringList lines = xml.split(QStringLiteral("\r\n"));
    // Text ending in CR LF splits into one empty last element, and so does empty text. Removing it
    // makes an unused sink give an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void BuilderTest::SetUp()
{
    saved_ = settings::setup();
    for (const char* sql :
         {"ALTER TABLE OPER ADD COLUMN FLAG INTEGER", "ALTER TABLE REPARTI ADD COLUMN FLAG INTEGER",
          "CREATE TABLE ROVING (CODBIL LONG,CDGROUP LONG,DSGROUP TEXT(20),FLAG INTEGER)",
          "CREATE TABLE MARKDSC (CODMRK LONG,TXTDSP TEXT(20),TXTPRN TEXT(20),MYSIGN TEXT(1),MRKDSC DOUBLE,FLAG LONG)",
          "CREATE TABLE SCALECONF (CODREP LONG,CODBIL LONG,NPLU LONG,NARTG LONG,NSALLV LONG,NCHKS LONG,NCOLS LONG,"
          "NCST LONG,NSPO LONG,NPCH LONG,NPTX LONG,CNFFLG TEXT(4))",
          "CREATE TABLE USER_CONF (CODREP LONG,CODBIL LONG,USMODE LONG,NSYMBOL LONG,PRINTOUT LONG,DEFREP LONG,"
          "TLUPRINT LONG,USRCFG1 TEXT(4),USRCFG2 TEXT(4))",
          "CREATE TABLE BILANCE_TOVA (CODREP LONG,CODBIL LONG,NODELC LONG,NODELE LONG,FLAG STRING,INGLEN LONG,"
          "DTLINES LONG,DTCOLS LONG,DTLLEN LONG,NSHORT LONG)",
          "CREATE TABLE ETIPLU (CODREP LONG,CODPLU LONG,LABELN LONG,LFLAG TEXT(4),TF1 LONG,TF2 LONG,TF3 LONG,TF4 LONG,"
          "INGFONT LONG,ORGTEXT LONG,ADVTEXT LONG,PCKTEXT LONG,SELTEXT LONG,USETEXT LONG,DFLAGS TEXT(16),"
          "DSFLAG TEXT(16),SELOFF LONG,USEOFF LONG,NUTRI LONG,FIXWHT LONG,PLSWHT LONG,MI1WHT LONG,MI2WHT LONG,"
          "AVELEN LONG,SPLEN LONG,LBLPOS LONG,FLAG LONG)",
          "CREATE TABLE ETIREP (CODREP LONG,LABELN LONG,LABELT LONG,LFLAG TEXT(4),TF1 LONG,TF2 LONG,TF3 LONG,TF4 LONG,"
          "INGFONT LONG,ORGTEXT LONG,ADVTEXT LONG,PCKTEXT LONG,SELTEXT LONG,USETEXT LONG,DFLAGS TEXT(4),"
          "DSFLAG TEXT(4),SELOFF LONG,USEOFF LONG,FLAG LONG)"})
        exec(QString::fromLatin1(sql));
    for (const QString& sql : TableBuilderTables())
        exec(sql);
}

void BuilderTest::TearDown()
{
    ui.verify();
    settings::setup() = saved_;
    common::FlagFilter.clear();
    mainwin::ModoLire = 0;
    common::Iso8859Table.fill(QString());
    transfer::ResetTransferState();
}

void BuilderTest::exec(const QString& sql) { db().execute(sql); }

void BuilderTest::rawExec(const QString& sql)
{
    const QByteArray text =
        "PRAGMA ignore_check_constraints = ON; " + sql.toUtf8() + "; PRAGMA ignore_check_constraints = OFF";
    // SQLite stops at the first statement that fails. The assertion ends this helper only, so the
    // calling test runs on.
    ASSERT_EQ(sqlite3_exec(db().handle(), text.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
}

QList<QStringList> BuilderTest::rows(const QString& sql) { return talvero::test::RawRows(db().handle(), sql); }

}  // namespace talvero::commands::test
