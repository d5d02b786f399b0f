#pragma once
#include <array>

namespace talvero::masters::articles {

// The five euro values of the article on display in FPLU (PREZZO1E to PREZZO5E); written by FPLU,
// read and written by the five-price dialog EURO. Nothing stored depends on them.
inline std::array<double, 5> ValoriEuro{};

inline void ResetArticleState() { ValoriEuro.fill(0.0); }

}  // namespace talvero::masters::articles
