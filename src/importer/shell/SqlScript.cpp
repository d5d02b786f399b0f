#include "importer/shell/SqlScript.h"

#include "db/Database.h"
#include "importer/shell/ImporterFiles.h"
#include "platform/basic/BasicError.h"
#include "platform/files/AppendFile.h"
#include "platform/files/TextFile.h"
#include "platform/files/Windows1252.h"

namespace talvero::importer {

QString ExecSQLDirect(const QString& sql)
{
    try {
        db::SqlText() = sql;
        db::DbConnection().execute(sql);
        return QStringLiteral("OK");
    } catch (const basic::BasicError& e) {
        return e.description();
    }
}

bool ExecSQL()
{
    try {
        const QStringList lines = files::ReadLines(ImporterFile(QStringLiteral("SCRIPT.SQL")));
        files::AppendFile log;
        log.open(ImporterFile(QStringLiteral("SCRIPT.LOG")), true);
        for (const QString& line : lines) {
            if (line.trimmed().isEmpty())
                continue;
            log.append(files::ToWindows1252(line + QLatin1Char(' ') + ExecSQLDirect(line) + QStringLiteral("\r\n")));
        }
        log.close();
        return true;
    } catch (const basic::BasicError&) {
        return false;
    }
}

}  // namespace talvero::importer
