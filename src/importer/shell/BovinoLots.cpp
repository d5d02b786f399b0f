/*
 * Reads a lot file of 28-value records and turns each into a set of lot columns for InsQKLotti.
 * InsVDLotti loads the file whole, walks it record by record inside a StepBatch and hands each new
 * record to LotFileRun, which builds a BovinoRecord, fills the columns, checks the sales point and
 * counts the answer. The columns do not travel as arguments: they lie in Importer().LotColumns,
 * emptied when a BovinoRecord is made, so records must be handled one at a time. The [VDLOTTI]
 * settings choose the column of each value, and the F functions turn codes into the texts stored
 * there.
 */
#include "importer/shell/BovinoLots.h"

#include "db/Sql.h"
#include "db/StepBatch.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/ImportMark.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/LotItems.h"
#include "importer/shell/LotRowWriter.h"
#include "importer/shell/StoredCounts.h"
#include "platform/basic/BasicError.h"
#include "platform/files/Windows1252.h"
#include "state/ImportStop.h"
#include "state/ImporterState.h"
#include "state/Setup.h"

#include <QFile>
#include <QStringList>

namespace talvero::importer {

namespace {

// The accessors of BovinoRecord index without a check, up to value 28 in fillKeepers(), so a
// record must arrive with this many values.
constexpr int kValues = 28;
constexpr int kRecordsPerCommit = 500;  // a file's records in few write transactions

// The [VDLOTTI] column settings, in the order of ImporterState::VdLottiColumns.
enum Column { Id, DocId, Razza, TipoGen, AutMin, Categ, MacellatoIn, NatoIn, IngrassatoIn, SezionatoIn, IngrassatoDa,
              MacellatoDa, SezionatoDa, OrgControllo };

QString trimmedRight(QString text)
{
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    return text;
}

// The named field of the row the statement gives (the code goes in quoted); "" for none, a Null
// or a failure.
QString lookUp(const char* pattern, const QString& field, const QString& code)
{
    // A failed lookup costs the record its text, not its import: the exception ends here and the
    // column gets an empty text.
    try {
        const auto value = db::SelectField(db::Sql(pattern).text(code), field);
        return value && !value->isNull() ? value->toString() : QString();
    } catch (const basic::BasicError&) {
        return {};
    }
}

// One record of a lot file and the lot columns it fills.
class BovinoRecord final {
public:
    // Empties the shared lot columns, so that no text of the record before stays in a column this
    // one does not fill. The kind is the first letter of value 24 (index 23) in upper case: "c1"
    // gives C. A blank value gives a null kind, which matches none of the kinds asked for.
    explicit BovinoRecord(const QStringList& values) : v_(values)
    {
        Importer().LotColumns.fill(QString());
        const QString kind = v_[23].trimmed().toUpper();
        kind_ = kind.isEmpty() ? QChar() : kind[0];
    }

    // Values are numbered from 1, as in the calls below: value(23) reads v_[22].
    QString value(int n) const { return v_[n - 1]; }
    bool present(int n) const { return !v_[n - 1].trimmed().isEmpty(); }
    bool kindIn(const char* kinds) const { return !kind_.isNull() && QByteArray(kinds).contains(char(kind_.unicode())); }
    bool kind(char k) const { return kind_ == QLatin1Char(k); }

