#pragma once

class QWidget;

namespace talvero::ui {

// The width a window needs for its title bar to show its caption whole: the caption in the bold
// title font, and room for the window manager's icon and buttons.
int TitleBarWidth(const QWidget& window);
// Widens the window (a fixed one too) to TitleBarWidth when it is narrower.
void KeepTitleWhole(QWidget& window);

}  // namespace talvero::ui
