#pragma once

namespace talvero::texts {

// The "&Trasmetti" of the text windows: each runs one batch with its table's builder.
void SendOperators();  // OPER, command 204, with the question when no row is marked
void SendDateTexts();  // DATETXT, command 219
void SendReceiptTexts();  // TESTOSCO, command 211
void SendDescriptiveTexts();  // TDESC, command 229
void SendAdvertisingTexts();  // MERCHANDIZING, command 220

}  // namespace talvero::texts
