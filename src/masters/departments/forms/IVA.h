#pragma once
#include "masters/frame/forms/MasterWindow.h"

namespace talvero::masters {

// The VAT rates window "Tabella aliquote IVA".
MasterWindow* NewIVA(QWidget* parent = nullptr);

}  // namespace talvero::masters
