#pragma once
#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace talvero::common {
class AspettaPanel;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::keys {

class KeyImage;

// "RX5 Immagini / tasti": picture, state, text and shelf of one touch-screen key, its marks for the
// transfer program and the run of that program. The key comes from PictKeyArgs.
class RX5Img final : public QDialog {
    Q_DISABLE_COPY_MOVE(RX5Img)

public:
    explicit RX5Img(QWidget* parent = nullptr);

    // 0 "&Inserisci", 1 "&Cancella", 4 "&Esci", 5 "&Trasmetti"
    void Command1_Click(int index);
    bool LoadPict(const QString& department, const QString& scale, const QString& plu, const QString& key);
    bool argumentsOk() const { return argumentsOk_; }

    KeyImage* Image1 = nullptr;
    QRadioButton* Option1[2] = {};
    QCheckBox* Check1 = nullptr;
    common::MaskEdBox* Msk1[3] = {};  // 1 "Testo", 2 "Numero scaffale"
    QPushButton* Command1[6] = {};
    common::AspettaPanel* Aspetta = nullptr;

private:
    void chooseImage();
    bool mark(int16_t pflag);
    bool argumentsOk_ = true;
};

// Shows the editor for PictKeyArgs; with fewer than four texts only "Linea comandi errata" and
// the window is not shown.
void ShowRX5Img(QWidget* owner);

}  // namespace talvero::keys
