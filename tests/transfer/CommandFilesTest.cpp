/*
 * Checks how command records and XML documents reach CMD.TXT and xmlcmd.xml in the work folder,
 * and the second CMD.TXT in the Norva folder. Most tests write through WriteCommand or
 * WriteXMLCommand, call CloseCommandFiles and then compare the bytes on disk, line ends and
 * encoding included. The failure tests make the folder missing or the disk full and steer the
 * outcome with box answers queued beforehand. Settings, the mainwin flags, XmlDocState and
 * CommandWriteFailed are global, so a test sets what it needs before its first write.
 */
#include "state/Setup.h"
#include "state/RunMode.h"
#include "state/TransferState.h"
#include "transfer/CommandFiles.h"
#include "common/ProgramAbort.h"
#include "transfer/TransferBatch.h"
#include "transfer/TransferFixture.h"

#include "support/QtPrint.h"

#include <QDir>
#include <QFile>
#include <functional>

using namespace talvero;
using namespace talvero::transfer;

namespace {

// UTF-16LE bytes of a text, as xmlcmd.xml holds it.
QByteArray utf16(const QString& text)
{
    QByteArray b;
    for (const QChar c : text) {
        // The low byte goes first: U+00E8 becomes E8 00. A character beyond U+FFFF arrives as two
        // QChars and so gives four bytes.
        b += static_cast<char>(c.unicode() & 0xFF);
        b += static_cast<char>(c.unicode() >> 8);
    }
    return b;
}

// Answers boxes through the scripted service, after running an action first (the user mends
// the fault before pressing Retry).
class MendingUi final : public ui::UiService {
public:
    // Keeps a reference to the scripted service, which must outlive this object.
    MendingUi(ui::UiService& scripted, std::function<void()> mend) : scripted_(scripted), mend_(std::move(mend)) {}
    int MsgBox(const QString& text, int buttons, const QString& title) override
    {
        // The exchange empties mend_ before the action runs, so it happens at the first box only;
        // later boxes go straight to the scripted answer.
        if (mend_)
            std::exchange(mend_, {})();
        return scripted_.MsgBox(text, buttons, title);
    }
    // Only boxes matter here. Beeps and status texts raised while this service is installed are
    // dropped and do not show up in the scripted one.
    void Beep() override {}
    void setHourglass(bool) override {}
    void setStatusText(int, const QString&) override {}
    void doEvents() override {}
    int showModal(QWidget*) override { return 0; }

private:
    ui::UiService& scripted_;
    std::function<void()> mend_;
};

class CommandFilesTest : public test::TransferTest {
protected:
    QByteArray cmd() { return bytes(workFile(QStringLiteral("CMD.TXT"))); }
    QString norvaFolder() const { return shop.file(QStringLiteral("norva")); }
    void enableNorva()
    {
        // The folder is created before the setting points to it, so a write to the copy does not
        // fail for want of a path.
        QDir().mkpath(norvaFolder());
        settings::setup().Norva = 1;
        settings::setup().NorvaPercorso = norvaFolder();
    }
    QByteArray norvaCmd() { return bytes(norvaFolder() + QStringLiteral("/CMD.TXT")); }
};

TEST_F(CommandFilesTest, RecordsAreCutAtTheSeparatorAndBlankPiecesDropped)
{
    // Cutting gives R1, three blanks, R2 and an empty piece after the last separator; only R1 and
    // R2 become lines.
    ASSERT_TRUE(WriteCommand(207, QStringLiteral("R1|   |R2|"), 4095));
    ASSERT_TRUE(WriteCommand(207, QStringLiteral(" R3 "), 4095));  // no separator: one line, not trimmed
    ASSERT_TRUE(CloseCommandFiles());
    // Both calls land in the same file, because nothing closed it between them.
    EXPECT_EQ(cmd(), QByteArray("R1\r\nR2\r\n R3 \r\n"));
    EXPECT_EQ(ui->statusText(3), "Elabora comando 207");
}

TEST_F(CommandFilesTest, RecordsAreWrittenInWindows1252)
{
    // The euro sign tells the code pages apart: Windows-1252 has it as the single byte 80, while
    // Latin-1 has no euro sign.
    ASSERT_TRUE(WriteCommand(207, QStringLiteral("Caff\u00E8 \u20AC|"), 4094));
    ASSERT_TRUE(CloseCommandFiles());
    EXPECT_EQ(cmd(), QByteArray("Caff\xE8 \x80\r\n"));
}

TEST_F(CommandFilesTest, MaskChoosesTheCopies)
{
    // Bit 0 of the mask stands for the Norva copy and the remaining bits include the work copy: 1
    // is Norva alone, 4094 is 4095 without bit 0, and 4095 is both. A mask that leaves no copy
    // still returns true.
    ASSERT_TRUE(WriteCommand(207, QStringLiteral("N|"), 1));  // Norva off: no copy at all
    ASSERT_TRUE(CloseCommandFiles());
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("CMD.TXT"))));

    enableNorva();
    ASSERT_TRUE(WriteCommand(207, QStringLiteral("BOTH|"), 4095));
    ASSERT_TRUE(WriteCommand(207, QStringLiteral("NORVA|"), 1));
    ASSERT_TRUE(WriteCommand(207, QStringLiteral("WORK|"), 4094));
    ASSERT_TRUE(CloseCommandFiles());
    EXPECT_EQ(norvaCmd(), QByteArray("BOTH\r\nNORVA\r\n"));
    EXPECT_EQ(cmd(), QByteArray("BOTH\r\nWORK\r\n"));
}

