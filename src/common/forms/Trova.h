#pragma once
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero::common {

// The answer of the filter prompt when it was left with "&Esci".
inline const QString TrovaAnnullato = QStringLiteral("_filtro_annullato");

// The filter prompt: asks for one search value, or one state when `campo` (the kind of column
// searched) is "STATO" in any case, and holds its answer in TrovaFiltro (TrovaAnnullato when
// left with "&Esci").
class Trova final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Trova)

public:
    explicit Trova(const QString& campo = {}, QWidget* parent = nullptr);

    void Command2_Click(int index);  // 0 "&Ricerca", 1 "&Esci"
    void reject() override;  // closing by the keyboard counts as "&Esci"

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* cmbStato = nullptr;
    QPushButton* Command2[2] = {};
    QString TrovaFiltro;

private:
    void Form_Load();
    bool stateColumn() const;

    QString campo_;
};

// Shows the prompt over `owner` for a column of kind `campo` and gives its answer; `campo` stays
// the kind of the last column search (TrovaCampo), which the lookup dialog's prompt asks for.
QString AskTrova(QWidget* owner, const QString& campo = {});

}  // namespace talvero::common
