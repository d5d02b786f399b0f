#pragma once
#include "masters/scales/ScaleConfig.h"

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

// "Configurazione bilancia": records 201 and 279 of one department and scale.
class SCALECNF final : public QDialog {
    Q_DISABLE_COPY_MOVE(SCALECNF)

public:
    SCALECNF(const QString& department, const QString& scale, QWidget* parent = nullptr);

    void Command1_Click(int index);  // 0 "&Modifica", 1 "&Stampa", 2 "A&nnulla", 3 "&Esci"

    QTabWidget* SSTab1 = nullptr;
    common::MaskEdBox* Msk1[kScaleSizes] = {};
    QCheckBox* Check1[kScaleOptions] = {};
    QRadioButton* Option1[2] = {};  // "Modalità vendita Self service"
    QRadioButton* Option2[2] = {};  // "Modalità vendita Preconfezionamento"
    common::MaskEdBox* Msk2[5] = {};
    common::MaskEdBox* Msk3[8] = {};
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3[13] = {};
    QPushButton* Command1[4] = {};

private:
    void Form_Load();
    void ClearMask();
    void show201();
    void show279();
    ScaleConfigRecord record201() const;
    TovaRecord record279() const;

    QString department_, scale_;
    ScaleConfigRecord loaded201_;
    TovaRecord loaded279_;
    bool selfServiceChosen_ = false, prepackChosen_ = false;
};

}  // namespace talvero::scales
