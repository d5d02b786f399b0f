#pragma once
#include <QString>

class QDialog;
class QWidget;

namespace talvero::masters::departments {

// The beef labelling data of the department ("Etichettatura carni bovine"): the department
// window's code and description fields.
QDialog* NewETINOR(const QString& department, const QString& description, QWidget* parent);

}  // namespace talvero::masters::departments
