#pragma once
#include <QString>

namespace talvero::settings {

// One serial parameter ("BaudRate", "Parity", "BitsPerByte", "StopBit") between its option index,
// as TALVERO.INI stores it, and its text: toIndex "9600" -> "5", otherwise "5" -> "9600". Texts
// are compared exactly; a parameter or value it does not know is left as it was.
void ConvSerialParam(QString& value, const QString& parameter, bool toIndex);

// Writes the six keys of W6 line "1" or "2" from the record; any other line writes nothing.
void SaveW6LineSetup(const QString& line);
// The PW72 label printer's and the scanner's five keys: the loads read them again from the file,
// with the default 1 each, into the record; the saves write them from the record.
void LoadPW72Setup();
void SavePW72Setup();
void LoadScannerSetup();
void SaveScannerSetup();

}  // namespace talvero::settings
