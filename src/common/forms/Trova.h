#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero::common {

// The filter prompt: asks for one search value, or one state when TrovaCampo is "STATO" (any
// case), and answers through TrovaFiltro ("_filtro_annullato" when left with "&Esci").
class Trova final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Trova)

public:
    explicit Trova(QWidget* parent = nullptr);

    void Command2_Click(int index);  // 0 "&Ricerca", 1 "&Esci"
    void reject() override;  // closing by the keyboard counts as "&Esci"

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* cmbStato = nullptr;
    QPushButton* Command2[2] = {};

private:
    void Form_Load();
    bool stateColumn() const;
};

}  // namespace talvero::common
