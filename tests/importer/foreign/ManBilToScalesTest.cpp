// A MANBIL file imported by ImpVarno96 on a copy of the demo shop reaches the simulated scales
// with the next "/SENDVAR"; the same file again leaves nothing to send.
#include "importer/foreign/DemoImport.h"
#include "importer/foreign/ManBilFiles.h"
#include "platform/files/TextFile.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

int importManBil(const DemoProgram& demo, const QByteArray& bytes)
{
    return ImportOnDemo(demo, QStringLiteral("MANBIL.DAT"), bytes, {QStringLiteral("/MANBIL"), QStringLiteral("MANBIL.DAT")});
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
    const QString stored = StoredArticle(demo.file(QStringLiteral("RETE104")), QStringLiteral("0001"), QStringLiteral("000777"));
    EXPECT_TRUE(stored.contains(QStringLiteral("4321")) && stored.contains(QStringLiteral("SALAME")))
        << stored.toStdString();
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 777")).toLong(), 0);

    ASSERT_EQ(importManBil(demo, file), 0);
    const DemoProgram::Result again = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(again.exitCode, 0) << again.out.toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("nessuna modifica da inviare, esito OK"))) << again.out.toStdString();  // nothing changed
}

}  // namespace
}  // namespace talvero::test
