#pragma once
#include <QPushButton>

namespace talvero::common {

// A tall command button whose caption wraps onto as many lines as its width needs, as the old
// graphical buttons drew theirs. The property "wrapsCaption" tells the window checks so.
class WrappedButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WrappedButton)

public:
    WrappedButton(const QString& caption, QWidget* parent);
    // A new caption; a word wider than the button makes the caption's font smaller until it fits.
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCaption();
};

}  // namespace talvero::common
