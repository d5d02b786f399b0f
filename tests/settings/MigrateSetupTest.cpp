#include "state/ProgramState.h"
#include "settings/MigrateSetup.h"
#include "settings/SettingsFixture.h"
#include "support/ScriptedUiScope.h"
#include "state/NetworkParams.h"

#include <QDir>
#include <QStringEncoder>

using namespace talvero;
using settings::setup;

namespace {

class Migration : public test::SettingsTest {
protected:
    // A registry export of the old settings, as the registry editor writes it (UTF-16).
    void writeRegistry(const QString& setupValues) const
    {
        const QString text = QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                                            "[HKEY_CURRENT_USER\\Software\\Old Settings\\TalveroClient\\Setup]\n")
            + setupValues;
        QFile f(folder_.file(QStringLiteral("old.reg")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString crlf = text;
        crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        f.write("\xFF\xFE");
        f.write(QStringEncoder(QStringEncoder::Utf16LE)(crlf));
    }
    // The value of a key of the settings file, or "<none>".
    QString written(const char* key) const
    {
        for (const QString& line : iniText().split(QStringLiteral("\r\n")))
            if (line.startsWith(QLatin1String(key) + u'='))
                return line.mid(qsizetype(strlen(key)) + 1);
        return QStringLiteral("<none>");
    }
    test::ScriptedUiScope ui;
};

}  // namespace

TEST_F(Migration, FreshInstallationWritesTheOldDefaultsOnceAndLoads)
{
    mainwin::ModoLire = 1;
    settings::MigrateSetup();
    EXPECT_EQ(written("Migrazione"), "1");
    EXPECT_EQ(written("DSN"), "talvero");
    EXPECT_EQ(written("TipoStampanteTracciabilita"), "0");
    EXPECT_EQ(written("TipoScanner"), "0");
    EXPECT_EQ(written("TipoRapporti"), "0");
    EXPECT_EQ(written("PW72BaudRate"), "5");
    EXPECT_EQ(written("LimiteInPercentuale"), "0");
    EXPECT_EQ(written("LabelPrinterName"), "\"\"");
    EXPECT_EQ(written("Tova144Pitto"), "0");
    EXPECT_EQ(written("Cartella_Immagini"), "<none>");
    EXPECT_EQ(written("TovaW6-1ComPort"), "<none>");
    EXPECT_EQ(written("TestoDisciplinare"), "<none>");
    // loaded from the file, then the fields without a key reset
    EXPECT_EQ(setup().TipoScanner, 0);
    EXPECT_EQ(setup().Retention, 90);
    EXPECT_EQ(mainwin::ModoLire, 0);
    EXPECT_EQ(transfer::SerialCommandFile, "CMD.TXT");
    EXPECT_EQ(transfer::SerialAnswerFile, "RCMD.TXT");
    EXPECT_EQ(setup().IpServer, "000.000.000.000");
}

TEST_F(Migration, RegistryValuesReachTheirKeys)
{
    writeRegistry(
        QStringLiteral("\"DSN\"=\"   \"\n\"Driver_Seriale\"=\"C:\\\\DRV\"\n\"Non scaricare\"=\"1\"\n"
                       "\"Dedicata\"=\"1\"\n\"Euro\"=\"1\"\n\"Tracciabilit\u00e0 reparto\"=\"2\"\n"
                       "\"Video\"=\"70000\"\n\"Server_Port\"=\" 80 \"\n\"File Lock\"=\"\\\\\\\\srv\\\\lock\"\n"));
    settings::MigrateSetup();
    EXPECT_EQ(written("DSN"), "talvero");
    EXPECT_EQ(written("TovaW6-1Percorso"), "C:\\DRV");
    EXPECT_EQ(written("TovaW6-2Percorso"), "C:\\DRV");
    EXPECT_EQ(written("PQC"), "1");
    EXPECT_EQ(written("TovaW6-2"), "1");
    EXPECT_EQ(written("LivelloTracciabilita"), "2");
    EXPECT_EQ(written("OutputReportIF"), "70000");
    EXPECT_EQ(written("LockFile"), "\\\\srv\\lock");
    EXPECT_EQ(mainwin::ModoLire, 0);  // whatever the old lire setting was
    EXPECT_EQ(setup().PortaServer, 0);
}

TEST_F(Migration, RunsOnlyWhileTheMarkerIsZero)
{
    for (const char* marker : {"1", "2", "-1"}) {
        writeIni(QStringLiteral("[Setup]\nMigrazione=%1\n").arg(QString::fromLatin1(marker)));
        settings::MigrateSetup();
        EXPECT_EQ(written("DSN"), "<none>") << marker;
        EXPECT_EQ(setup().DSN, "talvero");
        EXPECT_EQ(transfer::SerialAnswerFile, "RCMD.TXT");
    }
    for (const char* marker : {"0", "abc"}) {
        writeIni(QStringLiteral("[Setup]\nMigrazione=%1\n").arg(QString::fromLatin1(marker)));
        settings::MigrateSetup();
        EXPECT_EQ(written("DSN"), "talvero") << marker;
        EXPECT_EQ(written("Migrazione"), "1");
    }
}

TEST_F(Migration, MovesEachSourceOnlyOnce)
{
    writeRegistry(QStringLiteral("\"DSN\"=\"negozio\"\n"));
    settings::MigrateSetup();
    EXPECT_EQ(written("DSN"), "negozio");
    writeIni(iniText().replace(QStringLiteral("DSN=negozio"), QStringLiteral("DSN=altro")).remove(u'\r'));
    writeFile(QStringLiteral("TALVERO.CFG"), QStringLiteral("Disciplinare\n"));
    settings::MigrateSetup();
    EXPECT_EQ(written("DSN"), "altro");
    EXPECT_EQ(written("TestoDisciplinare"), "<none>");
    EXPECT_EQ(setup().DSN, "altro");
}

TEST_F(Migration, MarkerOutOfRangeIsReportedAndTheSettingsStillLoad)
{
    writeIni(QStringLiteral("[Setup]\nMigrazione=99999\n"));
    ui->answer(ui::mb::OK);
    settings::MigrateSetup();
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, "Errore durante la migrazione dei parametri: 6 - Overflow");
    EXPECT_EQ(ui->boxes()[0].title, " ERRORE");
    EXPECT_EQ(ui->boxes()[0].icon, ui::mb::Critical);
    EXPECT_EQ(setup().DSN, "talvero");
    EXPECT_EQ(transfer::SerialCommandFile, "CMD.TXT");
}

