#pragma once
#include "lotwindow/SpecialLotOperations.h"

#include <QDialog>
#include <cstdint>

class QGroupBox;
class QPushButton;

namespace talvero::lotwindow {

class KV40;

// "LOTTO RIGA: n": the special operations on one lot. Exhaustion and deletion are confirmed by a
// typed-back code; the choice is the dialog's answer to the lot window. The storno of sold weight
// is its hidden button.
class Kv40f2 final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Kv40f2)

public:
    explicit Kv40f2(QWidget* owner);

    // The lot; true when both numbers are above 0.
    bool SetNumLotto(const QString& numLotto, const QString& serialNumber);
    // Form_Load: false when the dialog closes before it is seen (no row, a failing read).
    bool Form_Load();
    // The operation chosen (lotop), None until one is confirmed.
    int16_t operation() const { return operation_; }

    QGroupBox* FrameAskSpecialiLotto = nullptr;
    QPushButton* EsaurisciButton = nullptr;
    QPushButton* EliminaButton = nullptr;
    QPushButton* AnnullaOperInCorso = nullptr;
    QPushButton* Command1 = nullptr;  // "STORNO VENDUTO", hidden

private:
    void confirmed(const QString& message, int16_t choice);
    void Esci();
    void storno();

    QString NumLotto;
    QString SerialNumberLotto;
    int16_t operation_ = lotop::None;
};

// F2 of the lot window: this dialog on the lot shown, answering the operation.
int16_t OpenSpecialOperations(KV40& window);

}  // namespace talvero::lotwindow
