#include "importer/shell/TrcColumnFiles400.h"

#include "common/lists/ListQuery.h"
#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/ImportMark.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterSettings.h"
#include "importer/shell/LotLookups.h"
#include "importer/shell/LotRowWriter.h"
#include "importer/shell/TrcColumnFiles.h"
#include "importer/shell/TrcSeqLayouts.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "state/ImporterState.h"
#include "state/Setup.h"

#include <optional>

namespace talvero::importer {

namespace {

using Fields = QHash<QString, QString>;

bool blank(const QString& text) { return basic::Trim(text).isEmpty(); }

void clearColumns()
{
    for (QString& column : Importer().LotColumns)
        column.clear();
}

// The text column k of a 4TRB-SEQ record takes under column code c: in customer mode the 4TRC-SEQ
// row c read in this run (empty for a row never read), else the record's own text.
QString selectedText(const Fields& record, int k, double c)
{
    if (!Importer().CorlinaMode)
        return record.value(TextField(k));
    const int row = int(c);
    return row == c && row > 0 && row < 100 ? Importer().TrcColumnCache[size_t(row)][size_t(k - 1)] : QString();
}

class ColumnFileImport final {
public:
    ColumnFileImport(const QString& fileName, const QString& cmd)
        : fileName_(fileName), head_(cmd + QLatin1Char(' ') + fileName), trc_(cmd == QLatin1String("4TRC-SEQ"))
    {}
    bool trc() const { return trc_; }
    const QString& head() const { return head_; }

