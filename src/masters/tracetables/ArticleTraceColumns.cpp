/*
 * Keeps the PLUTRC row of an article, whose TRCDIR packs ten two-character entries into one text
 * of 20. SaveTrcDir pads, checks and joins the entries; LoadTrcDir gives the packed text back and
 * EntriesOf cuts it up again. Deleting only sets FLAG to 2, so the row stays in the table and a
 * later save replaces it.
 */
#include "masters/tracetables/ArticleTraceColumns.h"

#include "db/FlagRule.h"
#include "db/Sql.h"
#include "platform/basic/BasicError.h"

namespace talvero::masters::tracetables {

namespace {

// WHERE of the article's rows, its codes parsed first.
QString ArticleWhere(const QString& department, const QString& article)
{
    return db::Sql("CODREP = %1 AND CODPLU = %2").number(department).number(article).sql();
}

}  // namespace

QString TwoDigitEntry(const QString& entry) { return entry.rightJustified(2, QLatin1Char('0')); }

// Entry k starts at character 2 * k: "0512" gives "05", "12" and eight empty entries.
QStringList EntriesOf(const QString& trcdir)
{
    QStringList entries;
    for (int k = 0; k < kTraceColumns; ++k)
        entries << trcdir.mid(2 * k, 2);
    return entries;
}

std::optional<QString> LoadTrcDir(const QString& department, const QString& article)
{
    const db::Recordset rs = db::Select(QStringLiteral("SELECT TRCDIR FROM PLUTRC WHERE %1 AND ")
                                            .arg(ArticleWhere(department, article))
                                        + db::FlagLive());
    if (rs.eof())
        return std::nullopt;
    return rs.field(QStringLiteral("TRCDIR")).toString();
}

QStringList SaveTrcDir(const QString& department, const QString& article, const QStringList& entries)
{
    QStringList stored;
    for (int k = 0; k < kTraceColumns; ++k) {
        // value() gives an empty text past the end of the list, so missing entries become "00";
        // entries after the tenth are ignored.
        stored << TwoDigitEntry(entries.value(k));
        // Padding never shortens, so "123" arrives here whole and is refused before the row is
        // built; stored, it would shift every later entry.
        if (stored.last().size() > 2)
            basic::raiseError(basic::err::TypeMismatch);
    }
    db::SqlRow row(QStringLiteral("PLUTRC"));
    row.key(QStringLiteral("CODREP"), department, db::KeyKind::Number)
        .key(QStringLiteral("CODPLU"), article, db::KeyKind::Number)
        .text(QStringLiteral("TRCDIR"), stored.join(QString()))
        .number(QStringLiteral("FLAG"), 1);
    db::ReplaceRow(row);
    return stored;
}

void MarkTrcDirDeleted(const QString& department, const QString& article)
{
    db::Execute(QStringLiteral("UPDATE PLUTRC SET FLAG = 2 WHERE %1").arg(ArticleWhere(department, article)));
}

}  // namespace talvero::masters::tracetables
