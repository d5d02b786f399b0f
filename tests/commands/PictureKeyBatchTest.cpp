// The picture-key command through a whole transmission to the simulated touch-screen network.
#include "commands/Commands.h"
#include "commands/TableBuilderTables.h"
#include "transfer/AnswerInterpreter.h"
#include "platform/files/TextFile.h"
#include "state/Setup.h"
#include "support/RawRows.h"
#include "support/LocalFtpServer.h"
#include "support/SimulatedNetwork.h"
#include "transfer/TransferBatch.h"
#include "transfer/TransferFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::Contains;

// Sends command 217 through a real transfer batch, with the simulated RX5 network answering the
// XML and a local FTP server receiving the pictures. The constructor sets up the tables, the
// settings and two picture files, and replaces the answer interpreter with one that keeps the
// lines of the XML answer. The test then compares four results of the same run: the uploaded
// files, the text command file, the answer and the flags left in PKEY.
class PictureKeyBatchTest : public TransferTest {
protected:
    PictureKeyBatchTest()
    {
        for (const QString& sql : commands::test::TableBuilderTables())
            exec(sql);
        rx5.withProgram(QStringLiteral("TRANSRX5.EXE"));
        settings::setup().RX5 = 1;
        settings::setup().XmlScalesOn = 1;
        settings::setup().RX5Percorso = rx5.path();
        settings::setup().RX5Image = 1;
        settings::setup().FTP_Percorso = QStringLiteral("\\TASTI\\");
        settings::setup().FTP_Password = QStringLiteral("negozio@x.it");
        settings::setup().Immagini_Destinazione = QStringLiteral("C:\\IMG\\");
        QDir(shop.path()).mkpath(QStringLiteral("IMG"));
        // Each picture holds its own file name as content, so an upload can be matched to its
        // source and is never empty.
        for (const char* name : {"salame.jpg", "coppa.jpg"}) {
            QFile picture(shop.file(QStringLiteral("IMG/") + QLatin1String(name)));
            if (picture.open(QIODevice::WriteOnly))
                picture.write(name);
        }
        // Returning true without touching the flag reports no refusal, so the statements queued
        // for a good transfer can run.
        transfer::SetAnswerInterpreter(
            {{}, [this](const QString& path, int16_t&) {
                 answer = files::ReadLines(path);
                 return true;
             }});
    }
    ~PictureKeyBatchTest() override
    {
        // The installed interpreter captures this fixture and outlives it unless it is removed
        // here.
        transfer::SetAnswerInterpreter({});
        QDir::setCurrent(QDir::tempPath());
    }
    QByteArray uploaded(const QString& path) const
    {
        // A missing file gives the same empty array as an empty one, so compare only with content
        // that is not empty.
        QFile file(root.filePath(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    SimulatedNetwork rx5{shop.path(), QStringLiteral("RX5")};
    QTemporaryDir root;
    QStringList answer;
};

TEST_F(PictureKeyBatchTest, KeysImagesAndLayoutsGoOutAndTheFlagsFollowAGoodTransfer)
{
    exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYPLU, FLAG, CATEG) VALUES (1, 1, 7, 44, 1, 0)"));
    exec(QStringLiteral(
        "INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, DISABLED, SHORTTEXT, "
        "SHELF_NO) VALUES (1, 1, 3, 1, 55, 1, 2, 'salame.jpg', 0, 'SALAME', 4)"));
    exec(QStringLiteral(
        "INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, DISABLED, SHORTTEXT, "
        "SHELF_NO) VALUES (1, 1, 4, 1, 56, 2, 2, 'coppa.jpg', 0, 'COPPA', 5)"));
    if (!LocalFtpServer::Available())
        GTEST_SKIP() << "python3-pyftpdlib non installato: manca il server FTP locale dei test";
    LocalFtpServer server(root.path(), QStringLiteral("negozio@x.it"));
    settings::setup().FTP_Server = server.host();
    {
        transfer::TransferBatch batch;
        // The result is left unchecked because Command217 returns false even after a complete
        // build; the outcome is that of batch.run.
        commands::Command217(batch);
        ASSERT_TRUE(batch.run(217));
    }
    // Both pictures on the server, the deleted key's too.
    EXPECT_EQ(uploaded(QStringLiteral("TASTI/salame.jpg")), QByteArray("salame.jpg"));
    EXPECT_EQ(uploaded(QStringLiteral("TASTI/coppa.jpg")), QByteArray("coppa.jpg"));
    // Key 7 of department 1, scale 1: 0001, 01, 007, then department 0001 and PLU 000044. The row
    // gives no KEYREP, and the second department equals its CODREP.
    EXPECT_THAT(ReadTextLines(workFile(QStringLiteral("CMD.TXT"))),
                Contains(QStringLiteral("00021700000001010070001000044")));
    // Every element acknowledged: the key, two images, two layout items.
    EXPECT_EQ(answer.count(QStringLiteral("<error_no>0</error_no>")), 5);
    EXPECT_THAT(
        answer,
        Contains(QStringLiteral("<source>ftp://") + server.host() + QStringLiteral("\\TASTI\\salame.jpg</source>")));
    // Preset3 comes from KEYNUM 3, not from SHELF_NO 4.
    EXPECT_THAT(answer, Contains(QStringLiteral("<item_name>Category2.Preset3</item_name>")));
    // Slot 7 ran: the deleted key is gone, the others are in step.
    EXPECT_EQ(RawRows(shop.connection().handle(), QStringLiteral("SELECT KEYNUM, FLAG FROM PKEY ORDER BY KEYNUM")),
              (QList<QStringList>{{"3", "0"}, {"7", "0"}}));
}

}  // namespace
}  // namespace talvero::test
