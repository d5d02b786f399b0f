#pragma once

namespace talvero::mainwin {

// "&Chiusura serale": reads the day's totals and receipts from every scale (keyboards locked
// meanwhile), records the day in CLSSERALE and clears the scales' memory. Interactive only: its
// questions are always asked. The lock and Unattended are given back on every way out.
void mnuRapBilCls_Click();

}  // namespace talvero::mainwin
