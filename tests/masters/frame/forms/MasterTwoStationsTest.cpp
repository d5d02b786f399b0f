// Two stations on one row of a master window: each save writes the fields its user changed since
// the row was loaded, so both changes stand.
#include "common/forms/FormsTestKit.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/departments/forms/IVA.h"
#include "masters/frame/forms/MasterTyping.h"
#include "masters/frame/forms/MasterWindow.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QPushButton>
#include <memory>

namespace talvero::test {
namespace {

// Opens two IVA windows on the same row, changes a different field in each, saves them one after
// the other and checks that the row holds both changes.
class MasterTwoStations : public ShopDatabaseTest {
protected:
    MasterTwoStations() { UseUpgradedSchema(shop); }
};

TEST_F(MasterTwoStations, EachSaveWritesWhatItsUserChanged)
{
    db().execute(QStringLiteral("DELETE FROM IVA"));
    db().execute(QStringLiteral("INSERT INTO IVA (CODIVA, DESIVA, PERIVA) VALUES (4, 'IVA 4%', 4)"));
    TypedRoad road;
    std::unique_ptr<masters::MasterWindow> first(masters::NewIVA()), second(masters::NewIVA());
    first->show();
    second->show();
    // Both windows load the row before either saves, so the second still shows 'IVA 4%' when its
    // turn comes; writing all its fields would undo the first save.
    for (masters::MasterWindow* window : {first.get(), second.get()}) {
        Type(*window->Msk1.at(0), QStringLiteral("4"));
        Tab();
    }
    Retype(*first->Msk1.at(1), QStringLiteral("Ridotta 4%"));
    Tab();
    Click(*first->Command2[0]);
    Retype(*second->Msk1.at(2), QStringLiteral("5"));
    Tab();
    Click(*second->Command2[0]);
    SaveScreen(*second, QStringLiteral("IVA-two-stations"));
    EXPECT_EQ(road.boxes, QStringList());
    // The row goes from 'IVA 4%', 4 to 'Ridotta 4%', 4 with the first save and to 'Ridotta 4%', 5
    // with the second.
    EXPECT_EQ(RawRows(db().handle(), QStringLiteral("SELECT DESIVA, PERIVA FROM IVA WHERE CODIVA = 4")),
              (QList<QStringList>{{"Ridotta 4%", "5"}}));
}

}  // namespace
}  // namespace talvero::test
