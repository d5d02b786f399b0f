#pragma once
#include "masters/frame/forms/TableWindowKit.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace talvero::texts {

// "Tabella testo etichette": the one free label text.
class TESTOETI final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TESTOETI)
public:
    explicit TESTOETI(QWidget* parent = nullptr);

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command2[4] = {};  // save, delete, print, leave
    masters::PrintHandler onPrint;

    bool dataChanged() const { return dataChanged_; }
    void Command2_Click(int index);

private:
    void DesRep();
    void save();
    void setStored(bool stored);
    bool dataChanged_ = false;
};

}  // namespace talvero::texts
