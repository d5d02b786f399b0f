#pragma once

namespace talvero::mainwin {

// The main window's one-batch scale utilities (menu bar and vertical group 4).
void LockScales();  // 2351 with mode 0, run as 235
void UnlockScales();  // 2350, run as 235
void SendDateTime();  // 238
void LinkStatus();  // the link-state request runs its own batch as 5
// Vertical "Blocco bilance": the lock in service mode, otherwise "Funzione Service non abilitata.".
void VerticalLockScales();

// "&Allineamento Gruppo Merc. / Scontrini": after the question, every receipt line gets the
// merchandise group of its article (0 when the article is gone).
void AlignReceiptGroups();

// "&Fine Service": service mode off, its items disabled.
void EndServiceMode();

// Installs the handlers above under their items' names.
void InstallCoreMenuHandlers();

}  // namespace talvero::mainwin
