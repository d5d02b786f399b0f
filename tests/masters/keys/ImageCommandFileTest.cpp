// The touch-screen image command file and the image fields of one key.
#include "masters/keys/ImageCommandFile.h"
#include "masters/keys/KeysFixture.h"

#include "platform/basic/BasicError.h"
#include "platform/files/Utf16File.h"
#include "state/Setup.h"

#include <QFile>

namespace talvero::test {
namespace {

// Each test puts keys into PKEY, runs the writer on the work folder and inspects the bytes of
// xmlcmd.xml, or calls the routine that updates one key's image fields.
class ImageCommandFile : public KeysTest {
protected:
    // FLAG and PFLAG are set independently. pflag is pasted in as SQL text, so "NULL" stores a
    // real Null. The key number also becomes the shelf number, as %1 appears twice. The strings go
    // in unescaped, so a quote in them must be doubled; they are replaced in one call, so a
    // percent sign in one is not taken for a placeholder.
    void key(int flag, const char* pflag, int categ, int keynum, const QString& text = QStringLiteral("T"),
             const QString& image = QStringLiteral("x.bmp"))
    {
        exec(QStringLiteral("INSERT INTO PKEY (CODREP, BILANCIA, KEYNUM, KEYREP, KEYPLU, FLAG, CATEG, IMGNAME, "
                            "DISABLED, SHORTTEXT, SHELF_NO, PFLAG) VALUES (3, 1, %1, 3, 10, %2, %3, '%4', 0, '%5', "
                            "%1, %6)")
                 .arg(keynum)
                 .arg(flag)
                 .arg(categ)
                 .arg(image, text, QLatin1String(pflag)));
    }
    QString folder() const { return work + QLatin1Char('/'); }
    QByteArray file() const { return bytes(workFile(QStringLiteral("xmlcmd.xml"))); }
    // The file's text without its byte-order mark.
    QString text() const
    {
        // The bytes are kept in a named copy because constData points into it. The first two are
        // the byte-order mark, and the rest is halved into UTF-16 units: 10 bytes give 4.
        const QByteArray b = file();
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData() + 2), (b.size() - 2) / 2);
    }
};

TEST_F(ImageCommandFile, OneKeyGivesTheGoldenFile)
{
    settings::setup().FTP_Percorso = QStringLiteral("\\");
    // Category 2 and key 7 give the item name Category2.Preset7, and the ampersand in the text
    // must come out as an XML entity.
    key(1, "1", 2, 7, QStringLiteral("A&B"));
    ASSERT_TRUE(keys::WriteImagesXml(folder(), QStringLiteral("srv")));
    const QString golden =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" ?><scaledata><images><image mode=\"write\">\r\n"
                       "<originator></originator>\r\n"
                       "<source>ftp://srv\\x.bmp</source>\r\n"
                       "<destination>x.bmp</destination>\r\n"
                       "</image>\r\n"
                       "</images>\r\n"
                       "<screen_layout_assignments><screen_layout_assignment mode=\"write\">\r\n"
                       "<application_type>2</application_type><layout_type>default</layout_type>\r\n"
                       "<item_name>Category2.Preset7</item_name><properties>\r\n"
                       "<property><name>disable</name><value>0</value></property>\r\n"
                       "<property><name>event</name><value>PLU_KEY</value></property>\r\n"
                       "<property><name>department</name><value>3</value></property>\r\n"
                       "<property><name>plu</name><value>10</value></property>\r\n"
                       "<property><name>label</name><value>A&amp;B</value></property>\r\n"
                       "<property><name>shelf_id</name><value>7</value></property>\r\n"
                       "<property><name>image</name><value>x.bmp</value></property>\r\n"
                       "</properties>\r\n"
                       "</screen_layout_assignment>\r\n"
                       "</screen_layout_assignments>\r\n"
                       "</scaledata>\r\n");
    // The mark is checked apart because the golden text does not contain it; everything after it
    // is compared byte for byte.
    EXPECT_EQ(file().left(2), QByteArray("\xFF\xFE"));
    EXPECT_EQ(file().mid(2), files::Utf16LeBytes(golden));
}

