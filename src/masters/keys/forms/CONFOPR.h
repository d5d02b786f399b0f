#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::keys {

// "Configurazione tastiera operatore" per department and scale: the keyboard model (FISSI1) and
// the kind and codes of each key (FISSI2).
class CONFOPR final : public QDialog {
    Q_DISABLE_COPY_MOVE(CONFOPR)

public:
    explicit CONFOPR(QWidget* parent = nullptr);

    void Command3_Click(int index);  // 0 model "&Inserisci", 4 "&Esci", 5 key "&Inserisci", 6 key "&Cancella"
    void selectKind(int kind);
    void ClearMask();

    common::MaskEdBox* Msk1[10] = {};
    QLabel* Label2[9] = {};
    QRadioButton* Option1[6] = {};
    QRadioButton* Option2[7] = {};
    QGroupBox* Frame1 = nullptr;  // "Tipo tastiera"
    QGroupBox* Frame2 = nullptr;  // "Definizione tasti"
    common::ListView* ListView1 = nullptr;
    QPushButton* Command3[7] = {};

private:
    void changed(int index);
    int selectedKind() const;
    void LoadKey();
    void gate();
};

}  // namespace talvero::keys
