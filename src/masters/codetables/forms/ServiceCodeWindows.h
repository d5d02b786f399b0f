#pragma once
#include "masters/frame/forms/MasterWindow.h"

namespace talvero::service {

// The windows of the service code tables.
masters::MasterWindow* NewALLINEA(QWidget* parent = nullptr);
masters::MasterWindow* NewEMISSIONE(QWidget* parent = nullptr);
masters::MasterWindow* NewERRORI(QWidget* parent = nullptr);
masters::MasterWindow* NewTPREZZO(QWidget* parent = nullptr);
masters::MasterWindow* NewTIPOBILA(QWidget* parent = nullptr);
// STATI and LOTTI open without blocking the other windows (show(), not a modal run).
masters::MasterWindow* NewSTATI(QWidget* parent = nullptr);
masters::MasterWindow* NewLOTTI(QWidget* parent = nullptr);
masters::MasterWindow* NewROVING(QWidget* parent = nullptr);

}  // namespace talvero::service
