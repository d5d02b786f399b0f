/*
 * Moves articles between the Corlina record and the PLU table in both directions. InsPLUCorl
 * builds the row that replaces an article from fields already cut; ExportCorlina walks the
 * articles that db::FlagLive() selects, has exportRecord compose each and writes it to
 * QKVARIA.EXP. The two directions mirror each other and must change together: the description
 * lines are joined and split at "|", and K stands for a CODPRE of 0. On export a number too long
 * for its field leaves the article out, while a long description or SAN is cut.
 */
#include "importer/shell/CorlinaRecord.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "importer/shell/ArticleValues.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/TraceabilityWriter.h"
#include "importer/writer/ArticleRows.h"
#include "platform/files/Windows1252.h"
#include "records/RecordLayout.h"

#include <QFile>
#include <cmath>
#include <optional>

namespace talvero::importer {

namespace {

using db::Sql;
using db::SqlRow;

// A blank price field is stored as 0 and does not reach Amount().
QString price(const QString& field) { return field.trimmed().isEmpty() ? QStringLiteral("0") : Amount(field); }

// A number column zero-filled to the field's width; nothing when it does not fit.
std::optional<QString> zeroFilled(const basic::Variant& v, int width)
{
    // Null and empty count as 0, so they fill the field with zeros. At width 3 the text "7" gives
    // "007" and "1234" gives nothing: a cut number would name another article or price.
    const QString text = v.isNull() || v.isEmpty()
        ? QStringLiteral("0")
        : (v.type() == basic::Variant::Type::String ? v.toString().trimmed() : ValueText(v.toDouble()));
    if (text.size() > width)
        return std::nullopt;
    return text.rightJustified(width, QLatin1Char('0'));
}

QString shown(const basic::Variant& v) { return v.isNull() || v.isEmpty() ? QString() : ValueText(v.toDouble()); }

// The six characters the record holds of a SAN: a longer one gives the six before its last.
QString sanField(const basic::Variant& v)
{
    // "1234" gives "001234", "1234567" gives "123456" and "12345678" gives "234567"; a Null gives
    // six zeros.
    const QString san = v.isNull() ? QString() : v.toString().trimmed();
    if (san.size() > 6)
        return san.mid(san.size() - 7, 6);
    return san.rightJustified(6, QLatin1Char('0'));
}

// The two description lines: split at the first "|", else after 20 characters.
std::pair<QString, QString> descriptionLines(const basic::Variant& v)
{
    // Each line is cut to 20 characters of its own. Without a bar the second line takes characters
    // 21 to 40 and the rest is dropped.
    const QString text = v.isNull() ? QString() : v.toString();
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        return {text.left(bar).left(20), text.mid(bar + 1).left(20)};
    return {text.left(20), text.mid(20).left(20)};
}

bool hasShortCode(const basic::Variant& codRep, const basic::Variant& codPlu)
{
    const auto row = ReadRow(Sql("SELECT * FROM SHCODE WHERE CODREP = %1 AND CODPLU = %2")
                                 .number(codRep.toDouble())
                                 .number(codPlu.toDouble()));
    // A row whose code is Null or 0 counts as having no short code.
    const basic::Variant code = StoredValue(row, QStringLiteral("SHCODE"));
    return !code.isNull() && code.toDouble() != 0;
}

// One article's record; nothing, with the field named, when a value does not fit.
std::optional<QString> exportRecord(const StoredRow& plu, QString& tooLong)
{
    const auto column = [&](const char* name) { return plu.value(QString::fromLatin1(name), basic::Variant::null()); };
    QHash<QString, basic::Variant> out;
    // Puts one column into the record under its field name. On failure it leaves that name in
    // tooLong for the log line, and the chain of calls below stops at the first field that does
    // not fit.
    const auto fill = [&](const char* field, const char* name, int width) {
        const auto text = zeroFilled(column(name), width);
        if (!text)
            tooLong = QString::fromLatin1(field);
        out.insert(QString::fromLatin1(field), text.value_or(QString()));
        return text.has_value();
    };
    const basic::Variant prezzo = column("PREZZO1E");
    // Rounded, not truncated, because a decimal price is rarely exact in binary: 1.15 * 100 falls
    // just below 115 and would lose a cent. Six digits hold up to 999999 cents, a price of
    // 9999.99.
    const basic::Variant cents =
        prezzo.isNull() ? basic::Variant(0) : basic::Variant(double(std::llround(prezzo.toDouble() * 100)));
    if (!fill("CodRep", "CODREP", 2) || !fill("CodPlu", "CODPLU", 3) || !fill("CodGm", "CODGM", 3)
        || !fill("CodTara", "CODTARA", 4))
        return std::nullopt;
    const auto priceText = zeroFilled(cents, 6);
    if (!priceText) {
        tooLong = QStringLiteral("Price");
        return std::nullopt;
    }
    const auto [line1, line2] = descriptionLines(column("DESPLU"));
    const basic::Variant codPre = column("CODPRE");
    out.insert(QStringLiteral("Price"), *priceText);
    out.insert(QStringLiteral("SAN"), sanField(column("SAN")));
    out.insert(QStringLiteral("DesPLU1"), line1);
    out.insert(QStringLiteral("DesPLU2"), line2);
    out.insert(QStringLiteral("PriceCode"),
               codPre.isNull() || ValueOf(codPre.toString()) == 0 ? QStringLiteral("K") : QStringLiteral("N"));
    // This runs a query per article, placed after the width checks so that an article left out
    // does not cost one.
    out.insert(QStringLiteral("ShortCodeFlag"),
               hasShortCode(column("CODREP"), column("CODPLU")) ? QStringLiteral("1") : QStringLiteral("0"));
    out.insert(QStringLiteral("End"), QStringLiteral("\r\n"));
    return PluCorl().compose(records::MapSource(out));
}

}  // namespace

bool InsPLUCorl(const QString& codRep, const QString& codPlu, const Fields& record)
{
    const auto field = [&](const char* name) { return record.value(QString::fromLatin1(name)); };
    const QString desPlu = field("DesPLU1").trimmed() + QLatin1Char('|') + field("DesPLU2").trimmed();
    // Worked out before the lambda, so CheckTara() runs once however often the row is built.
    const QString codTara = CheckTara(codRep, field("CodTara"));
    return ReplaceArticleLogged([&](bool forLog) {
        // The row is built afresh on each call, and forLog is passed on to the helpers, so the
        // statement and its logged form come from the same values.
        SqlRow row = ArticleRowKey(QStringLiteral("PLU"), codRep, codPlu, forLog);
        row.text(QStringLiteral("DESPLU"), desPlu, 100);
        const QString euro = price(field("Price"));
        NumberOrQuoted(row, QStringLiteral("PREZZO1E"), euro, forLog);
        NumberOrQuoted(row, QStringLiteral("PREVEN1"), LireAmount(euro), forLog);
        // The letter is compared as it stands: anything but exactly "K" gives 1.
        row.number(QStringLiteral("CODPRE"), field("PriceCode") == QLatin1String("K") ? 0 : 1);
        NumberOrQuoted(row, QStringLiteral("CODGM"), field("CodGm"), forLog);
        for (const char* zero : {"CODIVA1", "CODIVA2", "PERIVA1", "PERIVA2", "PREFIS"})
            row.number(QString::fromLatin1(zero), 0);
        row.number(QStringLiteral("CODTARA"), codTara);
        NumberOrQuoted(row, QStringLiteral("SAN"), field("SAN"), forLog);
        return std::move(row.number(QStringLiteral("FLAG"), 1));
    });
}

int32_t ExportCorlina()
{
    // Opened without text mode, so the "\r\n" each record carries goes out unchanged on every
    // platform.
    QFile file(ImporterFile(QStringLiteral("QKVARIA.EXP")));
    // Emptied first: a shorter export must not keep the records of deleted articles.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    int32_t written = 0;
    try {
        db::Recordset rows = db::Select(QStringLiteral("SELECT * FROM PLU WHERE ") + db::FlagLive());
        for (; rows.isOpen() && !rows.eof(); rows.moveNext()) {
            const StoredRow plu = RowOf(rows);
            QString tooLong;
            const std::optional<QString> record = exportRecord(plu, tooLong);
            if (!record) {
                WriteLOG(QStringLiteral("QKVARIA.EXP: articolo reparto %1 PLU %2 non esportato, %3 troppo lungo")
                             .arg(shown(plu.value(QStringLiteral("CODREP"))),
                                  shown(plu.value(QStringLiteral("CODPLU"))), tooLong));
                // One article that does not fit is skipped and not counted; the export goes on
                // with the next.
                continue;
            }
            file.write(files::ToWindows1252(*record));
            ++written;
        }
    } catch (const std::exception&) {
        // the export passes over a statement that fails
    }
    // After a failed statement this is the number of records written before it, and they stay in
    // the file. A 0 can also mean that the file could not be opened.
    return written;
}

}  // namespace talvero::importer
