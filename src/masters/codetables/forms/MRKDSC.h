#pragma once
#include "masters/codetables/Markups.h"
#include "masters/frame/forms/TableWindowKit.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::service {

// "Tabella Maggiorazioni e Sconti": the controls over Markups.
class MRKDSC final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MRKDSC)
public:
    explicit MRKDSC(QWidget* parent = nullptr);

    common::MaskEdBox* Msk1Code = nullptr;  // Msk1(0)
    QLineEdit* Msk1[4] = {};  // [1] display, [2] printer, [3] percentage; [0] is Msk1Code
    QRadioButton* Option1[2] = {};  // "Maggiorazione", "Sconto"
    common::ListView* ListView1 = nullptr;
    QPushButton* Command1[5] = {};
    masters::PrintHandler onPrint;

    Markups& core() { return core_; }
    void Command1_Click(int index);

private:
    void showCore();
    void take();  // the fields into the core
    Markups core_;
    bool showing_ = false;
};

}  // namespace talvero::service
