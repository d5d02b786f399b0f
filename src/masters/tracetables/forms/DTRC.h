#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace talvero::common {
class MaskEdBox;
}

namespace talvero::masters::tracetables {

// "Associazione tracciabilità a codici brevi": which of the first ten trace columns of a lot row
// apply to the non-minced and to the minced product, with a short code and its description.
class DTRC final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DTRC)
public:
    explicit DTRC(QWidget* parent = nullptr);

    common::MaskEdBox* Msk1[3] = {};  // "Riga", "Codice breve", "Descrizione"
    QLabel* Label2[10] = {};  // the column headings
    QCheckBox* Check1[10] = {};  // "Non macinato"
    QCheckBox* Check2[10] = {};  // "Macinato"
    QPushButton* Command1[5] = {};

private:
    void Command1_Click(int index);
    void ClearMask();
    void LoadColonne();
    void LoadIntestazioni(const QString& row);
    bool LoadData(const QString& row);
    void rowChanged();
    void readFailed();
};

}  // namespace talvero::masters::tracetables
