#pragma once
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::keys {

// "Configurazione tastiera operatore": the operator keyboard of a department and scale (RKEY,
// RKEYDEF, RKEYTAB).
class KEYOPER final : public QDialog {
    Q_DISABLE_COPY_MOVE(KEYOPER)

public:
    explicit KEYOPER(QWidget* parent = nullptr);

    void Command2_Click(int index);  // 0 "&Inserisci"; 1 "&Cancella" does nothing
    void Command1_Click(int index);  // 4 "&Esci"
    void ClearMask();

    common::MaskEdBox* Msk1[12] = {};
    QLabel* Label2[11] = {};
    QCheckBox* Check1[16] = {};
    QGroupBox* Frame3[4] = {};
    common::ListView* ListView1 = nullptr;
    QPushButton* Command1[5] = {};
    QPushButton* Command2[2] = {};

private:
    void changed(int index);
    void gotFocus(int index);
    qint64 value(int index) const;
    int current_ = 0;
};

}  // namespace talvero::keys
