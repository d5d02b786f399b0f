/*
 * Turns each LISTA5 record into a lot row of RTRC for databases below 4.0. A record is decoded
 * into texts by column and compared with the open lot of its short code; then it is passed over,
 * marks that lot deleted, or replaces it with a new row. Below 3.0 a lot has 10 text columns
 * instead of 30 and a companion row in SHCODET. The department and the field-to-column mapping
 * come from the importer state, so the settings must be loaded before the first record.
 */
#include "importer/foreign/Lista5Import.h"

#include "db/Sql.h"
#include "importer/foreign/ForeignSettingsReader.h"
#include "importer/foreign/Lista5Import400.h"
#include "importer/foreign/ListaRecord.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/ImportVarno.h"
#include "importer/shell/LotLookups.h"
#include "importer/shell/LotRowChecksums.h"
#include "importer/shell/TrcColumnFiles.h"
#include "importer/writer/DefaultRows.h"
#include "lots/LotRow.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "platform/clock/Clock.h"
#include "state/ImporterState.h"

#include <array>

namespace talvero::importer {

namespace {

using basic::Variant;
using db::Sql;

bool before30() { return Importer().DbVersion < 30000; }

// What one record gives: its short code, the texts and marks of columns 1 to 30, the description.
struct LotTexts {
    int16_t shortCode = 0;
    std::array<QString, 30> texts;
    std::array<int, 30> marks{};
    QString description;
    bool noText = true;
};

// Below 3.0 a "label: value" field keeps the value, and a text column holds 20 characters.
QString oldColumnText(QString field)
{
    // The cut is at the first colon: "Lot: A:12" gives "A:12". Of a longer value the last 20
    // characters stay, so one of 25 loses its first five.
    if (const qsizetype colon = field.indexOf(QLatin1Char(':')); colon >= 0)
        field = basic::LTrim(field.mid(colon + 1));
    return field.right(20);
}

// Places each non-empty field in the column its CampoToCol entry names: with an entry of 5 for
// field 3 (index 2), the text goes to texts[4] and marks[4] becomes 5. When two fields name the
// same column, the later non-empty one wins.
LotTexts textsOf(const ImportRecord& r)
{
    LotTexts out;
    out.shortCode = ListaShort(r.field(QStringLiteral("CODICE")));
    const auto fields = ListaFields(r.field(QStringLiteral("TESTO")));
    for (size_t i = 0; i < fields.size(); ++i) {
        QString field = basic::Trim(fields[i]);
        if (field.isEmpty())
            continue;
        if (before30())
            field = oldColumnText(field);
        // Cleared before the column is looked up, so a text that goes to the description, or to a
        // negative column and is dropped, still counts as content.
        out.noText = false;
        const int16_t c = Importer().CampoToCol[i];
        // Keeps c - 1 inside the 30 entries of both arrays. The check comes after the empty test,
        // so an entry above 30 does no harm until a text meets it.
        if (c > 30)
            basic::raiseError(basic::err::SubscriptOutOfRange);
        if (c == 0)
            out.description = field;
        else if (c > 0) {
            out.texts[size_t(c - 1)] = field;
            out.marks[size_t(c - 1)] = c;
        }
    }
    return out;
}

// Shared by the comparison and the insert, so both cover the same columns.
int columnCount() { return before30() ? 10 : 30; }

// The open lot of the short code (from 3.0 one not closed) equals the record's texts.
std::optional<bool> openLotEqual(const LotTexts& lot)
{
    // The answer has three states: no value when the code has no open lot, false at the first
    // differing column, true when all columns match. Only the first row by rowid is compared.
    db::Recordset open =
        db::Select(before30() ? QStringLiteral("SELECT * FROM RTRC WHERE RIGA = ? ORDER BY rowid")
                              : QStringLiteral("SELECT * FROM RTRC WHERE RIGA = ? AND STATUS < 10 ORDER BY rowid"),
                   {Variant(int32_t(lot.shortCode))});
    if (open.eof())
        return std::nullopt;
    for (int k = 1; k <= columnCount(); ++k)
        if (ValuesDiffer(open.field(lots::LotRow::textColumn(k)), Variant(lot.texts[size_t(k - 1)])))
            return false;
    return true;
}

void markDeleted(int16_t shortCode)
{
    // From 3.0 closed lots keep their flags; below it every RTRC row of the code is flagged, and
    // its SHCODET row with them.
    if (!before30()) {
        db::Execute(Sql("UPDATE RTRC SET FLAG = 2 WHERE RIGA = %1 AND STATUS < 10").number(shortCode));
        return;
    }
    db::Execute(Sql("UPDATE RTRC SET FLGNEW = 2, FLAG = 2 WHERE RIGA = %1").number(shortCode));
    db::Execute(Sql("UPDATE SHCODET SET FLAG = 2 WHERE CODSHS = %1").number(shortCode));
}

void addLotRow(const LotTexts& lot)
{
    ImporterState& s = Importer();
    const int32_t flag = lot.noText ? 2 : 1;
    // The condition matches no row: the query only supplies an empty editable recordset with the
    // table's columns.
    db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM RTRC WHERE 1 = 0"), {}, true);
    rs.addNew();
    rs.setField(QStringLiteral("RIGA"), Variant(int32_t(lot.shortCode)));
    for (int k = 1; k <= columnCount(); ++k)
        rs.setField(lots::LotRow::textColumn(k), Variant(lot.texts[size_t(k - 1)]));
    for (const char* weight : {"PESORL", "PESOET", "PERSFRIDO", "PESOCL", "INSMAN"})
        rs.setField(QString::fromLatin1(weight), Variant(int32_t(0)));
    rs.setField(QStringLiteral("DATA_CARICO"), Variant(clock::Today().toString(QStringLiteral("dd/MM/yyyy"))));
    rs.setField(QStringLiteral("FLAG"), Variant(flag));
    if (before30()) {
        rs.setField(QStringLiteral("NORM"), Variant(QString(20, QLatin1Char('A'))));
        rs.setField(QStringLiteral("MACI"), Variant(QString(20, QLatin1Char('A'))));
        rs.setField(QStringLiteral("FLGNEW"), Variant(flag));
        rs.update();
        return;
    }
    if (lot.shortCode == 0) {
        // The record defines a new row 0: later records of the run take its flags.
        s.Riga0NORM = s.Riga0MACI = QString(60, QLatin1Char('A'));
    } else {
        // Brings the flags of row 0 into the importer state, from which the two fields below take
        // them; it must come before them.
        GetRiga0_NORM_MACI();
    }
    rs.setField(QStringLiteral("NORM"), Variant(s.Riga0NORM));
    rs.setField(QStringLiteral("MACI"), Variant(s.Riga0MACI));
    rs.setField(QStringLiteral("STATUS"), Variant(int32_t(0)));
    // Row 0 has the fixed serial number 0 and draws none from the sequence.
    rs.setField(QStringLiteral("SERIALNUMBER"),
                Variant(lot.shortCode == 0 ? qint64(0) : GetNextRTRCSerialNumber_300().toLongLong()));
    rs.setField(QStringLiteral("DESSHS"), Variant(lot.description));
    rs.setField(QStringLiteral("LIMIT1"), Variant(int32_t(0)));
    rs.setField(QStringLiteral("LIMIT2"), Variant(int32_t(0)));
    // Gets the row as filled so far, so it stays the last field set before the update; a field set
    // after it could not enter the checksum.
    rs.setField(QStringLiteral("CHECKSUM"), Variant(InitRTRC_Checksum(rs)));
    rs.update();
}

void addShortCodeRow(const LotTexts& lot)
{
    db::Recordset rs = db::Select(QStringLiteral("SELECT * FROM SHCODET WHERE 1 = 0"), {}, true);
    rs.addNew();
    rs.setField(QStringLiteral("CODSHS"), Variant(int32_t(lot.shortCode)));
    rs.setField(QStringLiteral("DESSHS"), Variant(lot.description));
    // COLk holds k when column k received a text and 0 otherwise: texts in columns 2 and 5 give
    // COL2 = 2, COL5 = 5 and 0 in the other eight.
    for (int k = 1; k <= 10; ++k)
        rs.setField(QStringLiteral("COL") + QString::number(k), Variant(int32_t(lot.marks[size_t(k - 1)])));
    rs.setField(QStringLiteral("LIMIT1"), Variant(int32_t(0)));
    rs.setField(QStringLiteral("LIMIT2"), Variant(int32_t(0)));
    rs.setField(QStringLiteral("FLAG"), Variant(int32_t(lot.noText ? 2 : 1)));
    rs.update();
}

bool readLista5(ImportJob& job)
{
    // Decided before any settings are read, because the 4.x import loads its own.
    if (job.state.DbVersion >= 40000)
        return getLista5_400(job.fileName, job.kind.kind, job.view);
    InizializzoValori_INI();
    InizializzoValoriLista_INI();
    job.read([&](const ImportRecord& r) { return ListaRecordTo(job, r, InsLista5); }, Lista());
    return true;
}

}  // namespace

bool InsLista5(const ImportRecord& record)
{
    // The lambda's return only ends the lambda, so this flag carries the refusal of another
    // department out to the result.
    bool taken = true;
    const bool ran = Runs([&] {
        if (ListaShort(record.field(QStringLiteral("REPARTO"))) != Importer().BancoTracc) {
            taken = false;
            return;
        }
        const LotTexts lot = textsOf(record);
        // An error raised from here on leaves the block before commit, so the closing of the old
        // lot and the new row stand or fall together.
        db::Transaction transaction;
        const std::optional<bool> equal = openLotEqual(lot);
        if (equal && *equal) {
            // Equal and without texts means the open lot's columns are blank too, so flagging it
            // is enough. A textless record whose open lot has texts goes on below instead: the old
            // lot is cleared and a new row with FLAG 2 is added.
            if (lot.noText)
                markDeleted(lot.shortCode);
            transaction.commit();
            return;
        }
        // A value here can only be false, an open lot with other texts. Without a value there is
        // nothing to clear and the row is simply added.
        if (equal) {
            ClearShortCode(lot.shortCode);
            if (before30())
                db::Execute(Sql("DELETE FROM SHCODET WHERE CODSHS = %1").number(lot.shortCode));
        }
        addLotRow(lot);
        if (before30())
            addShortCodeRow(lot);
        transaction.commit();
    });
    return ran && taken;
}

void InstallLista5Reader()
{
    SetKindReader(kinds::Lista5Acq, readLista5);
    SetKindReader(kinds::Lista5Dat, readLista5);
}

}  // namespace talvero::importer
