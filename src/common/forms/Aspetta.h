#pragma once
#include <QFrame>

class QLabel;

namespace talvero::common {

// The busy panel of a master window during a transmission: a child named "Aspetta", hidden
// until ShowAspetta shows it, with one label "Attendere prego. Comunicazione con bilance in corso".
class AspettaPanel final : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AspettaPanel)

public:
    // Most windows: 5325 x 2220 twips with the label "NonAspetta"; KV40: 5685 wide, "Label7".
    explicit AspettaPanel(QWidget* window, int widthTwips = 5325,
                          const QString& labelName = QStringLiteral("NonAspetta"));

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
