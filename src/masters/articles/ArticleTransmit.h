#pragma once
class QWidget;

namespace talvero::masters::articles {

// The article window's "&Trasmetti": one batch in which the send window chooses the departments,
// then the articles, their label data, ingredients, short-code classes and traceability columns
// go out (207, 208, 209, 288, 269), under the batch's one wait window. Leaving the send window
// builds nothing and gives the lock back at once. True after a good run.
bool TransmitArticles(QWidget* owner);
// The price-only window's "&Trasmetti": the same batch without the short-code weighings (269)
// and the deferred-variation log line.
bool TransmitPrices(QWidget* owner);

}  // namespace talvero::masters::articles
