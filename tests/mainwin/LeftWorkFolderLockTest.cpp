// A work-folder lock left behind by a send stopped between the lock's create and its write (a kill,
// a power cut): "/SENDVAR" on a copy of the demo shop takes it over once it is older than that
// write takes, and leaves a lock that names a live holder, or that may still be being written.
#include "mainwin/DemoProgram.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

struct LeftLock {
    const char* name;
    QByteArray text;
    qint64 age;  // seconds; below 0 a lock made just now
    bool takenOver;
    bool live = false;  // a lock this test holds
};

void PrintTo(const LeftLock& row, std::ostream* os) { *os << row.name; }

class LeftWorkFolderLock : public ::testing::TestWithParam<LeftLock> {};

TEST_P(LeftWorkFolderLock, AnOldLockWithoutHolderIsTakenOverAndNoOther)
{
    const LeftLock& row = GetParam();
    DemoProgram demo;
    // A lock taken over lets the send go on at once; one that is not makes it fail at once.
    demo.setIni(QStringLiteral("Setup"), QStringLiteral("AttesaBloccoMinuti"), row.takenOver ? QStringLiteral("1") : QStringLiteral("0"));
    demo.exec(QStringLiteral("UPDATE PLU SET FLAG = 1 WHERE CODREP = 1 AND CODPLU = 4"));
    const QString lock = demo.file(QStringLiteral("LAVORO/INVIO.LCK"));
    QLockFile holder(lock);  // this process, which runs on: a live holder
    if (row.live) {
        ASSERT_TRUE(holder.tryLock(0));
    }
    QFile file(lock);
    ASSERT_TRUE(file.open(row.live ? QIODevice::ReadWrite : QIODevice::WriteOnly));
    if (!row.live)
        file.write(row.text);
    const QByteArray text = row.live ? file.readAll() : row.text;
    file.flush();  // the time set below is the last write's
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(row.age < 0 ? 60 : -row.age),
                                 QFileDevice::FileModificationTime));
    file.close();

    const auto send = demo.run({QStringLiteral("/SENDVAR")});
    const QString taken = QStringLiteral("Cartella di lavoro: ripreso il blocco vuoto o illeggibile lasciato da un invio interrotto");
    if (row.takenOver) {
        EXPECT_EQ(send.exitCode, 0) << qPrintable(send.out);
        EXPECT_THAT(send.out.toStdString(), ::testing::HasSubstr("esito OK (SCALES.OK)"));
        EXPECT_EQ(demo.logTexts().count(taken), 1);
        EXPECT_FALSE(QFile::exists(lock));
        EXPECT_EQ(demo.scalar(QStringLiteral("SELECT FLAG FROM PLU WHERE CODREP = 1 AND CODPLU = 4")).toLong(), 0);
    } else {
        EXPECT_EQ(send.exitCode, 1) << qPrintable(send.out);
        EXPECT_FALSE(demo.logTexts().contains(taken));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, LeftWorkFolderLock,
                         ::testing::Values(LeftLock{"EmptyAnHourOld", "", 3600, true},
                                           LeftLock{"NoProcessNumber", "abc\nTalveroClient\nALTRO-PC\n", 3600, true},
                                           LeftLock{"EmptyJustMade", "", -1, false},
                                           LeftLock{"LiveHolder", "", 3600, false, true}),
                         [](const ::testing::TestParamInfo<LeftLock>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvero::test
