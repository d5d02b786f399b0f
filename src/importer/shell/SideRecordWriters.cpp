/*
 * Stores three sorts of 4PLU-SEQ data: picture keys in PKEY, ingredient texts in INGREDIENTI and
 * date texts in DATETXT. The first two look up the stored row inside Runs and decide from it what
 * to write, while a date text goes through ReplaceLogged. Ingredient lines depend on their order,
 * because a continuation line adds to the text already stored.
 */
#include "importer/shell/SideRecordWriters.h"

#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/PluSeqLayouts.h"
#include "importer/writer/ArticleRows.h"
#include "importer/writer/DefaultRows.h"

namespace talvero::importer {

namespace {

using db::Sql;
using db::SqlRow;

QString trimmedRight(QString text)
{
    while (!text.isEmpty() && text.back() == QLatin1Char(' '))
        text.chop(1);
    return text;
}

// A part of an ingredient text: trailing blanks go; only "|" counts as empty.
QString ingredientPart(const QString& data)
{
    // The cut to 100 characters comes first, so blanks that end up last because of it are dropped
    // as well.
    const QString part = trimmedRight(data.left(100));
    // "|||" gives an empty part, while "sale|" is returned whole, bar included.
    for (const QChar c : part)
        if (c != QLatin1Char('|'))
            return part;
    return {};
}

}  // namespace

// The key is department, BILANCIA, CATEG and KEYNUM. The article is not part of it, so a line for
// another article on the same key takes that key over.
bool InsPKey(const QString& codRep, const QString& codPlu, const QString& desPKey)
{
    return Runs([&] {
        const Fields f = Cut(PluSeqPictureKey(), desPKey);
        const auto value = [&](const char* name) { return ValueText(ValueOf(f[QString::fromLatin1(name)])); };
        const bool deletion = f[QStringLiteral("Delete")] == QLatin1String("A");
        SqlRow key(QStringLiteral("PKEY"));
        key.key(QStringLiteral("CODREP"), codRep, db::KeyKind::Number)
            .key(QStringLiteral("BILANCIA"), value("BILANCIA"), db::KeyKind::Number)
            .key(QStringLiteral("CATEG"), value("CATEG"), db::KeyKind::Number)
            .key(QStringLiteral("KEYNUM"), value("KEYNUM"), db::KeyKind::Number);
        const bool exists = ReadRow(QStringLiteral("SELECT * FROM PKEY WHERE ") + key.where()).has_value();
        // Deleting a stored key changes FLAG alone and keeps its picture and text. A deletion of a
        // key not stored goes on below and inserts the full row with FLAG 2.
        if (exists && deletion) {
            db::Execute(SqlRow(key).number(QStringLiteral("FLAG"), 2).update());
            return;
        }
        SqlRow row(key);
        row.number(QStringLiteral("KEYREP"), codRep)
            .number(QStringLiteral("KEYPLU"), codPlu)
            .text(QStringLiteral("IMGNAME"), f[QStringLiteral("IMGNAME")].trimmed(), 255)
            .number(QStringLiteral("DISABLED"), value("DISABLED"))
            .text(QStringLiteral("SHORTTEXT"), f[QStringLiteral("SHORTTEXT")].trimmed(), 30)
            .number(QStringLiteral("SHELF_NO"), value("SHELF_NO"))
            .number(QStringLiteral("FLAG"), deletion ? 2 : 1);
        db::Execute(exists ? row.update() : row.insert());
    });
}

// Kind 11 starts the text afresh and the later kinds append: "Farina" and then ", sale" leave
// "Farina, sale".
bool InsIng(const QString& codRep, const QString& codPlu, const QString& desPlu, bool fRecordType11)
{
    return Runs([&] {
        const QString part = ingredientPart(desPlu);
        const auto stored = StoredArticleRow(QStringLiteral("INGREDIENTI"), codRep, codPlu);
        if (!stored) {
            if (!part.isEmpty())
                StoreIngredients(codRep, codPlu, part, false);
            return;
        }
        const basic::Variant lista = StoredValue(stored, QStringLiteral("LISTA"));
        const QString storedText = lista.isNull() ? QString() : lista.toString();
        const QString text = fRecordType11 ? part : storedText + part;
        // An unchanged text is not written again, unless its row is marked deleted: then the same
        // text has to be stored once more.
        if (!text.isEmpty() && storedText == text && !MarkedDeleted(StoredValue(stored, QStringLiteral("FLAG"))))
            return;
        StoreIngredients(codRep, codPlu, text, true);
    });
}

bool InsData(const QString&, const QString&, const QString& desTxt)
{
    const Fields f = Cut(PluSeqDateText(), desTxt);
    return ReplaceLogged([&](bool forLog) {
        const QString code = f[QStringLiteral("CodDesc")];
        SqlRow row(QStringLiteral("DATETXT"));
        // A code that is no number is keyed as text in the logged form only; the statement that
        // runs keeps the number key.
        row.key(QStringLiteral("CODDESC"), code, forLog && !IsNumber(code) ? db::KeyKind::Text : db::KeyKind::Number);
        return std::move(row.text(QStringLiteral("DESCRIZIONE"), f[QStringLiteral("Descrizione")], 30));
    });
}

}  // namespace talvero::importer
