/*
 * Declares one factory per window; each call makes a new MasterWindow for the parent given, and
 * callers need only the frame's header.
 */
#pragma once
#include "masters/frame/forms/MasterWindow.h"

namespace talvero::texts {

masters::MasterWindow* NewCompany(QWidget* parent = nullptr);
masters::MasterWindow* NewPROMO(QWidget* parent = nullptr);
masters::MasterWindow* NewOPERATORI(QWidget* parent = nullptr);
masters::MasterWindow* NewDATE(QWidget* parent = nullptr);
masters::MasterWindow* NewEtichette(QWidget* parent = nullptr);
masters::MasterWindow* NewMerchandising(QWidget* parent = nullptr);

}  // namespace talvero::texts
