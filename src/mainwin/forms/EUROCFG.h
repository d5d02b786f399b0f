#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::mainwin {

// "Configurazione Euro": the euro phase and the currency options, sent to every scale.
class EUROCFG final : public QDialog {
    Q_DISABLE_COPY_MOVE(EUROCFG)

public:
    explicit EUROCFG(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    common::MaskEdBox* MaskEdBox1 = nullptr;
    QLabel* Label2[2] = {};
    QCheckBox* Check1[4] = {};
    QPushButton* Command1[2] = {};

private:
    void MaskEdBox1_Change();
    void Command1_Click(int index);
};

}  // namespace talvero::mainwin
