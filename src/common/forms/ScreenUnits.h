#pragma once
#include <cstdint>

namespace talvero::common {

// Pixels of the primary screen in twips (1/1440 inch), rounded with ties to even.
int32_t PixelToTwipX(int32_t pixels);
int32_t PixelToTwipY(int32_t pixels);
// True when the screen's width in twips equals PixelToTwipX(640): the 640 x 480 layouts apply.
bool IsScreen640();

}  // namespace talvero::common
