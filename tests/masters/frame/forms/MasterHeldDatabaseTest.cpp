// Master windows' save button while another station holds the database past the busy wait: told in
// the window's own box in the words every window uses (nothing reaches the program's event guard),
// what was typed stays, and the same button stores it once the database is free.
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/departments/forms/IVA.h"
#include "masters/frame/forms/MasterTyping.h"
#include "masters/frame/forms/MasterWindow.h"
#include "masters/texts/forms/TextWindows.h"
#include "support/HeldDatabase.h"
#include "support/ShopDatabase.h"
#include "support/SimulatedNetwork.h"

#include <QPushButton>
#include <functional>
#include <memory>

namespace talvero::test {
namespace {

class MasterHeldDatabase : public ShopDatabaseTest {
protected:
    MasterHeldDatabase() { UseUpgradedSchema(shop); }
    HeldDatabase other{db(), shop.databaseFile()};
};

TEST_F(MasterHeldDatabase, SaveIsToldInTheWindowsBox)
{
    const struct {
        std::function<masters::MasterWindow*()> open;
        QStringList typed;  // field 0, then the fields Tab reaches, in order
        const char* query;
    } cases[] = {
        {[] { return masters::NewIVA(); }, {"4", "IVA 5%", "5"}, "SELECT COUNT(*) FROM IVA WHERE CODIVA = 4"},
        {[] { return texts::NewCompany(); }, {"7", "Macelleria Rossi"},
         "SELECT COUNT(*) FROM COMPANY WHERE DESCOM = 'Macelleria Rossi'"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<masters::MasterWindow> window(c.open());
        TypedRoad road;
        road.answer(ui::mb::OK, QStringLiteral("Archivio in uso da un'altra postazione, riprovare"));
        QStringList shown;
        road.exec(*window, [&](QWidget&) {
            TypeMasterFields(*window, c.typed);
            other.hold();
            Click(*window->Command2[0]);  // save
            for (const auto& [index, field] : window->Msk1)
                shown << field->Text();
            other.release();
            Click(*window->Command2[0]);
            Click(*window->Command2[3]);
        });
        const QString name = window->objectName();
        EXPECT_EQ(road.boxes.size(), 1) << name.toStdString() << ": " << road.boxes.join(u'\n').toStdString();
        EXPECT_FALSE(road.boxes.join(u'\n').contains(QStringLiteral("locked"))) << name.toStdString();
        EXPECT_EQ(shown.mid(0, 2), c.typed.mid(0, 2)) << name.toStdString();
        EXPECT_EQ(shop.scalar(QString::fromUtf8(c.query)).toLong(), 1) << name.toStdString();
        EXPECT_EQ(TransferLogTexts().filter(QStringLiteral("Errore non gestito")), QStringList{}) << name.toStdString();
    }
}

}  // namespace
}  // namespace talvero::test
