#pragma once
#include "transfer/SelectionList.h"

#include <functional>

namespace talvero::sendreceive {

// The lines of the send selection window, in their order.
QStringList SendAllLines();
// The line "---<ARTICOLI>---", which cannot be ticked (the article lines go one by one).
bool IsArticlesHeader(const QString& text);

// SendTrans: one batch holding the action of every ticked command line, in list order, then
// run with command number 0 (also when nothing was ticked). `current` is told each line as the
// walk reaches it (the window moves its cursor).
void SendAllTrans(const transfer::SelectionList& list, const std::function<void(int)>& current = {});

}  // namespace talvero::sendreceive
