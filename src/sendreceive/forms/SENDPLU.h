#pragma once
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace talvero::sendreceive {

// "Spedizione PLU": the departments whose articles go out in the batch the caller has begun, and
// whether only the changed rows go. Leaves its answer in SendPluResult (1 "&Trasmetti", 2 "&Esci")
// and the changed-rows filter; it neither ends the batch nor touches the lock.
class SENDPLU final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SENDPLU)

public:
    explicit SENDPLU(QWidget* parent = nullptr);

    QTreeWidget* List1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command2[4] = {};
    int16_t SendPluResult = 0;

    // The departments' list; false when it could not be read and the user gave up reading it.
    bool ShowData();
    bool listRead() const { return listRead_; }
    bool SetFilterCondition();
    void Command2_Click(int index);
    // A click on a column header: in service mode "PLU Variati" resets the changed marks.
    void List1_ColumnClick(int column);

protected:
    void reject() override {}  // no way out but the two buttons

private:
    bool listRead_ = false;
};

// Installs the window as the article send window of the send selection.
void InstallSendPluWindow();

}  // namespace talvero::sendreceive
