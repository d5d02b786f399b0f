// The QKLOTTI import: its items, the records the dispatcher passes to the lot-row writer, the
// rejections and their lines, the format refusal, and the job's exit code.
#include "importer/shell/ImportVarno.h"
#include "importer/shell/ImporterFiles.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/LotFileReaders.h"
#include "importer/shell/LotItems.h"
#include "platform/clock/FixedClock.h"
#include "state/ImporterState.h"
#include "support/RawRows.h"
#include "support/ScriptedUiScope.h"

#include <QDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using ::testing::ElementsAre;
using importer::Importer;
using importer::LotItems;

TEST(LotItems, CommasLineEndsAndQuotes)
{
    struct Case {
        const char* text;
        int count;
        std::optional<QStringList> first;  // the first record
    };
    const Case cases[] = {
        {"a,b\r\nc,d", 3, QStringList{"a", "b", "c"}},  // a record goes on across a line end
        {"\"x, y\",z", 2, QStringList{"x, y", "z"}},
        {"\"two\r\nlines\",z", 2, QStringList{"two\r\nlines", "z"}},
        {"  a  ,\" b \"  ,c", 3, QStringList{"a", " b ", "c"}},
        {"\"say \"\"hi\"\"\",2", 2, QStringList{"say \"hi\"", "2"}},
        {"\"ab\"cd,2", 2, QStringList{"abcd", "2"}},
        {"it\"s,2", 2, QStringList{"it\"s", "2"}},
        {"a,\r\nb", 3, QStringList{"a", "", "b"}},  // a comma before a line end ends an empty item
        {"a\r\n\r\nb\r\n", 3, QStringList{"a", "", "b"}},  // an empty line is an empty item
        {"a\nb\rc", 3, QStringList{"a", "b", "c"}},
        {"a,b", 3, std::nullopt},  // cut short by the end
        {"\r\n", 1, std::nullopt},
    };
    for (const Case& c : cases) {
        LotItems items{QString::fromLatin1(c.text)};
        EXPECT_EQ(items.record(c.count), c.first) << c.text;
    }
    LotItems two{QStringLiteral("1,2\r\n3,4\r\n\r\n  \r\n")};  // blank lines at the end hold none
    EXPECT_EQ(two.record(2), (QStringList{"1", "2"}));
    EXPECT_FALSE(two.atEnd());
    EXPECT_EQ(two.record(2), (QStringList{"3", "4"}));
    EXPECT_TRUE(two.atEnd());
}

// One QKLOTTI line: the nine values and the first columns (the others empty).
QString qk(const char* tv, const char* re, const char* shs, const char* dh, const QStringList& columns)
{
    QStringList items{QString::fromLatin1(tv), "0", "2026-12-20", QString::fromLatin1(re), "0", QString::fromLatin1(shs),
                      "0", "0", QString::fromLatin1(dh)};
    for (int n = 0; n < 30; ++n)
        items << columns.value(n);
    return items.join(u',');
}

class QKLottiImport : public ShopDatabaseTest {
protected:
    QKLottiImport()
    {
        UseUpgradedSchema(shop);
        importer::ResetImporterState();
        Importer().DbVersion = 42003;
        Importer().SilentImport = true;
        importer::InstallLotFileReaders();
        QDir::setCurrent(shop.path());  // the file is named as a job names it
        // Row 0 of department 3, group 0: columns 1 and 2 count.
        db().execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, NORM) "
                                    "VALUES (3, 0, 0, 0, 0, 0, 0, '0101')"));
    }
    ~QKLottiImport() override
    {
        importer::SetKindReader(importer::kinds::QkLotti, {});
        importer::ResetImporterState();
        QDir::setCurrent(previous);
    }
    importer::ImportResult import(const QStringList& lines)
    {
        WriteBytes(shop.file(QStringLiteral("qk.csv")), lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        return importer::ImportVarno(QStringLiteral("qk.csv"), 15);
    }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    QStringList rows(const QString& sql) { return JoinedRows(db().handle(), sql); }

    QString previous = QDir::currentPath();
    ScriptedUiScope ui;
    clock::FixedClock clock{QDateTime(QDate(2026, 12, 27), QTime(10, 30))};
};

TEST_F(QKLottiImport, RecordsAreWrittenOrRejectedWithTheirLines)
{
    ui->answer(ui::mb::OK);  // the writer's box of record 3
    const auto result = import({
        qk("1", "03", "5", "\"BOVINO, ADULTO\"", {"ABC", "12"}),  // department 3 as "03"
        qk("F", "3", "6", "", {"X"}),  // no digit
        qk("1", "3", "7", "", {"X", QString(101, u'Y')}),  // the writer refuses a column too long
        qk("1", "4", "1", "", {"A"}),  // department 4 has no row 0: three records
        qk("1", "4", "2", "", {"B"}),
        qk("1", "4", "3", "", {"C"}),
        qk("1", "3", "8", "", {"D"}),
        QStringLiteral("1,0,2026-12-20,3,0,9"),  // cut short by the end: dropped
    });
    EXPECT_EQ(result, importer::ImportResult::Done);
    EXPECT_THAT(rows("SELECT RIGA, DESSHS, RIGA1, CODREP FROM RTRC WHERE RIGA > 0 ORDER BY RIGA"),
                ElementsAre("5|BOVINO, ADULTO|ABC|3", "8|8|D|3"));
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "QKLOTTI qk.csv Record 2 non acquisito ");
    EXPECT_TRUE(lines[1].startsWith("QKLOTTI qk.csv Record     3  Errore:")) << lines[1].toStdString();
    EXPECT_EQ(lines[2], "QKLOTTI qk.csv Riga 0 del banco 4 non trovato, record 4 non acquisito ");
    EXPECT_EQ(lines[3], "QKLOTTI qk.csv Record importati = 2 scartati = 5");
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, QStringLiteral("InsQKLotti()") + lines[1].mid(lines[1].indexOf(" Errore:")));
}

