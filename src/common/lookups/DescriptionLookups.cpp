#include "common/lookups/DescriptionLookups.h"

#include "db/FlagRule.h"
#include "db/SqlQuote.h"
#include "common/lists/ListQuery.h"
#include "common/lookups/LookupQuery.h"
#include "db/Sql.h"
#include "platform/basic/Conversions.h"
#include "platform/basic/Strings.h"
#include "state/CurrentUser.h"

namespace talvero::lookups {

using basic::Variant;
using db::QuoteSql;

namespace {

const QString kSelect = QStringLiteral("SELECT * FROM ");

QString num(qint64 value) { return QString::number(value); }

// The text of one field of the row the statement finds.
QString textField(Pointer pointer, const QString& sql, const QString& field)
{
    return lookup<QString>(pointer, {}, [&] { return textOf(db::SelectField(sql, field)); });
}

// As textField for a statement built from number-text keys: no statement when a key is no number.
template <class Compose>
QString textFieldByKeys(Pointer pointer, const QString& field, Compose compose)
{
    return lookup<QString>(pointer, {}, [&] {
        const std::optional<QString> sql = compose();
        return sql ? textOf(db::SelectField(*sql, field)) : QString();
    });
}

// prefix + the code as a number; nullopt when the code is no whole number.
std::optional<QString> withKey(const QString& prefix, const QString& code)
{
    const auto key = common::lists::CodeText(code);
    if (!key)
        return std::nullopt;
    return prefix + *key;
}

// The statement of a PLU row by department and article.
QString pluSql(const QString& department, const QString& article)
{
    return kSelect + QStringLiteral("PLU WHERE CODREP = ") + department + QStringLiteral(" AND CODPLU = ") + article;
}

std::optional<QString> pluSqlFromText(const QString& department, const QString& article)
{
    const auto d = common::lists::CodeText(department);
    const auto a = common::lists::CodeText(article);
    if (!d || !a)
        return std::nullopt;
    return pluSql(*d, *a);
}

}  // namespace

QString GetDesRep(const QString& department, int16_t quote)
{
    const QString text = textFieldByKeys(Pointer::Untouched, QStringLiteral("DesRep"), [&]() -> std::optional<QString> {
        if (!settings::userDepartments().allows(department))
            return std::nullopt;
        return withKey(kSelect + QStringLiteral("REPARTI WHERE CODREP = "), department);
    });
    return quote ? QuoteSql(text) : text;
}

int16_t GetEanSco(int32_t department)
{
    return lookup<int16_t>(Pointer::Busy, 0, [&] {
        const auto v = db::SelectField(kSelect + QStringLiteral("REPARTI WHERE CODREP = ") + num(department),
                                       QStringLiteral("EANSCO"));
        return v ? v->toInt() : int16_t(0);
    });
}

QString GetDsGroup(int16_t group)
{
    return textField(Pointer::Busy, kSelect + QStringLiteral("ROVING WHERE CDGROUP = ") + num(group),
                     QStringLiteral("DSGROUP"));
}

QString GetDesMer(const QString& number)
{
    return textFieldByKeys(Pointer::Busy, QStringLiteral("DESMER"),
                           [&] { return withKey(kSelect + QStringLiteral("MERCHANDIZING WHERE CODREP = "), number); });
}

QString GetDesTara(int16_t department, int16_t tare)
{
    return lookup<QString>(Pointer::Untouched, {}, [&] {
        const QString sql = kSelect + QStringLiteral("TARA WHERE CODREP = ") + num(department)
            + QStringLiteral(" AND CODTARA = ") + num(tare) + QStringLiteral("              AND ") + db::FlagLive();
        const auto v = db::SelectField(sql, QStringLiteral("TARAW"));
        if (!v)
            return QString();
        // A Null weight is not "not 1": it reads as the singular, with no number before it.
        if (v->isNull())
            return QStringLiteral(" Grammo");
        const bool one = v->toDouble() == 1;
        return v->toString() + (one ? QStringLiteral(" Grammo") : QStringLiteral(" Grammi"));
    });
}

QString GetDesGM(const QString& department, const QString& group, int16_t quote)
{
    const QString text = textFieldByKeys(Pointer::Untouched, QStringLiteral("DESGM"), [&]() -> std::optional<QString> {
        const auto d = common::lists::CodeText(department);
        const auto g = common::lists::CodeText(group);
        if (!d || !g)
            return std::nullopt;
        return kSelect + QStringLiteral("GMERCE WHERE CODREP = ") + *d + QStringLiteral(" AND CODGM = ") + *g;
    });
    return quote ? QuoteSql(text) : text;
}

QString GetDesEan(const QString& department, const QString& layout)
{
    return textFieldByKeys(Pointer::Untouched, QStringLiteral("DESEAN"), [&]() -> std::optional<QString> {
        const auto sql = withKey(kSelect + QStringLiteral("CODICIEAN WHERE CODREP = "), department);
        if (!sql)
            return std::nullopt;
        return *sql + QStringLiteral(" AND CODEAN = ") + db::QuotedText(layout);
    });
}

QString GetDesTDesc(int16_t department, const QString& text)
{
    return textFieldByKeys(Pointer::Busy, QStringLiteral("DESCR1"), [&] {
        return withKey(kSelect + QStringLiteral("TDESC WHERE CODREP = ") + num(department)
                           + QStringLiteral(" AND CODTES = "),
                       text);
    });
}

QString GetSanPlu(const QString& department, const QString& article)
{
    return textFieldByKeys(Pointer::Untouched, QStringLiteral("SAN"),
                           [&] { return pluSqlFromText(department, article); });
}

QString GetCodGMPluText(const QString& department, const QString& article)
{
    return textFieldByKeys(Pointer::Untouched, QStringLiteral("CODGM"),
                           [&] { return pluSqlFromText(department, article); });
}

QString GetDesPlu(int32_t department, int32_t article)
{
    // Blanks only: a description keeps the line breaks between its lines.
    return basic::Trim(textField(Pointer::Busy, pluSql(num(department), num(article)), QStringLiteral("DesPLU")));
}

QString GetDesPluSql(int16_t department, int32_t article)
{
    return QuoteSql(
        basic::Trim(textField(Pointer::Busy, pluSql(num(department), num(article)), QStringLiteral("DesPLU"))));
}

int32_t GetPrezzoCent(int16_t department, int32_t article)
{
    return lookup<int32_t>(Pointer::Busy, 0, [&] {
        const auto v = db::SelectField(pluSql(num(department), num(article)), QStringLiteral("PREZZO1E"));
        return v ? Variant(v->toDouble() * 100).toLong() : 0;
    });
}

QString GetDesBil(int16_t scale)
{
    return textField(Pointer::Busy, kSelect + QStringLiteral("BILANCE WHERE CODBIL = ") + num(scale),
                     QStringLiteral("DESBIL"));
}

QString GetDesOpe(int16_t oper)
{
    return textField(Pointer::Busy, kSelect + QStringLiteral("OPER WHERE CODOPE = ") + num(oper),
                     QStringLiteral("DESOPE"));
}

QString GetDesKeyboard(int16_t keyboard)
{
    return textField(Pointer::Busy, kSelect + QStringLiteral("KEYBOARD WHERE CODICE = ") + num(keyboard),
                     QStringLiteral("DESKEY"));
}

int16_t FoldKeyFunction(int16_t value)
{
    int v = value;
    if (v < 512)
        v = 0;
    if (v >= 512 && v <= 1023)
        v = 512;
    if (v >= 1088 && v <= 1195)
        v = 0;
    if (v >= 1536 && v <= 2047)
        v = 1536;
    if (v >= 2048 && v <= 2559)
        v = 2048;
    if (v >= 2560 && v <= 3071)
        v = 2560;
    if (v > 3072)
        v = 3072;
    return static_cast<int16_t>(v);
}

QString GetDesKeyFunction(int16_t functionValue)
{
    return textField(Pointer::Busy,
                     kSelect + QStringLiteral("KEYTYPE WHERE FVALUE = ") + num(FoldKeyFunction(functionValue)),
                     QStringLiteral("DESKEY"));
}

static std::optional<QString> keyTypeSql(const QString& keyType)
{
    return withKey(kSelect + QStringLiteral("KEYTYPE WHERE CODICE = "), keyType);
}

QString GetDesKeyType(const QString& keyType)
{
    return textFieldByKeys(Pointer::Arrow, QStringLiteral("DESKEY"), [&] { return keyTypeSql(keyType); });
}

int32_t GetFValueKeyType(const QString& keyType)
{
    return lookup<int32_t>(Pointer::Busy, 0, [&] {
        const auto sql = keyTypeSql(keyType);
        if (!sql)
            return 0;
        const auto v = db::SelectField(*sql, QStringLiteral("fValue"));
        return v ? v->toLong() : 0;
    });
}

QString GetDesCom(const QString& code)
{
    return textField(Pointer::Busy, kSelect + QStringLiteral("COMPANY WHERE CODCOM = ") + db::QuotedText(code),
                     QStringLiteral("DESCOM"));
}

QString GetDesDateTxt(const QString& code)
{
    return textFieldByKeys(Pointer::Busy, QStringLiteral("Descrizione"),
                           [&] { return withKey(kSelect + QStringLiteral("DATETXT WHERE CODDESC = "), code); });
}

QString GetCaratText(const QString& code)
{
    return lookup<QString>(Pointer::Arrow, {}, [&] {
        const auto sql = withKey(kSelect + QStringLiteral("CARAT WHERE DATETI = "), code);
        if (!sql)
            return QString();
        db::Recordset rows = db::Select(*sql);
        if (rows.eof())
            return QString();
        // Concatenation in the old manner: a Null value adds nothing.
        auto part = [&](const char* name) {
            const Variant v = rows.field(QString::fromLatin1(name));
            return v.isNull() ? QString() : v.toString();
        };
        return QStringLiteral("CODICE ") + code + QStringLiteral(";ALTEZZA ") + part("Altezza")
            + QStringLiteral(";CARATTERI ") + part("NumCar");
    });
}

float GetPerIva(const QString& vatCode)
{
    return lookup<float>(Pointer::Busy, 0.0f, [&] {
        const auto sql = withKey(kSelect + QStringLiteral("IVA WHERE CODIVA = "), vatCode);
        if (!sql)
            return 0.0f;
        const auto v = db::SelectField(*sql, QStringLiteral("PERIVA"));
        return v ? v->toSingle() : 0.0f;
    });
}

QString GetDesPre(const QString& priceType)
{
    return textField(Pointer::Arrow, kSelect + QStringLiteral("TPREZZI WHERE CODPRE = ") + db::QuotedText(priceType),
                     QStringLiteral("DESPRE"));
}

QString GetDesTes(const QString& outputType)
{
    return textField(Pointer::Arrow, kSelect + QStringLiteral("EMISSIONE WHERE TIPTES = ") + db::QuotedText(outputType),
                     QStringLiteral("DESTES"));
}

}  // namespace talvero::lookups
