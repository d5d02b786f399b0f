#pragma once
#include <QString>

class QDialog;
class QWidget;

namespace talvero::masters::departments {

// The minced-beef labelling data of the department ("Etichettatura carni bovine macinate"): the
// department window's code and description fields.
QDialog* NewETIMAC(const QString& department, const QString& description, QWidget* parent);

}  // namespace talvero::masters::departments
