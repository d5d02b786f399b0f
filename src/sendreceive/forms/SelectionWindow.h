#pragma once
#include "transfer/SelectionList.h"

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace talvero::sendreceive {

// The send and receive selection windows: a tick list of command lines under group headers and
// the buttons "&Accetta", "&Esci", "Seleziona", "Deseleziona". A header ticks or unticks its
// group; "&Accetta" hides the window and runs SendTrans on the ticked lines.
class SelectionWindow : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectionWindow)

public:
    QListWidget* List1 = nullptr;
    QPushButton* Command2[4] = {};

    void Command2_Click(int index);
    // The ticks of the list as the core reads them.
    transfer::SelectionList selection() const;
    void setTicked(int line, bool ticked);

protected:
    SelectionWindow(const char* name, const QString& caption, const QStringList& lines, QWidget* parent);
    virtual void SendTrans() = 0;
    // A click on a line (its tick already toggled); true when the line's group follows it.
    virtual bool acceptClick(QListWidgetItem& item);
    // After a run: shown again (the send window without the modal flag).
    virtual void showAfterRun();
    // The walk's cursor.
    void setCurrent(int line);
    bool Sending = false;

private:
    void List1_Click(QListWidgetItem* item);
    void applyTicks(const transfer::SelectionList& list);
};

}  // namespace talvero::sendreceive
