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
    EXPECT_EQ(send.exitCode, 0) << send.out.toStdString() << send.err.toStdString();
    EXPECT_FALSE(send.out.contains(QStringLiteral(" a 0 reti"))) << send.out.toStdString();
    const QString stored = StoredArticle(demo.file(QStringLiteral("RETE104")), QStringLiteral("0001"), QStringLiteral("000777"));
    EXPECT_TRUE(stored.contains(QStringLiteral("4321")) && stored.contains(QStringLiteral("SALAME")))
        << stored.toStdString();
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 777")).toLong(), 0);

    ASSERT_EQ(importManBil(demo, file), 0);
    const DemoProgram::Result again = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(again.exitCode, 0) << again.out.toStdString() << again.err.toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("nessuna modifica da inviare, esito OK"))) << again.out.toStdString();  // nothing changed
}

// A record that deletes the article and one that brings it back unchanged, in one night's file:
// the article, its label row and its ingredients stay, on the scales as in the database.
TEST(ManBilToScales, AnArticleDeletedAndBroughtBackUnchangedStaysOnTheScales)
{
    DemoProgram demo;
    files::WriteLines(demo.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero"), QStringLiteral("[MANBIL]"),
                       QStringLiteral("RigheToIng=3")});
    const QByteArray article = ManBilRecord({{"Reparto", "1"},
                                             {"CodAlfa", "777"},
                                             {"Iva", "10"},
                                             {"TipoVendita", "2"},
                                             {"Prezzo", "  4321"},
                                             {"Etichetta", "1"},
                                             {"Testo", ManBilText({"SALAME", "NOSTRANO", "PEPE"})}});
    ASSERT_EQ(importManBil(demo, article), 0);
    ASSERT_EQ(demo.run({QStringLiteral("/SENDVAR")}).exitCode, 0);
    const QString where = QStringLiteral(" WHERE CODREP = 1 AND CODPLU = 777");
    ASSERT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM INGREDIENTI") + where).toLong(), 1);

    const QByteArray deletion = ManBilRecord({{"Reparto", "1"}, {"CodAlfa", "777"}, {"TipoVendita", "1"}});
    ASSERT_EQ(importManBil(demo, deletion + article), 0);
    for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI"})
        EXPECT_EQ(demo.scalar(QStringLiteral("SELECT FLAG FROM ") + QLatin1String(table) + where).toLong(), 1) << table;

    const DemoProgram::Result send = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(send.exitCode, 0) << send.out.toStdString() << send.err.toStdString();
    for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI"})
        EXPECT_EQ(demo.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table) + where
                              + QStringLiteral(" AND FLAG = 0"))
                      .toLong(),
                  1)
            << table;
    const QString stored =
        StoredArticle(demo.file(QStringLiteral("RETE104")), QStringLiteral("0001"), QStringLiteral("000777"));
    EXPECT_TRUE(stored.contains(QStringLiteral("4321")) && stored.contains(QStringLiteral("SALAME")))
        << stored.toStdString();
}

}  // namespace
}  // namespace talvero::test
