#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::masters {

// The five-price dialog "Conversione valori in EURO": shows the five values it is given with two
// decimals and takes back into ValoriEuro what is typed ("&Modifica"), or leaves them ("&Esci").
class EURO final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EURO)

public:
    explicit EURO(const std::array<double, 5>& values = {}, QWidget* parent = nullptr);

    QLabel* Label1[3] = {};
    QLabel* Label2[2] = {};
    common::MaskEdBox* Mask1[5] = {};
    QPushButton* Command2[2] = {};
    std::array<double, 5> ValoriEuro{};

    void Command2_Click(int index);
};

}  // namespace talvero::masters
