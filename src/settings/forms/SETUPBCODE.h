#pragma once
#include "common/forms/FieldBindings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::settings {

// "Parametri Tracciabilità": acquisition of the GS1-128 beef labels, weight source, downgrade of
// voluntary traceability, lot validity limits and summing of identical labels (Setup_BarCode
// and NoDeclassamentoPQC). Opened by the main settings dialog, whose unsaved state it is given.
class SETUPBCODE final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SETUPBCODE)

public:
    // ean128Ticked: the opener's "UCC/EAN128" box; traceType: the position of its "Tipo" list.
    SETUPBCODE(bool ean128Ticked, int traceType, QWidget* parent = nullptr);

    void Command1_Click(int index);  // 0 "&Accetta", 1 "&Esci"
    void reject() override;  // the Esc key counts as "&Esci"

    QGroupBox* AcquisizioneEan = nullptr;
    QGroupBox* SelezPQC = nullptr;
    QGroupBox* VincoliLotto = nullptr;
    QGroupBox* SommaLotto = nullptr;
    QLabel* Label1[6] = {};
    common::MaskEdBox* Msk1[3] = {};
    QRadioButton* Option1[2] = {};
    QCheckBox* Check4 = nullptr;
    QLabel* LabelDeclassamento = nullptr;
    QComboBox* ComboDeclassamento = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* LabelPerc = nullptr;
    common::MaskEdBox* PercPeso = nullptr;
    QLabel* LabelPrimaSoglia = nullptr;
    common::MaskEdBox* PrimaSogliaGgEdBox = nullptr;
    QLabel* LabelSecondaSoglia = nullptr;
    common::MaskEdBox* SecondaSogliaGgEdBox = nullptr;
    QCheckBox* CheckTrasmLottiFineGiorno = nullptr;
    QRadioButton* OptionSommaDati[3] = {};
    QPushButton* Command1[2] = {};

private:
    void buildWindow();
    void bindSettings();
    void Form_Load();

    bool ean128Ticked_;
    int traceType_;
    common::FieldBindings bindings_{*this};
};

}  // namespace talvero::settings
