#pragma once
#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::lotwindow {

// "Stampa label": how many labels to print, its answer (0: none). The field opens
// on LabelQty (1 when that is 0); "&OK" or Enter take the number typed, "&Esci" or Esc give 0.
class NETIC final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NETIC)

public:
    explicit NETIC(QWidget* owner = nullptr);
    void Command1_Click(int index);
    // The labels to print, as the window closed.
    int16_t count() const { return count_; }

    QLabel* Label1 = nullptr;
    common::MaskEdBox* Msk1 = nullptr;
    QPushButton* Command1[2] = {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override { Command1_Click(1); }

private:
    int16_t count_ = 0;
};

// NETIC modally over `owner`; the labels to print.
int16_t AskLabelCount(QWidget* owner);

}  // namespace talvero::lotwindow
