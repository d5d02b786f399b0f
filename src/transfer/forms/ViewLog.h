#pragma once
#include <QDialog>

class QListWidget;
class QPushButton;
class QTreeWidget;

namespace talvero::transfer {

// "ViewLog": the transfer log of the last run (or the traceability event log) line by line, with
// the tree of the run's networks and devices built and kept hidden.
class ViewLog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ViewLog)

public:
    explicit ViewLog(QWidget* owner = nullptr);

    QListWidget* List1 = nullptr;
    QTreeWidget* tree_ViewLOG = nullptr;
    QPushButton* cmdRapporto = nullptr;
    QPushButton* Command1 = nullptr;

    void CostruisciTree();
    void cmdRapporto_Click();

protected:
    void reject() override {}  // "&Esci" is the way out
};

// Installs ViewLog, modal over its owner, as the window "ViewLog" other rooms' windows open.
void InstallViewLogOpener();

}  // namespace talvero::transfer
