/*
 * Finds and changes the way an article is traced, which is not stored as such but follows from
 * live rows in SHCODE and PLUTRC. Each save marks the rows of the types not chosen deleted and
 * writes the chosen one inside a single transaction, so FindTrack cannot meet a half-made change.
 * Sending is a separate step that takes no article.
 */
#include "masters/tracetables/ArticleTraceType.h"

#include "commands/TraceCommands.h"
#include "common/lookups/ReferenceLookups.h"
#include "db/FlagRule.h"
#include "db/Sql.h"
#include "masters/tracetables/ArticleTraceColumns.h"
#include "platform/basic/BasicError.h"
#include "platform/basic/Conversions.h"
#include "transfer/TransferBatch.h"

namespace talvero::masters::tracetables {

namespace {

// Fits both SHCODE and PLUTRC, as each names the article by CODREP and CODPLU.
QString ArticleWhere(const QString& department, const QString& article)
{
    return db::Sql("CODREP = %1 AND CODPLU = %2").number(department).number(article).sql();
}

// The table name goes into the statement unquoted, so pass only fixed names, as FindTrack does.
bool HasLiveRow(const char* table, const QString& where)
{
    return !db::Select(QStringLiteral("SELECT * FROM %1 WHERE %2 AND ").arg(QLatin1String(table), where) + db::FlagLive())
                .eof();
}

}  // namespace

TraceType FindTrack(const QString& department, const QString& article)
{
    TraceType type = TraceType::None;
    try {
        // Inside the try because parsing the codes can raise too: a blank department gives None,
        // not an error.
        const QString where = ArticleWhere(department, article);
        if (HasLiveRow("SHCODE", where))
            type = TraceType::ShortCode;
        // Read second so that it wins: an article live in both tables counts as DirectTexts.
        if (HasLiveRow("PLUTRC", where))
            type = TraceType::DirectTexts;
    } catch (const basic::BasicError&) {  // the type found so far
    }
    return type;
}

std::optional<QString> LoadArticleShortCode(const QString& department, const QString& article)
{
    const db::Recordset rs =
        db::Select(QStringLiteral("SELECT SHCODE FROM SHCODE WHERE %1").arg(ArticleWhere(department, article)));
    if (rs.eof())
        return std::nullopt;
    return rs.field(QStringLiteral("SHCODE")).toString();
}

void MarkArticleShortCodeDeleted(const QString& department, const QString& article)
{
    db::Execute(QStringLiteral("UPDATE SHCODE SET FLAG = 2 WHERE %1").arg(ArticleWhere(department, article)));
}

void SaveNoTrace(const QString& department, const QString& article)
{
    db::Transaction together;
    MarkTrcDirDeleted(department, article);
    MarkArticleShortCodeDeleted(department, article);
    together.commit();
}

void SaveShortCodeTrace(const QString& department, const QString& article, const QString& shortCode)
{
    // The row is filled, group lookup included, before the transaction opens, so a failure here
    // comes before any write.
    db::SqlRow row(QStringLiteral("SHCODE"));
    row.key(QStringLiteral("CODREP"), department, db::KeyKind::Number)
        .key(QStringLiteral("CODPLU"), article, db::KeyKind::Number)
        .number(QStringLiteral("SHCODE"), qint64(basic::Val(shortCode)))
        .number(QStringLiteral("GMERCE"), qint64(lookups::GetCodGMPlu(department, article)))
        .number(QStringLiteral("FLAG"), 1);
    db::Transaction together;
    MarkTrcDirDeleted(department, article);
    db::ReplaceRow(row);
    together.commit();
}

QStringList SaveDirectTextTrace(const QString& department, const QString& article, const QStringList& entries)
{
    db::Transaction together;
    // Runs before SaveTrcDir checks the entries. An entry such as "123" then raises with this
    // update already executed, and only the commit not being reached keeps it from standing.
    MarkArticleShortCodeDeleted(department, article);
    const QStringList stored = SaveTrcDir(department, article, entries);
    together.commit();
    return stored;
}

void SendArticleTrace()
{
    transfer::TransferBatch batch;
    commands::Command288(batch);
    commands::Command269(batch);
    batch.run(288);
}

}  // namespace talvero::masters::tracetables
