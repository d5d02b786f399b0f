#pragma once
#include "settings/accounts/AccountStore.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::settings {

// The accounts window: users with their password and keyboard-weight right, and the departments
// given to each. Changes take effect at the next start; the running program's current user and
// departments stay as they are.
class Utenti final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Utenti)

public:
    explicit Utenti(QWidget* parent = nullptr);

    void ClearMask();
    bool ShowUtenti();
    bool ShowRepartiUtente(const QString& userId);
    bool SaveUtenti(const QString& userId, const QString& password);

    void Command2_Click(int index);  // users: 0 "&Inserisci", 1 "&Cancella", 2 "&Esci"
    void Command3_Click(int index);  // departments: 0 "&Inserisci", 1 "&Cancella"
    void ListView1_Click();
    void ListView2_Click();
    void Msk1_Change(int index);

    QLabel* Label1[3] = {};  // "User ID", "Password", "Reparto"
    common::MaskEdBox* Msk1[3] = {};  // user ID, password (shown as "*"), department code "####"
    common::ListView* ListView1 = nullptr;  // users
    QCheckBox* Check1 = nullptr;
    QPushButton* Command2[3] = {};
    QLabel* Label2 = nullptr;  // description of the department in Msk1(2)
    common::ListView* ListView2 = nullptr;  // departments of the user
    QPushButton* Command3[2] = {};

private:
    void Form_Load();
    void buildControls();
    void deleteUser();
    void assignDepartment();
    void removeDepartment();
};

}  // namespace talvero::settings
