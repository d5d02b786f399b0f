#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero::settings {

// The login dialog of an interactive start. It leaves UtenteCorrente empty unless a login
// succeeded; then UtenteCorrente is the user ID exactly as typed. Wrong credentials keep it open
// for another try, as many times as the user wants.
class LOGIN final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LOGIN)

public:
    explicit LOGIN(QWidget* parent = nullptr);

    void Command1_Click(int index);  // 0 "&OK", 1 "&Esci"
    void reject() override;  // Esc counts as "&Esci"

    QLabel* Label1[2] = {};
    QLineEdit* TextLogin1 = nullptr;  // user ID
    QLineEdit* TextLogin2 = nullptr;  // password, shown as "*"
    QPushButton* Command1[2] = {};

private:
    void Form_Load();
};

// Installs LOGIN, modal over the main window, as the start's login window.
void InstallLoginWindow(QWidget& main);

}  // namespace talvero::settings
