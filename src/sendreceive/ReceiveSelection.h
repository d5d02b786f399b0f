#pragma once
#include "transfer/SelectionList.h"

#include <functional>

namespace talvero::sendreceive {

// The 35 entries of the receive selection window, in their order.
QStringList ReceiveAllLines();

// SendTrans: one receive batch with the request of every ticked entry, in list order, run with
// code 0; the articles are read with ReceivingArticles set until the batch has ended.
void ReceiveAllTrans(const transfer::SelectionList& list, const std::function<void(int)>& current = {});

}  // namespace talvero::sendreceive
