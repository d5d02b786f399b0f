/*
 * Imports a whole LISTA5 file into a 4.x database: each record is cut into fields, filtered,
 * turned into lot values and handed to InsQKLotti. The texts do not travel in the returned values
 * but stay in LotColumns of the importer state, so a record must be written before the next one is
 * decoded. The row 0 flags are shared state too, looked up again only when the department or group
 * changes. An import mark lets a stopped run resume.
 */
#include "importer/foreign/Lista5Import400.h"

#include "importer/foreign/ListaRecord.h"
#include "importer/shell/ImportMark.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterSettings.h"
#include "importer/shell/LotLookups.h"
#include "importer/shell/LotRowWriter.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "state/ImporterState.h"
#include "state/Setup.h"

namespace talvero::importer {

namespace {

using Fields = QHash<QString, QString>;

// Said once for each run of records whose department and group have no row 0.
QString missingRow0(int16_t level, const QString& department)
{
    // At level 1 the lots are not kept by department (RE is "0"), so the message names none.
    if (level == 1)
        return QStringLiteral(" Riga 0 non trovato, i record non sono acquisiti ");
    return QStringLiteral(" Riga 0 del banco ") + department
        + QStringLiteral(" non trovato, i record di questo banco non sono acquisiti ");
}

// Handles the records of one run in file order, remembering the last department and group looked
// up.
class Lista5Import final {
public:
    Lista5Import(const QString& fileName, int16_t kind) : fileName_(fileName), kind_(kind) {}

    RecordResult record(const ImportRecord& r)
    {
        if (kind_ == kinds::Lista5Dat && r.number() == 1)
            return RecordResult::rejected();
        const Fields fields = Lista().cut(r.raw());
        const QString department = fields.value(QStringLiteral("REPARTO"));
        if (basic::Trim(department).isEmpty())
            return RecordResult::rejected();
        const int16_t level = settings::setup().LivelloTracciabilita;
        // At level 2 the records of every department are taken, at other levels only those of
        // BancoTracc. The test stands before the decoding, which overwrites the shared LotColumns.
        if (ListaWhole(fields.value(QStringLiteral("CODICE"))) > settings::setup().MaxShortcode
            || (ListaWhole(department) != Importer().BancoTracc && level != 2))
            return RecordResult::rejected();
        const LotRecordValues v = getValLista5_400(fields);
        // Departments 3, 3, 4, 3 cause three lookups, at the first, third and fourth record. Below
        // level 2 RE is always "0", so one lookup serves the whole run.
        const bool lookedUp = v.RE != lastRE_ || v.GM != lastGM_;
        if (lookedUp) {
            lastRE_ = v.RE;
            lastGM_ = v.GM;
            GetRiga0_NORM_MACI_400(v.RE, v.GM);
        }
        // An empty Riga0NORM stands for a missing row 0. Without a new lookup this is still the
        // answer for the same department and group, so the record is rejected without a second log
        // line.
        if (Importer().Riga0NORM.isEmpty()) {
            if (lookedUp)
                WriteLOG(head() + missingRow0(level, v.RE));
            return RecordResult::rejected();
        }
        const QString answer = InsQKLotti(fileName_, v.TV, v.St, v.DD, v.RE, v.GM, v.sc, v.RL, v.PS, v.DH);
        // The writer answers with an empty text on success; any other text goes along with the
        // rejection.
        return answer.isEmpty() ? RecordResult::imported() : RecordResult::rejected(answer);
    }
    QString head() const { return QStringLiteral("LISTA5 ") + fileName_; }

private:
    // A reference: the caller's string must outlive this object, as it does in getLista5_400.
    const QString& fileName_;
    const int16_t kind_;
    // RE is the text of a number and so never "X": the first record always causes a lookup.
    QString lastRE_ = QStringLiteral("X"), lastGM_ = QStringLiteral("X");
};

}  // namespace

LotRecordValues getValLista5_400(const Fields& record)
{
    ImporterState& s = Importer();
    const bool perDepartment = settings::setup().LivelloTracciabilita >= 2;
    LotRecordValues v{.TV = QStringLiteral("1"),
                      .St = QStringLiteral("0"),
                      .DD = {},
                      .RE = perDepartment ? QString::number(ListaWhole(record.value(QStringLiteral("REPARTO"))))
                                          : QStringLiteral("0"),
                      .GM = QStringLiteral("0"),
                      .sc = ShortCodeText(record.value(QStringLiteral("CODICE"))),
                      .RL = QStringLiteral("1"),
                      .PS = QStringLiteral("0"),
                      .DH = {}};
    v.DH = v.sc;
    // The columns are shared between records; without clearing, a field left empty would keep the
    // previous record's text.
    for (QString& column : s.LotColumns)
        column.clear();
    bool text = false;
    const auto fields = ListaFields(basic::Trim(record.value(QStringLiteral("TESTO"))));
    for (size_t i = 0; i < fields.size(); ++i) {
        const QString field = basic::Trim(fields[i]);
        if (field.isEmpty())
            continue;
        text = true;
        const int16_t c = s.CampoToCol[i];
        if (c > 30)
            basic::raiseError(basic::err::SubscriptOutOfRange);
        // DH already holds the short code, so the description replaces it only when that field has
        // text.
        if (c == 0)
            v.DH = field;
        else if (c > 0)
            s.LotColumns[size_t(c - 1)] = field;
    }
    if (!text)
        v.TV = QStringLiteral("3");
    return v;
}

bool getLista5_400(const QString& MyFileName, int16_t kind, ImportView* view)
{
    InizializzoValoriLista_INI();
    InizializzoValoriQKLOTTI_INI();
    ImportFormat format = FormatOf(kind);
    Lista5Import import(MyFileName, kind);
    // With traceability off no record is read, but the log still gets the error and a result line.
    if (settings::setup().LivelloTracciabilita == 0) {
        WriteLOG(import.head() + QStringLiteral(" Errore livello tracciabilità non abilitata in Talvero "));
        WriteLOG(ResultLine(*format.kind, MyFileName, {}));
        return false;
    }
    // Must be set before the read below, which takes the format with its layout.
    format.layout = Lista();
    // Every record opens or refreshes a lot: a run stopped midway goes on after the last one stored.
    ImportMark mark(MyFileName);
    const bool ranToEnd = ReadRecordsToError(
        format, MyFileName, import.head(), Resumable(mark, [&](const ImportRecord& r) { return import.record(r); }), view);
    return mark.ended(ranToEnd);
}

}  // namespace talvero::importer
