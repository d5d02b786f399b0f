#pragma once

namespace talvero::transfer {

// What the network run gives one showing of the serial link: which line (false first, true
// second) and the number of the try (0 to 2).
struct SerialLinkTry {
    bool secondLine = false;
    int number = 0;
};

// What one showing of the serial link hands back: another try wanted (the line timed out, the
// modem failed, CTS changed), and whether every line of CMD.TXT was sent and answered (false
// after "&Esci", an error or a line left unanswered).
struct SerialLinkAnswer {
    bool retry = false;
    bool allAnswered = true;
};

}  // namespace talvero::transfer
