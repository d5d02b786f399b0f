#pragma once
#include <cstdint>

namespace talvero::settings {

// The "Somma lotto" choice of the traceability acquisition dialog: 0 "Informazioni identiche",
// 1 "Data e Informazioni identiche", 2 "Mai".
struct LabelSumming {
    int16_t SommaEtichette = 0;
    int16_t IngresVincoloData = 0;
};
// The option that shows the two settings: 1 when IngresVincoloData is 1, else 0 when
// SommaEtichette is 1, else 2.
int SummingOption(const LabelSumming& values);
// The two settings an option stands for.
LabelSumming SummingOf(int option);

// Writes the thirteen keys of the traceability acquisition dialog from the record (twelve of
// Setup_BarCode and NoDeclassamentoPQC of Talvero), then runs the lot checksum test.
void SaveSetupBarCode();

}  // namespace talvero::settings
