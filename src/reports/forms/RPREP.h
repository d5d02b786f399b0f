#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::reports {

// "Rapporto per reparti": a department range picked from the list of the user's departments.
// It builds and prints nothing: "&Accetta" does nothing.
class RPREP final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RPREP)

public:
    explicit RPREP(QWidget* owner = nullptr);

    common::MaskEdBox* Msk1[2] = {};
    QLabel* Label2[2] = {};
    common::ListView* ListView2 = nullptr;
    QPushButton* Command1[2] = {};  // "&Accetta", "&Esci"
    int FocusField = 0;  // the field a click on the list writes into

private:
    void fieldFocused(int index);
};

}  // namespace talvero::reports
