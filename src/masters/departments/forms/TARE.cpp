/*
 * Builds the tare window of one department from a layout, the tares table and the department code,
 * then adds the heading, the tare-specific controller parts and its own printing.
 */
#include "masters/departments/forms/TARE.h"

#include "masters/departments/Tares.h"
#include "masters/departments/forms/DepartmentHeading.h"
#include "masters/frame/forms/MasterWindow.h"
#include "reports/PrintReport.h"

namespace talvero::masters::departments {

QDialog* NewTARE(const QString& department, const QString& description, QWidget* parent)
{
    static const MasterLayout layout{.width = 6900,
                                     .height = 4980,
                                     .captions = {{0, "Codice", 45, 480}, {1, "Grammi", 45, 795}},
                                     .fields = {{0, {990, 435, 420, 285}, "##"}, {1, {990, 750, 600, 285}, "####"}},
                                     .list = {45, 1125, 6720, 3120},
                                     .buttonsTop = 4350};
    // The department goes in as the last argument, besides the heading, which only displays it.
    auto* window = new MasterWindow("TARE", talvero::departments::TaresTable(), layout, parent, department);
    // Placed at 45, above the first field at 435.
    DepartmentHeading(window, department, description, 45, 45, 6720);
    talvero::departments::InstallTareParts(window->controller());
    // The tares print through the report control itself, limited to the department.
    window->onPrint = [](const QString&, const QString& selection, const QString& file) {
        // The title is left unused, and file and selection change places: the hook gets the
        // selection first, PrintOnControl the file.
        reports::PrintOnControl(file, selection);
    };
    return window;
}

}  // namespace talvero::masters::departments