TEST_F(CommandFilesTest, EmptyTextStillCreatesTheFile)
{
    // A chosen copy is opened even when there is no record to put in it, unlike the mask that
    // chooses no copy, which leaves no file behind.
    ASSERT_TRUE(WriteCommand(207, QString(), 4095));
    ASSERT_TRUE(CloseCommandFiles());
    EXPECT_TRUE(QFile::exists(workFile(QStringLiteral("CMD.TXT"))));
    EXPECT_TRUE(cmd().isEmpty());
}

TEST_F(CommandFilesTest, ModemPreambleOpensEachCopyOncePerBatch)
{
    enableNorva();
    mainwin::ModemMode = true;
    mainwin::ModemPhoneNumber = QStringLiteral("0212345");
    // Two writes in one batch show that the preamble comes before the first record only, and in
    // both copies.
    ASSERT_TRUE(WriteCommand(207, QStringLiteral("A|"), 4095));
    ASSERT_TRUE(WriteCommand(207, QStringLiteral("B|"), 4095));
    ASSERT_TRUE(CloseCommandFiles());
    const QByteArray expected("AT&D2S0=0E0Q0V1\r\nATDT0212345\r\nA\r\nB\r\n");
    EXPECT_EQ(cmd(), expected);
    EXPECT_EQ(norvaCmd(), expected);
    // The flag is still set after the files are closed; closing does not reset it.
    EXPECT_TRUE(ModemPreambleWritten);
}

TEST_F(CommandFilesTest, XmlDocumentFromByteOrderMarkToClosingTag)
{
    QString xml = QStringLiteral("<articles>\r\n");
    ASSERT_TRUE(WriteXMLCommand(207, xml));
    // The text is taken by reference and emptied once written, so the caller can fill the same
    // variable with the next piece.
    EXPECT_TRUE(xml.isEmpty());
    EXPECT_EQ(XmlDocState, 1);
    xml = QStringLiteral("<article>Caff\u00E8</article>\r\n</articles>\r\n");
    ASSERT_TRUE(WriteXMLCommand(207, xml));
    // State 2 makes the next call write the closing tag, even with an empty text, and go back to
    // state 0.
    XmlDocState = 2;  // the network run closes the document
    QString none;
    ASSERT_TRUE(WriteXMLCommand(0, none));
    EXPECT_EQ(XmlDocState, 0);
    EXPECT_EQ(bytes(workFile(QStringLiteral("xmlcmd.xml"))),
              QByteArray("\xFF\xFE", 2)
                  + utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" ?>\r\n<scaledata>\r\n<articles>\r\n"
                                         "<article>Caff\u00E8</article>\r\n</articles>\r\n</scaledata>\r\n")));
    // The closing call with command 0 left the status text of 207 in place.
    EXPECT_EQ(ui->statusText(3), "Elabora comando 207 XML");

    xml = QStringLiteral("<x/>");  // the next document starts anew
    ASSERT_TRUE(WriteXMLCommand(207, xml));
    ASSERT_TRUE(CloseCommandFiles());
    // After state 0 the heading is written again. CloseCommandFiles alone adds no closing tag, so
    // the file ends with the last piece.
    EXPECT_TRUE(bytes(workFile(QStringLiteral("xmlcmd.xml"))).endsWith(utf16(QStringLiteral("<scaledata>\r\n<x/>"))));
    EXPECT_TRUE(bytes(workFile(QStringLiteral("xmlcmd.xml"))).startsWith("\xFF\xFE"));
}

