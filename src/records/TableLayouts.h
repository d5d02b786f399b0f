#pragma once
#include "records/RecordLayout.h"

#include <QList>

namespace talvero::records {

// The record layouts of the code-table, text, label-format and keyboard commands, shared by the
// builders, the simulated scale network and the answer handlers.
const RecordLayout& Layout210Delete();
const RecordLayout& Layout210Write();
const RecordLayout& Layout214();
const RecordLayout& Layout215Write();
const RecordLayout& Layout215DeleteNorva();  // the Norva copy's deletion
const RecordLayout& Layout215DeleteWork();  // the working copy's deletion: a tare of weight 0
const RecordLayout& Layout218();

const RecordLayout& Layout211(bool footer);
const RecordLayout& Layout212();
const RecordLayout& Layout213Delete();
const RecordLayout& Layout213Write();
const RecordLayout& Layout219Delete();
const RecordLayout& Layout219Write();
const RecordLayout& Layout220();
const RecordLayout& Layout229Delete();
const RecordLayout& Layout229Write();

const RecordLayout& Layout230();
const RecordLayout& Layout242();
const RecordLayout& Layout260();

const RecordLayout& Layout216();
const RecordLayout& Layout217Delete();
const RecordLayout& Layout217Write();
// The keyboard records read the keys' function codes from the pseudo-column "KEYS".
const RecordLayout& Layout233();
const RecordLayout& Layout261();

// The key number of a key-keyboard record: KEYNUM, or its place on the 144-key keyboard while
// the setting Tova144Pitto is 1 (error 9 for a key outside 1 to 144).
QString KeyPosition(const basic::Variant& keynum);
// The position of key 1..144 on the 144-key keyboard of two interleaved halves.
int Tova144Position(int key);
// A receipt text of command 211 as the record carries it: line breaks and "|" as the character
// of code 210 (a lone line feed as a blank), the style markers converted, cut or padded to 140.
QString ReceiptText(const basic::Variant& text);
// The function code of one keyboard key: the leading number of KEYTXT in four digits (error 6
// when it needs more).
QString KeyFunctionCode(const basic::Variant& keytxt);

QList<const RecordLayout*> TableCommandLayouts();

}  // namespace talvero::records
