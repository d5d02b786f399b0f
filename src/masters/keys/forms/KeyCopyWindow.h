#pragma once
#include "masters/keys/KeyCopy.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::keys {

// CPFIX "Copia tasti fissi" and CPKEY "Copia tasti pittogramma": a department's key layout from
// one scale to another; the department comes from the opening window.
class KeyCopyWindow final : public QDialog {
    Q_DISABLE_COPY_MOVE(KeyCopyWindow)

public:
    KeyCopyWindow(KeyLayout layout, const QString& department, QWidget* parent = nullptr);

    void Command1_Click(int index);  // 0 "&Copia", 1 "&Esci"

    QLabel* Label2[4] = {};
    common::MaskEdBox* Msk1[2] = {};
    common::ListView* ListView1 = nullptr;
    QPushButton* Command1[2] = {};

private:
    KeyLayout layout_;
};

}  // namespace talvero::keys
