#pragma once
#include <QString>

namespace talvero::lotwindow {

// What the weighing window hands back: the net weight accepted in grams and the terminal's
// authentication number of it ("" when the weight was not above 0); both "" when none was
// accepted.
struct WeighingAnswer {
    QString grams;
    QString alibi;
};

}  // namespace talvero::lotwindow
