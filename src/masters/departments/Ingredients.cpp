/*
 * Reads, writes and measures the ingredient text of an article in INGREDIENTI. Stored line marks
 * become CR LF on reading, and lengths and cuts are taken on the CR LF form so that they agree
 * with the text box. LoadIngredients skips rows marked deleted while IngredientRowExists counts
 * them, which lets a caller update a deleted row instead of inserting a second one.
 */
#include "masters/departments/Ingredients.h"

#include "db/FlagRule.h"
#include "db/Sql.h"

namespace talvero::masters::departments {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// The character 210 of Windows-1252.
constexpr QChar kLineMark(0x00D2);

// Every line break as CR LF, as the text box holds it.
QString withCrLf(QString text)
{
    // Existing CR LF pairs become LF first; otherwise the second step would turn each into CR CR
    // LF. The text "a", CR LF, "b", LF, "c" ends with 7 characters.
    text.replace(kCrLf, QStringLiteral("\n"));
    return text.replace(QLatin1Char('\n'), kCrLf);
}

db::Sql keyed(const QString& pattern, const QString& department, const QString& article)
{
    return std::move(db::Sql(pattern).number(department).number(article));
}
}  // namespace

QString IngredientText(const basic::Variant& lista)
{
    QString text = lista.isNull() ? QString() : lista.toString();
    text.replace(kLineMark, QLatin1Char('|'));
    return text.replace(QLatin1Char('|'), kCrLf);
}

int IngredientLength(const QString& text) { return withCrLf(text).size(); }

QString CutIngredients(const QString& text)
{
    // With 899 characters before a line break, the 900th is its CR; it is dropped and 899 remain.
    QString cut = withCrLf(text).left(kIngredientLimit);
    if (cut.endsWith(QLatin1Char('\r')))
        cut.chop(1);  // a line break cut in half goes whole
    return cut;
}

std::optional<QString> LoadIngredients(const QString& department, const QString& article)
{
    db::Recordset rs = db::Select(
        keyed(QStringLiteral("SELECT * FROM INGREDIENTI WHERE CODREP = %1 AND CODPLU = %2 AND ") + db::FlagLive(), department,
              article));
    if (rs.eof())
        return std::nullopt;
    return IngredientText(rs.field(QStringLiteral("LISTA")));
}

bool IngredientRowExists(const QString& department, const QString& article)
{
    return !db::Select(keyed("SELECT * FROM INGREDIENTI WHERE CODREP = %1 AND CODPLU = %2", department, article)).eof();
}

void InsertIngredients(const QString& department, const QString& article, const QString& text)
{
    db::Execute(keyed("INSERT INTO INGREDIENTI (CODREP,CODPLU,LISTA,FLAG) VALUES (%1,%2,'%3',1)", department, article)
                    .text(text));
}

void UpdateIngredients(const QString& department, const QString& article, const QString& text)
{
    // FLAG goes back to 1 together with the text, so an update also brings back a row that
    // DeleteIngredients marked.
    db::Execute(db::Sql("UPDATE INGREDIENTI SET LISTA = '%1', FLAG = 1 WHERE CODREP = %2 AND CODPLU = %3")
                    .text(text)
                    .number(department)
                    .number(article));
}

void DeleteIngredients(const QString& department, const QString& article)
{
    db::Execute(keyed(QStringLiteral("UPDATE INGREDIENTI SET FLAG = 2 WHERE CODREP = %1 AND CODPLU = %2"), department, article));
}

}  // namespace talvero::masters::departments