    // The lot column a setting names; nothing for a setting outside 1 to 30 (its data is not
    // stored).
    QString* column(Column c) const
    {
        const int n = Importer().VdLottiColumns[size_t(c)];
        return n >= 1 && n <= 30 ? &Importer().LotColumns[size_t(n - 1)] : nullptr;
    }
    void set(Column c, const QString& text) const
    {
        if (QString* col = column(c))
            *col = text;
    }
    QString text(Column c) const
    {
        // text() and set() agree on a setting that names no column: it reads as empty and the
        // write is dropped, so fillColumns() need not look at the settings.
        const QString* col = column(c);
        return col ? *col : QString();
    }
    // Adds the text to the column, after the separator when the column holds a text already.
    void add(Column c, const QString& separator, const QString& text) const
    {
        if (QString* col = column(c))
            *col += (col->isEmpty() ? QString() : separator) + text;
    }

private:
    QStringList v_;
    QChar kind_;
};

// The lot columns of the record, in the order of the writes: a later setting naming the same
// column overwrites or adds to it.
void fillColumns(const BovinoRecord& r)
{
    const ImporterState& s = Importer();
    // record() names the same column to InsQKLotti by the same test on kind C, so the two choices
    // must change together.
    r.set(r.kind('C') ? DocId : Id, r.value(1));
    if (r.kind('3'))
        r.set(AutMin, s.TR3_AUTMIN);
    if (r.kind('C')) {
        // Value 3 picks the fixed texts of a kind C record: 1 the TA1 pair, 2 the TA2 pair,
        // another number none. Value 4 fills Razza for kinds 1 to 3 alone, so it does not replace
        // the TA1 breed of a kind C record.
        const double variant = ValueOf(r.value(3));
        if (variant == 1) {
            r.set(Razza, s.TA1_RAZZA);
            r.set(AutMin, s.TA1_AUTMIN);
        } else if (variant == 2) {
            r.set(TipoGen, s.TA2_TIPOGEN);
            r.set(AutMin, s.TA2_AUTMIN);
        }
    }
    if (r.present(4) && r.kindIn("123"))
        r.set(Razza, FRazza(r.value(4)));
    if (r.present(5) && r.kindIn("12"))
        r.set(Categ, FTipoRazza(r.value(5)));
    if (r.kindIn("123C")) {
        if (r.present(8))
            r.set(MacellatoIn, FPaeseISO(r.value(8)));
        if (r.present(9))
            r.set(MacellatoIn, r.text(MacellatoIn) + QLatin1Char(' ') + r.value(9));  // a blank even first
    }
    if (r.present(10))
        r.set(NatoIn, FPaeseISO(r.value(10)));
    // Up to five countries share one column in the order of their values. With 11, 12 and 14
    // present the three names are joined by "-", and the absent 13 leaves no gap.
    for (int n = 11; n <= 15; ++n)
        if (r.kindIn("123C") && r.present(n))
            r.add(IngrassatoIn, QStringLiteral("-"), FPaeseISO(r.value(n)));
    if (r.present(17))
        r.set(SezionatoIn, FPaeseISO(r.value(17)));
    if (r.present(18))
        r.add(SezionatoIn, QStringLiteral(" "), trimmedRight(r.value(18)));
    // Value 20 belongs to the country of value 19 and is passed over without it. With 17 to 20
    // present the column reads: country, blank, value 18, "-", country, blank, value 20.
    if (r.present(19)) {
        r.add(SezionatoIn, QStringLiteral("-"), FPaeseISO(r.value(19)));
        if (r.present(20))
            r.add(SezionatoIn, QStringLiteral(" "), r.value(20));
    }
}

// Runs last of the filling steps, so its texts win when a setting shares a column with an earlier
// one.
void fillKeepers(const BovinoRecord& r)
{
    if (!r.kindIn("3C"))
        return;
    const std::pair<int, Column> keepers[] = {
        {25, IngrassatoDa}, {26, MacellatoDa}, {27, SezionatoDa}, {28, OrgControllo}};
    for (const auto& [n, c] : keepers)
        if (r.present(n))
            r.set(c, r.value(n));
}

class LotFileRun final {
public:
    LotFileRun(const QString& fileName, const QString& pdv) : file_(fileName), pdv_(pdv) {}

