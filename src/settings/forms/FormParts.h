#pragma once
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::settings {

// Small builders shared by the settings windows; every control gets its name as objectName,
// a member of a control array "Name_index".
QString ArrayName(const char* name, int index);
QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& caption);
// A tick box with its caption on the left of the box.
QCheckBox* NamedCheck(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* NamedOption(QWidget* parent, const QString& name, const QString& caption);
QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& caption);
// A masked field of up to `digits` digits.
common::MaskEdBox* DigitField(QWidget* parent, const QString& name, int digits);

}  // namespace talvero::settings
