// The departments of a scale as a user adds and takes them off: typed codes, Tab, clicks.
#include "common/forms/FormsTestKit.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/scales/ScaleFixture.h"
#include "masters/scales/forms/BILANCE.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QTest>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

using namespace talvero;
using namespace talvero::scales;
namespace t = talvero::test;

namespace {

using Rows = QList<QStringList>;

class ScaleDepartmentsRoad : public test::ScaleTest {
protected:
    ScaleDepartmentsRoad()
    {
        exec("DELETE FROM REPARTI");
        exec("INSERT INTO REPARTI (CODREP, DESREP) VALUES (3, 'MACELLERIA'), (5, 'SALUMI')");
        exec("INSERT INTO TIPOBILANCIA (CODICE, DESCOD) VALUES ('104', 'Tova Dvo')");
        exec("INSERT INTO BILANCE (CODBIL, DESBIL, CODTIP, DESTIP, STSETI) VALUES (1, 'BANCO CARNI', '104', 'Tova Dvo', 0)");
    }
    // Opens the window, types the scale's number and leaves it, then `act`.
    void onScale(const QString& number, const std::function<void(BILANCE&, masters::MasterWindow&)>& act)
    {
        BILANCE* parts = BILANCE::Open();
        std::unique_ptr<masters::MasterWindow> window(parts->form);
        road.exec(*window, [&](QWidget&) {
            t::Type(*window->Msk1.at(0), number);
            t::Tab();
            act(*parts, *window);
        });
    }
    t::TypedRoad road;
};

// "Cance&lla" on the row just added, clicked in the list: the question comes and the department
// goes, wherever the focus stood after "I&nserisci" (the scale number field is left on the way
// with its number unchanged, which reloads nothing).
TEST_F(ScaleDepartmentsRoad, ADepartmentJustAddedIsTakenOffFromItsRow)
{
    for (const bool focusOnScale : {false, true}) {
        road.answer(ui::mb::Yes, QStringLiteral("Confermare la cancellazione del reparto ?"));
        onScale(QStringLiteral("1"), [&](BILANCE& parts, masters::MasterWindow& window) {
            EXPECT_EQ(window.Msk1.at(1)->Text(), QStringLiteral("BANCO CARNI"));
            t::Type(*window.Msk1.at(3), QStringLiteral("3"));
            t::Tab();
            EXPECT_EQ(parts.Label2[1]->text(), QStringLiteral("MACELLERIA"));
            t::Click(*parts.Command3[0]);
            ASSERT_EQ(parts.ListView2->itemCount(), 1);
            if (!focusOnScale)
                t::SaveScreen(window, QStringLiteral("BILANCE-department-added"));
            if (focusOnScale)
                QTest::mouseClick(window.Msk1.at(0), Qt::LeftButton);  // the user clicks the scale number
            t::ClickRow(*parts.ListView2, 0);
            EXPECT_EQ(window.Msk1.at(3)->Text(), QStringLiteral("3"));
            EXPECT_TRUE(parts.Command3[1]->isEnabled());
            t::Click(*parts.Command3[1]);
            EXPECT_EQ(parts.ListView2->itemCount(), 0);
            if (!focusOnScale)
                t::SaveScreen(window, QStringLiteral("BILANCE-department-taken-off"));
            t::Click(*window.Command2[3]);
        });
        EXPECT_FALSE(road.pending()) << "no question for the department, focus on the scale " << focusOnScale;
        EXPECT_EQ(rows("SELECT CODREP FROM BILREP"), Rows{}) << focusOnScale;
        ASSERT_EQ(road.boxes.size(), 1) << road.boxes.join(u'\n').toStdString();
        EXPECT_TRUE(road.boxes[0].endsWith(QStringLiteral("(Il reparto che si desidera cancellare è il reparto principale).")))
            << road.boxes[0].toStdString();
        road.boxes.clear();
    }
}

// The scale's number typed again as it stands keeps what was typed for it; another number loads
// that scale.
TEST_F(ScaleDepartmentsRoad, LeavingTheScaleNumberUnchangedKeepsWhatWasTyped)
{
    exec("INSERT INTO BILANCE (CODBIL, DESBIL, CODTIP, DESTIP, STSETI) VALUES (2, 'BANCO SALUMI', '104', '', 0)");
    road.answer(ui::mb::No, QStringLiteral("Si desidera salvarle?"));
    onScale(QStringLiteral("1"), [&](BILANCE& parts, masters::MasterWindow& window) {
        t::Type(*window.Msk1.at(3), QStringLiteral("5"));
        t::Tab();
        t::Retype(*window.Msk1.at(0), QStringLiteral("1"));
        t::Tab();
        EXPECT_EQ(window.Msk1.at(3)->Text(), QStringLiteral("5"));
        EXPECT_TRUE(parts.Command3[0]->isEnabled());
        t::Retype(*window.Msk1.at(0), QStringLiteral("2"));
        t::Tab();
        EXPECT_EQ(window.Msk1.at(1)->Text(), QStringLiteral("BANCO SALUMI"));
        EXPECT_EQ(window.Msk1.at(3)->Text(), QString());
        t::Click(*window.Command2[3]);
    });
    EXPECT_FALSE(road.pending());
}

}  // namespace
