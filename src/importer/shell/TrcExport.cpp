/*
 * Writes the rows of RTRC, in RIGA order, back into two fixed-width files of the program folder.
 * ExportTrc checks the database version, deletes the old pair and turns a BasicError into a log
 * line; exportRows reads the table and opens both files; exportRow composes the records of one row
 * through the layouts TrcSeq and TrbSeq. A layout asks for its values by column name, so a
 * FieldSource decides which stored row answers. The first refused row ends the run with false.
 */
#include "importer/shell/TrcExport.h"

#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterStartUp.h"
#include "importer/shell/TrcSeqLayouts.h"
#include "platform/basic/BasicError.h"
#include "platform/files/Windows1252.h"
#include "state/ImporterState.h"

#include <QFile>

namespace talvero::importer {

namespace {

using records::FieldKind;
using records::FieldSource;
using records::RecordLayout;

const QString kLog = QStringLiteral("Errore: /EXPORTTRC ");

// The first field whose value does not fit its width; the description alone is cut to fit.
QString tooLong(const RecordLayout& layout, const FieldSource& row)
{
    // A Null passes for any width. Widths count characters, which are bytes in the file since
    // Windows-1252 uses one per character: a RIGA of 100 has 3 and is refused by its field of 2.
    for (const records::FieldSpec& f : layout.fields()) {
        if (f.kind == FieldKind::Fixed || f.name == QLatin1String("DESSHS"))
            continue;
        const basic::Variant value = row(f.name);
        if (!value.isNull() && value.toString().size() > f.width)
            return f.name;
    }
    return {};
}

// A record file of the program folder, written from empty.
class RecordFile final {
public:
    explicit RecordFile(const QString& name) : file_(ImporterFile(name))
    {
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            basic::raiseError(basic::err::PathFileAccess);
    }
    void append(const QString& record)
    {
        if (file_.write(files::ToWindows1252(record)) < 0)
            basic::raiseError(basic::err::PathFileAccess);
    }

private:
    QFile file_;
};

// Writes one RTRC row and, when SHCODET has its short code, its 4TRB-SEQ record; false (and a
// log line) when a value does not fit.
bool exportRow(const StoredRow& lot, RecordFile& trc, RecordFile& trb)
{
    const FieldSource lotSource = [&lot](const QString& column) { return StoredValue(lot, column); };
    const basic::Variant riga = StoredValue(lot, QStringLiteral("RIGA"));
    const auto refuse = [&riga](const QString& field) {
        WriteLOG(kLog + QStringLiteral("RIGA ") + (riga.isNull() ? QStringLiteral("Null") : riga.toString())
                 + QStringLiteral(": valore troppo lungo per il campo ") + field);
        return false;
    };
    if (const QString field = tooLong(TrcSeq(), lotSource); !field.isEmpty())
        return refuse(field);
    const QString trcRecord = TrcSeq().compose(lotSource);
    trc.append(trcRecord);
    // The code is cut from the composed record, so the look-up in SHCODET and the CODSHS field use
    // the same two characters that 4TRC-SEQ holds.
    const QString rowCode = trcRecord.left(2);
    const auto shortCode = ReadRow(db::Sql("SELECT * FROM SHCODET WHERE CODSHS = %1").number(rowCode));
    if (!shortCode)
        return true;
    // Two rows feed one 4TRB-SEQ record: the texts RIGA1 to RIGA10 come from the lot, DESSHS and
    // the COL codes from SHCODET.
    const FieldSource codeSource = [&](const QString& column) {
        if (column == QLatin1String("CODSHS"))
            return basic::Variant(rowCode);
        if (column.startsWith(QLatin1String("RIGA")))
            return lotSource(column);
        return StoredValue(shortCode, column);
    };
    if (const QString field = tooLong(TrbSeq(), codeSource); !field.isEmpty())
        return refuse(field);
    trb.append(TrbSeq().compose(codeSource));
    return true;
}

bool exportRows()
{
    // The table is read to its end before the files are opened, so a failing SELECT creates
    // neither of them.
    QList<StoredRow> lots;
    for (db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM RTRC ORDER BY RIGA, rowid")); !rs.eof(); rs.moveNext())
        lots << RowOf(rs);
    RecordFile trc(QStringLiteral("4TRC-SEQ"));
    RecordFile trb(QStringLiteral("4TRB-SEQ"));
    for (const StoredRow& lot : lots)
        if (!exportRow(lot, trc, trb))
            return false;
    return true;
}

}  // namespace

bool ExportTrc()
{
    if (Importer().DbVersion >= 30000) {
        WriteLOG(QStringLiteral("Errore: Parametro /EXPORTTRC non supportato con database Talvero 3.x.x"));
        return false;
    }
    // Removed first so that an export which fails before opening them leaves no pair of an earlier
    // run behind.
    QFile::remove(ImporterFile(QStringLiteral("4TRB-SEQ")));
    QFile::remove(ImporterFile(QStringLiteral("4TRC-SEQ")));
    try {
        return exportRows();
    } catch (const basic::BasicError& e) {
        WriteLOG(kLog + e.description());
        return false;
    }
}

void InstallTrcExport() { ExportTrcJob() = ExportTrc; }

}  // namespace talvero::importer
