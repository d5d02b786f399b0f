#pragma once
#include "masters/frame/MasterTableSpec.h"

namespace talvero::masters::tracetables {

// The Msk1 index VELLAN gives its description box Text1.
inline constexpr int kBreedDescriptionField = 100;
// The Check1 "Stampa IVA" of SALESCAT, by its field index.
inline constexpr int kPrintVatField = 2;

// The reference tables of beef traceability and the sales categories, each a table window whose
// rows are replaced.
const MasterTableSpec& CountriesTable();  // TRCISO
const MasterTableSpec& BreedsTable();  // VELLAN
const MasterTableSpec& CattleCategoriesTable();  // CATEG, over CATEGORIE
const MasterTableSpec& SalesCategoriesTable();  // SALESCAT

}  // namespace talvero::masters::tracetables
