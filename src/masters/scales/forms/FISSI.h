#pragma once
#include <QDialog>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::scales {

struct FixedKeyFields;

// "Configurazione tastiera operatore": the function of each key of a department's keyboard on a
// scale (FISSI1, FISSI2).
class FISSI final : public QDialog {
    Q_DISABLE_COPY_MOVE(FISSI)

public:
    explicit FISSI(QWidget* parent = nullptr);

    void Command1_Click(int index);
    void Command2_Click(int index);  // 0 "&Inserisci", 1 "&Cancella", 2 "&Esci", 3 "A&nnulla", 4 "&Stampa"
    void MaskEdBox1_LostFocus(int index);

    QPushButton* Command1[9] = {};
    common::MaskEdBox* MaskEdBox1[8] = {};
    QLabel* Label10[9] = {};
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* Command2[5] = {};

    // What "&Stampa" does with the report (the report engine of the main window).
    std::function<void(const QString& title, const QString& selection, const QString& file)> onPrint;

    bool KeyExists = false;
    bool KeyChanged = false;
    bool DataChanged = false;

private:
    QString text(int index) const;
    void setText(int index, const QString& text);
    FixedKeyFields fields() const;
    void keyCodeLeft();
    void setKind(const QString& kind);
    void Imposta_Tipo_Funzione(const QString& kind);
    void Pulisci_Maschera();
    void Pulisci_Tasto();
    void layerDepartmentLeft(bool shift);
    void layerPluLeft(bool shift);
    void showLayers();
    void store();
    bool keyboardChosen();
};

}  // namespace talvero::scales
