#pragma once

class QWidget;

namespace talvero::common {

// Centres the window across the screen and a tenth of its own height above the middle.
void CenterForm(QWidget& window);
// Centres the window on the screen (the dialogs' start-up position).
void CenterOnScreen(QWidget& window);
// Centres the window over another window (its owner).
void CenterOnOwner(QWidget& window, const QWidget& owner);
// Over its owner when it has one, else on the screen.
void CenterOnOwnerOrScreen(QWidget& window, const QWidget* owner);

}  // namespace talvero::common
