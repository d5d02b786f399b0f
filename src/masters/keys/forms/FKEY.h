#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace talvero::common {
class ListView;
class MaskEdBox;
}  // namespace talvero::common

namespace talvero::keys {

// "Tasti fissi": the normal and shift layer of each fixed key of a department on a scale (FISSI2).
class FKEY final : public QDialog {
    Q_DISABLE_COPY_MOVE(FKEY)

public:
    explicit FKEY(QWidget* parent = nullptr);

    // 0 "&Inserisci", 1 "&Cancella", 2 "&Stampa", 3 "A&nnulla", 4 "&Esci", 5 "&Trasmetti",
    // 6 "&Copia tastiera"
    void Command1_Click(int index);
    void ClearMask();
    void ShowData();

    common::MaskEdBox* Msk1[7] = {};
    QLabel* Label2[6] = {};
    common::ListView* ListView1 = nullptr;  // the keys
    common::ListView* ListView2 = nullptr;  // the lookup list
    QPushButton* Command1[7] = {};

private:
    void gotFocus(int index);
    void changed(int index);
    void afterWrite(bool ok, const QString& failure, bool informSuccess);
    qint64 value(int index) const;

    int current_ = 0;
    bool articleList_ = false;
    QString articleFilter_;
};

}  // namespace talvero::keys
