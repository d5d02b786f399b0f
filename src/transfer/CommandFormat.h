#pragma once
// The command-record formatters and font maps under the name the builders include.
#include "state/TransferState.h"
#include "transfer/ConvFont.h"
#include "transfer/RecordFields.h"
