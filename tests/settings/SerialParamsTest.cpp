#include "settings/LoadSaveSetup.h"
#include "settings/SerialParams.h"
#include "settings/SettingsFixture.h"

using namespace talvero;
using settings::ConvSerialParam;
using settings::setup;
using test::SettingsTest;

TEST(ConvSerialParam, TextToIndexAndBack)
{
    struct Case {
        const char* parameter;
        const char* text;
        const char* index;
        const char* back;
    };
    for (const Case& c :
         {Case{"BaudRate", "9600", "5", "9600"}, Case{"BaudRate", "300", "0", "300"}, Case{"Parity", "NONE", "0", "N"},
          Case{"Parity", "N", "0", "N"}, Case{"Parity", "SPACE", "4", "SPACE"}, Case{"StopBit", "2", "1", "2"},
          Case{"BitsPerByte", "8", "3", "8"}}) {
        QString value = QString::fromLatin1(c.text);
        ConvSerialParam(value, QString::fromLatin1(c.parameter), true);
        EXPECT_EQ(value, c.index) << c.parameter << " " << c.text;
        ConvSerialParam(value, QString::fromLatin1(c.parameter), false);
        EXPECT_EQ(value, c.back) << c.parameter << " " << c.text;
    }
}

TEST(ConvSerialParam, UnknownTextsStayAsTheyWere)
{
    for (const auto& [parameter, text] :
         {std::pair{"BaudRate", "19200"}, std::pair{"Parity", "none"}, std::pair{"Parity", "O"},
          std::pair{"StopBit", "1.5"}, std::pair{"Speed", "9600"}, std::pair{"BaudRate", " 9600"}}) {
        QString value = QString::fromLatin1(text);
        ConvSerialParam(value, QString::fromLatin1(parameter), true);
        EXPECT_EQ(value, text) << parameter;
    }
    QString index = QStringLiteral("6");
    ConvSerialParam(index, QStringLiteral("BaudRate"), false);
    EXPECT_EQ(index, "6");
}

TEST_F(SettingsTest, DeviceLoadsReadTheirSectionWithTheDefaultOne)
{
    settings::LoadSetup();  // the program-wide load gives 9600 baud, no parity, 8 bits, 1 stop bit
    EXPECT_EQ(setup().PW72BaudRate, 5);
    settings::LoadPW72Setup();
    settings::LoadScannerSetup();
    for (int16_t v : {setup().PW72ComPort, setup().PW72BaudRate, setup().PW72Parity, setup().PW72BitsPerByte,
                      setup().PW72StopBit, setup().ScannerComPort, setup().ScannerStopBit})
        EXPECT_EQ(v, 1);
}

TEST_F(SettingsTest, DeviceSavesWriteTheirFiveKeys)
{
    writeIni(QStringLiteral("[Setup_PW72]\nPW72ComPort=3\nPW72BaudRate=2.5\nPW72Parity=99999\n"));
    setup().PW72Parity = 4;
    settings::LoadPW72Setup();
    EXPECT_EQ(setup().PW72ComPort, 3);
    EXPECT_EQ(setup().PW72BaudRate, 2);
    EXPECT_EQ(setup().PW72Parity, 4);  // an overflowing value is passed over
    setup().PW72StopBit = 0;
    setup().ScannerComPort = 7;
    settings::SavePW72Setup();
    settings::SaveScannerSetup();
    const QString text = iniText();
    EXPECT_TRUE(text.contains("PW72StopBit=0\r\n"));
    EXPECT_TRUE(text.contains("PW72Parity=4\r\n"));
    EXPECT_TRUE(text.contains("[Setup_SCN]\r\nScannerComPort=7\r\n"));
}

TEST_F(SettingsTest, W6LineSaveWritesOnlyTheLineItNames)
{
    setup().TovaW6_2ComPort = QStringLiteral("4");
    setup().TovaW6_2ReceiveTimeOut = QStringLiteral("30");
    settings::SaveW6LineSetup(QStringLiteral("3"));
    EXPECT_EQ(iniText(), "");
    settings::SaveW6LineSetup(QStringLiteral("2"));
    const QString text = iniText();
    EXPECT_TRUE(text.contains("TovaW6-2ComPort=4\r\n"));
    EXPECT_TRUE(text.contains("TovaW6-2ReceiveTimeOut=30\r\n"));
    EXPECT_TRUE(text.contains("TovaW6-2BaudRate=\"\"\r\n"));
    EXPECT_FALSE(text.contains("TovaW6-1"));
}
