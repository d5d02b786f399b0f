#pragma once
#include "lotwindow/SoldWeightStorno.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;


namespace talvero::lotwindow {

class KV40;

// "Storno Etichette Venduto": reverses part of the weight sold from the lot the lot window shows.
// The rules are SoldWeightStorno; this window shows its fields and passes on the typing.
class StornoPWD final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StornoPWD)

public:
    StornoPWD(StornoLot lot, QWidget* owner);

    // Form_Load; false when the lot's sums cannot be read (the window is not shown).
    bool Form_Load();
    void Command1_Click(int index);

    QLineEdit* RigaDiIngresso = nullptr;
    QLineEdit* TextCodeLotto = nullptr;
    QLineEdit* IngressoTotale = nullptr;
    QLineEdit* TotaleVenduto = nullptr;
    QLineEdit* TotaleRimasto = nullptr;
    QLineEdit* ValoreDaStornare = nullptr;
    QLineEdit* NuovoTotale = nullptr;
    QLineEdit* MotivoStorno = nullptr;
    QLineEdit* InputBanco = nullptr;
    QLineEdit* InputPLU = nullptr;
    QLineEdit* VendBancoPlu = nullptr;
    QLabel* DescrizionePLU = nullptr;
    QLabel* LabelInfoPLU = nullptr;
    QPushButton* Command1[2] = {};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override {}  // only its two buttons close it

private:
    void makeArticleFrame();
    // Runs one step of the rules, then shows their fields.
    void handle(const std::function<void()>& step);
    void showFields();

    SoldWeightStorno work_;
};

// The storno over `owner` on the lot the lot window shows.
void ShowStorno(KV40& lotWindow, QWidget* owner);

}  // namespace talvero::lotwindow
