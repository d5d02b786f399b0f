#pragma once
#include "records/RecordLayout.h"

#include <QList>

namespace talvero::records {

// The record layouts of the commands, shared by the builders, the simulated scale network and
// the answer handlers. Each is built once.
const RecordLayout& Layout201();
const RecordLayout& Layout202();
const RecordLayout& Layout279();
const RecordLayout& Layout204Delete();
const RecordLayout& Layout204Write();
const RecordLayout& Layout205Delete();
const RecordLayout& Layout205Write();
const RecordLayout& Layout206Delete();
const RecordLayout& Layout206Write();
const RecordLayout& Layout221Delete();
const RecordLayout& Layout221Write();
const RecordLayout& Layout221Closing();
const RecordLayout& Layout235Unlock();
const RecordLayout& Layout235Lock();
const RecordLayout& Layout236(int record);  // 0..3: column 8 "0", "4", "8", "C"
const RecordLayout& Layout238();
const RecordLayout& Layout207Delete();
const RecordLayout& Layout207Write();
const RecordLayout& Layout207DeleteAll();
const RecordLayout& Layout208();
const RecordLayout& Layout209First();
const RecordLayout& Layout209Rest();
const RecordLayout& Layout243Delete();
const RecordLayout& Layout243Write();
// The 16-character header alone, for reading any record or answer line.
const RecordLayout& HeaderLayout();

// Every layout above, for the one check that they are laid out as declared.
QList<const RecordLayout*> AllCommandLayouts();
// The layout of a record line by its command and operation fields (write "0000", delete
// "0001", ...); nullptr when none is known.
const RecordLayout* LayoutFor(const QString& line);

}  // namespace talvero::records
