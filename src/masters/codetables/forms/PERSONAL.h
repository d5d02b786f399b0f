#pragma once
#include "masters/codetables/ClientSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace talvero::service {

// "Utility di personalizzazione": this workstation's row of settings over ClientSettings.
class PERSONAL final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PERSONAL)
public:
    // clientKey: the workstation's own address (empty: read from the system).
    explicit PERSONAL(QWidget* parent = nullptr, const QString& clientKey = QString());

    QLineEdit* Text1 = nullptr;  // report folder
    QLineEdit* Text2 = nullptr;  // connection name
    QLineEdit* Text3 = nullptr;  // PC identifier
    QLineEdit* Text4 = nullptr;  // work folder
    QLineEdit* Text5 = nullptr;  // server address
    QLineEdit* Text6 = nullptr;  // shop
    QLineEdit* Text7[2] = {};  // server port, client port
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2[2] = {};
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QPushButton* Command2[4] = {};  // [0] "&Modifica", [3] "&Esci"

    ClientSettingsForm form() const;  // what the controls show
    void Command2_Click(int index);

private:
    void showCore(const ClientSettingsForm& form);
    void setFolder(const QString& path);  // Dir1_Change
    QString clientKey() const;
    QString clientKey_;
    QString folder_;
    bool showing_ = false;
};

}  // namespace talvero::service
