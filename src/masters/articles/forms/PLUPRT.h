#pragma once
#include <QDialog>

class QPushButton;
class QRadioButton;

namespace talvero::masters::articles {

// "Stampa PLU": one department's article list by code or by description, or the price-change list.
class PLUPRT final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PLUPRT)

public:
    // codRep 0: only the price-change list can be chosen (and only when it has rows).
    explicit PLUPRT(int codRep, QWidget* owner = nullptr);
    void Stampa();

    int CodRep = 0;
    QRadioButton* Option1[3] = {};
    QPushButton* Command2[2] = {};
};

// The department code of an article window as CodRep: its number, 0 when empty or not a number.
int CodRepOf(const QString& department);
// Registers PLUPRT as the article sub-window "PLUPRT".
void RegisterPluPrint();

}  // namespace talvero::masters::articles
