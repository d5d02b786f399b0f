#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero::masters::articles {

// One code with the description of its header line.
struct CodeAndDescription {
    QString code;
    QString description;
};

// "Saldo per magazzino/PLU": loads, unloads and balance of one article in one store, over all
// dates or a range. Nothing in the program opens it; the opener gives the three codes.
class SALDOMOV final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SALDOMOV)
public:
    SALDOMOV(CodeAndDescription store, CodeAndDescription department, CodeAndDescription article,
             QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    QLineEdit* DT1[2] = {};
    QPushButton* Command1[2] = {};  // the date pickers
    QLineEdit* Sal1[3] = {};
    QPushButton* Command2[2] = {};  // "&Calcola", "&Esci"

    void ClearMask();
    void Command1_Click(int index);
    void Command2_Click(int index);

private:
    CodeAndDescription store_, department_, article_;
};

}  // namespace talvero::masters::articles
