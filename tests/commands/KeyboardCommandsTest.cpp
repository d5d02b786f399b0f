// Label formats and settings (230, 242, 260), fixed keys (216) and operator keyboards (233, 261).
#include "commands/TableBuilderTables.h"
#include "commands/Commands.h"

#include "support/QtPrint.h"

using namespace talvero;
using namespace talvero::commands;
using namespace talvero::commands::test;

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

class LabelFormatTest : public TableBuilderTest {};

// Format data fills 629 characters: ten letters get 619 blanks and 700 are cut. Settings take six
// digits, so 4711 becomes 004711, 12345678 is cut to 123456 and NULL gives zeros. All three
// builders write to the same sink, so the expected list follows the order of the calls.
TEST_F(LabelFormatTest, FormatsArePaddedToTheirFieldAndSettingsZeroPadded)
{
    exec(QStringLiteral("INSERT INTO ETIW6 (ETINUM, ETIDATA) VALUES (3, 'ABCDEFGHIJ')"));
    exec(QStringLiteral("INSERT INTO ETIW6PAR (ETINUM, ETIDATA) VALUES (12, '4711')"));
    exec(QStringLiteral("INSERT INTO ETIW6PAR (ETINUM, ETIDATA) VALUES (13, '12345678')"));
    exec(QStringLiteral("INSERT INTO ETIW6PAR (ETINUM, ETIDATA) VALUES (14, NULL)"));
    exec(QStringLiteral("INSERT INTO ETITOVA (ETINUM, ETIDATA) VALUES (1, '%1')").arg(QString(700, 'T')));
    exec(QStringLiteral("INSERT INTO ETITOVA (ETINUM, ETIDATA) VALUES (2, 'A|B')"));
    EXPECT_TRUE(Command230(sink));
    EXPECT_TRUE(Command242(sink));
    EXPECT_TRUE(Command260(sink));
    EXPECT_EQ(sink.work,
              (QStringList{QStringLiteral("000230000000000003ABCDEFGHIJ") + blanks(619), "000242000000000012004711",
                           "000242000000000013123456", "000242000000000014000000",
                           QStringLiteral("000260000000000001") + QString(629, 'T'),
                           QStringLiteral("000260000000000002A") + QChar(0xD2) + "B" + blanks(626)}));
    EXPECT_EQ(sink.norva, sink.work);
    EXPECT_TRUE(sink.deferred.isEmpty());
}

// NULL is an error in the format table, though the settings table accepts it. Rows sent before the
// bad one are not taken back, so a false result can go with a partly filled sink.
TEST_F(LabelFormatTest, NullFormatDataEndsTheBuilderAfterTheRowsBefore)
{
    exec(QStringLiteral("INSERT INTO ETIW6 (ETINUM, ETIDATA) VALUES (1, 'X')"));
    exec(QStringLiteral("INSERT INTO ETIW6 (ETINUM, ETIDATA) VALUES (2, NULL)"));
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(Command230(sink));
    EXPECT_EQ(sink.work.size(), 1);
    EXPECT_EQ(ui->boxes().at(0).text, QStringLiteral("Command230_Error Nr.: 94 Utilizzo non valido di Null"));
}

class FixedKeyTest : public TableBuilderTest {
protected:
    // A key holds two department and PLU pairs, the first for the plain key and the second for the
    // shifted one.
    void addKey(int dep, int scale, int key, int rep1, int plu1, int rep2, int plu2)
    {
        exec(QStringLiteral("INSERT INTO FISSI2 (CODREPARTO, CODBILANCIA, COD, CODREP1, CODPLU1, CODREP2, CODPLU2) "
                            "VALUES (%1, %2, %3, %4, %5, %6, %7)")
                 .arg(dep)
                 .arg(scale)
                 .arg(key)
                 .arg(rep1)
                 .arg(plu1)
                 .arg(rep2)
                 .arg(plu2));
    }
};

// After the command and 0000 come department 0001, scale 01 and key 004, then the two pairs as
// 0001 000009 and 0003 000077. The key of scale 1 goes first although it was inserted last. Key 7
// has no department in its second pair: its record still shows PLU 55, but the XML leaves out that
// shift layer.
TEST_F(FixedKeyTest, RecordsByKeyboardAndShiftLayerOnlyWithItsDepartment)
{
    xmlOn();
    addKey(1, 2, 7, 1, 123, 0, 55);
    addKey(1, 1, 4, 1, 9, 3, 77);
    EXPECT_TRUE(Command216(sink));
    EXPECT_EQ(sink.work,
              (QStringList{"000216000000010100400010000090003000077", "000216000000010200700010001230000000055"}));
    EXPECT_EQ(sink.norva, sink.work);
    const QStringList xml = sink.xmlLines();
    // Each layer takes 17 lines. Key 4 has two layers and key 7 one, and the opening and closing
    // lines make 53.
    ASSERT_EQ(xml.size(), 1 + 17 * 3 + 1);
    EXPECT_EQ(xml.mid(0, 18),
              (QStringList{"<keyboard_layout_configurations>", "<keyboard_layout_configuration mode=\"write\">",
                           "<keyboard_type>KeyboardtypeAsIs</keyboard_type>", "<keyboard_no>1</keyboard_no>",
                           "<key_no>4</key_no>", "<key_shift_state>0</key_shift_state>", "<key_type>PluKey</key_type>",
                           "<properties>", "<property>", "<name>department_no</name>", "<value>1</value>",
                           "</property>", "<property>", "<name>plu_no</name>", "<value>9</value>", "</property>",
                           "</properties>", "</keyboard_layout_configuration>"}));
    // The second block starts at index 18, after the opening line and the first 17 lines. The
    // number added to it is the line within that block.
    EXPECT_EQ(xml.at(18 + 4), QStringLiteral("<key_shift_state>1</key_shift_state>"));
    EXPECT_EQ(xml.at(18 + 9), QStringLiteral("<value>3</value>"));
    EXPECT_EQ(xml.at(18 + 13), QStringLiteral("<value>77</value>"));
    EXPECT_EQ(xml.last(), QStringLiteral("</keyboard_layout_configurations>"));
}

