#pragma once
#include <QString>

class QLabel;
class QWidget;

namespace talvero::masters::departments {

// The bold bordered line across the top of a department's sub-window: the department code,
// " - " and its description, as the department window shows them.
QLabel* DepartmentHeading(QWidget* window, const QString& department, const QString& description, int left, int top,
                          int width);

}  // namespace talvero::masters::departments
