// Imports run by ImpVarno96 as a child process on a shop whose folder is a small file system, full
// but for 64 KB: the log tells the full disk, the result line tells the records the database holds,
// and no later error takes the full disk's place.
#include "importer/foreign/ManBilFiles.h"
#include "importer/shell/DemoLots.h"
#include "importer/shell/ImporterShop.h"
#include "importer/shell/NativeArticleFiles.h"
#include "platform/files/TextFile.h"
#include "support/RawRows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

namespace talvero::test {
namespace {

constexpr qint64 kLeft = 64 * 1024;

// The shop's folder as a small file system of its own, in a mount namespace of this test process
// (the importer it starts shares it); nothing when the system does not allow one.
class SmallDisk final {
public:
    explicit SmallDisk(const QString& folder) : folder_(folder)
    {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            files[name] = readAll(folder + u'/' + name);
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        mounted_ = mount("talvero-small", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=16m") == 0;
        for (const auto& [name, bytes] : files)
            WriteBytes(folder + u'/' + name, bytes);
    }
    ~SmallDisk()
    {
        if (mounted_)
            umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    // Fills the file system but for kLeft bytes.
    void fill()
    {
        QFile::remove(filler());
        struct statvfs fs{};
        statvfs(QFile::encodeName(folder_).constData(), &fs);
        const qint64 free = qint64(fs.f_bavail) * qint64(fs.f_frsize);
        WriteBytes(filler(), QByteArray(free - kLeft, 'x'));
    }

private:
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString filler() const { return folder_ + QStringLiteral("/filler"); }
    QString folder_;
    bool mounted_ = false;
};

class FullDiskImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShopAtGeneration(shop, kStepsAll, 42003);
        for (const char* table : {"PLU", "ETIPLU", "INGREDIENTI", "PLUTRC", "IVA", "TARA"})
            shop.connection().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        shop.connection().execute(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (1, 'IVA 4%', 4)"));
        shop.connection().execute(QStringLiteral("INSERT INTO RTRC (CODREP, CODGM, RIGA, SERIALNUMBER, STATUS, FLAG, "
                                                 "FLGUPD, NORM) VALUES (3, 0, 0, 0, 0, 0, 0, '0101')"));
        files::WriteLines(shop.file(QStringLiteral("Impvarno.ini")),
                          {QStringLiteral("[TALVERO]"), QStringLiteral("DSN=talvero"), QStringLiteral("[MANBIL]")});
        shop.connection().close();
        disk = std::make_unique<SmallDisk>(shop.path());
        if (!disk->mounted())
            GTEST_SKIP() << "no mount namespace here";
    }
    QStringList log() const { return FileLines(shop.file(QStringLiteral("IMPORT.LOG"))); }
    int count(const char* sql) const
    {
        return DatabaseFileRows(shop.databaseFile(), QString::fromLatin1(sql)).value(0).toInt();
    }
    // The one result line of the log, its imported count, and that no other error than the full
    // disk's was told.
    int told(const ImporterRun& run) const
    {
        const QString all = log().join(u'\n');
        EXPECT_NE(run.exitCode, 0) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("disco pieno"))) << all.toStdString();
        for (const char* other : {"cannot commit", "Nessuna transazione", "Errore 75", "disk I/O error"})
            EXPECT_FALSE(all.contains(QString::fromLatin1(other))) << all.toStdString();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(" Record importati = (\\d+) ")).match(all);
        EXPECT_TRUE(m.hasMatch()) << all.toStdString();
        return m.captured(1).toInt();
    }

    ShopDatabase shop;
    QTemporaryDir outside;  // input files on the large disk
    std::unique_ptr<SmallDisk> disk;
};

TEST_F(FullDiskImport, AnArticleFileTellsTheDiskAndTheArticlesStored)
{
    QStringList lines;
    for (int plu = 1; plu <= 7000; ++plu)
        lines << PluSeqLine(1, plu, "01", Article01{.description = QStringLiteral("ARTICOLO %1").arg(plu)}.data());
    WriteBytes(outside.filePath(QStringLiteral("A.SEQ")), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    disk->fill();
    const ImporterRun run = RunImporter(shop, {outside.filePath(QStringLiteral("A.SEQ"))});
    EXPECT_EQ(told(run), count("SELECT COUNT(*) FROM PLU"));
    EXPECT_LT(count("SELECT COUNT(*) FROM PLU"), 7000);
}

TEST_F(FullDiskImport, ALotFileTellsTheDiskAndTheLotsStored)
{
    QStringList lines;
    for (int i = 0; i < 5000; ++i) {
        QStringList items{"1", "0", "2026-12-20", "3", "0", QString::number(1 + i % 90), "0", "", ""};
        items << QStringLiteral("LOTTO %1 CON UN TESTO LUNGO ABBASTANZA").arg(i);
        for (int n = 1; n < 30; ++n)
            items << QString();
        lines << items.join(u',');
    }
    WriteBytes(outside.filePath(QStringLiteral("qk.csv")), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    disk->fill();
    const ImporterRun run = RunImporter(shop, {QStringLiteral("/QKLOTTI"), outside.filePath(QStringLiteral("qk.csv"))});
    const int stored = told(run);
    EXPECT_LT(stored, 5000);
    EXPECT_GE(count("SELECT COUNT(*) FROM RTRC WHERE RIGA > 0"), std::min(stored, 1));
}

// The backup copy beside the input is the first write: it says that the disk is full.
TEST_F(FullDiskImport, TheBackupOfAManBilFileTellsTheDisk)
{
    QByteArray records;
    for (int i = 1; i <= 300; ++i)
        records += ManBilRecord({{"Reparto", "1"}, {"CodAlfa", QByteArray::number(i).rightJustified(3, '0')}, {"Iva", "10"}});
    WriteBytes(shop.file(QStringLiteral("f")), records);
    disk->fill();
    const ImporterRun run = RunImporter(shop, {QStringLiteral("/MANBIL"), QStringLiteral("f")});
    const QString all = log().join(u'\n');
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(all.contains(QStringLiteral("f.old non riuscita: disco pieno"))) << all.toStdString();
    EXPECT_FALSE(QFile::exists(shop.file(QStringLiteral("f.old"))));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PLU"), 0);
}

}  // namespace
}  // namespace talvero::test