    RecordResult record(const ImportRecord& r)
    {
        const Fields fields = (trc_ ? TrcSeq() : TrbSeq()).cut(r.raw());
        const QString code = fields.value(trc_ ? QStringLiteral("RIGA") : QStringLiteral("CODSHS"));
        if (blank(code) || ValueOf(code) <= 0 || (!trc_ && blank(fields.value(CodeField(1)))))
            return RecordResult::skipped();
        ImporterState& s = Importer();
        if (trc_ && s.CorlinaMode)
            return TrcSeqRecord(r);
        // A short code wider than MaxShortcode allows would name another lot if it were cut.
        if (const QString sc = ShortCodeText(code); sc.size() > ShortCodeWidth())
            return RecordResult::rejected(QStringLiteral("Errore: codice breve ") + sc
                                          + QStringLiteral(" oltre le cifre di MaxShortcode ")
                                          + QString::number(settings::setup().MaxShortcode));
        const LotRecordValues v = trc_ ? getVal4TRCSeq_400(fields) : getVal4TRBSeq_400(fields);
        if (trc_)
            s.TrbNorm.clear();
        if (v.TV == QLatin1String("F"))
            return RecordResult::imported();
        if (v.RE != lastRE_ || v.GM != lastGM_) {
            lastRE_ = v.RE;
            lastGM_ = v.GM;
            GetRiga0_NORM_MACI_400(v.RE, v.GM);
        }
        if (s.Riga0NORM.isEmpty()) {
            WriteLOG(head_ + QStringLiteral(" Riga 0 del banco ") + v.RE + QStringLiteral(" non trovato, record ")
                     + QString::number(r.number()) + QStringLiteral(" non acquisito "));
            return RecordResult::rejected();
        }
        if (!s.TrbNorm.isEmpty())
            s.Riga0NORM = s.TrbNorm;
        const QString answer = InsQKLotti(fileName_, v.TV, v.St, v.DD, v.RE, v.GM, v.sc, v.RL, v.PS, v.DH);
        return answer.isEmpty() ? RecordResult::imported() : RecordResult::rejected(answer);
    }

private:
    const QString& fileName_;
    const QString head_;
    const bool trc_;
    QString lastRE_ = QStringLiteral("X"), lastGM_ = QStringLiteral("X");
};

LotRecordValues generalLot(const QString& sc)
{
    return {.TV = QStringLiteral("1"), .St = QStringLiteral("0"), .DD = {}, .RE = QStringLiteral("0"),
            .GM = QStringLiteral("0"), .sc = sc, .RL = QStringLiteral("0"), .PS = QStringLiteral("0"), .DH = {}};
}

}  // namespace

int ShortCodeWidth()
{
    const int16_t max = settings::setup().MaxShortcode;
    return max < 100 ? 2 : max < 1000 ? 3 : 4;
}

QString ShortCodeText(const QString& code)
{
    const auto value = common::lists::CodeNumber(code);
    if (!value)
        basic::raiseError(basic::err::TypeMismatch);
    return QString::number(*value).rightJustified(ShortCodeWidth(), QLatin1Char('0'));
}

LotRecordValues getVal4TRCSeq_400(const Fields& record)
{
    LotRecordValues v = generalLot(ShortCodeText(record.value(QStringLiteral("RIGA"))));
    v.DH = v.sc;
    clearColumns();
    bool empty = true;
    for (int k = 1; k <= 10; ++k) {
        QString& column = Importer().LotColumns[size_t(k - 1)];
        column = basic::Trim(record.value(TextField(k)));
        empty = empty && column.isEmpty();
    }
    if (empty)
        v.TV = QStringLiteral("3");
    return v;
}

LotRecordValues getVal4TRBSeq_400(const Fields& record)
{
    ImporterState& s = Importer();
    LotRecordValues v = generalLot(ShortCodeText(record.value(QStringLiteral("CODSHS"))));
    const QString description = basic::Trim(record.value(QStringLiteral("DESSHS")));
    v.DH = description.isEmpty() ? QStringLiteral(" ") : description;
    clearColumns();
    s.TrbNorm.clear();
    bool anyCode = false, anyText = false;
    for (int k = 1; k <= 10; ++k) {
        const double c = ValueOf(record.value(CodeField(k)));
        s.TrbNorm += c > 0 ? QStringLiteral("AA") : QStringLiteral("00");
        if (c == 0)
            continue;
        anyCode = true;
        QString& column = s.LotColumns[size_t(k - 1)];
        column = basic::RTrim(selectedText(record, k, c));
        anyText = anyText || !column.isEmpty();
    }
    if (!anyCode || anyText) {
        if (!anyCode)
            v.TV = QStringLiteral("3");
        return v;
    }
    if (!s.CorlinaMode && !description.isEmpty()) {
        // A short code with codes but no texts renames its lot and stores nothing else.
        db::Execute(db::Sql("UPDATE RTRC SET DESSHS = '%1' WHERE RIGA = %2 AND CODREP = 0 AND CODGM = 0 AND STATUS < 4")
                        .text(v.DH)
                        .number(v.sc));
        v.TV = QStringLiteral("F");
    } else {
        v.TV = QStringLiteral("3");
    }
    return v;
}

bool get4TRSeq_400(const QString& MyFileName, const QString& TheCmd, ImportView* view)
{
    InizializzoValoriQKLOTTI_INI();
    ColumnFileImport import(MyFileName, TheCmd);
    ImportFormat format = FormatOf(import.trc() ? 2 : 3);
    format.layout = import.trc() ? TrcSeq() : TrbSeq();
    if (settings::setup().LivelloTracciabilita != 1) {
        WriteLOG(import.head() + QStringLiteral(" Errore: necessita livello tracciabilità generale in Talvero "));
        WriteLOG(ResultLine(*format.kind, MyFileName, {}));
        return false;
    }
    // Every record opens or refreshes a lot: a run stopped midway goes on after the last one
    // stored. The Corlina reload is one transaction and fills the row cache from every record, so
    // it reads its files whole.
    std::optional<ImportMark> mark;
    if (!Importer().CorlinaMode)
        mark.emplace(MyFileName);
    const PerRecord work = [&](const ImportRecord& r) { return import.record(r); };
    const bool ranToEnd = ReadRecordsToError(format, MyFileName, import.head(), mark ? Resumable(*mark, work) : work, view);
    if (!Importer().CorlinaMode && import.trc() && CanOpenFile(ImporterFile(QStringLiteral("VORMEL"))))
        CheckShsLimit();
    return mark ? mark->ended(ranToEnd) : ranToEnd;
}

}  // namespace talvero::importer
