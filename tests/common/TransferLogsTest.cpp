#include "common/TransferLogs.h"

#include "platform/basic/BasicError.h"
#include "platform/clock/FixedClock.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TransferLog.h"
#include "state/Setup.h"
#include "support/ProgramFolder.h"
#include "support/SimulatedNetwork.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class TransferLogsTest : public ::testing::Test {
protected:
    TransferLogsTest() { settings::setup() = settings::Setup{}; }
    ~TransferLogsTest() override { settings::setup() = settings::Setup{}; }
    ProgramFolder folder;
};

TEST_F(TransferLogsTest, LogLineIsStampedAndKeepsTheTextAsItStands)
{
    clock::FixedClock now(QDateTime(QDate(2026, 12, 20), QTime(7, 5, 9)));
    common::WriteLogApp(QString());
    common::WriteLogApp(QStringLiteral("\r\nRete Ethernet "));
    QFile log(files::ProgramFile(QStringLiteral("LOG.APP")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("20-12-2026 07:05:09 \r\n20-12-2026 07:05:09 \r\nRete Ethernet \r\n"));
}

TEST_F(TransferLogsTest, AnswerTextIsOneLineWithItsControlCharactersEscaped)
{
    clock::FixedClock now(QDateTime(QDate(2026, 12, 20), QTime(7, 5, 9)));
    common::WriteAnswerLog(QStringLiteral("A\r\nB") + QChar(0) + QStringLiteral("C\x7f\u0090\u2028\\D \u00e8\u20ac"));
    QFile log(files::ProgramFile(QStringLiteral("LOG.APP")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(log.readAll()),
              QStringLiteral("20-12-2026 07:05:09 A\\x0D\\x0AB\\x00C\\x7F\\x90\\x2028\\D \u00e8\u0080\r\n"));
}

// Lines are checked four characters at a time: a control character is found at every place of a
// group and of the tail, and the printable characters next to the control ranges pass as they are.
TEST(EscapedLogText, FindsEachControlCharacterWhereverItStands)
{
    const QString plain = QStringLiteral("ABCDEFGHIJ");
    for (const char16_t control : {u'\0', u'\x1F', u'\x7F', u'\x80', u'\x9F', u'\u2028', u'\u2029'}) {
        const QString escape = QStringLiteral("\\x") + QString::number(control, 16).toUpper().rightJustified(2, u'0');
        for (qsizetype at = 0; at < plain.size(); ++at) {
            QString line = plain;
            line[at] = QChar(control);
            QString expected = plain;
            expected.replace(at, 1, escape);
            EXPECT_EQ(files::EscapedLogText(line), expected) << int(control) << " at " << at;
        }
    }
    const QString edges = QStringLiteral(" ~\u00A0\u00FF\u2027\u202A\u20AC ~ ");
    EXPECT_EQ(files::EscapedLogText(edges), edges);
}

QByteArray logBytes()
{
    QFile log(files::ProgramFile(QStringLiteral("LOG.APP")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray("(none)");
}

TEST_F(TransferLogsTest, EachLineIsInTheFileAtOnceAndADeletedOrReplacedLogIsStartedAnew)
{
    clock::FixedClock now(QDateTime(QDate(2026, 12, 20), QTime(7, 5, 9)));
    const QString path = files::ProgramFile(QStringLiteral("LOG.APP"));
    common::WriteLogApp(QStringLiteral("uno"));
    EXPECT_EQ(logBytes(), QByteArray("20-12-2026 07:05:09 uno\r\n"));
    ASSERT_TRUE(QFile::remove(path));
    common::WriteLogApp(QStringLiteral("due"));
    EXPECT_EQ(logBytes(), QByteArray("20-12-2026 07:05:09 due\r\n"));
    // Replaced by another file under its name (a restart that keeps the tail, another station).
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".OLD")));
    { QFile fresh(path); ASSERT_TRUE(fresh.open(QIODevice::WriteOnly)); fresh.write("x\r\n"); }
    common::WriteLogApp(QStringLiteral("tre"));
    EXPECT_EQ(logBytes(), QByteArray("x\r\n20-12-2026 07:05:09 tre\r\n"));
}

TEST_F(TransferLogsTest, AFileMovedOverTheLogTakesTheNextLines)
{
    clock::FixedClock now(QDateTime(QDate(2026, 12, 20), QTime(7, 5, 9)));
    const QString path = files::ProgramFile(QStringLiteral("LOG.APP"));
    common::WriteLogApp(QStringLiteral("uno"));
    const QString other = path + QStringLiteral(".NEW");
    { QFile fresh(other); ASSERT_TRUE(fresh.open(QIODevice::WriteOnly)); fresh.write("x\r\n"); }
    std::filesystem::rename(QFile::encodeName(other).toStdString(), QFile::encodeName(path).toStdString());
    common::WriteLogApp(QStringLiteral("due"));
    common::WriteLogApp(QStringLiteral("tre"));
    EXPECT_EQ(logBytes(), QByteArray("x\r\n20-12-2026 07:05:09 due\r\n20-12-2026 07:05:09 tre\r\n"));
}

TEST_F(TransferLogsTest, SystemClockStampIsTheLocalTimeOfTheLine)
{
    const QDateTime before = QDateTime::currentDateTime();
    common::WriteLogApp(QStringLiteral("ora"));
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime stamp = QDateTime::fromString(QString::fromLatin1(logBytes().left(19)), QStringLiteral("dd-MM-yyyy HH:mm:ss"));
    ASSERT_TRUE(stamp.isValid());
    EXPECT_GE(stamp, before.addMSecs(-before.time().msec()));
    EXPECT_LE(stamp, after);
}

TEST_F(TransferLogsTest, DiagnosticCopyOnlyFromServerLogTwo)
{
    const QString file = folder.file(QStringLiteral("CMD.TXT"));
    const QString copy = file + QStringLiteral(".UPDATELOTTI");
    WriteTextLines(file, {QStringLiteral("first")});
    for (int16_t level : {0, 1}) {
        settings::setup().server_log = level;
        common::CopyForUpdateLotti(file);
        EXPECT_FALSE(QFile::exists(copy)) << level;
    }
    settings::setup().server_log = 2;
    common::CopyForUpdateLotti(file);
    WriteTextLines(file, {QStringLiteral("second")});
    common::CopyForUpdateLotti(file);  // replaces the earlier copy
    EXPECT_EQ(ReadTextLines(copy), QStringList{QStringLiteral("second")});
}

TEST_F(TransferLogsTest, MissingFileReachesTheCaller)
{
    settings::setup().server_log = 2;
    try {
        common::CopyForUpdateLotti(folder.file(QStringLiteral("RCMD.TXT")));
        FAIL() << "no error";
    } catch (const basic::BasicError& e) {
        EXPECT_EQ(e.number(), 53);
    }
}

class UpdateLottiLog : public TransferLogsTest {
protected:
    UpdateLottiLog() { settings::setup().server_log = 2; }
    QString log() const { return folder.file(QStringLiteral("UPDATELOTTI.LOG")); }
    QString older() const { return folder.file(QStringLiteral("UPDATELOTTI.0.LOG")); }
    void fill(const QString& path, qint64 size) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }
};

