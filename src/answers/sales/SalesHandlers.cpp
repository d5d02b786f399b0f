/*
 * Maps the number of an answer line to the function that stores it, in a table built once and
 * handed out by reference; 512 reads InChiusuraSerale anew for each line.
 */
#include "answers/AnswerTables.h"
#include "answers/sales/Receipt512.h"
#include "answers/sales/SalesTotals.h"
#include "answers/sales/ShortCodeTotals.h"
#include "state/EveningClose.h"

namespace talvero::answers {

const QHash<int, LineHandler>& SalesHandlers()
{
    static const QHash<int, LineHandler> handlers{
        {289, StoreShortCodeTotals},
        {400, Answer400},
        {404, Answer404},
        {408, Answer408},
        {411, Answer411},
        {502, Answer502},
        {504, Answer504},
        {505, Answer505},
        {512, [](const QString& line) { CMD00512(line, mainwin::InChiusuraSerale); }},
    };
    return handlers;
}

}  // namespace talvero::answers