TEST_F(QKLottiImport, AFileNotCommaSeparatedIsRefusedAndTheImportFails)
{
    for (const QString& first : {QStringLiteral("1;0;2026-12-20;3;0;5"), QString(20, u'x') + ",1", QString()}) {
        QFile::remove(shop.file(QStringLiteral("IMPORT.LOG")));
        EXPECT_EQ(import({first, qk("1", "3", "5", "", {"ABC"})}), importer::ImportResult::Failed);
        EXPECT_THAT(log(), ElementsAre("QKLOTTI qk.csv Errore: Formato del record non gestito",
                                       "QKLOTTI qk.csv Record importati = 0 scartati = 0"));
    }
    EXPECT_THAT(rows("SELECT COUNT(*) FROM RTRC WHERE RIGA > 0"), ElementsAre("0"));
}

// A database below 42004 lacks the lots' own index on the serial number: the import makes one for
// its time (seen by a trigger on the lots it writes) and drops it at the end.
TEST_F(QKLottiImport, TheLotsAreIndexedBySerialForTheImportOnlyBelow42004)
{
    RawExecUnchecked(db().handle(), QStringLiteral("CREATE TABLE SEEN (N TEXT); CREATE TRIGGER SEEN_WALK AFTER INSERT "
                                                   "ON RTRC BEGIN INSERT INTO SEEN SELECT name FROM sqlite_master WHERE "
                                                   "tbl_name = 'RTRC' AND name LIKE '%TALVEROWALK%'; END"));
    const struct {
        int32_t version;
        const char* seen;
    } cases[] = {{42003, "1"}, {42004, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        RawExecUnchecked(db().handle(), QStringLiteral("DELETE FROM SEEN"));
        Importer().DbVersion = c.version;
        EXPECT_EQ(import({qk("1", "3", "5", "", {"ABC"})}), importer::ImportResult::Done);
        EXPECT_THAT(rows("SELECT COUNT(*) > 0 FROM SEEN"), ElementsAre(c.seen));
        EXPECT_THAT(rows("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%TALVEROWALK%'"), ElementsAre("0"));
    }
}

// As a scheduler runs it: a refused file ends the job refused, a good one is a good job, and the fatal end
// of the serial number ends the job at once.
TEST(QKLottiJob, TheExitCodeTellsARefusedFileAndTheFatalEnd)
{
    ShopDatabase shop;
    ShopAtGeneration(shop, kStepsAll, 42003);
    shop.connection().execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, FLGUPD, "
                                             "NORM) VALUES (3, 0, 0, 0, 0, 0, 0, '0101')"));
    WriteBytes(shop.file(QStringLiteral("semi.csv")), "1;0;2026-12-20;3;0;5\r\n");
    const ImporterRun refused = RunImporter(shop, {QStringLiteral("/QKLOTTI"), QStringLiteral("semi.csv")});
    EXPECT_EQ(refused.exitCode, 2) << refused.out.toStdString();
    WriteBytes(shop.file(QStringLiteral("qk.csv")), qk("1", "3", "5", "", {"ABC"}).toLatin1() + "\r\n");
    const ImporterRun good = RunImporter(shop, {QStringLiteral("/QKLOTTI"), QStringLiteral("qk.csv")});
    EXPECT_EQ(good.exitCode, 0) << good.out.toStdString();
    EXPECT_EQ(good.out, QStringLiteral("Importazione terminata: QKLOTTI qk.csv Record importati = 1 scartati = 0\n"));
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM RTRC WHERE RIGA = 5")).toInt(), 1);

    // The serial number cannot be read: the job ends at once, told in both logs, the lot unwritten.
    shop.connection().execute(QStringLiteral("DROP TABLE SHORTCODE"));
    WriteBytes(shop.file(QStringLiteral("qk.csv")), qk("1", "3", "6", "", {"NEW"}).toLatin1() + "\r\n");
    const ImporterRun fatal = RunImporter(shop, {QStringLiteral("/QKLOTTI"), QStringLiteral("qk.csv")});
    EXPECT_EQ(fatal.exitCode, 1) << fatal.out.toStdString();
    for (const char* file : {"IMPORT.LOG", "IMPORT.ERR"})
        EXPECT_TRUE(FileLines(shop.file(QLatin1String(file))).join(u'\n').contains("FATAL ERROR in GetNextRTRCSerialNumber(): "))
            << file;
    EXPECT_EQ(shop.scalar(QStringLiteral("SELECT COUNT(*) FROM RTRC WHERE RIGA = 6")).toInt(), 0);
}

}  // namespace
}  // namespace talvero::test
