/*
 * Gives each settings test a program folder with a complete TALVERO.INI, the record loaded from it
 * and scripted message boxes. The constructor writes the file, has it saved once in full and keeps
 * the result in before_; changedKeys() later compares the file with that baseline. The free
 * helpers read the file and reach controls by caption or object name. A test that alters the file
 * itself must take before_ anew if it wants to see the dialog's changes alone.
 */
#pragma once
#include "settings/LoadSaveSetup.h"
#include "state/Setup.h"
#include "settings/TraceChange.h"
#include "common/forms/CommonDialogs.h"
#include "support/ProgramFolder.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiScope.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace talvero::test {

// The values of a settings file as "Section/Key" -> the text after "=".
inline QMap<QString, QString> IniValues(const QString& path)
{
    QMap<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return values;
    QString section;
    // A line "[Setup]" followed by "PQC=1" gives "Setup/PQC" -> "1". The cut is at the first "=";
    // a line without one, or starting with it, is skipped, and a repeated key keeps its last
    // value.
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"))) {
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.mid(1, line.size() - 2);
        else if (const qsizetype eq = line.indexOf(u'='); eq > 0)
            values.insert(section + u'/' + line.left(eq), line.mid(eq + 1));
    }
    return values;
}

// Presses the dialog's button with that caption.
inline void Press(QDialog& dialog, const QString& caption)
{
    // The caption must match exactly, ampersand included, and the first match is clicked.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text() == caption) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
}
// The dialog's control of that objectName.
template <typename T>
T* Control(QDialog& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
}

// A program folder whose TALVERO.INI holds every key the settings save writes, some of them with
// values the dialogs' controls cannot show; the record loaded from it, as at the program's start.
class SettingsDialogTest : public ::testing::Test {
protected:
    SettingsDialogTest()
    {
        writeIni(
            QStringLiteral(
                "[Setup]\r\nCartellaLavoro=%1\r\nPuntoVendita=Bottega\r\nTipoRapporti=0\r\n"
                "LivelloTracciabilita=3\r\nPQC=1\r\nEAN128=1\r\nTovaW6-1ComPort=3\r\n"
                "TovaW6-2ReceiveTimeOut=20\r\nTipoStampanteTracciabilita=0\r\nTovaEncode=200,69;\r\nLogComandi=2\r\n"
                "[Talvero]\r\nNoDeclassamentoPQC=7\r\nRX5Image=5\r\nMaxShortcodeTova=150\r\n"
                "Confezionato=Carne & Co|\r\nMacinato=MACINATO \xe8\r\nSell_by_format_0=X\r\n"
                "[Setup_BarCode]\r\nSorgentePeso=3\r\nSommaEtichette=1\r\nLimiteInPercentuale=15\r\n"
                "PrimaSogliaGiorni=5\r\nRigaCodiceLotto=4\r\n"
                "[Setup_PW72]\r\nPW72BaudRate=4\r\n"
                "[Setup_Printer]\r\nLabelPrinterName=Etichette\r\nLabelPrinterHeaderFontName=Arial\r\n"
                "LabelPrinterHeaderFontSize=12\r\n")
                .arg(folder_.path()));
        // The save between the loads fills in the keys the text above lacks. Without it the first
        // "&Accetta" would add them and changedKeys() would list them all.
        settings::LoadSetup();
        settings::SaveSetup();
        settings::LoadSetup();
        settings::RememberTraceSettings();
        before_ = IniValues(iniPath());
        // An empty path means cancelled, so no real folder dialog opens in a test that sets no
        // browser.
        common::SetFolderBrowser([](QWidget*, const QString&, const QString&) { return QString(); });
    }
    ~SettingsDialogTest() override
    {
        // These hooks outlive the test object, and a test's lambda may refer to its locals.
        common::SetFolderBrowser({});
        common::SetFontChooser({});
        common::SetPrinterChooser({});
    }

    QString iniPath() const { return folder_.file(QStringLiteral("TALVERO.INI")); }
    void writeIni(const QString& text) const
    {
        QFile f(iniPath());
        // ASSERT needs a void function, so the constructor cannot hold this check itself.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toLatin1());
    }
    // The keys whose values differ from the file as the fixture left it, as "Section/Key=value".
    QStringList changedKeys() const
    {
        const QMap<QString, QString> after = IniValues(iniPath());
        QStringList changed;
        for (auto it = after.begin(); it != after.end(); ++it)
            if (before_.value(it.key(), QStringLiteral("<none>")) != it.value())
                changed << it.key() + u'=' + it.value();
        for (auto it = before_.begin(); it != before_.end(); ++it)
            if (!after.contains(it.key()))
                changed << it.key() + QStringLiteral(" removed");
        return changed;
    }

    ProgramFolder folder_;
    ScriptedUiScope ui_;
    QMap<QString, QString> before_;
};

}  // namespace talvero::test
