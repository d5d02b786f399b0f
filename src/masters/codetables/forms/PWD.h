#pragma once
#include "masters/codetables/ServicePassword.h"

#include <QDialog>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace talvero::service {

// "Inserimento password": the service password opens service mode for the rest of the run.
class PWD final : public QDialog {
public:
    explicit PWD(QWidget* parent = nullptr);

    QGroupBox* Frame1 = nullptr;
    QLineEdit* PwdT = nullptr;
    QPushButton* Command1[2] = {};

    // The main window's part of a right entry: its service items enabled (run before the settings
    // window may open).
    std::function<void()> onServiceOpened;
    // Whether SHIFT is held at the moment of a right entry (tests replace it).
    std::function<bool()> shiftHeld;

private:
    void Command1_Click(int index);
    void confirm();
    ServicePasswordTries tries_;
};

}  // namespace talvero::service
