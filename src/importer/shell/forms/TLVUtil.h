#pragma once
#include "importer/shell/RecordReader.h"

#include <QWidget>
#include <array>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace talvero::importer {

// The importer's one window: the file to import, its record count, the imported and rejected
// counters and the progress bar while an import runs. The work is the core's (the kind choice,
// CalcRec, RunImportOperation); the window shows it. Controls keep their old names.
class TLVUtil final : public QWidget, public ImportView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TLVUtil)

public:
    explicit TLVUtil(QWidget* parent = nullptr);
    ~TLVUtil() override;

    // After the start-up: caption, labels from the run state, centred on the screen, shown.
    void Start();

    void Command1_Click();  // browse
    void Command2_Click(int index);  // 0 import, 1 exit, 2 the Corlina export (hidden)

    std::array<QLabel*, 4> Label1{};
    std::array<QLabel*, 4> Label2{};
    QPushButton* Command1 = nullptr;
    std::array<QPushButton*, 3> Command2{};
    QProgressBar* p1 = nullptr;
    // Set when an import met the importer's fatal end: the window closed and the program ends
    // with this code.
    std::optional<int> fatalExit;

    void showImported(int32_t imported) override;
    void showRejected(int32_t rejected) override;
    void showFileRead() override;

private:
    void setFileLabel(const QString& name);  // Label2(0): "&OK" is on while it holds a name
    void clearCounters();
    void showHandled();  // the bar: the lines imported and rejected so far
    int32_t imported_ = 0, rejected_ = 0;
};

}  // namespace talvero::importer