class OperatorKeyboardTest : public TableBuilderTest {
protected:
    void SetUp() override
    {
        TableBuilderTest::SetUp();
        exec(QStringLiteral(
            "INSERT INTO RKEY (CODREP, BILANCIA, KEYBOARD, NUMFIX, NUMOPE, NUMTAR, NUMDEP, CODDEP, FKEY) "
            "VALUES (2, 1, 5, 10, 4, 3, 2, 'SALUMERIA', 'A0F1')"));
        // The keys are inserted out of order and one belongs to scale 2, so a builder that neither
        // sorts nor selects by scale would give a different key string.
        for (const char* key : {"(2, 1, 3, 'X')", "(2, 1, 1, '12')", "(2, 1, 2, '0007')", "(2, 2, 1, '99')"})
            exec(QStringLiteral("INSERT INTO RKEYDEF (CODREP, BILANCIA, KEYNUM, KEYTXT) VALUES ") + QLatin1String(key));
    }
};

TEST_F(OperatorKeyboardTest, BothFormsCarryTheKeysByNumber)
{
    EXPECT_TRUE(Command233(sink));
    EXPECT_TRUE(Command261(sink));
    const QString head = QStringLiteral("005010004003002");
    // Keys follow by number with four digits each: 12 gives 0012, 0007 stays, and the text X,
    // which is no number, gives 0000.
    const QString keys = QStringLiteral("001200070000");
    ASSERT_EQ(sink.work.size(), 2);
    // Command233 fills the 64 characters of the department text with zeros, where Command261 puts
    // the text itself and pads it with zeros, 9 and 55. Command261 also adds eight zeros at the
    // end, hence 119 characters against 111.
    EXPECT_EQ(sink.work.at(0), QStringLiteral("0002330000000201") + head + QString(64, '0') + "A0F1" + keys);
    EXPECT_EQ(sink.work.at(1),
              QStringLiteral("0002610000000201") + head + "SALUMERIA" + QString(55, '0') + "A0F1" + keys + "00000000");
    EXPECT_EQ(sink.work.at(0).size(), 111);
    EXPECT_EQ(sink.work.at(1).size(), 119);
    EXPECT_EQ(sink.norva, sink.work);
}

// The NULL department text stops Command261 only, since Command233 does not send that text. The
// same rows can therefore go on to the second half.
TEST_F(OperatorKeyboardTest, FunctionCodeOfFiveDigitsOrNullDepartmentTextEndsTheBuilder)
{
    exec(QStringLiteral("UPDATE RKEY SET CODDEP = NULL"));
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(Command261(sink));
    EXPECT_EQ(ui->boxes().at(0).text, QStringLiteral("Command261_Error Nr.: 94 Utilizzo non valido di Null"));
    EXPECT_EQ(ui->beeps(), 0);

    exec(QStringLiteral("INSERT INTO RKEYDEF (CODREP, BILANCIA, KEYNUM, KEYTXT) VALUES (2, 1, 4, '9999')"));
    exec(QStringLiteral("INSERT INTO RKEY (CODREP, BILANCIA, KEYBOARD, FKEY) VALUES (2, 2, 1, '0000')"));
    // Key codes have four digits. 9999 on the first keyboard still fits, and 10000 on the second
    // is the first value that overflows.
    rawExec(QStringLiteral("UPDATE RKEYDEF SET KEYTXT = '10000' WHERE BILANCIA = 2"));
    ui->answer(ui::mb::OK);
    EXPECT_FALSE(Command233(sink));
    EXPECT_EQ(sink.work.size(), 1);  // the first keyboard went
    EXPECT_TRUE(sink.work.at(0).endsWith(QStringLiteral("0012000700009999")));
    // The box of Command261 is still recorded at index 0, so this one is at index 1.
    EXPECT_EQ(ui->boxes().at(1).text, QStringLiteral("Command233_Error Nr.: 6 Overflow"));
}

}  // namespace
