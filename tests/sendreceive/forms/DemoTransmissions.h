#pragma once
#include <QString>

namespace talvero::test {

// The demo shop made in `programFolder` with its two simulated scale networks, its settings
// loaded, the answer interpreter and the batch windows installed; all taken back at the end.
class DemoTransmissions final {
public:
    explicit DemoTransmissions(const QString& programFolder);
    ~DemoTransmissions();
    DemoTransmissions(const DemoTransmissions&) = delete;
    DemoTransmissions& operator=(const DemoTransmissions&) = delete;
};

}  // namespace talvero::test
