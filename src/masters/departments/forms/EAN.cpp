/*
 * Assembles the barcode layout window of one department from a generic MasterWindow and adds a
 * heading, a symbol legend, a label for the kind of code and a lookup button. The department goes
 * to MasterWindow along with the table. Hooks on the controller keep the kind label in step with
 * field 0, and the lookup writes into that same field, so a picked code takes the same path as a
 * typed one.
 */
#include "masters/departments/forms/EAN.h"

#include "platform/ui/Ui.h"
#include "common/forms/Controls.h"
#include "common/forms/FFind.h"
#include "common/forms/MaskEdBox.h"
#include "common/forms/Twips.h"
#include "masters/departments/EanLayouts.h"
#include "masters/departments/forms/DepartmentHeading.h"
#include "masters/frame/forms/MasterWindow.h"
#include "masters/frame/forms/TableWindowKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace talvero::masters::departments {

namespace {

// The leading spaces indent the symbols under the two titles, receipt and label, and the empty
// entry parts the two groups.
constexpr const char* kLegend[] = {"Scontrino",
                                   "     0/9  Cifre fisse",
                                   "     B   Importo",
                                   "     C   Carattere di controllo",
                                   "     N   Numero scontrino",
                                   "",
                                   "Etichetta",
                                   "     0/9  Cifre fisse",
                                   "     A   SAN (da sinistra)",
                                   "     B   Importo",
                                   "     C   Carattere di controllo",
                                   "     P   PLU",
                                   "     Q   Peso",
                                   "     W   Gruppo merceologico"};

const MasterLayout& Layout()
{
    // Field 0 is the layout code and field 1 the EAN coding; the changed hook and the lookup below
    // rely on code being index 0.
    static const MasterLayout layout{
        .width = 9660,
        .height = 5400,
        .captions = {{0, "Codice", 45, 480}, {1, "Codifica EAN", 45, 795}},
        .fields = {{0, {1215, 435, 600, 285}, "####"}, {1, {1215, 750, 1500, 285}, "", 12}},
        .list = {45, 1125, 5580, 3600},
        .buttonsTop = 4800};
    return layout;
}

// The legend of the symbols.
void AddLegend(QWidget* window)
{
    auto* frame = new QGroupBox(QStringLiteral("Legenda"), window);
    frame->setObjectName(QStringLiteral("Frame1"));
    common::PlaceTwips(*frame, 5715, 390, 3780, 4245);
    auto* list = new QListWidget(frame);
    list->setObjectName(QStringLiteral("List1"));
    for (const char* line : kLegend)
        list->addItem(QString::fromUtf8(line));
    // Read only, yet as legible as the rest of the window.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // Keeps Tab and mouse clicks from moving the focus out of the entry fields into the legend.
    list->setFocusPolicy(Qt::NoFocus);
    common::PlaceTwips(*list, 90, 270, 3600, 3870);
}

}  // namespace

QDialog* NewEAN(const QString& department, const QString& description, QWidget* parent)
{
    auto* window = new MasterWindow("EAN", talvero::departments::EanLayoutsTable(), Layout(), parent, department);
    TableController& controller = window->controller();
    DepartmentHeading(window, department, description, 45, 45, 9450);
    AddLegend(window);

    // The kind of layout of the code typed, from MODEAN.
    QLabel* kind = BorderedLabel(window, QStringLiteral("Label3"), 2250, 435, 3375, 285);
    // Emptying the mask must also drop the kind, or the text of the last code would stay beside an
    // empty field.
    controller.hooks.clearing = [kind](TableController&) { kind->clear(); };
    controller.hooks.changed = [kind](TableController& c, int index) {
        // A code without a known kind gives no value and so blanks the label.
        if (index == 0)
            kind->setText(talvero::departments::EanKindText(c.field(0)).value_or(QString()));
    };
    QPushButton* lookup = common::NamedButton(window, QStringLiteral("Command1"), QString());
    lookup->setIcon(window->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    common::PlaceTwips(*lookup, 1860, 435, 330, 285);
    QObject::connect(lookup, &QPushButton::clicked, window, [window] {
        // Lasts until the handler returns, which includes the time the lookup is open.
        ui::HourglassScope hourglass;
        const common::ListRow chosen = common::ShowFFind(
            window, QStringLiteral("SELECT CODEAN AS Codice, DESEAn AS Descrizione FROM MODEAN ORDER BY CODEAN ASC"));
        // A lookup that comes back blank leaves the code already in the field alone.
        if (!chosen.text().trimmed().isEmpty())
            window->Msk1.at(0)->setText(
                chosen.text().trimmed());  // its change shows the kind; the layout loads on leaving
    });
    // Runs after the two hooks are assigned; assigning them later would overwrite anything it puts
    // in those same hooks.
    talvero::departments::InstallEanParts(controller);
    return window;
}

}  // namespace talvero::masters::departments
