// The picture-key command: key keyboards, key images and the screen layouts of the touch keys.
#include "commands/TableBuilderTables.h"
#include "commands/CommandBuilder.h"
#include "commands/Commands.h"
#include "commands/PictureKeys.h"
#include "records/TableLayouts.h"
#include "state/Setup.h"

#include "support/QtPrint.h"
#include "support/SimulatedNetwork.h"

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::records;
using namespace talvero::commands::test;

namespace {

// Drives command 217 into a recording sink, without a transfer. Rows with CATEG 0 become keyboard
// records and, with the XML on, keyboard elements; rows with a category become image elements and
// screen layouts, and their pictures pass through an upload hook scripted by the test. The phases
// depend on the settings, but the clean-up of the flags is queued under slot 7 for the whole
// table. Command217 returns false on success too, so the tests judge a run by its output, its
// boxes and that queue.
class PictureKeyTest : public TableBuilderTest {
protected:
    void TearDown() override
    {
        // The hook is shared by the whole program and captures this fixture, so it must go before
        // the fixture does.
        SetKeyImageUpload({});
        TableBuilderTest::TearDown();
    }
    void keyKey(int dep, int scale, int key, int plu, int flag)
    {
        exec(QStringLiteral(
                 "INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYPLU, FLAG, CATEG) VALUES (%1, %2, %3, %4, %5, 0)")
                 .arg(dep)
                 .arg(scale)
                 .arg(key)
                 .arg(plu)
                 .arg(flag));
    }
    void touchKey(int categ, int key, int flag, const QString& image, int shelf = 0,
                  const QString& caption = QStringLiteral("C"))
    {
        // KEYPLU is made from the key number, key 5 giving PLU 105, and DISABLED is 0, so the keys
        // count as enabled.
        exec(QStringLiteral(
                 "INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, DISABLED, "
                 "SHORTTEXT, SHELF_NO) VALUES (1, 1, %1, 2, %2, %3, %4, '%5', 0, '%6', %7)")
                 .arg(key)
                 .arg(100 + key)
                 .arg(flag)
                 .arg(categ)
                 .arg(image, caption)
                 .arg(shelf));
    }
    // Uploads that answer from a script by picture name; every call recorded.
    void uploads(QHash<QString, QString> answers)
    {
        // The answers are copied into the hook, which is called after this method has returned. A
        // host name means the picture went up, an empty text that it was refused, "-1" that the
        // server is lost.
        SetKeyImageUpload([this, answers](const QString& name) {
            uploaded << name;
            return answers.value(name, QStringLiteral("ftp.shop"));
        });
    }
    // The touch-screen phases on, with an FTP server.
    static void touchPhasesOn()
    {
        // RX5Image alone brings the layouts; the images also need FTP_Server.
        settings::setup().RX5Image = 1;
        settings::setup().FTP_Server = QStringLiteral("ftp.shop");
    }
    static QStringList deferred7()
    {
        // The order matters: resetting the flags first would turn each 2 into 0, and the delete
        // would find no row. Nz counts a Null FLAG as 1, so such rows are reset as well.
        return {AsSent("DELETE FROM PKEY WHERE FLAG = 2", "PKEY", 0),
                AsSent("UPDATE PKEY SET FLAG = 0 WHERE Nz(FLAG, 1) <> 0", "PKEY", 0)};
    }

