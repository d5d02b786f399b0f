#include "importer/shell/LotRowWriter.h"

#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/LotLookups.h"
#include "importer/shell/LotRowChecksums.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "platform/ui/Ui.h"
#include "state/ImporterState.h"
#include "state/Setup.h"
#include "lots/LotNumbering.h"

#include <algorithm>

namespace talvero::importer {

namespace {

using db::Sql;
using db::SqlRow;

constexpr int kDescrWidth = 30;  // RTRC_REG.DESCR

QString dateText(const QDate& date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }
QString today() { return dateText(clock::Today()); }

// A field the checksum reads: "0" for a value of 0, else the field as it stands.
QString zeroOrText(const QString& field) { return ValueOf(field) == 0 ? QStringLiteral("0") : field; }

qint64 whole(double value) { return basic::CLng(basic::Variant(value)); }

// The values one record works with, derived once.
struct LotRecord {
    double kind;  // TV
    QString pqc, department, group, weight;  // the checksum's texts
    qint64 shortCode;  // S
    qint64 refCol;  // R
    QString key;  // K, IDKEY
    QString description;  // H, DESSHS

    bool closes() const { return kind == 0 || kind == 3; }
};

// A field as SQL and the lookups take it: its numeric value.
QString numberText(const QString& field) { return ValueText(ValueOf(field)); }

// The description of a lot named by its short code: the setting's template with "@R" replaced by
// the code, or the code itself.
QString shortCodeDescription(const QString& code, qint64 shortCode)
{
    const QString& pattern = settings::setup().Descrizione_Lotto_Auto;
    if (pattern.trimmed().isEmpty())
        return code;
    return QString(pattern).replace(QStringLiteral("@R"), QString::number(shortCode));
}

LotRecord derive(const QString& TV, const QString& St, const QString& RE, const QString& GM, const QString& shs,
                 const QString& RL, const QString& PS, const QString& DH)
{
    LotRecord r{.kind = ValueOf(TV),
                .pqc = zeroOrText(St),
                .department = zeroOrText(RE),
                .group = zeroOrText(GM),
                .weight = zeroOrText(PS),
                .shortCode = whole(ValueOf(shs)),
                .refCol = whole(ValueOf(RL)),
                .key = {},
                .description = {}};
    const bool named = ValueOf(shs) > 0;
    if (r.refCol >= 1 && r.refCol <= 30)
        r.key = Importer().LotColumns[size_t(r.refCol - 1)];
    else if (named)
        r.key = shs;
    if (!DH.trimmed().isEmpty())
        r.description = DH;
    else if (named)
        r.description = shortCodeDescription(shs, r.shortCode);
    return r;
}

Sql& ofLot(Sql& sql, const LotRecord& r)
{
    return sql.number(ValueOf(r.department)).number(ValueOf(r.group));
}

// A closing record: the rows chosen by `where` expire, to go off the scales (FLAG 2) or, for kind
// 3 with relabelling days, to stay on them that long (FLAG 1).
void expire(const LotRecord& r, const Sql& where)
{
    const int16_t days = settings::setup().SecondaSogliaGiorni;
    const bool relabel = r.kind == 3 && days > 0;
    db::Execute(Sql("UPDATE RTRC SET FLAG = %1, STATUS = 4, LIMIT1 = 0, DATA_VALID = %2, DATA_REPAC = %3 WHERE %4")
                    .number(relabel ? 1 : 2)
                    .date(today())
                    .date(dateText(clock::Today().addDays(relabel ? days : 0)))
                    .part(where));
}

Sql openRowsOfShortCode(const LotRecord& r, qint64 shortCode)
{
    Sql where("RIGA = %1 AND STATUS < 10 AND CODREP = %2 AND CODGM = %3");
    where.number(shortCode);
    return std::move(ofLot(where, r));
}

Sql lotOfSerial(qint64 serial) { return std::move(Sql("SERIALNUMBER = %1").number(serial)); }

QString blankIfEmpty(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

void insertLot(const LotRecord& r, const QString& date, const QString& checksum, qint64 serial)
{
    const ImporterState& s = Importer();
    SqlRow row(QStringLiteral("RTRC"));
    row.number(QStringLiteral("FLAG"), 1)
        .number(QStringLiteral("PQCCOL"), ValueOf(r.pqc))
        .date(QStringLiteral("DATA_CARICO"), date)
        .number(QStringLiteral("CODREP"), ValueOf(r.department))
        .number(QStringLiteral("CODGM"), ValueOf(r.group))
        .number(QStringLiteral("RIGA"), r.shortCode)
        .number(QStringLiteral("REFCOL"), r.refCol)
        .text(QStringLiteral("IDKEY"), r.key)
        .text(QStringLiteral("DESSHS"), r.description);
    for (int n = 1; n <= 30; ++n) {
        const QString number = QString::number(n);
        row.text(QStringLiteral("RIGA") + number, blankIfEmpty(s.LotColumns[size_t(n - 1)]))
            .text(QStringLiteral("CODICE") + number, blankIfEmpty(s.Riga0CODICE[size_t(n - 1)]))
            .text(QStringLiteral("BCODICE") + number, blankIfEmpty(s.Riga0BCODICE[size_t(n - 1)]));
    }
    row.text(QStringLiteral("CHECKSUM"), checksum)
        .number(QStringLiteral("SERIALNUMBER"), serial)
        .text(QStringLiteral("NORM"), s.Riga0NORM)
        .text(QStringLiteral("MACI"), s.Riga0MACI);
    for (const char* column : {"FLGUPD", "CLOSE_LOT", "PERSFRIDO", "STATUS", "LIMIT1", "INSMAN", "KEYCOL"})
        row.number(QString::fromLatin1(column), 0);
    db::Execute(row.insert());
}

void registerWeight(const LotRecord& r, const QString& fileName, const QString& date, qint64 serial)
{
    const double weight = ValueOf(r.weight);
    SqlRow row(QStringLiteral("RTRC_REG"));
    row.number(QStringLiteral("SERIALNUMBER"), serial)
        .number(QStringLiteral("CODREP"), ValueOf(r.department))
        .number(QStringLiteral("CODGM"), ValueOf(r.group))
        .number(QStringLiteral("RIGA"), r.shortCode)
        .text(QStringLiteral("IDKEY"), r.key)
        .number(QStringLiteral("PQCCOL"), ValueOf(r.pqc))
        .number(QStringLiteral("TIPOPESO"), 1)
        // A file named with its folder would not fit: the text is cut to the column, never the
        // record refused for it.
        .text(QStringLiteral("DESCR"), QStringLiteral("INSERIMENTO DA ") + fileName, kDescrWidth)
        .date(QStringLiteral("DATAOP"), date)
        .number(QStringLiteral("PESOET"), weight)
        .number(QStringLiteral("PESORL"), 0)
        .number(QStringLiteral("PESOKB"), 0)
        .number(QStringLiteral("LORDO"), weight)
        .number(QStringLiteral("PERSFRIDO"), 0)
        .number(QStringLiteral("PESOCL"), weight);
    db::Execute(row.insert());
}

// The open lots of the short code end: their validity today unless it ended earlier, then closed.
void closeShortCode(const LotRecord& r)
{
    const Sql rows = openRowsOfShortCode(r, r.shortCode);
    db::Execute(Sql("UPDATE RTRC SET DATA_VALID = %1 WHERE %2 AND (DATA_VALID IS NULL OR DATA_VALID > %3)")
                    .date(today())
                    .part(rows)
                    .date(today()));
    db::Execute(Sql("UPDATE RTRC SET DATA_REPAC = %1, STATUS = 10 WHERE %2").date(today()).part(rows));
}

// The record's work inside its transaction.
void write(LotRecord& r, const QString& fileName, const QString& DD)
{
    if (r.closes() && r.shortCode != 0) {
        expire(r, openRowsOfShortCode(r, r.shortCode));
        return;
    }
    const QString date = GetDataQKLotti(DD);
    const QString dataCheck = date.mid(8, 2) + QLatin1Char('/') + date.mid(5, 2) + QLatin1Char('/') + date.left(4);
    const QString checksum = Checksum32_400(dataCheck, r.pqc, r.department, r.group);
    qint64 serial = 0;
    bool found = false;
    if (auto open = CheckExistRTRC_400(QString::number(r.shortCode), numberText(r.department),
                                            numberText(r.group), checksum)) {
        found = true;
        r.shortCode = basic::CLng(open->field(QStringLiteral("RIGA")));
        serial = basic::CLng(open->field(QStringLiteral("SERIALNUMBER")));
    }
    if (r.closes()) {
        // No short code: only the open lot of the same content expires; without one nothing does.
        if (found)
            expire(r, lotOfSerial(serial));
        return;
    }
    if (found) {
        db::Execute(Sql("UPDATE RTRC SET FLAG = 1, DATA_CARICO = %1, DATA_VALID = NULL, DATA_REPAC = NULL WHERE %2")
                        .date(date)
                        .part(lotOfSerial(serial)));
        if (r.kind == 2)
            return;
    } else {
        if (r.shortCode == 0)
            r.shortCode = lots::GetNextRTRCShortcode(numberText(r.department), numberText(r.group));
        const QString code = QString::number(r.shortCode);
        if (r.key.isEmpty())
            r.key = code;
        if (r.description.isEmpty())
            r.description = shortCodeDescription(code, r.shortCode);
        serial = whole(basic::Val(basic::Variant(lots::GetNextRTRCSerialNumber())));
        closeShortCode(r);
        insertLot(r, date, checksum, serial);
    }
    if (!found || ValueOf(r.weight) > 0)
        registerWeight(r, fileName, date, serial);
}

}  // namespace

QString InsQKLotti(const QString& MyFileName, const QString& TV, const QString& St, const QString& DD,
                   const QString& RE, const QString& GM, const QString& shs, const QString& RL, const QString& PS,
                   const QString& DH)
{
    try {
        LotRecord record = derive(TV, St, RE, GM, shs, RL, PS, DH);  // a value out of range fails here
        db::Transaction transaction;
        write(record, MyFileName, DD);
        transaction.commit();
        return {};
    } catch (const basic::BasicError& e) {
        const QString error = QStringLiteral(" Errore:") + QString::number(e.number()) + QLatin1Char(' ') + e.description();
        ui::MsgBox(QStringLiteral("InsQKLotti()") + error, ui::mb::OKOnly);
        return error;
    }
}

QString GetDataQKLotti(const QString& DateCsv)
{
    const QString t = DateCsv.size() < 9 ? DateCsv : DateCsv.left(4) + DateCsv.mid(5, 2) + DateCsv.mid(8, 2);
    if (!t.isEmpty()) {
        const QString year = t.left(4), month = t.mid(4, 2), day = t.right(2);
        const auto digits = [](const QString& part) {
            return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
            });
        };
        if (digits(year) && digits(month) && digits(day) && year.toInt() >= 2008
            && QDate::isValid(year.toInt(), month.toInt(), day.toInt()))
            return year + QLatin1Char('/') + month + QLatin1Char('/') + day;
    }
    return today();
}

}  // namespace talvero::importer
