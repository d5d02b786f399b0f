#pragma once
#include <QString>

namespace talvero::transfer {

// The network run of a batch: serves every enabled scale network in the fixed order 107, 108,
// 101, 102, 103, 104, 105, 106, copies each answer back into the work folder and has it
// interpreted, writes the network headers and driver errors to LOG.APP (deleted at the start) and
// releases the lock file on every way out. True when every served network succeeded.
bool SendToNetworks();

// Whether the settings (as the start left them) enable any scale network. Without one the run
// fails, logging kNoNetworkEnabled, and the batch's deferred SQL is dropped.
bool AnyNetworkEnabled();
extern const QString kNoNetworkEnabled;

// The work folder's answer files handed to the answer interpreter. ProcessRCmd gives false when
// the answer could not be read to its end (the network then fails); other errors are passed over.
// ProcessXmlCmd the same for the touch-screen family's answer.
bool ProcessRCmd();
bool ProcessXmlCmd();

}  // namespace talvero::transfer
