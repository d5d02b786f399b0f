#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::masters {

// The five-price dialog "Conversione valori in EURO": shows the article window's ValoriEuro with
// two decimals and takes back what is typed ("&Modifica"), or leaves them ("&Esci").
class EURO final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EURO)

public:
    explicit EURO(QWidget* parent = nullptr);

    QLabel* Label1[3] = {};
    QLabel* Label2[2] = {};
    common::MaskEdBox* Mask1[5] = {};
    QPushButton* Command2[2] = {};

    void Command2_Click(int index);
};

}  // namespace talvero::masters