    QStringList uploaded;
};

TEST_F(PictureKeyTest, KeyKeyboardsGoToTheWorkingCopyWithThe144KeyPositions)
{
    xmlOn();
    settings::setup().Tova144Pitto = 1;
    keyKey(3, 1, 13, 55, 1);
    keyKey(3, 1, 7, 44, 1);
    keyKey(3, 2, 139, 66, 1);
    keyKey(3, 1, 20, 0, 2);
    keyKey(3, 1, 21, 0, 0);  // in step: not sent
    EXPECT_FALSE(Command217(sink));
    EXPECT_TRUE(sink.norva.isEmpty());
    // The delete leads, then the writes by scale and key, though 13 was inserted before 7. The
    // three digits after the scale are the mapped position: key 20 gives 080, key 7 gives 073, key
    // 13 gives 007 and key 139 stays 139.
    EXPECT_EQ(sink.work,
              (QStringList{"0002170001000301080", "00021700000003010730003000044", "00021700000003010070003000055",
                           "00021700000003021390003000066"}));
    const QStringList xml = sink.xmlLines();
    EXPECT_EQ(xml.mid(0, 7),
              (QStringList{"<selfservice_keyboard_layout_configurations>",
                           "<selfservice_keyboard_layout_configuration mode=\"delete\">",
                           "<keyboard_type>KeyboardtypeAsIs</keyboard_type>", "<keyboard_no>3</keyboard_no>",
                           "<key_no>20</key_no>", "</selfservice_keyboard_layout_configuration>",
                           "</selfservice_keyboard_layout_configurations>"}));
    EXPECT_EQ(xml.mid(7, 15),
              (QStringList{"<selfservice_keyboard_layout_configurations>",
                           "<selfservice_keyboard_layout_configuration mode=\"write\">",
                           "<keyboard_type>KeyboardtypeAsIs</keyboard_type>", "<keyboard_no>3</keyboard_no>",
                           "<key_no>7</key_no>", "<properties>", "<property>", "<name>department_no</name>",
                           "<value>3</value>", "</property>", "<property>", "<name>plu_no</name>", "<value>44</value>",
                           "</property>", "</properties>"}));
    // The XML keeps the plain key number, 13, where the record has position 007. The index skips
    // the 15 lines checked above, the end of the first element and three lines of the second.
    EXPECT_EQ(xml.at(7 + 15 + 4), QStringLiteral("<key_no>13</key_no>"));
    EXPECT_EQ(sink.deferred.value(7), deferred7());
    EXPECT_TRUE(ui->boxes().empty());
}

TEST_F(PictureKeyTest, PositionMapInterleavesTheHalves)
{
    // Of each twelve keys the first six fill positions 1 to 72 and the last six 73 to 144. Key 19
    // opens the second six of the second twelve: 72 + 6 + 1 = 79. Only 1 to 6 and 139 to 144 keep
    // their number.
    const QList<std::pair<int, int>> cases{{1, 1},   {6, 6},    {7, 73},   {12, 78},   {13, 7},
                                           {19, 79}, {133, 67}, {138, 72}, {139, 139}, {144, 144}};
    for (const auto& [key, position] : cases)
        EXPECT_EQ(Tova144Position(key), position) << key;
    // With the option off there is no mapping and no limit of 144, so 1234 raises no error.
    settings::setup().Tova144Pitto = 0;
    EXPECT_EQ(KeyPosition(1234), QStringLiteral("123"));  // a long number keeps its first digits
}

TEST_F(PictureKeyTest, KeyOutsideThe144KeysStopsTheBuilderWithItsBox)
{
    settings::setup().Tova144Pitto = 1;
    keyKey(1, 1, 5, 1, 1);
    keyKey(1, 1, 145, 1, 1);
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(Command217(sink));
    // Key 5 was written before 145 failed and its record stays. The empty queue below is what
    // leaves both keys flagged for another send.
    EXPECT_EQ(sink.work.size(), 1);
    EXPECT_EQ(ui->boxes().at(0).text, QStringLiteral("Command217 Error: 9 Indice non compreso nell'intervallo"));
    EXPECT_EQ(ui->boxes().at(0).icon, ui::mb::Critical);
    EXPECT_TRUE(sink.deferred.isEmpty());
}

TEST_F(PictureKeyTest, TouchKeysWithoutTheirPhaseStillHaveTheirFlagsReset)
{
    xmlOn();
    touchKey(1, 1, 1, QStringLiteral("a.jpg"));
    EXPECT_FALSE(Command217(sink));
    EXPECT_TRUE(sink.work.isEmpty());
    EXPECT_TRUE(sink.xml.isEmpty());
    // A touch key gives no text record, and without RX5Image no XML, yet the queued statements
    // select by FLAG alone and cover it.
    EXPECT_EQ(sink.deferred.value(7), deferred7());
}

TEST_F(PictureKeyTest, ImagesThenPerKeyLayoutsInOneXmlPieceWithoutTheRx5Copy)
{
    touchPhasesOn();
    settings::setup().FTP_Percorso = QStringLiteral("\\");
    touchKey(1, 2, 2, QStringLiteral("old.jpg"));
    // Key 5 is on shelf 3: the layout item below is Preset5, so the per-key layouts number by
    // KEYNUM.
    touchKey(2, 5, 1, QStringLiteral("new.jpg"), 3, QStringLiteral("A&B"));
    // A key without a picture makes no upload call and no image element, but still gets its layout
    // item.
    touchKey(2, 6, 1, QString());
    uploads({});
    EXPECT_FALSE(Command217(sink));
    EXPECT_EQ(uploaded, (QStringList{"new.jpg", "old.jpg"}));  // changed keys first, the deleted one too
    const QStringList xml = sink.xmlLines();
    EXPECT_EQ(xml.mid(0, 12),
              (QStringList{"<images>", "<image mode=\"write\">", "<originator>backoffice@talvero.invalid</originator>",
                           "<source>ftp://ftp.shop\\new.jpg</source>", "<destination>new.jpg</destination>", "</image>",
                           "<image mode=\"delete\">", "<originator>backoffice@talvero.invalid</originator>",
                           "<source>old.jpg</source>", "<destination>xxx</destination>", "</image>", "</images>"}));
    // Two categories changed: one item per changed key, then the deleted one.
    EXPECT_EQ(xml.at(12), QStringLiteral("<screen_layout_assignments><screen_layout_assignment mode=\"write\">"));
    EXPECT_TRUE(sink.xml.contains(QStringLiteral("<item_name>Category2.Preset5</item_name>")));
    EXPECT_TRUE(sink.xml.contains(QStringLiteral("<item_name>Category2.Preset6</item_name>")));
    const qsizetype deleted = sink.xml.indexOf(QStringLiteral("<screen_layout_assignment mode=\"delete\">"));
    EXPECT_GT(deleted, sink.xml.indexOf(QStringLiteral("Category2.Preset6")));
    EXPECT_TRUE(sink.xml.mid(deleted).contains(
        QStringLiteral("<property><name>image</name><value>old.jpg</value></property>")));
    EXPECT_EQ(xml.last(), QStringLiteral("</screen_layout_assignments>"));
    EXPECT_EQ(sink.deferred.value(7), deferred7());
}

TEST_F(PictureKeyTest, RefusedPictureIsLeftOutAndALostServerEndsTheUploads)
{
    touchPhasesOn();
    touchKey(1, 1, 1, QStringLiteral("a.jpg"));
    touchKey(1, 2, 1, QStringLiteral("b.jpg"));
    touchKey(1, 3, 1, QStringLiteral("c.jpg"));
    touchKey(1, 4, 1, QStringLiteral("d.jpg"));
    // a.jpg is refused and skipped, b.jpg goes up, c.jpg loses the server, so d.jpg is never
    // tried. The images group is still closed and the layouts follow it.
    uploads({{"a.jpg", ""}, {"c.jpg", "-1"}});
    Command217(sink);
    EXPECT_EQ(uploaded, (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(sink.xml.count(QStringLiteral("<image mode=")), 1);
    EXPECT_TRUE(sink.xml.contains(QStringLiteral("<destination>b.jpg</destination>")));
    EXPECT_TRUE(sink.xml.contains(QStringLiteral("</images>\r\n<screen_layout_assignments>")));
}

TEST_F(PictureKeyTest, PictureNameLeavingTheFolderIsRefusedAndTheRestUpload)
{
    touchPhasesOn();
    touchKey(1, 1, 1, QStringLiteral("../secret.txt"));
    touchKey(1, 2, 1, QStringLiteral("sub\\x.jpg"));
    touchKey(1, 3, 1, QStringLiteral("ok.jpg"));
    uploads({});
    Command217(sink);
    // The names are checked before the hook is called, so the two refused ones never reach it and
    // leave a line each in the transfer log.
    EXPECT_EQ(uploaded, QStringList{"ok.jpg"});
    EXPECT_EQ(sink.xml.count(QStringLiteral("<image mode=")), 1);
    EXPECT_EQ(talvero::test::TransferLogTexts(),
              (QStringList{"COMANDO 217: IMMAGINE ../secret.txt: NOME NON VALIDO, NON INVIATA",
                           "COMANDO 217: IMMAGINE sub\\x.jpg: NOME NON VALIDO, NON INVIATA"}));
}

TEST_F(PictureKeyTest, NoServerMeansNoImagesGroupButTheLayouts)
{
    settings::setup().RX5Image = 1;
    touchKey(1, 1, 1, QStringLiteral("a.jpg"));
    uploads({});
    Command217(sink);
    EXPECT_TRUE(uploaded.isEmpty());
    EXPECT_TRUE(
        sink.xml.startsWith(QStringLiteral("<screen_layout_assignments><screen_layout_assignment mode=\"write\">")));

    // Nothing changed: the group's tags alone.
    exec(QStringLiteral("UPDATE PKEY SET FLAG = 0"));
    // The sink gathers output across runs; without a new one the exact comparison below would
    // include the first run.
    sink = RecordingSink();
    settings::setup().FTP_Server = QStringLiteral("ftp.shop");
    Command217(sink);
    // No images group appears although a server is now set, since no key is flagged. The layouts
    // group, unlike the operators group of command 204, is written even when empty.
    EXPECT_EQ(sink.xml, QStringLiteral("<screen_layout_assignments></screen_layout_assignments>\r\n"));
}

TEST_F(PictureKeyTest, OneChangedCategoryWithTheOptimisationLaysOutEveryEnabledKey)
{
    settings::setup().RX5Image = 1;
    settings::setup().Ottimizzazione_Preset = 1;
    settings::setup().Min_Preset_Pseudo_Cat[0] = 1;
    settings::setup().Max_Preset_Pseudo_Cat[0] = 12;
    settings::setup().Preset_Per_Pagina_CAT[0] = 5;
    // Only shelf 4 is flagged. The keys are numbered 21 to 32, so an item called Preset12 cannot
    // come from KEYNUM.
    for (int shelf = 1; shelf <= 12; ++shelf)
        touchKey(1, 20 + shelf, shelf == 4 ? 1 : 0, QStringLiteral("p.jpg"), shelf);
    touchKey(1, 40, 2, QStringLiteral("gone.jpg"), 13);  // deleted: not laid out
    Command217(sink);
    // Twelve keys at five per page make three pages, 1-5, 6-10 and 11-12, each with a frontpage
    // item: 12 + 3 = 15 writes.
    EXPECT_EQ(sink.xml.count(QStringLiteral("<screen_layout_assignment mode=\"write\">")), 12 + 3);
    EXPECT_FALSE(sink.xml.contains(QStringLiteral("<screen_layout_assignment mode=\"delete\">")));
    EXPECT_TRUE(sink.xml.contains(QStringLiteral("<item_name>Category1.Preset12</item_name>")));
    EXPECT_TRUE(sink.xml.contains(QStringLiteral("<item_name>frontpage.Index3</item_name><properties>\r\n"
                                                 "<property><name>disable</name><value>0</value></property>\r\n"
                                                 "<property><name>label</name><value>11-12</value></property>")));
    EXPECT_EQ(sink.deferred.value(7), deferred7());
}

}  // namespace