TEST_F(CommandFilesTest, UnwritableCopyAsksAndIgnoreFailsTheBatch)
{
    // The folder does not exist, so opening CMD.TXT in it fails with error 76.
    settings::setup().CartellaLavoro = shop.file(QStringLiteral("missing"));
    ui->answer(ui::mb::Ignore);
    // Ignore gives the write up: the call returns false and CommandWriteFailed stays set for the
    // batch.
    EXPECT_FALSE(WriteCommand(207, QStringLiteral("R1|"), 4095));
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, "WriteCommand Error: 76\rImpossibile trovare il percorso");
    EXPECT_EQ(ui->boxes()[0].buttons, ui::mb::AbortRetryIgnore);
    EXPECT_EQ(ui->boxes()[0].icon, ui::mb::Critical);
    EXPECT_EQ(ui->boxes()[0].title, "DEBUG");
    EXPECT_TRUE(CommandWriteFailed);
}

TEST_F(CommandFilesTest, RetryWritesEveryRecordOnceInOrder)
{
    // The batch holds the work folder; its CMD.TXT leads to a full disk; before Retry the user
    // frees the way.
    ASSERT_TRUE(HoldWorkFolder());
    const QString path = workFile(QStringLiteral("CMD.TXT"));
    // On Linux /dev/full can be opened but refuses written data as if the disk were full, so the
    // error comes from writing and not from opening.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));
    // Removing the path deletes the link and not the device, so the retry can create an ordinary
    // file there.
    MendingUi mending(*ui, [&] { QFile::remove(path); });
    ui::setUi(&mending);
    ui->answer(ui::mb::Retry);
    // The checks do not fix which of the three calls meets the error. What counts is that no
    // record is lost, doubled or moved, and that one box is enough.
    ASSERT_TRUE(WriteCommand(207, QStringLiteral("R1|R2|"), 4095));
    ASSERT_TRUE(WriteCommand(207, QStringLiteral("R3|"), 4095));
    EXPECT_TRUE(CloseCommandFiles());
    // The scripted service goes back in before the local MendingUi is destroyed, as setUi was
    // given its address.
    ui::setUi(&*ui);
    EXPECT_EQ(cmd(), QByteArray("R1\r\nR2\r\nR3\r\n"));
    EXPECT_EQ(ui->boxes().size(), 1u);
    EXPECT_FALSE(CommandWriteFailed);
}

TEST_F(CommandFilesTest, UnattendedShowsNoBoxAndFailsTheBatch)
{
    mainwin::Unattended = true;
    settings::setup().CartellaLavoro = shop.file(QStringLiteral("missing"));
    EXPECT_FALSE(WriteCommand(207, QStringLiteral("R1|"), 4095));
    QString xml = QStringLiteral("<x/>");
    EXPECT_FALSE(WriteXMLCommand(207, xml));
    // The XML text is emptied even when the write failed, so the caller does not carry it into the
    // next piece.
    EXPECT_TRUE(xml.isEmpty());
    EXPECT_TRUE(ui->boxes().empty());
    EXPECT_TRUE(CommandWriteFailed);
}

TEST_F(CommandFilesTest, AbortGivesTheLockBackBeforeTheProgramEnds)
{
    const QString lock = shop.file(QStringLiteral("TALVERO.LCK"));
    settings::setup().LockFile = lock;
    // InitCommand takes the lock, so LockFile has to be set before it.
    InitCommand();
    ASSERT_TRUE(QFile::exists(lock));
    // The folder goes missing only once the lock is held, so the failure falls in the write.
    settings::setup().CartellaLavoro = shop.file(QStringLiteral("missing"));
    bool ended = false;
    common::SetProgramEnd([&] { ended = true; });
    ui->answer(ui::mb::Abort);
    EXPECT_FALSE(WriteCommand(207, QStringLiteral("R1|"), 4095));
    // The hook refers to the local variable ended and must be taken out before the test returns.
    common::SetProgramEnd({});
    EXPECT_TRUE(ended);
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_TRUE(QFile::exists(shop.file(QStringLiteral("SCALES.ERR"))));
}

}  // namespace