    void record(const QStringList& values, int32_t n)
    {
        const BovinoRecord r(values);
        fillColumns(r);
        // A 0 on either side switches the check off: pdv "000" takes the records of every sales
        // point, and a record whose own number is 0 is accepted for any pdv. Numbers are compared,
        // not texts, so "007" and "7" agree.
        const double pdv = ValueOf(pdv_), own = ValueOf(r.value(23));
        if (pdv > 0 && own > 0 && pdv != own)
            return reject(n, QStringLiteral("Non appartiene al Pdv ") + pdv_);
        fillKeepers(r);
        // Trims the shared columns in place, after the last step that writes to them and before
        // InsQKLotti is called.
        for (QString& column : Importer().LotColumns)
            column = trimmedRight(column);
        const int16_t idColumn = Importer().VdLottiColumns[size_t(r.kind('C') ? DocId : Id)];
        // The column texts are not among the arguments, so this call must follow the filling of
        // the same record. Value 2 goes in with a "0" appended: "12" becomes "120". An empty
        // answer counts as imported; any other text is the reason that reject() logs.
        const QString answer = InsQKLotti(file_, QStringLiteral("1"), QStringLiteral("0"), QString(), QStringLiteral("0"),
                                          QStringLiteral("0"), QString(), QString::number(idColumn),
                                          r.value(2) + QLatin1Char('0'), QString());
        if (answer.isEmpty())
            ++counts_.imported;
        else
            reject(n, answer);
    }
    void cutShort(int32_t n) { reject(n, QStringLiteral("Record incompleto, non acquisito")); }
    const ImportCounts& counts() const { return counts_; }
    // Takes the counts from the caller instead of counts_, which may include records whose
    // transaction did not stay.
    void end(const ImportCounts& stored) const
    {
        WriteLOG(QStringLiteral("VDLOTTI ") + file_ + QStringLiteral(" Record importati = ")
                 + QString::number(stored.imported) + QStringLiteral(" scartati = ") + QString::number(stored.rejected));
    }

private:
    void reject(int32_t n, const QString& reason)
    {
        ++counts_.rejected;
        WriteLOG(QStringLiteral("VDLOTTI ") + file_ + QStringLiteral(" Record ")
                 + QString::number(n).rightJustified(5, QLatin1Char(' ')) + QLatin1Char(' ') + reason);
    }
    QString file_, pdv_;
    ImportCounts counts_;
};

}  // namespace

LotFileOutcome InsVDLotti(const QString& FileName, const QString& NumeroPdv)
{
    if (settings::setup().LivelloTracciabilita != 1) {
        WriteLOG(QStringLiteral("VDLOTTI ") + FileName
                 + QStringLiteral(" Errore livello tracciabilità non corretto in Talvero"));
        return LotFileOutcome::Refused;
    }
    QFile file(InputFile(FileName));
    if (!file.open(QIODevice::ReadOnly)) {
        WriteLOG(QStringLiteral("VDLOTTI ") + FileName + QStringLiteral(" Errore: file non leggibile"));
        return LotFileOutcome::Unreadable;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    LotItems items(files::FromWindows1252(bytes));
    ImportMark mark(FileName, bytes);
    LotFileRun run(FileName, NumeroPdv);
    db::StepBatch batch(kRecordsPerCommit);
    StoredCounts stored(batch, run.counts());
    // The records before a failure stay, and so does their mark; the line tells those stored.
    SettleAndTell(
        [&] {
            for (int32_t n = 1; !items.atEnd() && !ImportStopped(); ++n) {
                // Read even for a record that is then skipped: this call moves on in the text, and
                // without it n would no longer number the record in hand. With 500 stored, records
                // 1 to 500 are read past and 501 is the first to be written.
                const auto values = items.record(kValues);
                if (n <= mark.stored())
                    continue;  // stored by a run that was stopped
                // The record and its mark share one step, so a commit cannot keep one without the
                // other. A rejected or incomplete record moves the mark too, and is not rejected
                // again by the next run.
                batch.step([&] {
                    if (values)
                        run.record(*values, n);
                    else
                        run.cutShort(n);
                    mark.store(n);
                });
            }
        },
        stored.settler(), [&](const ImportCounts& c) { run.end(c); });
    return LotFileOutcome::Read;
}

QString FRazza(const QString& CodRazza)
{
    return lookUp("SELECT RAZZA FROM VELLAN WHERE CODTER = '%1'", QStringLiteral("RAZZA"), CodRazza.trimmed());
}

QString FTipoRazza(const QString& CodTipo)
{
    return lookUp("SELECT DESCRIZIONE FROM CATEGORIE WHERE CODICE = '%1'", QStringLiteral("DESCRIZIONE"),
                  CodTipo.trimmed());
}

QString FPaeseISO(const QString& CodISO)
{
    const QString code = CodISO.trimmed();
    // Without this an absent code would be padded to "000" and looked up as a country.
    if (code.isEmpty())
        return {};
    try {
        const auto name = db::SelectField(
            db::Sql("SELECT DESISO FROM TRCISO WHERE CODISON = '%1'").text((QStringLiteral("000") + code).right(3)),
            QStringLiteral("DESISO"));
        const QString text = name && !name->isNull() ? trimmedRight(name->toString()) : QString();
        // A name made of blanks counts as no name. The dashes tell an unknown code from a failed
        // lookup, which gives "".
        return text.trimmed().isEmpty() ? QStringLiteral("------") : text;
    } catch (const basic::BasicError&) {
        return {};
    }
}

}  // namespace talvero::importer
