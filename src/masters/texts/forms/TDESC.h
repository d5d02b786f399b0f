#pragma once
#include "masters/frame/forms/TableWindowKit.h"
#include "masters/texts/DescriptiveTexts.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::texts {

// "Tabella testi descrittivi per reparto": the controls over DescriptiveTexts.
class TDESC final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDESC)
public:
    explicit TDESC(QWidget* parent = nullptr);

    common::MaskEdBox* Msk1[2] = {};  // department, number
    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;  // the department's description
    common::ListView* ListView1 = nullptr;  // the department's texts
    common::ListView* ListView2 = nullptr;  // departments
    QPushButton* Command2[6] = {};
    masters::PrintHandler onPrint;

    DescriptiveTexts& core() { return core_; }
    void Command2_Click(int index);

private:
    void showCore();  // the core's state into the controls
    void fieldGotFocus(int index);
    DescriptiveTexts core_;
    int focusIndex_ = 0;
    bool showing_ = false;
};

}  // namespace talvero::texts
