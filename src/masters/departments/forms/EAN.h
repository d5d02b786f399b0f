#pragma once
#include <QString>

class QDialog;
class QWidget;

namespace talvero::masters::departments {

// "Codici EAN per reparto": the barcode layouts of one department, opened by the department
// window with its code and description fields.
QDialog* NewEAN(const QString& department, const QString& description, QWidget* parent);

}  // namespace talvero::masters::departments
