/*
 * Reads from RTRC what a lot import needs before it writes, and tests the raw texts of its lines.
 * Both row-0 loaders fill the same Riga0 fields of the shared ImporterState, and the one for older
 * databases does nothing while Riga0NORM holds a text, whichever loader put it there. A BasicError
 * in these reads ends quietly in a default, a partly filled state or no result. The serial-number
 * handler is the exception: it ends the run by throwing.
 */
#include "importer/shell/LotLookups.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "db/StatementShape.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "state/ImporterState.h"
#include "lots/LotNumbering.h"
#include "lots/LotRow.h"

namespace talvero::importer {

namespace {

QString fixedFlags(const basic::Variant& value)
{
    // "12" becomes "12" and 58 zeros; a Null becomes 60 zeros, so none of its pairs counts as set.
    const QString text = value.isNull() ? QString() : value.toString();
    return text.leftJustified(60, QLatin1Char('0'), true);
}

QString textOrEmpty(const basic::Variant& value) { return value.isNull() ? QString() : value.toString(); }

}  // namespace

QString GetNextRTRCSerialNumber_300()
{
    try {
        // MAX over an empty table still gives one row, holding Null, so eof alone would not detect
        // it.
        const db::Recordset rs = db::Select(QStringLiteral("SELECT MAX(SERIALNUMBER) + 1 FROM RTRC"));
        if (!rs.eof() && !rs.field(0).isNull())
            return rs.field(0).toString();
    } catch (const basic::BasicError&) {
        // a failed read numbers from 1, as an empty table does
    }
    return QStringLiteral("1");
}

void GetRiga0_NORM_MACI()
{
    ImporterState& s = Importer();
    if (!s.Riga0NORM.isEmpty())
        return;
    // Set before the read, so a missing row or a failure leaves the "A" texts, and these also keep
    // the next call from reading again.
    s.Riga0NORM = s.Riga0MACI = QString(60, QLatin1Char('A'));
    try {
        const db::Recordset rs =
            db::Select(QStringLiteral("SELECT NORM, MACI FROM RTRC WHERE RIGA = 0 AND FLAG = 0 ORDER BY rowid"));
        if (rs.eof())
            return;
        // NORM goes first: with a Null in MACI, Riga0NORM already has the row's text while
        // Riga0MACI keeps its 60 "A".
        s.Riga0NORM = rs.field(QStringLiteral("NORM")).toString();  // a Null raises: quiet end
        s.Riga0MACI = rs.field(QStringLiteral("MACI")).toString();
    } catch (const basic::BasicError&) {
    }
}

void GetRiga0_NORM_MACI_400(const QString& CodRep, const QString& CodGm)
{
    ImporterState& s = Importer();
    // Cleared first, so a group without row 0 cannot pass with the flags of the group before it. A
    // row that is found gives 60 characters even for Null flags, so an empty Riga0NORM means that
    // none was loaded.
    s.Riga0NORM.clear();
    s.Riga0MACI.clear();
    try {
        const db::Recordset rs = db::Select(
            db::Sql("SELECT * FROM RTRC WHERE RIGA = 0 AND FLAG < 10 AND CODREP = %1 AND CODGM = %2 ORDER BY +rowid")
                .number(CodRep)
                .number(CodGm));
        if (rs.eof())
            return;
        s.Riga0NORM = fixedFlags(rs.field(QStringLiteral("NORM")));
        s.Riga0MACI = fixedFlags(rs.field(QStringLiteral("MACI")));
        for (int n = 1; n <= lots::LotRow::kColumns; ++n) {
            s.Riga0CODICE[n - 1] = textOrEmpty(rs.field(lots::LotRow::codeColumn(n)));
            s.Riga0BCODICE[n - 1] = textOrEmpty(rs.field(lots::LotRow::secondCodeColumn(n)));
        }
    } catch (const basic::BasicError&) {
    }
}

std::optional<db::Recordset> CheckExistRTRC_400(const QString& shortcode, const QString& CodRep, const QString& CodGm,
                                                const QString& MyCheck)
{
    try {
        const long code = basic::CLng(basic::Val(basic::Variant(shortcode)));
        // The line's values bound: a lot a line, each form of the statement prepared once.
        const auto statement = [](const char* row) {
            return QStringLiteral("SELECT * FROM RTRC WHERE RIGA %1 AND %2 AND STATUS < 10 AND CODREP = ? AND "
                                  "CODGM = ? AND CHECKSUM = ? ORDER BY SERIALNUMBER DESC")
                .arg(QLatin1String(row), db::FlagLive());
        };
        // Built at the first call and kept, the text of FlagLive included. Both forms take the
        // same four values in the same order; code "12" asks for RIGA = 12, code "0" for RIGA > 0,
        // which leaves row 0 out.
        static const db::RepeatedStatement ofCode(statement("= ?"), 4), ofAnyCode(statement("> ?"), 4);
        const db::StatementShape shaped =
            (code != 0 ? ofCode : ofAnyCode)
                .with({basic::Variant(int64_t(code != 0 ? code : 0)), db::BoundNumber(CodRep), db::BoundNumber(CodGm),
                       basic::Variant(MyCheck)});
        db::Recordset rs = db::Select(shaped.text, shaped.values);
        if (!rs.eof())
            return rs;
    } catch (const basic::BasicError&) {
    }
    return std::nullopt;
}

bool isTipVarRTRC_400(const QString& TipVar)
{
    const QString kind = basic::Trim(TipVar);
    return !kind.isEmpty() && kind[0] >= QLatin1Char('0') && kind[0] <= QLatin1Char('9');
}

bool isCSVIllegal(const QString& workrec)
{
    // "A,B;C" passes at its comma and "A;B,C" is refused at its semicolon. An empty line is
    // refused too, and a first comma at character 21 comes too late.
    for (const QChar c : workrec.left(20)) {
        if (c == QLatin1Char(','))
            return false;
        if (c == QLatin1Char(';'))
            return true;
    }
    return true;
}

void InstallSerialNumberFailure()
{
    // The throw stands last because nothing after it would run, and the caller gets no serial
    // number back. The handlers for BasicError in this code do not catch ImporterFatalEnd.
    lots::SetSerialNumberFailure([](const QString& description) {
        if (!Importer().SilentImport)
            lots::ShowSerialNumberFailure(description);
        const QString line = QStringLiteral("FATAL ERROR in GetNextRTRCSerialNumber(): ") + description;
        WriteLOG(line);
        WriteErr(line);
        throw ImporterFatalEnd{};
    });
}

}  // namespace talvero::importer
