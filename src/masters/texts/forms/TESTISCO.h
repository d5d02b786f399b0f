#pragma once
#include "masters/frame/forms/TableWindowKit.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::texts {

// "Tabella testi scontrino": the receipt head and foot of a department, with the marker buttons.
class TESTISCO final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TESTISCO)
public:
    explicit TESTISCO(QWidget* parent = nullptr);

    common::MaskEdBox* Msk1 = nullptr;  // Msk1(0), the department
    QLabel* Label1 = nullptr;  // Label1(1), its description
    QPlainTextEdit* Text1 = nullptr;  // initial text
    QPlainTextEdit* Text2 = nullptr;  // final text
    QPushButton* Command1[2] = {};  // "Ritorno a capo", "Carattere speciale"
    QComboBox* Combo1 = nullptr;
    common::ListView* ListView1 = nullptr;
    QPushButton* Command2[6] = {};
    masters::PrintHandler onPrint;

    bool dataChanged() const { return dataChanged_; }
    void Command1_Click(int index);
    void Command2_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void departmentChanged();
    void DesRep();
    void ClearMask();
    void emptyWindow();  // the department field emptied, then ClearMask
    void save();
    void textChanged();
    QPlainTextEdit* target_ = nullptr;
    bool dataChanged_ = false;
};

}  // namespace talvero::texts
