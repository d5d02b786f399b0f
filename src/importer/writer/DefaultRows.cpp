#include "importer/writer/DefaultRows.h"

#include "common/ScaleText.h"
#include "db/FlagRule.h"
#include "importer/writer/HeldRow.h"
#include "platform/basic/Conversions.h"
#include "state/ImporterState.h"

#include <cmath>

namespace talvero::importer {

namespace {

// The defaults of a row with its department and article put in place: the list is made once, so
// that a record of a long file copies it rather than naming every column anew.
QList<ColumnValue> keyed(QList<ColumnValue> row, int16_t nReparto, int32_t nPlu)
{
    row[0].second = basic::Variant(nReparto);
    row[1].second = basic::Variant(nPlu);
    return row;
}

QList<ColumnValue> labelDefaults()
{
    using basic::Variant;
    const auto zero = Variant(int16_t(0));
    QList<ColumnValue> row{{QStringLiteral("CODREP"), zero},
                           {QStringLiteral("CODPLU"), Variant(int32_t(0))},
                           {QStringLiteral("LABELN"), zero},
                           {QStringLiteral("LFLAG"), Variant(QStringLiteral("0000"))}};
    for (const char* column :
         {"TF1", "TF2", "TF3", "TF4", "INGFONT", "ORGTEXT", "ADVTEXT", "PCKTEXT", "SELTEXT", "USETEXT"})
        row.append({QString::fromLatin1(column), zero});
    row.append({QStringLiteral("DFLAGS"), Variant(QStringLiteral("0000"))});
    row.append({QStringLiteral("DSFLAG"), Variant(QStringLiteral("0"))});
    for (const char* column :
         {"NUTRI", "FIXWHT", "PLSWHT", "MI1WHT", "MI2WHT", "AVELEN", "SPLEN", "LBLPOS", "USEOFF", "SELOFF"})
        row.append({QString::fromLatin1(column), zero});
    row.append({QStringLiteral("FLAG"), Variant(int16_t(1))});
    return row;
}

// `laterNull`: PREZZO3E and PREZZO4E Null (database 31008 on).
QList<ColumnValue> articleDefaults(bool laterNull)
{
    using basic::Variant;
    const auto zero = Variant(int16_t(0));
    const auto euro = Variant(0.0);
    QList<ColumnValue> row{{QStringLiteral("CODREP"), zero},
                           {QStringLiteral("CODPLU"), Variant(int32_t(0))},
                           {QStringLiteral("DESPLU"), Variant(QString())},
                           {QStringLiteral("CODGM"), Variant(int16_t(1))},
                           {QStringLiteral("SAN"), Variant(QStringLiteral("0"))}};
    for (const char* column : {"CODTARA", "CODPRE", "CODIVA1", "PERIVA1", "CODIVA2", "PERIVA2", "PREFIS"})
        row.append({QString::fromLatin1(column), zero});
    row.append({QStringLiteral("PREZZO1E"), euro});
    row.append({QStringLiteral("PREZZO2E"), euro});
    const auto later = laterNull ? Variant::null() : euro;
    row.append({QStringLiteral("PREZZO3E"), later});
    row.append({QStringLiteral("PREZZO4E"), later});
    row.append({QStringLiteral("PREZZO5E"), euro});
    row.append({QStringLiteral("FLAG"), Variant(int16_t(1))});
    row.append({QStringLiteral("MAC"), zero});
    return row;
}

}  // namespace

QList<ColumnValue> DefaultETIPLU(int16_t nReparto, int32_t nPlu)
{
    static const QList<ColumnValue> defaults = labelDefaults();
    return keyed(defaults, nReparto, nPlu);
}

QList<ColumnValue> DefaultPLU(int16_t nReparto, int32_t nPlu)
{
    static const QList<ColumnValue> before = articleDefaults(false), from31008 = articleDefaults(true);
    return keyed(Importer().DbVersion >= 31008 ? from31008 : before, nReparto, nPlu);
}

namespace {

bool allZeros(const basic::Variant& flags)
{
    return common::TrimRightSet(basic::CStr(flags), QStringLiteral("0")).isEmpty();  // Null raises
}

bool zeroOrNull(const basic::Variant& v) { return v.isNull() || basic::CDbl(v) == 0; }

}  // namespace

bool IsDefaultETIPLU(const HeldRow& row)
{
    const auto f = [&](const char* column) { return row.field(QString::fromLatin1(column)); };
    try {
        if (!zeroOrNull(f("LABELN")) || !allZeros(f("LFLAG")))
            return false;
        for (const char* column :
             {"TF1", "TF2", "TF3", "TF4", "INGFONT", "ORGTEXT", "ADVTEXT", "PCKTEXT", "SELTEXT", "USETEXT"})
            if (!zeroOrNull(f(column)))
                return false;
        if (!allZeros(f("DFLAGS")) || !allZeros(f("DSFLAG")))
            return false;
        for (const char* column :
             {"NUTRI", "FIXWHT", "PLSWHT", "MI1WHT", "MI2WHT", "AVELEN", "SPLEN", "LBLPOS", "USEOFF", "SELOFF"})
            if (!zeroOrNull(f(column)))
                return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString getDFLAGS(int16_t typeFormat)
{
    switch (typeFormat) {
    case 1: return QStringLiteral("0040");
    case 2: return QStringLiteral("0080");
    case 3: return QStringLiteral("00C0");
    case 4: return QStringLiteral("0100");
    case 5: return QStringLiteral("0140");
    default: return QStringLiteral("0000");
    }
}

QString RemoveEndRecord(const QString& strTEXT, const QString& endRec)
{
    QString text = strTEXT;
    if (endRec.isEmpty())
        return text;
    while (text.endsWith(endRec))
        text.chop(endRec.size());
    return text;
}

QString TextOrEmpty(const basic::Variant& value) { return value.isNull() ? QString() : basic::CStr(value); }

bool ValuesDiffer(const basic::Variant& a, const basic::Variant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() != b.isNull();
    if (a.isNumber() && b.isNumber())
        return basic::CDbl(a) != basic::CDbl(b);
    return basic::CStr(a) != basic::CStr(b);
}

bool MarkedDeleted(const basic::Variant& flag) { return std::fmod(db::FlagValue(flag), 100) == 2; }

}  // namespace talvero::importer
