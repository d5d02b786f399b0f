#pragma once
#include "records/RecordLayout.h"

namespace talvero::importer {

// The TASTIPLU key record: 11 bytes, offsets from 0, CR LF included. The key number (bz00::Tasto)
// and the article number (bz00::Articolo).
const records::RecordLayout& TastiPlu();

}  // namespace talvero::importer
