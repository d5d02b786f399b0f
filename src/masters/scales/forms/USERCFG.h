#pragma once
#include "masters/scales/UserConfig.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::scales {

// "Configurazione utente": the USER_CONF row of one department and scale.
class USERCFG final : public QDialog {
    Q_DISABLE_COPY_MOVE(USERCFG)

public:
    USERCFG(const QString& department, const QString& scale, QWidget* parent = nullptr);

    void Command1_Click(int index);  // 0 "&Modifica", 1 "&Stampa", 2 "A&nnulla", 3 "&Esci"

    QRadioButton* Option1[2] = {};
    QRadioButton* Option2[3] = {};
    QRadioButton* Option3[7] = {};
    QRadioButton* Option4[4] = {};
    common::MaskEdBox* Msk1 = nullptr;  // "Reparto predefinito"
    QLabel* Label1 = nullptr;
    common::MaskEdBox* Msk2 = nullptr;  // "Numero di linee"
    QTabWidget* SSTab1 = nullptr;
    QCheckBox* Check1[kParameters1] = {};
    QCheckBox* Check2[kParameters2] = {};
    QPushButton* Command1[4] = {};

private:
    void showRecord(const UserConfigRecord& record);
    UserConfigRecord record() const;

    QString department_, scale_;
};

}  // namespace talvero::scales
