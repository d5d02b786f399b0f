#pragma once
#include "masters/frame/forms/MasterWindow.h"

namespace talvero::texts {

masters::MasterWindow* NewCompany(QWidget* parent = nullptr);
masters::MasterWindow* NewPROMO(QWidget* parent = nullptr);

}  // namespace talvero::texts
