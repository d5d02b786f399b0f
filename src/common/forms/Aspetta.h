#pragma once
#include <QFrame>

class QLabel;

namespace talvero::common {

// A window's busy panel while a send that shows no wait window of its own runs: a child named
// "Aspetta", hidden until ShowAspetta shows it, with one label "Attendere prego. Comunicazione con
// bilance in corso".
class AspettaPanel final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AspettaPanel)

public:
    // 5325 x 2220 twips, its label named "NonAspetta".
    explicit AspettaPanel(QWidget* window);

    QLabel* label() const { return label_; }

private:
    QLabel* label_ = nullptr;
};

// Gives the label Arial at `pointSize`, stepped down where a wider face stands in for a missing
// Arial, until its text fits the label's own size.
void SetFittingArial(QLabel& label, qreal pointSize);

// Centres the window's "Aspetta" child on the window, shows or hides it and repaints it at once;
// a window without one is left alone.
void ShowAspetta(QWidget& window, bool visible);

}  // namespace talvero::common
