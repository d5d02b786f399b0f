// "/SENDVAR" of a few changed articles on a copy of the demo shop: the command files and the
// LOG.APP lines it writes are compared with reference copies (dates and times masked), so a
// faster send is known to write the same bytes. On a difference the files written land in the
// working folder as sendvar-<name> for review.
#include "mainwin/DemoProgram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include "SourceDir.h"

namespace talvero::test {
namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Dates and clock times in any of the forms the files use, replaced by '#'.
QString Masked(const QByteArray& bytes)
{
    static const QRegularExpression stamp(QStringLiteral(
        "\\d{4}-\\d{2}-\\d{2}|\\d{2}[/.-]\\d{2}[/.-]\\d{2,4}|\\d{2}:\\d{2}(:\\d{2})?"));
    return QString::fromLatin1(bytes).replace(stamp, QStringLiteral("#"));
}

void ExpectSameAsReference(const QString& name, const QByteArray& written)
{
    const QString reference = QStringLiteral(TALVERO_SOURCE_DIR "/tests/mainwin/sendvar/") + name;
    const QByteArray expected = ReadBytes(reference);
    EXPECT_FALSE(written.isEmpty()) << qPrintable(name) << " was not written";
    const bool same = !expected.isEmpty() && Masked(written) == Masked(expected);
    EXPECT_TRUE(same) << qPrintable(name) << " differs from " << qPrintable(reference);
    if (!same) {
        QFile out(QDir::current().filePath(QStringLiteral("sendvar-") + name));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(written);
    }
}

TEST(SendVarOutput, FewChangedArticlesWriteTheReferenceFilesAndLog)
{
    DemoProgram demo;
    // Two articles with a label and an ingredient list, one with a label only, one plain.
    demo.exec(QStringLiteral("UPDATE PLU SET FLAG = CASE WHEN (CODREP, CODPLU) IN "
                             "(VALUES (1, 4), (2, 8), (3, 3), (4, 6)) THEN 1 ELSE 0 END"));
    demo.exec(QStringLiteral("DELETE FROM ETIPLU"));
    demo.exec(QStringLiteral("DELETE FROM INGREDIENTI"));
    demo.exec(QStringLiteral(
        "INSERT INTO ETIPLU (CODREP, CODPLU, LABELN, LFLAG, TF1, TF2, TF3, TF4, INGFONT, ORGTEXT, ADVTEXT, "
        "PCKTEXT, SELTEXT, USETEXT, DFLAGS, DSFLAG, SELOFF, USEOFF, NUTRI, FIXWHT, PLSWHT, MI1WHT, MI2WHT, "
        "AVELEN, SPLEN, LBLPOS, FLAG) "
        "SELECT CODREP, CODPLU, 1 + CODREP, '0101', 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, '0010', '1', 2, 1, 1, 250, 0, "
        "0, 0, 12, 3, 1, 1 FROM PLU WHERE (CODREP, CODPLU) IN (VALUES (1, 4), (2, 8), (3, 3))"));
    demo.exec(QStringLiteral(
        "INSERT INTO INGREDIENTI (CODREP, CODPLU, LISTA, FLAG) "
        "SELECT CODREP, CODPLU, 'Carne bovina, sale, pepe, aromi naturali ' || DESPLU, 1 FROM PLU "
        "WHERE (CODREP, CODPLU) IN (VALUES (1, 4), (2, 8))"));

    const auto result = demo.run({QStringLiteral("/SENDVAR")});
    ASSERT_EQ(result.exitCode, 0) << qPrintable(result.err);
    ASSERT_TRUE(demo.exists(QStringLiteral("SCALES.OK")));
    EXPECT_EQ(demo.scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM PLU WHERE FLAG <> 0) + (SELECT COUNT(*) "
                                         "FROM ETIPLU WHERE FLAG <> 0) + (SELECT COUNT(*) FROM INGREDIENTI "
                                         "WHERE FLAG <> 0)"))
                  .toLong(),
              0);

    ExpectSameAsReference(QStringLiteral("CMD.TXT"), ReadBytes(demo.file(QStringLiteral("LAVORO/CMD.TXT"))));
    ExpectSameAsReference(QStringLiteral("xmlcmd.xml"), ReadBytes(demo.file(QStringLiteral("LAVORO/xmlcmd.xml"))));
    ExpectSameAsReference(QStringLiteral("LOG.APP"), demo.logTexts().join(QLatin1Char('\n')).toLatin1() + '\n');
}

}  // namespace
}  // namespace talvero::test
