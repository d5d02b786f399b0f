/*
 * Reads and writes an article's margin-colour row in GLEAM and checks the threshold texts before
 * they are stored. Texts are rounded when a field is left, tested against the limit, and turned
 * into numbers again by the insert or update. Database errors are not caught here, so callers must
 * handle them.
 */
#include "masters/articles/MarginThresholds.h"

#include "db/Sql.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"

#include <cmath>

namespace talvero::masters::articles {

namespace {

// Binds only %1 and %2, so a pattern must name the department and the article first;
// InsertThresholds goes on binding from %3. The result is moved out of the temporary that the
// chained calls work on.
db::Sql keyed(const char* pattern, const QString& department, const QString& article)
{
    return std::move(db::Sql(pattern).number(department).number(article));
}

QString stored(const basic::Variant& value) { return value.isNull() ? QString() : value.toString(); }

}  // namespace

// The limit check and both writes use this one reading, so the value tested is the value stored.
double ThresholdValue(const QString& text) { return basic::Val(text); }

std::optional<QString> RoundedThreshold(const QString& text)
{
    const QString trimmed = text.trimmed();
    double value = 0;
    if (!trimmed.isEmpty()) {
        try {
            value = basic::CDbl(basic::Variant(trimmed));
        } catch (const basic::BasicError&) {
            return std::nullopt;
        }
    }
    const double rounded = std::round(value);  // halves away from zero
    // "12,6" gives "13", while "0,4" rounds to zero and gives the empty text, which ThresholdValue
    // later reads as 0.
    return rounded == 0 ? QString() : QString::number(qint64(rounded));
}

QString ThresholdRefusal(const QString& redYellow, const QString& yellowGreen)
{
    // Exactly 100 still passes.
    if (ThresholdValue(redYellow) > 100 || ThresholdValue(yellowGreen) > 100)
        return QStringLiteral("La percentuale non puo' superare il 100%.");
    return {};
}

std::optional<Thresholds> LoadThresholds(const QString& department, const QString& article)
{
    db::Recordset rs = db::Select(keyed("SELECT * FROM GLEAM WHERE CODREP = %1 AND CODPLU = %2", department, article));
    if (rs.eof())
        return std::nullopt;
    // Kept as a variant because stored() makes Null and an empty code look alike; hasClass tells
    // them apart.
    const basic::Variant code = rs.field(QStringLiteral("CODCOL"));
    return Thresholds{stored(code), stored(rs.field(QStringLiteral("MARGI1"))),
                      stored(rs.field(QStringLiteral("MARGI2"))), !code.isNull()};
}

bool ThresholdRowExists(const QString& department, const QString& article)
{
    return !db::Select(keyed("SELECT * FROM GLEAM WHERE CODREP = %1 AND CODPLU = %2", department, article)).eof();
}

void InsertThresholds(const QString& department, const QString& article, const Thresholds& values)
{
    // Adds a row without looking for an existing one; ThresholdRowExists answers that beforehand.
    db::Execute(keyed("INSERT INTO GLEAM (CODREP, CODPLU, CODCOL, MARGI1, MARGI2) VALUES (%1, %2, '%3', %4, %5)",
                      department, article)
                    .text(values.colourClass)
                    .number(ThresholdValue(values.redYellow))
                    .number(ThresholdValue(values.yellowGreen)));
}

void UpdateThresholds(const QString& department, const QString& article, const Thresholds& values)
{
    // The keys come last in this pattern, so keyed(), which binds them first, does not fit.
    db::Execute(db::Sql("UPDATE GLEAM SET CODCOL = '%1', MARGI1 = %2, MARGI2 = %3 WHERE CODREP = %4 AND CODPLU = %5")
                    .text(values.colourClass)
                    .number(ThresholdValue(values.redYellow))
                    .number(ThresholdValue(values.yellowGreen))
                    .number(department)
                    .number(article));
}

void DeleteThresholds(const QString& department, const QString& article)
{
    db::Execute(keyed("DELETE FROM GLEAM WHERE CODREP = %1 AND CODPLU = %2", department, article));
}

std::optional<ColourClass> FindColourClass(const QString& code)
{
    db::Recordset rs =
        db::Select(db::Sql("SELECT DESCOL AS Descrizione, ABILE AS COD FROM COLORI WHERE CODCOL = '%1'").text(code));
    if (rs.eof())
        return std::nullopt;
    const basic::Variant enabled = rs.field(QStringLiteral("COD"));
    // A Null ABILE counts as not enabled and is tested before its number is read.
    return ColourClass{stored(rs.field(QStringLiteral("Descrizione"))),
                       !enabled.isNull() && basic::Val(enabled) == 1};
}

QString GleamSelection(const QString& department, const QString& article)
{
    if (department.isEmpty() || article.isEmpty())
        return {};
    // Codes go in as given: "3" and "120" select {Gleam.CODREP} = 3 AND {Gleam.CODPLU} = 120.
    return QStringLiteral("{Gleam.CODREP} = ") + department + QStringLiteral(" AND {Gleam.CODPLU} = ") + article;
}

}  // namespace talvero::masters::articles
