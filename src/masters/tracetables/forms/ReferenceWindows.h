#pragma once
#include "masters/frame/forms/MasterWindow.h"

namespace talvero::masters::tracetables {

// The windows of the traceability reference tables and of the sales categories.
MasterWindow* NewTRCISO(QWidget* parent = nullptr);
MasterWindow* NewVELLAN(QWidget* parent = nullptr);
MasterWindow* NewCATEG(QWidget* parent = nullptr);
MasterWindow* NewSALESCAT(QWidget* parent = nullptr);

}  // namespace talvero::masters::tracetables
