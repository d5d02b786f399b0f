// A MANBIL file imported by ImpVarno96 on a copy of the demo shop reaches the simulated scales
// with the next "/SENDVAR"; the same file again leaves nothing to send.
#include "importer/foreign/ManBilFiles.h"
#include "mainwin/DemoProgram.h"
#include "platform/files/TextFile.h"
#include "support/RawRows.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace talvero::test {
namespace {

// The records the simulated network of the folder holds for department 1, article 777.
QString storedArticle(const QString& folder)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder + QStringLiteral("/scalesim.db")).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QStringList rows = JoinedRows(
        db, QStringLiteral("SELECT RECORD FROM MEMORIA WHERE REPARTO = '0001' AND CHIAVE LIKE '%000777'"));
    sqlite3_close(db);
    return rows.join(QLatin1Char('\n'));
}

int importManBil(const DemoProgram& demo, const QByteArray& bytes)
{
    QFile file(demo.file(QStringLiteral("MANBIL.DAT")));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    file.write(bytes);
    file.close();
    QProcess importer;
    importer.setProcessEnvironment(demo.environment());
    importer.setWorkingDirectory(demo.path());
    importer.start(QStringLiteral(IMPVARNO96), {QStringLiteral("/MANBIL"), QStringLiteral("MANBIL.DAT")});
    importer.waitForFinished(-1);
    return importer.exitCode();
}

TEST(ManBilToScales, AnImportedArticleIsSentOnceAndTheSameFileAgainSendsNothing)
{
    DemoProgram demo;
    ASSERT_EQ(demo.run({QStringLiteral("/SENDVAR")}).exitCode, 0);  // every article in step
    files::WriteLines(demo.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    const QByteArray file = ManBilRecord({{"Reparto", "1"},
                                          {"CodAlfa", "777"},
                                          {"Iva", "10"},
                                          {"TipoVendita", "2"},
                                          {"Prezzo", "  4321"},
                                          {"Tara", "0150"},
                                          {"Etichetta", "1"},
                                          {"Testo", ManBilText({"SALAME", "NOSTRANO"})}});
    ASSERT_EQ(importManBil(demo, file), 0);
    ASSERT_EQ(demo.scalar(QStringLiteral("SELECT DESPLU FROM PLU WHERE CODREP = 1 AND CODPLU = 777")).toString(),
              QStringLiteral("SALAME|NOSTRANO"));

    const DemoProgram::Result send = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(send.exitCode, 0) << send.out.toStdString();
    EXPECT_FALSE(send.out.contains(QStringLiteral(" a 0 reti"))) << send.out.toStdString();
    const QString stored = storedArticle(demo.file(QStringLiteral("RETE104")));
    EXPECT_TRUE(stored.contains(QStringLiteral("4321")) && stored.contains(QStringLiteral("SALAME")))
        << stored.toStdString();
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 777")).toLong(), 0);

    ASSERT_EQ(importManBil(demo, file), 0);
    const DemoProgram::Result again = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(again.exitCode, 0) << again.out.toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral(" a 0 reti, esito OK"))) << again.out.toStdString();  // nothing changed
}

}  // namespace
}  // namespace talvero::test
