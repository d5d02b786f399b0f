#pragma once
#include "sendreceive/forms/SelectionWindow.h"

namespace talvero::sendreceive {

// "Trasmissione": the master data to send, one batch over every scale network.
class SENDALL final : public SelectionWindow {
public:
    explicit SENDALL(QWidget* parent = nullptr);

protected:
    void SendTrans() override;
    bool acceptClick(QListWidgetItem& item) override;
    void showAfterRun() override;
};

// "Ricezione": the master tables to read back, one receive batch.
class RECEIVEALL final : public SelectionWindow {
public:
    explicit RECEIVEALL(QWidget* parent = nullptr);

protected:
    void SendTrans() override;
};

}  // namespace talvero::sendreceive
