#pragma once
#include <QDate>
#include <cstdint>

namespace talvero::mainwin {

// Builds this computer's RP_HALVO rows of the load/unload register of `day` and `department`:
// one per lot sold that day or whose validity ended that day. A lot without register rows gets
// no load date and a loaded weight of 0,000. Returns the rows written; raises basic::BasicError.
int32_t BuildLoadRegister(const QDate& day, int32_t department);

// "Registro carico/scarico": asks for the day and department (today and 0 in a report switch),
// builds the register and prints TrcRegCaSca.RPT.
void mnuRapCaSca_Click();

}  // namespace talvero::mainwin
