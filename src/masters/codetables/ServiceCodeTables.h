#pragma once
#include "masters/frame/MasterTableSpec.h"

namespace talvero::service {

// The Msk1 index the windows give the multi-line error text `Text1` of `ERRORI`.
inline constexpr int kErrorTextField = 100;

// The service code tables: text alignments, output kinds of the descriptive text, error texts.
const masters::MasterTableSpec& AlignmentTable();  // ALLINEA
const masters::MasterTableSpec& OutputKindTable();  // EMISSIONE
const masters::MasterTableSpec& ErrorTextsTable();  // ERRORI
const masters::MasterTableSpec& PriceTypesTable();  // TPREZZO
const masters::MasterTableSpec& ScaleTypesTable();  // TIPOBILA, shown and printed only
const masters::MasterTableSpec& StatesTable();  // STATI
const masters::MasterTableSpec& LotsTable();  // LOTTI
const masters::MasterTableSpec& GroupsTable();  // ROVING, sent from the send-all window (205)

}  // namespace talvero::service
