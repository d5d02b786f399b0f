// A BZ00VARP file imported by ImpVarno96 on a copy of the demo shop reaches the simulated scales
// with the next "/SENDVAR"; the same file again sends no article.
#include "importer/foreign/DemoImport.h"
#include "platform/files/TextFile.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

// The order of the steps matters: a send that brings the shop in step, the import, a send that has
// to carry article 1/778, then the same import and a send that has to find nothing. FLAG in PLU
// links them: an import raises it on a change and a send puts it back to 0.
TEST(Bz00VarpToScales, AnImportedArticleIsSentOnceAndTheSameFileAgainSendsNothing)
{
    DemoProgram demo;
    // Without this send, other articles still pending in the demo shop could account for the
    // output checked further down.
    ASSERT_EQ(demo.run({QStringLiteral("/SENDVAR")}).exitCode, 0);  // every article in step
    files::WriteLines(demo.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    // Each text put in is as long as the part it replaces, so the record stays at 99 bytes and the
    // later offsets do not shift. The first six bytes hold department and article together:
    // "001778" is department 1, article 778.
    QByteArray record(99, ' ');
    record.replace(0, 6, "001778").replace(10, 6, "004321").replace(31, 6, "SALAME").replace(52, 8, "NOSTRANO");
    record.replace(76, 6, "000150");
    const QByteArray file = record + "\r\n";
    const QStringList args{QStringLiteral("BZ00VARP.DAT"), QStringLiteral("/BZ00VARP")};
    ASSERT_EQ(ImportOnDemo(demo, QStringLiteral("BZ00VARP.DAT"), file, args), 0);
    // The texts from bytes 31 and 52 end up in one description, joined by "|".
    ASSERT_EQ(demo.scalar(QStringLiteral("SELECT DESPLU FROM PLU WHERE CODREP = 1 AND CODPLU = 778")).toString(),
              QStringLiteral("SALAME|NOSTRANO"));

    const DemoProgram::Result send = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(send.exitCode, 0) << send.out.toStdString() << send.err.toStdString();
    // Exit code 0 alone would not show that anything reached a network.
    EXPECT_FALSE(send.out.contains(QStringLiteral(" a 0 reti"))) << send.out.toStdString();
    const QString stored = StoredArticle(demo.file(QStringLiteral("RETE104")), QStringLiteral("0001"), QStringLiteral("000778"));
    EXPECT_TRUE(stored.contains(QStringLiteral("4321")) && stored.contains(QStringLiteral("SALAME")))
        << stored.toStdString();
    // The second import has to leave this 0 alone, or the last send would find the article pending
    // again.
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 778")).toLong(), 0);

    ASSERT_EQ(ImportOnDemo(demo, QStringLiteral("BZ00VARP.DAT"), file, args), 0);
    const DemoProgram::Result again = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(again.exitCode, 0) << again.out.toStdString() << again.err.toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("nessuna modifica da inviare, esito OK"))) << again.out.toStdString();  // nothing changed
}

// A deletion and the same article again, unchanged, in one night's file: the article stays, on
// the scales as in the database.
TEST(Bz00VarpToScales, AnArticleDeletedAndBroughtBackUnchangedStaysOnTheScales)
{
    DemoProgram demo;
    files::WriteLines(demo.file(QStringLiteral("Impvarno.ini")),
                      {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero")});
    QByteArray record(99, ' ');
    record.replace(0, 6, "001778").replace(10, 6, "004321").replace(31, 6, "SALAME").replace(52, 8, "NOSTRANO");
    QByteArray deletion = record;
    // Byte 98 is the last of the record; a "D" there turns the same article into a deletion.
    deletion[98] = 'D';
    const QStringList args{QStringLiteral("BZ00VARP.DAT"), QStringLiteral("/BZ00VARP")};
    ASSERT_EQ(ImportOnDemo(demo, QStringLiteral("BZ00VARP.DAT"), record + "\r\n", args), 0);
    // This send puts the article on the scales and its FLAG at 0, so the 1 checked below comes
    // from the second import.
    ASSERT_EQ(demo.run({QStringLiteral("/SENDVAR")}).exitCode, 0);

    ASSERT_EQ(ImportOnDemo(demo, QStringLiteral("BZ00VARP.DAT"), deletion + "\r\n" + record + "\r\n", args), 0);
    const QString flag = QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 778");
    // A 2 left over from the deletion would mark the article as deleted, although the second
    // record brought it back.
    EXPECT_EQ(demo.scalar(flag).toLong(), 1);
    const DemoProgram::Result send = demo.run({QStringLiteral("/SENDVAR")});
    EXPECT_EQ(send.exitCode, 0) << send.out.toStdString() << send.err.toStdString();
    EXPECT_EQ(demo.scalar(flag).toLong(), 0);
    const QString stored =
        StoredArticle(demo.file(QStringLiteral("RETE104")), QStringLiteral("0001"), QStringLiteral("000778"));
    EXPECT_TRUE(stored.contains(QStringLiteral("4321")) && stored.contains(QStringLiteral("SALAME")))
        << stored.toStdString();
}

}  // namespace
}  // namespace talvero::test
