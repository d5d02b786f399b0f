#pragma once
#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace talvero::settings {

// The family of serial line dialogs: port field, the four option groups (speed, parity, data
// bits, stop bits), "&Accetta" and "&Esci"; the W6 line dialog adds the time-out field.
class SerialSetupForm : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SerialSetupForm)

public:
    void Command2_Click(int index);  // 0 "&Accetta", 1 "&Esci"
    void reject() override;  // the Esc key counts as "&Esci"

    // The option selected in a group (0 speed, 1 parity, 2 data bits, 3 stop bits), -1 for none.
    int SelectedOption(int group) const;
    // Selects the option of that index; an index outside the group leaves none selected.
    void SelectOption(int group, int index);

    QLabel* Label1 = nullptr;
    QLineEdit* Msk1 = nullptr;
    QLineEdit* Msk2 = nullptr;  // the W6 line dialog only
    QRadioButton* Option1[6] = {};
    QRadioButton* Option2[5] = {};
    QRadioButton* Option3[4] = {};
    QRadioButton* Option4[2] = {};
    QPushButton* Command2[2] = {};

protected:
    // portField becomes Msk1; withTimeOut adds "Time out" and Msk2.
    SerialSetupForm(QWidget* parent, QLineEdit* portField, bool withTimeOut);
    // Copies the fields into the settings and writes them; false when a field is refused (the
    // dialog stays open).
    virtual bool Accept() = 0;

private:
    QButtonGroup* groups_[4] = {};
};

}  // namespace talvero::settings
