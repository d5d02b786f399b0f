#pragma once
#include "masters/frame/forms/MasterWindow.h"

namespace talvero::service {

// The windows of the service code tables.
masters::MasterWindow* NewALLINEA(QWidget* parent = nullptr);
masters::MasterWindow* NewEMISSIONE(QWidget* parent = nullptr);
masters::MasterWindow* NewERRORI(QWidget* parent = nullptr);

}  // namespace talvero::service
