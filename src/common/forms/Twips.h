#pragma once

namespace talvero::common {

// The old forms measure in twips: 15 twips to the pixel at the usual 96 dots per inch.
constexpr int Twips(int twips) { return twips / 15; }
constexpr int ToTwips(int pixels) { return pixels * 15; }

}  // namespace talvero::common