TEST_F(UpdateLottiLog, NothingBelowServerLogTwo)
{
    for (int16_t level : {0, 1}) {
        settings::setup().server_log = level;
        QString text = QStringLiteral("riga");
        common::WriteUpdateLottiLog(text);
        EXPECT_FALSE(QFile::exists(log())) << level;
    }
}

TEST_F(UpdateLottiLog, LinesAreStampedAndGrowWithoutLimitBetweenStarts)
{
    clock::FixedClock now(QDateTime(QDate(2026, 12, 20), QTime(7, 5, 9)));
    fill(log(), 2097152);
    QString text = QStringLiteral("Server avviato");
    common::WriteUpdateLottiLog(text);
    EXPECT_EQ(QFileInfo(log()).size(), 2097152 + 36);
    EXPECT_FALSE(QFile::exists(older()));
}

TEST_F(UpdateLottiLog, InitFileRotatesAtTwoMebibytesExactly)
{
    clock::FixedClock now(QDateTime(QDate(2026, 12, 20), QTime(7, 5, 9)));
    fill(log(), 2097151);
    QString small = QStringLiteral("INIT_FILE");
    common::WriteUpdateLottiLog(small);
    EXPECT_EQ(QFileInfo(log()).size(), 2097151);
    EXPECT_EQ(small, QStringLiteral("INIT_FILE"));

    fill(log(), 2097152);
    fill(older(), 10);
    QString full = QStringLiteral("INIT_FILE");
    common::WriteUpdateLottiLog(full);
    EXPECT_EQ(full, QStringLiteral("Log file initizialized"));
    EXPECT_EQ(QFileInfo(older()).size(), 2097152);
    EXPECT_EQ(ReadTextLines(log()), QStringList{QStringLiteral("2026-12-20 07:05:09 Log file initizialized")});
}

TEST_F(UpdateLottiLog, InitFileWithoutALogWritesNothing)
{
    QString text = QStringLiteral("INIT_FILE");
    common::WriteUpdateLottiLog(text);
    EXPECT_FALSE(QFile::exists(log()));
}

}  // namespace
}  // namespace talvero::test
