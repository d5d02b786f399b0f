#include "common/lookups/ReferenceLookups.h"

#include "common/lookups/LookupQuery.h"
#include "db/FlagRule.h"
#include "db/Sql.h"

namespace talvero::lookups {

using basic::Variant;

namespace {

const QString kSelect = QStringLiteral("SELECT * FROM ");

QString num(qint64 value) { return QString::number(value); }

// The TRCISO field a selector names; empty for an unknown selector.
QString isoField(int16_t selector)
{
    switch (selector) {
    case 0: return QStringLiteral("CODISOA1");
    case 1: return QStringLiteral("CODISOA2");
    case 2: return QStringLiteral("DESISO");
    default: return {};
    }
}

std::optional<Variant> breedField(const QString& breed, const QString& field)
{
    return db::SelectField(kSelect + QStringLiteral("VELLAN WHERE CODTER = ") + db::QuotedText(breed), field);
}

}  // namespace

QString GetTestoTxtDir(int16_t department, int16_t row, int16_t column)
{
    return lookup<QString>(Pointer::Untouched, {}, [&] {
        const QString sql = kSelect + QStringLiteral("TXTDIR WHERE CODREP = ") + num(department)
            + QStringLiteral(" AND RIGA = ") + num(row) + QStringLiteral(" AND COLONNA = ") + num(column)
            + QStringLiteral(" AND ") + db::FlagLive();
        return textOf(db::SelectField(sql, QStringLiteral("TESTO")));
    });
}

QString GetIso(const QString& code, int16_t selector)
{
    return lookup<QString>(Pointer::Arrow, {}, [&] {
        db::Recordset rows = db::Select(kSelect + QStringLiteral("TRCISO WHERE CODISON = ") + db::QuotedText(code));
        const QString field = isoField(selector);
        QString result;
        if (!rows.eof() && !field.isEmpty())
            result = rows.field(field).toString();  // Null fails: the empty text, no hyphens
        if (!code.trimmed().isEmpty() && result.trimmed().isEmpty())
            result = QStringLiteral("------");
        return result;
    });
}

QString GetRazza(const QString& breed)
{
    return lookup<QString>(Pointer::Arrow, {}, [&] { return textOf(breedField(breed, QStringLiteral("RAZZA"))); });
}

int16_t GetSfrido(const QString& breed)
{
    return lookup<int16_t>(Pointer::Arrow, 0, [&] {
        const auto v = breedField(breed, QStringLiteral("SFRIDO"));
        return v ? v->toInt() : int16_t(0);
    });
}

int16_t GetCodGMPlu(const QString& department, const QString& article)
{
    return lookup<int16_t>(Pointer::Untouched, 0, [&] {
        const QString sql = kSelect + QStringLiteral("PLU WHERE CODREP = ") + requireWholeNumber(department)
            + QStringLiteral(" AND CODPLU = ") + requireWholeNumber(article);
        const auto v = db::SelectField(sql, QStringLiteral("CODGM"));
        return v ? v->toInt() : int16_t(0);
    });
}

QString GetDesCategoria(const QString& category)
{
    return lookup<QString>(Pointer::Arrow, {}, [&] {
        return textOf(db::SelectField(kSelect + QStringLiteral("CATEGORIE WHERE CODICE = ") + db::QuotedText(category),
                                      QStringLiteral("DESCRIZIONE")));
    });
}

QString GetDesReparto(int32_t department)
{
    return lookup<QString>(Pointer::Untouched, {}, [&] {
        return textOf(db::SelectField(kSelect + QStringLiteral("REPARTI WHERE CODREP = ") + num(department),
                                      QStringLiteral("DESREP")));
    });
}

int16_t GetPQCPeso(const QString& userId)
{
    return lookup<int16_t>(Pointer::Untouched, 0, [&] {
        // The user ID is typed at login: it reaches the database only as a bound value, cut to the
        // width of USERID.
        db::Recordset rows =
            db::Select(kSelect + QStringLiteral("UTENTI WHERE USERID = ?"), {Variant(userId.left(20))});
        return rows.eof() ? int16_t(0) : rows.field(QStringLiteral("PQCPESO")).toInt();
    });
}

QString GetDesShs(int16_t department, int16_t shortCode)
{
    return lookup<QString>(Pointer::Busy, {}, [&] {
        const QString sql = kSelect + QStringLiteral("SHCODEREP WHERE CODREP = ") + num(department)
            + QStringLiteral(" AND CODSHS = ") + num(shortCode);
        return textOf(db::SelectField(sql, QStringLiteral("DESSHS")));
    });
}

}  // namespace talvero::lookups
