#pragma once
#include "transfer/BatchWindows.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace talvero::transfer {

// Shown without blocking while a run goes on.
class WAITFORM final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WAITFORM)

public:
    explicit WAITFORM(QWidget* owner = nullptr);
    QLabel* Aspetta = nullptr;
    QTimer* Timer1 = nullptr;  // its tick does nothing
};

// Shown modally while another workstation holds the lock: from its activation it tries the lock
// every 500 ms and closes itself (accepted) once it has it. The shared lock's wait cannot be
// cancelled; the wait for the work folder names its holder (Label2) and "&Esci" leaves it
// (rejected).
class WAITFORM2 final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WAITFORM2)

public:
    WAITFORM2(std::function<bool()> tryTake, QWidget* owner = nullptr);
    // The work folder's wait: `holder` as LockHolderText gives it (may be empty).
    WAITFORM2(std::function<bool()> tryTake, const QString& holder, QWidget* owner);
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;  // the work folder's wait only
    QPushButton* Command1 = nullptr;  // "&Esci", the work folder's wait only
    // One look at the lock; closes the window when it was taken.
    void poll();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override {}  // Escape does not close it

private:
    std::function<bool()> tryTake_;
    QTimer* poll_ = nullptr;
};

// The windows of a transmission for an interactive program. In unattended runs the lock is
// waited for quietly (logged once), as no window may block a job.
class QtBatchWindows final : public BatchWindows {
public:
    ~QtBatchWindows() override;
    void showWaitForm() override;
    void hideWaitForm() override;
    void waitForLock(const std::function<bool()>& tryTake) override;
    bool waitForWorkFolder(const std::function<bool()>& tryTake, const QString& holder) override;
    void showTransferLog() override;  // ViewLog, modal

private:
    std::unique_ptr<WAITFORM> waitForm_;
};

// Installs the windows above for the batches of this program, and ViewLog as the transfer log
// other rooms' windows open.
void InstallBatchWindows();

}  // namespace talvero::transfer
