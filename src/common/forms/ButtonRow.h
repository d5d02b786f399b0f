#pragma once
#include <functional>
#include <initializer_list>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace talvero::common {

// The command buttons of a window: one button per caption into buttons[i], named "<name>_<i>",
// Enter in a field pressing none of them, each click calling onClick(i). When a row is given the
// buttons are added to it in caption order.
void MakeButtonRow(QWidget* parent, QPushButton** buttons, const char* name,
                   std::initializer_list<const char*> captions, const std::function<void(int)>& onClick,
                   QBoxLayout* row = nullptr);

}  // namespace talvero::common
