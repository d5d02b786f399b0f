#pragma once
#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

class QLineEdit;

namespace talvero::common {

class MaskEdBox;

// The control factories of the windows: every control gets its name as objectName, a member of
// a control array "Name_index".
QString ArrayName(const char* name, int index);
QLabel* NamedLabel(QWidget* parent, const QString& name, const QString& caption);
// A bordered label showing a value the user does not type (a description, a chosen code).
QLabel* BorderedBox(QWidget* parent, const QString& name, int minimumWidth);
// A tick box with its caption on the left of the box.
QCheckBox* NamedCheck(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* NamedOption(QWidget* parent, const QString& name, const QString& caption);
// Turns an option button off, so that none of its group may be on.
void TurnOff(QRadioButton& option);
QPushButton* NamedButton(QWidget* parent, const QString& name, const QString& caption);
// A masked field of up to `digits` digits, as wide as its digits.
MaskEdBox* DigitField(QWidget* parent, const QString& name, int digits);
MaskEdBox* NamedMaskField(QWidget* parent, const QString& name);
// A field that takes at most maxLength characters (0: no limit).
QLineEdit* NamedField(QWidget* parent, const QString& name, int maxLength = 0);
// A field as wide as `digits` digits of its font, so short numbers do not stretch across a window.
void FitDigits(QLineEdit& field, int digits);
// Places a control of an old form measured in twips.
void PlaceTwips(QWidget& control, int left, int top, int width, int height);
// Places a control of a tab page at its twips, which the old tab control measured from its own
// top: the page sits under the tab strip.
constexpr int kTabStripTwips = 330;
void PlaceTwipsInTabPage(QWidget& control, int left, int top, int width, int height);
// A control that runs past the right edge of `page` (its holder's area) moves left, no wider than
// the page; past its foot it gets shorter, or moves up when it starts below the foot; what fits
// keeps its place.
void KeepInPage(QWidget& control, const QRect& page);

}  // namespace talvero::common
