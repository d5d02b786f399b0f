#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace talvero::settings {

// "Setup Driver stampante": the system printer and the three fonts of the lot labels
// (section Setup_Printer), chosen through the printer and font dialogs.
class SETUPPRT final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SETUPPRT)

public:
    explicit SETUPPRT(QWidget* parent = nullptr);

    void Command1_Click(int index);  // 0 printer, 1 heading font, 2 information font, 3 short-code font
    void Command2_Click(int index);  // 0 "&Accetta", 1 "&Esci", 2 "&Reset"
    void reject() override;  // the Esc key counts as "&Esci"
    void ClearMask();

    // Label1(0..6) the captions; Label2(0) the printer, (1)/(3)/(5) the fonts, (2)/(4)/(6) their sizes.
    QLabel* Label1[7] = {};
    QLabel* Label2[7] = {};
    QPushButton* Command1[4] = {};
    QPushButton* Command2[3] = {};

private:
    void Form_Load();
    void choosePrinter();
    void chooseFont(int row);

    double fontSize_ = 10;  // the font dialog's size, kept when a size box cannot be read
};

}  // namespace talvero::settings
