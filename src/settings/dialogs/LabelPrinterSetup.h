#pragma once

namespace talvero::settings {

// The seven keys of Setup_Printer (printer device name, three font names, three sizes), read
// again from TALVERO.INI into the record and written back from it, in that order.
void LoadLabelPrinterSetup();
void SaveLabelPrinterSetup();

}  // namespace talvero::settings
