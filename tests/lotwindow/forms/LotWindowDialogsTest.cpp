// The wiring of the lot window's dialogs, as the program does it at its start: every lot window
// gets the program's own dialogs, and its keys bring them up. (That each dialog has one the
// compiler checks: the installed dialogs are a final class over one pure virtual a dialog.)
#include "lotwindow/forms/LotWindowDialogs.h"

#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "lotwindow/forms/KV40.h"
#include "lotwindow/forms/KV40Fixture.h"
#include "lotwindow/forms/Kv40f2.h"
#include "lotwindow/forms/PQCScn.h"
#include "platform/ui/Ui.h"
#include "state/Setup.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

TEST(LotWindowDialogs, TheStartInstallsTheProgramsOwnDialogs)
{
    lotwindow::SetLotWindowDialogs(nullptr);
    lotwindow::InstallLotWindowDialogs();
    EXPECT_NE(dynamic_cast<lotwindow::ShownLotWindowDialogs*>(lotwindow::InstalledLotWindowDialogs()), nullptr);
    lotwindow::SetLotWindowDialogs(nullptr);
}

class LotWindowDialogsRoad : public KV40Test {
protected:
    LotWindowDialogsRoad()
    {
        columns(3);
        lot(3, 12, 21, 0, 0, "MEZZENA", "L12");
        lotwindow::InstallLotWindowDialogs();
    }
    ~LotWindowDialogsRoad() override { lotwindow::SetLotWindowDialogs(nullptr); }
};

// F7 and F2 on a typed lot open the scanner window and the special operations the wiring put in;
// leaving each with its own button changes nothing (the operations tell that none was done).
TEST_F(LotWindowDialogsRoad, TheLotWindowsKeysOpenTheInstalledDialogs)
{
    settings::setup().TipoScanner = 0;
    QStringList opened;
    road.onWindow([&](QWidget& window) {
        auto* scanner = qobject_cast<lotwindow::PQCScn*>(&window);
        ASSERT_NE(scanner, nullptr);
        opened << scanner->windowTitle();
        Click(*scanner->Command1[1]);
    });
    road.onWindow([&](QWidget& window) {
        auto* operations = qobject_cast<lotwindow::Kv40f2*>(&window);
        ASSERT_NE(operations, nullptr);
        opened << QStringLiteral("Kv40f2");
        Click(*operations->AnnullaOperInCorso);
    });
    road.answer(ui::mb::OK, QStringLiteral("Operazione annullata"));
    drive("3", [&](lotwindow::KV40& w) {
        QTest::keyClick(Focused(), Qt::Key_F7);
        Retype(*w.Msk1, "12");
        Tab();
        QTest::keyClick(Focused(), Qt::Key_F2);
        Click(*w.Command1[4]);
    });
    EXPECT_EQ(opened,
              (QStringList{QStringLiteral("Acquisizione da Scanner collegato a tastiera"), QStringLiteral("Kv40f2")}));
    EXPECT_EQ(value("SELECT FLAG & ' ' & STATUS FROM RTRC WHERE CODREP = 3 AND RIGA = 12"), QStringLiteral("0 0"));
}

}  // namespace
}  // namespace talvero::test
