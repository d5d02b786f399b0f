/*
 * Makes the shared heading line on top of BorderedLabel; department 12 with description Carni
 * reads "12 - Carni".
 */
#include "masters/departments/forms/DepartmentHeading.h"

#include "masters/frame/forms/TableWindowKit.h"

#include <QFont>
#include <QLabel>

namespace talvero::masters::departments {

QLabel* DepartmentHeading(QWidget* window, const QString& department, const QString& description, int left, int top,
                          int width)
{
    QLabel* heading = BorderedLabel(window, QStringLiteral("Label2"), left, top, width, 315);
    // Works on a copy of the label's own font, so family and size stay and just the weight
    // changes.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setText(department + QStringLiteral(" - ") + description);
    return heading;
}

}  // namespace talvero::masters::departments
