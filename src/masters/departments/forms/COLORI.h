#pragma once
#include "masters/frame/forms/MasterWindow.h"

namespace talvero::masters {

// The margin classes window "Gestione margini gleam".
MasterWindow* NewCOLORI(QWidget* parent = nullptr);

}  // namespace talvero::masters