TEST_F(Migration, FailedStepIsReportedWritesNothingLaterAndIsTriedAgain)
{
    writeRegistry(QStringLiteral("\"Server_Port\"=\"80x\"\n"));
    setup().DSN.clear();
    transfer::SerialCommandFile.clear();
    ui->answer(ui::mb::OK);
    settings::MigrateSetup();
    ASSERT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(ui->boxes()[0].text, "Errore durante la migrazione dei parametri: 0 - ");
    EXPECT_EQ(written("DSN"), "<none>");
    EXPECT_EQ(written("Migrazione"), "<none>");
    EXPECT_EQ(setup().DSN, "talvero");  // the record is loaded all the same
    EXPECT_EQ(transfer::SerialCommandFile, "CMD.TXT");

    writeRegistry(QStringLiteral("\"Server_Port\"=\"80\"\n"));
    settings::MigrateSetup();
    EXPECT_EQ(written("Migrazione"), "1");
}

TEST_F(Migration, AFailureInALaterStepKeepsWhatTheEarlierStepsWrote)
{
    writeFile(QStringLiteral("Rx5Image.ini"), QStringLiteral("[RX5Image]\nCancella_Immagine=99999\n"));
    ui->answer(ui::mb::OK);
    settings::MigrateSetup();
    EXPECT_EQ(ui->boxes().size(), 1u);
    EXPECT_EQ(written("DSN"), "talvero");
    EXPECT_EQ(written("Tova144Pitto"), "<none>");
    EXPECT_EQ(written("Migrazione"), "<none>");
}

TEST_F(Migration, SerialLineFilesBecomeOptionIndexes)
{
    writeFile(QStringLiteral("SERIAL.CFG"), QStringLiteral("2\n9600\nN\n"));
    writeFile(QStringLiteral("serial.cf2"), QString());
    settings::MigrateSetup();
    EXPECT_EQ(written("TovaW6-1ComPort"), "2");
    EXPECT_EQ(written("TovaW6-1BaudRate"), "5");
    EXPECT_EQ(written("TovaW6-1Parity"), "0");
    EXPECT_EQ(written("TovaW6-1BitsPerByte"), "\"\"");
    EXPECT_EQ(written("TovaW6-1ReceiveTimeOut"), "\"\"");
    for (const char* key : {"TovaW6-2ComPort", "TovaW6-2BaudRate", "TovaW6-2StopBit", "TovaW6-2ReceiveTimeOut"})
        EXPECT_EQ(written(key), "\"\"") << key;
}

TEST_F(Migration, SerialTextsTheConversionDoesNotKnowStayUnchanged)
{
    writeFile(QStringLiteral("SERIAL.CFG"), QStringLiteral("1\n19200\nnone\n8\n2\n30\nignored\n"));
    settings::MigrateSetup();
    EXPECT_EQ(written("TovaW6-1BaudRate"), "19200");
    EXPECT_EQ(written("TovaW6-1Parity"), "none");
    EXPECT_EQ(written("TovaW6-1BitsPerByte"), "3");
    EXPECT_EQ(written("TovaW6-1StopBit"), "1");
    EXPECT_EQ(written("TovaW6-1ReceiveTimeOut"), "30");
}

TEST_F(Migration, MarkerFileOfTheSelfServiceKeyboard)
{
    QDir(folder_.path()).mkdir(QStringLiteral("144key.txt"));
    settings::MigrateSetup();
    EXPECT_EQ(written("Tova144Pitto"), "0");  // a folder of that name does not count

    writeIni(QString());
    QDir(folder_.path()).rmdir(QStringLiteral("144key.txt"));
    writeFile(QStringLiteral("144KEY.TXT"), QStringLiteral("x\n"));
    settings::MigrateSetup();
    EXPECT_EQ(written("Tova144Pitto"), "1");
}

TEST_F(Migration, ImageSettingsAndTheSpecificationText)
{
    writeFile(QStringLiteral("RX5IMAGE.INI"),
              QStringLiteral("[RX5Image]\nCancella_Immagine= 1 \nFTP_Server=  D:\\IMG\\  \n"));
    writeFile(QStringLiteral("TALVERO.CFG"), QStringLiteral("Prima riga\nSeconda riga\n"));
    settings::MigrateSetup();
    EXPECT_EQ(written("Cancella_Immagine"), "1");
    EXPECT_EQ(written("FTP_Server"), "D:\\IMG\\");
    EXPECT_EQ(written("Cartella_Immagini"), "C:\\IMAGE\\");
    EXPECT_EQ(written("FTP_Percorso"), "\\");
    EXPECT_EQ(written("TestoDisciplinare"), "Prima riga");
}
