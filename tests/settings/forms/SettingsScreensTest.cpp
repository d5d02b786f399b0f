/*
 * Opens each settings dialog, saves a picture of it and fails if a control lies out of sight; the
 * main dialog is taken once per tab.
 */
#include "SettingsDialogFixture.h"
#include "common/forms/FormsTestKit.h"
#include "settings/forms/SETUPBCODE.h"
#include "settings/forms/SETUPPRT.h"
#include "settings/forms/SETUP_PP.h"
#include "settings/forms/SETUP_Tova.h"
#include "settings/forms/SerialDeviceForm.h"

#include <QRegularExpression>
#include <QTabWidget>

using namespace talvero;
using namespace talvero::settings;
using test::SettingsDialogTest;

namespace {

// Pictures of every settings dialog and of each tab of the main one, in screens/.
TEST_F(SettingsDialogTest, ScreensOfEveryDialogAndTab)
{
    SETUP_PP main;
    main.show();
    for (int tab = 0; tab < main.sstGenerale->count(); ++tab) {
        main.sstGenerale->setCurrentIndex(tab);
        // The third tab, " RX5  ", gives the name "SETUP_PP_03_RX5": runs of other characters
        // become one underscore, and two digits keep eleven tabs in order.
        const QString caption = main.sstGenerale->tabText(tab).simplified().replace(
            QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        test::SaveScreen(main, QStringLiteral("SETUP_PP_%1_%2").arg(tab + 1, 2, 10, QLatin1Char('0')).arg(caption));
        EXPECT_EQ(test::ControlsOutOfSight(main), QStringList()) << caption.toStdString();
    }
    // These have main as parent and are declared after it, so they are destroyed first; otherwise
    // main would try to delete objects on the stack.
    SETUPBCODE bcode(true, 1, &main);
    SETUPPW72 pw72(&main);
    SETUPSCN scanner(&main);
    SETUP_Tova line(QStringLiteral("1"), &main);
    SETUPPRT printer(&main);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&bcode, &pw72, &scanner, &line, &printer}) {
        dialog->show();
        test::SaveScreen(*dialog, dialog->objectName());
        EXPECT_EQ(test::ControlsOutOfSight(*dialog), QStringList()) << dialog->objectName().toStdString();
        dialog->hide();
    }
}

}  // namespace
