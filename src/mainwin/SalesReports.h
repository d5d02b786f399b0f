#pragma once

namespace talvero::mainwin {

// The eleven sales reports of the menu "&Rapporti": each offers to read today's data from the
// scales, asks for its range in a parameter window, may build a work table, and prints its
// report file through SPOOL to the window or the printer (OutputReportIF).
void mnuRapBilArt_Click();
void mnuRapBilIVA_Click();
void mnuRapBilGen_Click();
void mnuRapBilGrp_Click();
void mnuRapBilOpe_Click();
void mnuRapBilOpeFas_Click();
void mnuRapBilRep_Click();
void mnuRapBilRepFas_Click();
void mnuRapBilScn_Click();
void mnuRapBilOpeAna_Click();
void mnuRapBilOpeRgp_Click();
// "Ra&pporti da bilancia", "&Reparti": the department range window, which prints nothing. The menu
// stays hidden and disabled.
void mnuBilRapRep_Click();

}  // namespace talvero::mainwin
