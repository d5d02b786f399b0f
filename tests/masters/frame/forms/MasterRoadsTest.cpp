// Master windows driven as a user drives them: codes and values typed, Tab, the buttons clicked;
// what reaches the database, and where the focus is when the next row starts.
#include "common/forms/FormsTestKit.h"
#include "common/forms/TypedRoad.h"
#include "masters/departments/forms/IVA.h"
#include "masters/codetables/forms/ServiceCodeWindows.h"
#include "masters/departments/forms/REPARTI.h"
#include "masters/frame/forms/MasterTyping.h"
#include "masters/frame/forms/MasterWindow.h"
#include "platform/ui/Ui.h"
#include "masters/texts/forms/TextWindows.h"
#include "common/forms/MaskEdBox.h"
#include "support/ShopDatabase.h"

#include <QPushButton>
#include <memory>

namespace talvero::test {
namespace {

class MasterRoads : public ShopDatabaseTest {
protected:
    MasterRoads() { UseUpgradedSchema(shop); }
    QString row(const QString& sql)
    {
        db::Recordset rs = db().openRecordset(sql);
        QStringList cells;
        for (int i = 0; !rs.eof() && i < rs.fieldCount(); ++i)
            cells << rs.field(i).toString();
        return cells.join(u'|');
    }
    static void insertAndCheckFocus(masters::MasterWindow& w)
    {
        Click(*w.Command2[0]);
        EXPECT_EQ(Focused(), static_cast<QWidget*>(w.Msk1.at(0))) << "after the save in " << w.objectName().toStdString();
    }
};

TEST_F(MasterRoads, ADepartmentWithItsTares)
{
    masters::departments::REPARTI* departments = masters::departments::REPARTI::Open(nullptr);
    std::unique_ptr<QWidget> owner(departments->form);
    TypedRoad road;
    road.onWindow([](QWidget& window) {
        auto& tares = static_cast<masters::MasterWindow&>(window);
        EXPECT_EQ(tares.objectName(), QStringLiteral("TARE"));
        Type(*tares.Msk1.at(0), QStringLiteral("1"));
        Tab();
        Type(*tares.Msk1.at(1), QStringLiteral("15"));
        insertAndCheckFocus(tares);
        SaveScreen(tares, QStringLiteral("TARE-typed"));
        Click(*tares.Command2[3]);  // "&Esci"
    });
    // A department typed and left counts as changed: leaving asks, and No leaves it as stored.
    road.answer(ui::mb::No, QStringLiteral("modifiche"));
    road.exec(*departments->form, [&](QWidget&) {
        masters::MasterWindow& w = *departments->form;
        Type(*w.Msk1.at(0), QStringLiteral("5"));
        Tab();
        Type(*w.Msk1.at(1), QStringLiteral("PESCHERIA"));
        Tab();
        insertAndCheckFocus(w);
        Type(*w.Msk1.at(0), QStringLiteral("5"));
        Tab();
        Click(*departments->Command3[0]);  // "&Tare"
        Click(*w.Command2[3]);
    });
    EXPECT_EQ(row(QStringLiteral("SELECT CODREP, DESREP FROM REPARTI WHERE CODREP = 5")), QStringLiteral("5|PESCHERIA"));
    EXPECT_EQ(row(QStringLiteral("SELECT CODREP, CODTARA, TARAW FROM TARA")), QStringLiteral("5|1|15"));
}

TEST_F(MasterRoads, AVatRateAndACustomerText)
{
    const struct {
        std::function<masters::MasterWindow*()> open;
        QStringList typed;  // field 0, then the fields Tab reaches, in order
        const char* stored;
        const char* query;
    } cases[] = {
        {[] { return masters::NewIVA(); }, {"4", "IVA 5%", "5"}, "4|IVA 5%|5",
         "SELECT CODIVA, DESIVA, PERIVA FROM IVA WHERE CODIVA = 4"},
        {[] { return texts::NewCompany(); }, {"7", "Macelleria Rossi"}, "Macelleria Rossi",
         "SELECT DESCOM FROM COMPANY WHERE DESCOM = 'Macelleria Rossi'"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<masters::MasterWindow> window(c.open());
        TypedRoad road;
        road.exec(*window, [&](QWidget&) {
            TypeMasterFields(*window, c.typed);
            insertAndCheckFocus(*window);
            SaveScreen(*window, window->objectName() + QStringLiteral("-typed"));
            Click(*window->Command2[3]);
        });
        EXPECT_EQ(row(QString::fromUtf8(c.query)), QString::fromUtf8(c.stored)) << window->objectName().toStdString();
    }
}

// "Gruppi a seguire il cliente": typing a group's number shows it as the other code tables show a
// row found, "&Modifica" with the save and the delete open; a number without a group is a new one.
TEST_F(MasterRoads, TheNumberOfAGroupTypedOpensItsSaveAndItsDelete)
{
    db().execute(QStringLiteral("INSERT INTO ROVING (CDGROUP, DSGROUP, FLAG) VALUES (3, 'GIRO NORD', 0)"));
    std::unique_ptr<masters::MasterWindow> window(service::NewROVING(nullptr));
    TypedRoad road;
    road.answer(ui::mb::OK, QStringLiteral("Si vuole cancellare il gruppo"));
    road.exec(*window, [&](QWidget&) {
        Type(*window->Msk1.at(1), QStringLiteral("7"));
        EXPECT_EQ(window->Msk1.at(2)->Text(), QString());
        EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Inserisci"));
        EXPECT_FALSE(window->Command2[1]->isEnabled());
        Retype(*window->Msk1.at(1), QStringLiteral("3"));
        EXPECT_EQ(window->Msk1.at(2)->Text(), QStringLiteral("GIRO NORD"));
        EXPECT_EQ(window->Command2[0]->text(), QStringLiteral("&Modifica"));
        EXPECT_TRUE(window->Command2[0]->isEnabled());
        EXPECT_TRUE(window->Command2[1]->isEnabled());
        Click(*window->Command2[1]);
        Click(*window->Command2[3]);
    });
    EXPECT_FALSE(road.pending());
    EXPECT_EQ(row(QStringLiteral("SELECT DSGROUP, FLAG FROM ROVING WHERE CDGROUP = 3")), QStringLiteral("GIRO NORD|1"));
}

}  // namespace
}  // namespace talvero::test
