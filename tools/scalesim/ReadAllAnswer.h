#pragma once
#include <QStringList>

namespace talvero::scalesim {

struct RecordFields;
class ScaleMemory;

// The answer of the network to a read-all request (operation 0007) of a command other than the
// registry: one line per record it holds for the request's department ("0000": all) and scale
// ("00": all; another scale also gets the records sent to its whole department), each laid out as
// the record that was sent, with error digit 0 and operation digit 7; or one error 2 line (NESSUN
// RECORD DISPONIBILE) when it holds none. The picture keys are asked for through command 216 with
// the body "144"; the receipt texts and the serial settings by their kind in the first body
// character.
QStringList StoredRowsAnswer(const RecordFields& request, const ScaleMemory& memory);

}  // namespace talvero::scalesim
