#pragma once
#include <QWidget>

class QLabel;
class QProgressBar;

namespace talvero::common {

// The progress window: a bar with the marks "0 %", "50 %" and "100 %" above it.
class Progress final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Progress)

public:
    explicit Progress(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1[3] = {};
};

}  // namespace talvero::common
