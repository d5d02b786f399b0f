/*
 * Puts an article on a numbered key of its department. Each record goes through
 * ImportTastiPluRecord, which needs a key number, to insTastiPlu, which resolves the article,
 * builds one row and tries an update before an insert. The BZ00VA settings are loaded before the
 * first record.
 */
#include "importer/foreign/TastiPluImport.h"

#include "db/Sql.h"
#include "importer/foreign/Bz00Settings.h"
#include "importer/foreign/Bz00VarpRecord.h"
#include "importer/foreign/Bz00VateImport.h"
#include "importer/foreign/TastiPluRecord.h"
#include "importer/foreign/WriterResult.h"
#include "importer/shell/BatchedRecords.h"
#include "importer/shell/ImportVarno.h"
#include "platform/basic/Conversions.h"

namespace talvero::importer {

namespace {

using basic::Variant;
using db::SqlRow;

QString insTastiPlu(const ImportRecord& r)
{
    const Bz00Article a = Bz00ArticleOf(r.field(bz00::Articolo));
    // An article that cannot be used ends the record before any row is touched.
    if (!a.reject.isEmpty())
        return a.reject;
    // The key as the old Val read it: blanks skipped, "A12" is key 0.
    const int16_t key = basic::CInt(Variant(basic::Val(Variant(r.field(bz00::Tasto)))));
    // One row object builds both statements, so the update and the insert cannot differ in their
    // values. The key number is stored twice, as KEYNUM and SHELF_NO, and so is the department, as
    // CODREP and KEYREP.
    SqlRow row(QStringLiteral("PKEY"));
    row.key(QStringLiteral("CODREP"), a.department)
        .key(QStringLiteral("BILANCIA"), 0)
        .key(QStringLiteral("CATEG"), 0)
        .key(QStringLiteral("KEYNUM"), key)
        .number(QStringLiteral("KEYREP"), a.department)
        .number(QStringLiteral("KEYPLU"), a.plu)
        .text(QStringLiteral("IMGNAME"), QString())
        .number(QStringLiteral("DISABLED"), 0)
        .text(QStringLiteral("SHORTTEXT"), QString())
        .number(QStringLiteral("SHELF_NO"), key)
        .number(QStringLiteral("FLAG"), 1);
    // Every row of the key, of any FLAG, takes the article again: a deleted key comes back.
    if (db::Execute(row.update()) == 0)
        db::Execute(row.insert());
    return {};
}

bool readTastiPlu(ImportJob& job)
{
    InizializzoValoriBZ00_INI(QStringLiteral("BZ00VA"));
    ReadInBatches(job, {}, ImportTastiPluRecord, TastiPlu());
    return true;
}

}  // namespace

QString InsTastiPlu(const ImportRecord& record)
{
    return WriterResult([&] { return insTastiPlu(record); });
}

RecordResult ImportTastiPluRecord(const ImportRecord& record)
{
    // The import is passed as a function, so a blank key number can be rejected without running
    // it.
    return KeyedRecordResult(record.field(bz00::Tasto), [&] { return InsTastiPlu(record); });
}

void InstallTastiPluReader() { SetKindReader(kinds::TastiPlu, readTastiPlu); }

}  // namespace talvero::importer
