/*
 * Sets up the shop state that lot tests start from, starts the importer inside that shop's folder,
 * and reads database files back as text. PrepareDemoLots has to run before the importer, which
 * takes its settings and QKLOTTI.CSV from the demo's folder. DatabaseFileRows opens a connection
 * of its own for each query, so it sees only what has been committed.
 */
#include "importer/shell/DemoLots.h"

#include "mainwin/DemoProgram.h"
#include "platform/files/TextFile.h"
#include "support/RawRows.h"

#include <sqlite3.h>

namespace talvero::test {

void PrepareDemoLots(DemoProgram& demo)
{
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("LivelloTracciabilita"), QStringLiteral("1"));
    demo.emptyLotRegister(0);
    demo.exec(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM, RIGA1, "
                             "RIGA2) VALUES (0, 0, 0, 0, 0, 0, 0, '0101', 'NATO IN', 'MACELLATO IN')"));
    files::WriteLines(demo.file(QStringLiteral("Impvarno.ini")), {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    // Eleven values are given and the loop adds 28 empty ones, so the line has 39 fields and 38
    // commas; the lot number 7 is the sixth.
    QStringList items{"1", "0", "", "0", "0", "7", "0", "0", "VITELLONE", "ITALIA", "IT123"};
    while (items.size() < 39)
        items << QString();
    WriteBytes(demo.file(QStringLiteral("QKLOTTI.CSV")), items.join(u',').toLatin1() + "\r\n");
}

ImporterRun RunDemoImporter(const DemoProgram& demo, const QStringList& args, bool boundByPermissions)
{
    return RunImporterIn(demo.path(), demo.environment(), args, boundByPermissions);
}

QStringList DatabaseFileRows(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // JoinedRows returns the values as strings, which stay usable after the connection is closed.
    const QStringList rows = JoinedRows(db, sql);
    sqlite3_close(db);
    return rows;
}

}  // namespace talvero::test
