// The department window driven from the keyboard: the codes a department refers to must exist.
#include "common/forms/MaskEdBox.h"
#include "common/forms/TypedRoad.h"
#include "masters/departments/forms/REPARTI.h"
#include "masters/frame/forms/MasterWindow.h"
#include "platform/ui/Ui.h"
#include "support/CaseName.h"
#include "support/RawRows.h"
#include "support/ShopDatabase.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using namespace talvero;

namespace {

// Types a new department 9 into the department window and checks that its main department and
// receipt layout are stored only when both codes are acceptable. Each case gives the two codes and
// the name of the field expected to be refused, and one test body runs them all, reading the
// result from the table and from the message boxes. A second fixture presses a shared access key
// and records where the focus lands. In both, the typing happens inside a callback run while the
// window is open, and the callback hides the window as its last step.
struct ReferenceCase {
    const char* name;
    const char* mainDepartment;
    const char* receiptLayout;
    const char* refusedField;  // empty: the department is stored
};

class DepartmentReferences : public test::ShopDatabaseTest, public ::testing::WithParamInterface<ReferenceCase> {
protected:
    DepartmentReferences()
    {
        test::UseUpgradedSchema(shop);
        // Department 8 carries the deletion mark, FLAG 2. Layout 01 belongs to department 9, the
        // one being typed, and 77 to department 3, so 77 exists but not for this department.
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (3, 'MACELLERIA', 0), "
                                    "(8, 'CHIUSO', 2)"));
        db().execute(QStringLiteral("INSERT INTO CODICIEAN (CODREP, CODEAN, DESEAN, FLAG) VALUES "
                                    "(9, '01', '2PPPPP0QQQQQC', 0), (3, '77', '2PPPPP0QQQQQC', 0)"));
    }
    test::TypedRoad road;
};

TEST_P(DepartmentReferences, ACodeThatStandsInNoTableIsRefusedByName)
{
    const ReferenceCase& c = GetParam();
    const QString refused = QString::fromUtf8(c.refusedField);
    std::unique_ptr<masters::MasterWindow> window(masters::departments::REPARTI::Open()->form);
    // The expected box starts with the field name, as in "Reparto principale: Codice non presente
    // in tabella."
    if (!refused.isEmpty())
        road.answer(ui::mb::OK, refused + QStringLiteral(": Codice non presente in tabella."));
    road.exec(*window, [&](QWidget&) {
        test::Type(*window->Msk1.at(0), QStringLiteral("9"));
        test::Tab();
        test::Type(*window->Msk1.at(1), QStringLiteral("PANE"));
        test::Type(*window->Msk1.at(2), QString::fromUtf8(c.mainDepartment));
        test::Type(*window->Msk1.at(3), QString::fromUtf8(c.receiptLayout));
        test::Tab();
        test::Click(*window->Command2[0]);
        window->hide();
    });
    // No row for department 9 was inserted beforehand, so one found here can only come from the
    // save.
    const QList<QStringList> stored =
        test::RawRows(db().handle(), QStringLiteral("SELECT REPPRI, EANSCO FROM REPARTI WHERE CODREP = 9"));
    if (refused.isEmpty())
        EXPECT_EQ(stored, (QList<QStringList>{{QString::fromUtf8(c.mainDepartment), QString::fromUtf8(c.receiptLayout)}}));
    else
        EXPECT_TRUE(stored.isEmpty());
    EXPECT_EQ(road.boxes.size(), refused.isEmpty() ? 0 : 1) << road.boxes.join(u'\n').toStdString();
}

// The last case names 9 as its own main department before 9 is stored, and leaves the layout
// empty; both are accepted, and the layout is stored as an empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, DepartmentReferences,
    ::testing::Values(ReferenceCase{"UnknownMainDepartment", "99", "01", "Reparto principale"},
                      ReferenceCase{"DeletedMainDepartment", "8", "01", "Reparto principale"},
                      ReferenceCase{"LayoutOfNoDepartment", "3", "55", "Codice EAN scontrino"},
                      ReferenceCase{"LayoutOfAnotherDepartment", "3", "77", "Codice EAN scontrino"},
                      ReferenceCase{"ExistingCodes", "3", "01", ""},
                      ReferenceCase{"ItselfAsMainAndNoLayout", "9", "", ""}),
    test::CaseName{});

class DepartmentKeys : public test::ShopDatabaseTest {
protected:
    DepartmentKeys()
    {
        test::UseUpgradedSchema(shop);
        db().execute(QStringLiteral("INSERT INTO REPARTI (CODREP, DESREP, FLAG) VALUES (3, 'MACELLERIA', 0)"));
    }
    test::TypedRoad road;
};

// "&Trasmetti", "&Tare" and "Da&ti etichette" share Alt+T: each press moves the focus to the next of
// them in the window's order, the transmit button first, and none is clicked (no send, no window).
TEST_F(DepartmentKeys, AnAccessKeyOfSeveralButtonsMovesTheFocusInTheWindowsOrder)
{
    std::unique_ptr<masters::MasterWindow> window(masters::departments::REPARTI::Open()->form);
    auto* parts = window->findChild<masters::departments::REPARTI*>(QStringLiteral("REPARTI_parts"));
    ASSERT_NE(parts, nullptr);
    QList<QWidget*> reached;
    road.exec(*window, [&](QWidget&) {
        // Department 3 is loaded first, so the keys are pressed with a department shown.
        test::Type(*window->Msk1.at(0), QStringLiteral("3"));
        test::Tab();
        // Three buttons share the key, so the fourth press shows that the focus goes round to the
        // first again.
        for (int press = 0; press < 4; ++press) {
            test::Accelerator(*window, 't');
            reached.append(QApplication::focusWidget());
        }
        window->hide();
    });
    EXPECT_EQ(reached, (QList<QWidget*>{window->Command2[5], parts->Command3[0], parts->Command3[2], window->Command2[5]}));
    EXPECT_TRUE(road.boxes.isEmpty()) << road.boxes.join(u'\n').toStdString();
}

}  // namespace
