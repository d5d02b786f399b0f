// The picture-key command through a whole transmission to the simulated touch-screen network.
#include "commands/Commands.h"
#include "commands/PictureKeys.h"
#include "commands/TableBuilderTables.h"
#include "answers/AnswerInterpreter.h"
#include "platform/files/TextFile.h"
#include "state/Setup.h"
#include "support/RawRows.h"
#include "support/SimulatedNetwork.h"
#include "transfer/TransferBatch.h"
#include "transfer/TransferFixture.h"

#include <QDir>
#include <gmock/gmock.h>

namespace talvero::test {
namespace {

using ::testing::Contains;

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
        settings::setup().FTP_Server = QStringLiteral("ftp.shop");
        settings::setup().FTP_Percorso = QStringLiteral("\\");
        commands::SetKeyImageUpload([this](const QString& name) {
            uploaded << name;
            return QStringLiteral("ftp.shop");
        });
        answers::SetAnswerInterpreter({{}, [this](const QString& path, int16_t&) { answer = files::ReadLines(path); }});
    }
    ~PictureKeyBatchTest() override
    {
        commands::SetKeyImageUpload({});
        answers::SetAnswerInterpreter({});
        QDir::setCurrent(QDir::tempPath());
    }

    SimulatedNetwork rx5{shop.path(), QStringLiteral("RX5")};
    QStringList uploaded, answer;
};

TEST_F(PictureKeyBatchTest, KeysImagesAndLayoutsGoOutAndTheFlagsFollowAGoodTransfer)
{
    exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYPLU, FLAG, CATEG) VALUES (1, 1, 7, 44, 1, 0)"));
    exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, DISABLED, SHORTTEXT, "
                        "SHELF_NO) VALUES (1, 1, 3, 1, 55, 1, 2, 'salame.jpg', 0, 'SALAME', 4)"));
    exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, DISABLED, SHORTTEXT, "
                        "SHELF_NO) VALUES (1, 1, 4, 1, 56, 2, 2, 'coppa.jpg', 0, 'COPPA', 5)"));
    {
        transfer::TransferBatch batch;
        commands::Command217(batch);
        ASSERT_TRUE(batch.run(217));
    }
    EXPECT_EQ(uploaded, (QStringList{"salame.jpg", "coppa.jpg"}));
    EXPECT_THAT(ReadTextLines(workFile(QStringLiteral("CMD.TXT"))), Contains(QStringLiteral("00021700000001010070001000044")));
    // Every element acknowledged: the key, two images, two layout items.
    EXPECT_EQ(answer.count(QStringLiteral("<error_no>0</error_no>")), 5);
    EXPECT_THAT(answer, Contains(QStringLiteral("<source>ftp://ftp.shop\\salame.jpg</source>")));
    EXPECT_THAT(answer, Contains(QStringLiteral("<item_name>Category2.Preset3</item_name>")));
    // Slot 7 ran: the deleted key is gone, the others are in step.
    EXPECT_EQ(RawRows(shop.connection().handle(), QStringLiteral("SELECT KEYNUM, FLAG FROM PKEY ORDER BY KEYNUM")),
              (QList<QStringList>{{"3", "0"}, {"7", "0"}}));
}

}  // namespace
}  // namespace talvero::test
