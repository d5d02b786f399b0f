#pragma once
#include <QString>

class QDialog;
class QWidget;

namespace talvero::masters::departments {

// "Tare per reparto": the tares of one department, opened by the department window with its code
// and description fields.
QDialog* NewTARE(const QString& department, const QString& description, QWidget* parent);

}  // namespace talvero::masters::departments
