#include "importer/shell/LotRowWriter.h"

#include "common/ErrorBox.h"
#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/LotLookups.h"
#include "importer/shell/LotRowChecksums.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "platform/clock/Clock.h"
#include "state/ImporterState.h"
#include "state/Setup.h"
#include "lots/LotNumbering.h"
#include "lots/LotRowWrites.h"

#include <algorithm>
#include <utility>

namespace talvero::importer {

namespace {

using db::Sql;

QString dateText(const QDate& date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }
QString today() { return dateText(clock::Today()); }

// A field the checksum reads: "0" for a value of 0, else the field as it stands.
QString zeroOrText(const QString& field, double value) { return value == 0 ? QStringLiteral("0") : field; }

qint64 whole(double value) { return basic::CLng(basic::Variant(value)); }

// The values one record works with, derived once.
struct LotRecord {
    double kind;  // TV
    QString pqc, department, group, weight;  // the checksum's texts
    double pqcValue, departmentValue, groupValue, weightValue;  // their values, read once
    qint64 shortCode;  // S
    qint64 refCol;  // R
    QString key;  // K, IDKEY
    QString description;  // H, DESSHS

    bool closes() const { return kind == 0 || kind == 3; }
};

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
    const double pqc = ValueOf(St), department = ValueOf(RE), group = ValueOf(GM), weight = ValueOf(PS),
                 code = ValueOf(shs);
    LotRecord r{.kind = ValueOf(TV),
                .pqc = zeroOrText(St, pqc),
                .department = zeroOrText(RE, department),
                .group = zeroOrText(GM, group),
                .weight = zeroOrText(PS, weight),
                .pqcValue = pqc,
                .departmentValue = department,
                .groupValue = group,
                .weightValue = weight,
                .shortCode = whole(code),
                .refCol = whole(ValueOf(RL)),
                .key = {},
                .description = {}};
    const bool named = code > 0;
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

Sql& ofLot(Sql& sql, const LotRecord& r) { return sql.number(r.departmentValue).number(r.groupValue); }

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

// The new lot's row: the record's texts under the row-0 state, the rest 0.
lots::LotRow lotRow(const LotRecord& r, const QString& date, const QString& checksum)
{
    const ImporterState& s = Importer();
    lots::LotRow row{.department = r.departmentValue, .group = r.groupValue, .riga = r.shortCode};
    for (size_t i = 0; i < row.columns.size(); ++i)
        row.columns[i] = {blankIfEmpty(s.LotColumns[i]), blankIfEmpty(s.Riga0CODICE[i]), blankIfEmpty(s.Riga0BCODICE[i])};
    row.norm = s.Riga0NORM;
    row.maci = s.Riga0MACI;
    row.idKey = r.key;
    row.refCol = r.refCol;
    row.description = r.description;
    row.pqcCol = r.pqcValue;
    row.loadingDay = date;
    row.checksum = checksum;
    return row;
}

void registerWeight(const LotRecord& r, const QString& fileName, const QString& date, qint64 serial)
{
    const double weight = r.weightValue;
    // A file named with its folder would not fit: the text is cut to the column, never the record
    // refused for it.
    lots::RegisterWeight({.serialNumber = serial,
                          .department = r.departmentValue,
                          .group = r.groupValue,
                          .riga = r.shortCode,
                          .idKey = r.key,
                          .pqcCol = r.pqcValue,
                          .kind = 1,
                          .description = QStringLiteral("INSERIMENTO DA ") + fileName,
                          .day = date,
                          .label = weight,
                          .measured = 0,
                          .typed = 0,
                          .gross = weight,
                          .waste = 0,
                          .net = weight});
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
    if (auto open = CheckExistRTRC_400(QString::number(r.shortCode), ValueText(r.departmentValue),
                                       ValueText(r.groupValue), checksum)) {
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
            r.shortCode = lots::GetNextRTRCShortcode(ValueText(r.departmentValue), ValueText(r.groupValue));
        const QString code = QString::number(r.shortCode);
        if (r.key.isEmpty())
            r.key = code;
        if (r.description.isEmpty())
            r.description = shortCodeDescription(code, r.shortCode);
        lots::CloseOpenLots(r.departmentValue, r.groupValue, r.shortCode, clock::Today());
        lots::LotRow row = lotRow(r, date, checksum);
        serial = lots::OpenLotRow(row);
    }
    if (!found || r.weightValue > 0)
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
        const common::ErrorBoxForm form = common::ErrorBoxForm::PlainErrore();
        common::Show(form, QStringLiteral("InsQKLotti()"), e);
        return form.text({}, e.number(), e.description());
    }
}

QString GetDataQKLotti(const QString& DateCsv)
{
    // The lines of a file mostly carry one date: the last date read is kept (not the day it
    // stands for when it reads as none, which the clock gives).
    thread_local std::pair<QString, QString> last;
    if (!last.first.isEmpty() && DateCsv == last.first)
        return last.second;
    const QString t = DateCsv.size() < 9 ? DateCsv : DateCsv.left(4) + DateCsv.mid(5, 2) + DateCsv.mid(8, 2);
    if (!t.isEmpty()) {
        const QString year = t.left(4), month = t.mid(4, 2), day = t.right(2);
        const auto digits = [](const QString& part) {
            return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
            });
        };
        if (digits(year) && digits(month) && digits(day) && year.toInt() >= 2008
            && QDate::isValid(year.toInt(), month.toInt(), day.toInt())) {
            last = {DateCsv, year + QLatin1Char('/') + month + QLatin1Char('/') + day};
            return last.second;
        }
    }
    return today();
}

}  // namespace talvero::importer