TEST_F(ImageCommandFile, NoQualifyingKeyWritesNothingAndKeepsTheOldFiles)
{
    QFile old(workFile(QStringLiteral("xmlcmd.xml")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    key(1, "0", 2, 7);  // changed only for 217: the editor has nothing for it
    key(1, "1", 0, 8);  // a key of the scale keyboard
    // Having nothing to send counts as success, and the earlier file must not be truncated on the
    // way.
    EXPECT_TRUE(keys::WriteImagesXml(folder(), QStringLiteral("srv")));
    EXPECT_EQ(file(), QByteArray("old"));
}

// Which keys go out and how: written when the editor marked them to send and they are live,
// removed when deleted here or in the editor.
TEST_F(ImageCommandFile, ModesFollowBothFlags)
{
    // Key 1 is live and marked, so it is written. Keys 2 and 4 are deleted here and key 3 in the
    // editor, so all three go out as deletions. Key 6, with a Null PFLAG, does not go out at all.
    key(0, "1", 1, 1);
    key(2, "1", 1, 2);
    key(0, "2", 1, 3);
    key(2, "0", 1, 4);
    key(1, "0", 1, 5);  // in step for the editor, skipped
    key(0, "NULL", 1, 6, QStringLiteral("T"), QStringLiteral("..\\evil.bmp"));
    ASSERT_TRUE(keys::WriteImagesXml(folder(), QStringLiteral(" ")));  // a blank server: no images
    const QString t = text();
    EXPECT_FALSE(t.contains(QStringLiteral("<images>")));
    EXPECT_TRUE(t.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" "
                                            "?><scaledata><screen_layout_assignments><screen_layout_assignment")));
    QStringList modes;
    // Takes the digits between "Preset" and the next angle bracket, so the list holds key numbers
    // in file order.
    for (const QString& line : t.split(QStringLiteral("\r\n")))
        if (line.contains(QStringLiteral("<item_name>")))
            modes << line.section(QStringLiteral("Preset"), 1).section(QLatin1Char('<'), 0, 0);
    EXPECT_EQ(modes, (QStringList{"4", "1", "2", "3"}));  // by PFLAG: 0, 1, 1, 2
    // There is no images block in this file, so each mode attribute belongs to a key: one written
    // and three deleted.
    EXPECT_EQ(t.count(QStringLiteral("mode=\"write\"")), 1);
    EXPECT_EQ(t.count(QStringLiteral("mode=\"delete\"")), 3);
    EXPECT_EQ(file().size() % 2, 0);
}

TEST_F(ImageCommandFile, UnsafeImageNamesAreNeverASourceAndAMissingFolderRaises)
{
    key(0, "1", 1, 1, QStringLiteral("T"), QStringLiteral("C:evil.bmp"));
    key(0, "2", 1, 2, QStringLiteral("T"), QStringLiteral("../evil.bmp"));
    ASSERT_TRUE(keys::WriteImagesXml(folder(), QStringLiteral("srv")));
    // The blank after the tag name matters: it matches an image entry but not the enclosing images
    // element.
    EXPECT_FALSE(text().contains(QStringLiteral("<image ")));
    // A folder that does not exist raises an error instead of returning false, so callers have to
    // catch it.
    EXPECT_THROW(keys::WriteImagesXml(work + QStringLiteral("/missing/"), QStringLiteral("srv")), basic::BasicError);
}

TEST_F(ImageCommandFile, SaveKeyPictStoresTheTextAsTypedAndLeavesFlagAlone)
{
    // PFLAG starts at 0 so that the change to 1 is visible, while FLAG must still be 1 afterwards.
    key(1, "0", 2, 7);
    EXPECT_TRUE(keys::SaveKeyPict("3", "1", "10", "7", "l'oca.bmp", 1, 1, "l'oca", 9, 1));
    EXPECT_EQ(rows("SELECT IMGNAME, DISABLED, PLUTEXT, SHORTTEXT, SHELF_NO, PFLAG, FLAG, CATEG FROM PKEY"),
              (QList<QStringList>{{"l'oca.bmp", "1", "1", "l'oca", "9", "1", "1", "2"}}));
    EXPECT_TRUE(keys::SaveKeyPict("3", "1", "99", "7", "y.bmp", 0, 0, "", 0, 1));  // no such key: nothing
    // The routine only updates: PLU 99 matches no key, and no row was added for it.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM PKEY"), (QList<QStringList>{{"1"}}));
    // A scale that is not a number fails, unlike the unknown key above, which returns true.
    EXPECT_FALSE(keys::SaveKeyPict("3", "x", "10", "7", "y.bmp", 0, 0, "", 0, 1));
}

}  // namespace
}  // namespace talvero::test
