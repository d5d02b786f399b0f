/*
 * Builds the merchandise group window from a generic MasterWindow plus a pick list and two
 * description labels, held together by GroupParts. Entering a field decides what the pick list
 * offers and records the field in FocusField; a click on the list writes the code into that field.
 * Field changes then refresh the descriptions through the controller's changed hook. The groups
 * offered depend on the department in field 0, so that field comes first.
 */
#include "masters/departments/forms/GRUPPOM.h"

#include "platform/basic/Conversions.h"
#include "common/forms/ListFillers.h"
#include "common/forms/ListView.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Controls.h"
#include "common/forms/Twips.h"
#include "common/lookups/DescriptionLookups.h"
#include "masters/departments/MerchandiseGroups.h"
#include "masters/frame/forms/MasterWindow.h"
#include "masters/frame/forms/TableWindowKit.h"
#include "state/CurrentUser.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <memory>

namespace talvero::masters::departments {

namespace {

constexpr const char* kTwenty = "&&&&&&&&&&&&&&&&&&&&";

const MasterLayout& Layout()
{
    // The first number of a field is its index, not its place on screen: index 2, the group code,
    // stands above index 1, the description. Msk1, fieldFocused and changed all use these indexes.
    static const MasterLayout layout{.width = 8160,
                                     .height = 5310,
                                     .captions = {{0, "Codice reparto", 45, 90},
                                                  {2, "Codice gruppo", 45, 405},
                                                  {1, "Descrizione", 45, 720},
                                                  {3, "Gruppo principale", 45, 1035}},
                                     .fields = {{0, {1575, 45, 525, 285}, "####"},
                                                {2, {1575, 360, 525, 285}, "####"},
                                                {1, {1575, 675, 3390, 285}, kTwenty},
                                                {3, {1575, 990, 525, 285}, "####"}},
                                     .list = {45, 1305, 4920, 3300},
                                     .buttonsTop = 4680,
                                     .transmitLast = true};
    return layout;
}

// The department as a number above 0 that the user may see; 0 otherwise.
int16_t PickableDepartment(const QString& department)
{
    if (!settings::userDepartments().allows(department))
        return 0;
    const double value = basic::Val(department);
    // The range is tested on the double before the cast, as 32767 is the most an int16_t holds;
    // 40000 gives 0, not a wrapped number.
    return value > 0 && value <= 32767 ? int16_t(value) : 0;
}

// The window's parts beside the frame: the two descriptions and the list of codes to pick.
struct GroupParts {
    MasterWindow* window;
    QLabel* Label2[2] = {};
    common::ListView* ListView2 = nullptr;
    // The field last entered, and so the target of a pick. The lists do not change it, which is
    // why it still holds when a click takes the focus to ListView2.
    int FocusField = 0;

    void clearPicks()
    {
        ListView2->clearItems();
        ListView2->clearColumns();
    }
    void fieldFocused(int index)
    {
        FocusField = index;
        // Emptied for every field, so that codes offered for one field can never be picked into
        // another; the description field 1 gets no list.
        clearPicks();
        const QString department = window->fieldText(0);
        if (index == 0) {
            common::CaricaListaReparti(*ListView2, QString());
        } else if (index == 2 && Label2[0]->text().trimmed().isEmpty()) {
            // A group code needs a described department, so the focus goes back to field 0. The
            // zero timer waits for the event loop, so the focus does not move again in the middle
            // of the current focus change; entering field 0 then offers the departments.
            QTimer::singleShot(0, window->Msk1.at(0), [this] { window->Msk1.at(0)->setFocus(); });
        } else if ((index == 2 || index == 3) && PickableDepartment(department) > 0) {
            // Group code and main group share the same list, the groups of the department typed.
            common::CaricaListaGMerce(*ListView2, PickableDepartment(department));
        }
    }
    void picked(const QTreeWidgetItem* item)
    {
        // A null item or a row without a code leaves the field as it is.
        const QString code = item ? item->text(0) : QString();
        if (!code.isEmpty())
            window->Msk1.at(FocusField)->setText(code);
    }
    void changed(int index)
    {
        const QString department = window->fieldText(0);
        if (index == 0)
            Label2[0]->setText(lookups::GetDesRep(department, 0));
        else if (index == 3)
            Label2[1]->setText(settings::userDepartments().allows(department)
                                   ? lookups::GetDesGM(department, window->fieldText(3), 0)
                                   : QString());
    }
};

}  // namespace

QDialog* NewGRUPPOM(QWidget* parent)
{
    auto* window = new MasterWindow("GRUPPOM", talvero::departments::MerchandiseGroupsTable(), Layout(), parent);
    TableController& controller = window->controller();
    // Must come before the changed hook is captured below, so that the wrapper includes what this
    // installs.
    talvero::departments::InstallGroupParts(controller);
    // Shared by the hooks and the connections, whose lambdas each hold a copy, so the parts live
    // on after this function returns.
    auto parts = std::make_shared<GroupParts>();
    parts->window = window;
    parts->Label2[0] = BorderedLabel(window, QStringLiteral("Label2_0"), 2115, 45, 2850, 285);
    parts->Label2[1] = BorderedLabel(window, QStringLiteral("Label2_1"), 2115, 990, 2850, 285);
    parts->ListView2 = new common::ListView(window);
    parts->ListView2->setObjectName(QStringLiteral("ListView2"));
    common::PlaceTwips(*parts->ListView2, 4995, 0, 3090, 4605);

    // Wraps the hook already there: the captured one runs first, then the descriptions are
    // refreshed. Plain assignment without the call to it would drop its work.
    controller.hooks.changed = [parts, group = controller.hooks.changed](TableController& c, int index) {
        group(c, index);
        parts->changed(index);
    };
    // Only the main group's description is emptied here; the department's follows changes of field
    // 0.
    controller.hooks.clearing = [parts](TableController&) { parts->Label2[1]->clear(); };
    for (const auto& [index, field] : window->Msk1)
        QObject::connect(field, &common::MaskEdBox::GotFocus, window, [parts, i = index] { parts->fieldFocused(i); });
    QObject::connect(parts->ListView2, &common::ListView::ItemClick, window,
                     [parts](QTreeWidgetItem* item) { parts->picked(item); });
    // The groups list taking the focus after the department field: nothing to pick any more.
    QObject::connect(qApp, &QApplication::focusChanged, window, [parts](QWidget*, QWidget* now) {
        // The test on FocusField limits this to the department list; groups offered for field 2 or
        // 3 stay when ListView1 takes the focus. The window as context ends the connection to the
        // application object when it is destroyed.
        if (now == parts->window->ListView1 && parts->FocusField == 0)
            parts->clearPicks();
    });

    // Opening: the save button stays as the window starts, the departments are offered.
    window->Command2[0]->setEnabled(true);
    window->Msk1.at(0)->setFocus();
    // Called directly because Qt holds the focus back until a window is shown, so the departments
    // are listed without waiting for a focus event.
    parts->fieldFocused(0);
    return window;
}

}  // namespace talvero::masters::departments
