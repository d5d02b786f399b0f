#include "importer/shell/TrcColumnFiles.h"

#include "common/lists/ListQuery.h"
#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/ImportMark.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/LotLookups.h"
#include "importer/shell/LotRowChecksums.h"
#include "importer/shell/TrcColumnFiles400.h"
#include "importer/shell/TrcSeqLayouts.h"
#include "platform/basic/Strings.h"
#include "state/ImportStop.h"
#include "state/ImporterState.h"

#include <array>
#include <optional>

namespace talvero::importer {

namespace {

using db::Sql;
using db::SqlRow;
using Texts = std::array<QString, 10>;

const QString kFlags = QString(20, QLatin1Char('A'));  // ten columns "AA": every one counts

bool before30() { return Importer().DbVersion < 30000; }

// A row, short or column code of the files as a number; nothing for a text that is no whole
// number ("5X", blanks), which refuses the record before anything is written.
std::optional<long> codeOf(const QString& text) { return common::lists::CodeNumber(text); }

// RIGA, RIGA1 to RIGA10, NORM and MACI of a new RTRC row.
SqlRow lotRow(long riga, const Texts& texts)
{
    SqlRow row(QStringLiteral("RTRC"));
    row.number(QStringLiteral("RIGA"), qint64(riga));
    for (int k = 1; k <= 10; ++k)
        row.text(TextField(k), texts[size_t(k - 1)]);
    row.text(QStringLiteral("NORM"), kFlags).text(QStringLiteral("MACI"), kFlags);
    return row;
}

// The 3.x lot row of a short code: numbered after the others (row 0 keeps 0), its checksum over
// the ten texts.
SqlRow lotRow300(long riga, const Texts& texts, const QString& description)
{
    SqlRow row = lotRow(riga, texts);
    row.number(QStringLiteral("STATUS"), 0)
        .number(QStringLiteral("SERIALNUMBER"), riga == 0 ? QStringLiteral("0") : GetNextRTRCSerialNumber_300())
        .text(QStringLiteral("DESSHS"), description)
        .number(QStringLiteral("LIMIT1"), 0)
        .number(QStringLiteral("LIMIT2"), 0)
        .text(QStringLiteral("CHECKSUM"), InitRTRC_Checksum10(texts[0], texts[1], texts[2], texts[3], texts[4],
                                                              texts[5], texts[6], texts[7], texts[8], texts[9]))
        .number(QStringLiteral("FLAG"), 1);
    return row;
}

SqlRow lotRow200(long riga, const Texts& texts)
{
    SqlRow row = lotRow(riga, texts);
    row.number(QStringLiteral("FLAG"), 1).number(QStringLiteral("FLGNEW"), 1);
    return row;
}

// What a 4TRB-SEQ record stores: its column codes and, in customer mode, the texts the codes
// select in TrcColumnCache (each code then becomes the short code itself where it selects a text).
struct ShortCodeColumns {
    std::array<long, 10> codes{};
    Texts texts;
};

std::optional<ShortCodeColumns> columnsOf(long shortCode, const QHash<QString, QString>& record)
{
    ShortCodeColumns out;
    for (int k = 1; k <= 10; ++k) {
        const auto code = codeOf(record.value(CodeField(k)));
        if (!code)
            return std::nullopt;
        out.codes[size_t(k - 1)] = *code;
    }
    if (!Importer().CorlinaMode)
        return out;
    for (size_t k = 0; k < 10; ++k) {
        const long c = out.codes[k];
        out.texts[k] = c > 0 && c < 100 ? Importer().TrcColumnCache[size_t(c)][k] : QString();
        out.codes[k] = basic::Trim(out.texts[k]).isEmpty() ? 0 : shortCode;
    }
    return out;
}

SqlRow shortCodeRow(long shortCode, const QString& description, const ShortCodeColumns& columns)
{
    SqlRow row(QStringLiteral("SHCODET"));
    row.number(QStringLiteral("CODSHS"), qint64(shortCode)).text(QStringLiteral("DESSHS"), description);
    for (int k = 1; k <= 10; ++k)
        row.number(CodeField(k), qint64(columns.codes[size_t(k - 1)]));
    row.number(QStringLiteral("FLAG"), 1).number(QStringLiteral("LIMIT1"), 0).number(QStringLiteral("LIMIT2"), 0);
    return row;
}

// A column text that holds nothing but blanks (a Null too).
bool emptyText(const basic::Variant& value) { return value.isNull() || basic::Trim(value.toString()).isEmpty(); }

// The first column of every row a statement gives, read whole before anything is written.
QList<qint64> numbersOf(const QString& select)
{
    QList<qint64> out;
    for (db::Recordset rs = db::Select(select); !rs.eof(); rs.moveNext())
        if (!rs.field(0).isNull())
            out << rs.field(0).toLong();
    return out;
}

// One record's statements in one transaction: all of them stay, or none.
bool runs(const std::function<void()>& work)
{
    return Runs([&] {
        db::Transaction transaction;
        work();
        transaction.commit();
    });
}

// Below 4.0 the frame's record loop reads the file; a 4.x file goes whole to get4TRSeq_400, whose
// failure fails the import.
bool readColumnFile(ImportJob& job, const records::RecordLayout& layout, const PerRecord& perRecord)
{
    if (job.state.DbVersion < 40000) {
        job.read(perRecord, layout);
        return true;
    }
    return get4TRSeq_400(job.fileName, job.kind.name, job.view);
}

RecordResult trbSeqRecord(const ImportRecord& r)
{
    if (r.field(CodeField(1)).trimmed().isEmpty())
        return RecordResult::rejected();
    const QHash<QString, QString> fields = TrbSeq().cut(r.raw());
    return InsCodCol(fields.value(QStringLiteral("CODSHS")), fields) ? RecordResult::imported()
                                                                      : RecordResult::rejected();
}

// Below 4.0 every row code closes its lots and adds one: a run stopped midway goes on after the
// last record it stored.
bool readTrcSeq(ImportJob& job)
{
    if (job.state.DbVersion >= 40000)
        return readColumnFile(job, TrcSeq(), TrcSeqRecord);
    ImportMark mark(job.fileName);
    job.read(Resumable(mark, TrcSeqRecord), TrcSeq());
    if (ImportStopped())
        return false;  // the mark stays: the next run goes on from it
    if (CanOpenFile(ImporterFile(QStringLiteral("VORMEL"))))
        CheckShsLimit();
    ImportMark::Forget(job.fileName);
    return true;
}

bool readTrbSeq(ImportJob& job) { return readColumnFile(job, TrbSeq(), trbSeqRecord); }

}  // namespace

void ClearShortCode(long riga)
{
    if (!before30() && riga != 0)
        db::Execute(Sql("UPDATE RTRC SET STATUS = 10 WHERE RIGA = %1").number(qint64(riga)));
    else
        db::Execute(Sql("DELETE FROM RTRC WHERE RIGA = %1").number(qint64(riga)));
}

bool InsTrcCol(const QString& CodCol, const QString& DesCol)
{
    const auto n = codeOf(CodCol);
    if (!n || *n < 0 || *n > 99)
        return false;
    ImporterState& s = Importer();
    Texts texts;
    for (int k = 1; k <= 10; ++k)
        texts[size_t(k - 1)] = basic::Mid(DesCol, 20 * (k - 1) + 1, 20);
    s.TrcColumnCache[size_t(*n)] = texts;
    if (s.DbVersion >= 40000 || (s.CorlinaMode && *n != 0))
        return true;
    return runs([&] {
        ClearShortCode(*n);
        db::Execute(before30() ? lotRow200(*n, texts).insert() : lotRow300(*n, texts, QString()).insert());
    });
}

RecordResult TrcSeqRecord(const ImportRecord& r)
{
    const QString code = r.field(QStringLiteral("RIGA"));
    if (code.trimmed().isEmpty() || !InsTrcCol(code, TrcSeqTexts(r.raw())))
        return RecordResult::rejected({}, r.raw().left(202));
    return RecordResult::imported();
}

bool InsCodCol(const QString& CodCol, const QHash<QString, QString>& record)
{
    const auto shortCode = codeOf(CodCol);
    if (!shortCode)
        return false;
    const bool customer = Importer().CorlinaMode;
    const QString description = record.value(QStringLiteral("DESSHS"));
    // The column codes count on 2.x (SHCODET) and in customer mode (the texts they select).
    std::optional<ShortCodeColumns> columns = ShortCodeColumns{};
    if (customer || before30())
        columns = columnsOf(*shortCode, record);
    if (!columns || (customer && before30() && *shortCode > 99))
        return false;
    const long s = *shortCode;
    return runs([&] {
        if (customer)
            ClearShortCode(s);
        if (!before30()) {
            if (customer)
                db::Execute(lotRow300(s, columns->texts, description).insert());
            else
                db::Execute(Sql("UPDATE RTRC SET FLAG = 1, DESSHS = '%1' WHERE RIGA = %2 AND STATUS < 10")
                                .text(basic::RTrim(description))
                                .number(qint64(s)));
            return;
        }
        db::Execute(Sql("DELETE FROM SHCODET WHERE CODSHS = %1").number(qint64(s)));
        db::Execute(shortCodeRow(s, description, *columns).insert());
        if (customer)
            db::Execute(lotRow200(s, columns->texts).insert());
    });
}

bool CheckShsLimit()
{
    try {
        if (before30()) {
            QList<qint64> marked;
            for (const qint64 code : numbersOf(QStringLiteral("SELECT CODSHS FROM SHCODET ORDER BY CODSHS"))) {
                const auto first = db::SelectField(
                    Sql("SELECT RIGA1 FROM RTRC WHERE RIGA = %1 ORDER BY rowid").number(code), QStringLiteral("RIGA1"));
                if (first && emptyText(*first))
                    marked << code;
            }
            for (const qint64 code : marked)
                db::Execute(Sql("UPDATE SHCODET SET LIMIT1 = 1 WHERE CODSHS = %1").number(code));
            return true;
        }
        QList<qint64> serials;
        for (db::Recordset rs = db::Select(
                 QStringLiteral("SELECT SERIALNUMBER, RIGA1 FROM RTRC WHERE RIGA > 0 AND STATUS < 10"));
             !rs.eof(); rs.moveNext())
            if (emptyText(rs.field(1)) && !rs.field(0).isNull())
                serials << rs.field(0).toLong();
        const bool from40 = Importer().DbVersion >= 40000;
        for (const qint64 serial : serials)
            db::Execute(Sql(from40 ? "UPDATE RTRC SET LIMIT1 = 1, FLGUPD = 1 WHERE SERIALNUMBER = %1"
                                   : "UPDATE RTRC SET LIMIT1 = 1 WHERE SERIALNUMBER = %1")
                            .number(serial));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void InstallTrcColumnReaders()
{
    SetKindReader(kinds::TrcSeq, readTrcSeq);
    SetKindReader(kinds::TrbSeq, readTrbSeq);
}

}  // namespace talvero::importer
