/*
 * Runs ImpVarno96 as a child process in a demo shop's folder and reads back, from the SQLite file
 * of the simulated scales, what a later send stored there.
 */
#include "importer/foreign/DemoImport.h"

#include "support/RawRows.h"

#include <QFile>
#include <QProcess>
#include <sqlite3.h>
#include "BuildPaths.h"

namespace talvero::test {

int ImportOnDemo(const DemoProgram& demo, const QString& fileName, const QByteArray& bytes, const QStringList& args)
{
    QFile file(demo.file(fileName));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write(bytes);
    // Closing flushes the bytes to disk before the child process opens the file.
    file.close();
    QProcess importer;
    importer.setProcessEnvironment(demo.environment());
    importer.setWorkingDirectory(demo.path());
    importer.start(QStringLiteral(IMPVARNO96), args);
    importer.waitForFinished(-1);
    return importer.exitCode();
}

QString StoredArticle(const QString& folder, const QString& department, const QString& article)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder + QStringLiteral("/scalesim.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The key is matched by its end: "%%2" becomes "%000778" for article 000778, whatever precedes
    // the number.
    const QStringList rows = JoinedRows(db, QStringLiteral("SELECT RECORD FROM MEMORIA WHERE REPARTO = '%1' AND CHIAVE LIKE '%%2'")
                                                .arg(department, article));
    sqlite3_close(db);
    return rows.join(QLatin1Char('\n'));
}

}  // namespace talvero::test
