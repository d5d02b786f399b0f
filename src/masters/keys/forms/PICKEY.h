#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::keys {

class KeyImage;
struct PictureKeyFields;

// "Tasti pittogramma": the picture keys of a department and scale (PKEY); with RX5Image on also
// the state, text, shelf and image of the touch-screen keys.
class PICKEY final : public QDialog {
    Q_DISABLE_COPY_MOVE(PICKEY)

public:
    explicit PICKEY(QWidget* parent = nullptr);

    // 0 "&Inserisci", 1 "&Cancella", 2 "&Stampa", 3 "A&nnulla", 4 "&Esci", 5 "&Trasmetti",
    // 6 "&Copia tastiera"; 7 the image editor (no button raises it)
    void Command1_Click(int index);
    void ClearMask();
    bool LoadData();
    bool SaveData();
    int CaricaListaProdotti();
    void Load_Images();

    common::MaskEdBox* Msk1[7] = {};
    QLabel* Label2[3] = {};
    QRadioButton* Option1[2] = {};
    QCheckBox* Check1 = nullptr;
    KeyImage* Image1 = nullptr;
    common::ListView* ListView1 = nullptr;  // the keys
    common::ListView* ListView2 = nullptr;  // the lookup list
    QPushButton* Command1[7] = {};

private:
    PictureKeyFields fields() const;
    void gotFocus(int index);
    void changed(int index);
    void empty(int index);
    void listClicked(const QTreeWidgetItem* item);
    void keyColumnClicked(int column);
    void refresh();
    void chooseImage();
    bool validDepartment() const;
    qint64 value(int index) const;
    void setTouchControlsEnabled(bool enabled);

    int current_ = 0;
    bool articleList_ = false;
    QString articleFilter_, keyFilter_;
    bool touch_ = false;  // RX5Image on
};

}  // namespace talvero::keys
