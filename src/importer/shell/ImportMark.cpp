/*
 * Keeps one row per input file holding a SHA-256 of its content and the number of the last record
 * dealt with. Building an ImportMark finds or creates that row, Resumable uses it to skip records
 * and moves it forward as others are stored, and ended() deletes it after a complete run.
 */
#include "importer/shell/ImportMark.h"

#include "db/Sql.h"
#include "importer/shell/ImporterFiles.h"
#include "state/ImportStop.h"

#include <QCryptographicHash>
#include <QFile>

namespace talvero::importer {

namespace {

// The marks' table, made at the first import that keeps one.
void makeTable()
{
    if (!db::SharedConnection().tableExists(QStringLiteral("IMPORT_RIPRESA")))
        db::Execute(QStringLiteral("CREATE TABLE IMPORT_RIPRESA (FILE TEXT(255), FIRMA TEXT(64), "
                                   "RECORD LONG)"));
}

void remove(const QString& file) { db::Execute(db::Sql("DELETE FROM IMPORT_RIPRESA WHERE FILE = '%1'").text(file)); }

// The marks of files no longer there (a run stopped after a file took its new name): nothing of
// them is left to resume.
void forgetGone()
{
    // The names are collected first and deleted after the loop, so the table does not change under
    // the recordset still reading it.
    QStringList gone;
    for (db::Recordset rs = db::Select(QStringLiteral("SELECT FILE FROM IMPORT_RIPRESA")); !rs.eof(); rs.moveNext())
        if (!QFile::exists(InputFile(rs.field(0).toString())))
            gone << rs.field(0).toString();
    for (const QString& file : gone)
        remove(file);
}

}  // namespace

ImportMark::ImportMark(QString file, const QByteArray& content) : file_(std::move(file))
{
    const QString signature = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
    makeTable();
    forgetGone();
    const auto seen = db::SelectField(
        db::Sql("SELECT RECORD FROM IMPORT_RIPRESA WHERE FILE = '%1' AND FIRMA = '%2'").text(file_).text(signature),
        QStringLiteral("RECORD"));
    if (seen) {
        stored_ = seen->toLong();
        return;
    }
    // No row has both this name and this signature. Any row left from other content is dropped,
    // which keeps one row per name, and stored_ stays 0.
    remove(file_);
    db::Execute(db::Sql("INSERT INTO IMPORT_RIPRESA (FILE, FIRMA, RECORD) VALUES ('%1', '%2', 0)").text(file_).text(signature));
}

namespace {
QByteArray bytesOf(const QString& file)
{
    QFile input(InputFile(file));
    return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}
}  // namespace

ImportMark::ImportMark(const QString& file) : ImportMark(file, bytesOf(file)) {}

void ImportMark::store(int32_t record)
{
    db::Execute(db::Sql("UPDATE IMPORT_RIPRESA SET RECORD = %1 WHERE FILE = '%2'").number(qint64(record)).text(file_));
}

bool ImportMark::ended(bool ranToEnd) const
{
    if (!ranToEnd || ImportStopped())
        return false;
    Forget(file_);
    return true;
}

void ImportMark::Forget(const QString& file)
{
    // Forget() is static and may run before any mark was built, when the DELETE would have no
    // table to work on.
    makeTable();
    remove(file);
}

PerRecord Resumable(ImportMark& mark, PerRecord perRecord)
{
    // The mark is captured by reference, so it must outlive the returned function.
    return [&mark, perRecord = std::move(perRecord)](const ImportRecord& record) {
        // With stored() at 120, records 1 to 120 are skipped and 121 is the first one handed on.
        // store() does not change stored_, so this limit stays fixed during a run.
        if (record.number() <= mark.stored())
            return RecordResult::skipped();  // stored by a run that was stopped
        db::Transaction transaction;
        const RecordResult result = perRecord(record);
        // The mark moves on whatever result came back, so a rejected record is not tried again on
        // resuming. An exception from perRecord leaves before both this update and the commit.
        mark.store(record.number());
        transaction.commit();
        return result;
    };
}

}  // namespace talvero::importer
