#pragma once
#include "masters/frame/TableController.h"

namespace talvero::departments {

// The merchandise-group window `GRUPPOM` over the master frame: the groups (field 2) of the
// department in field 0, a description (1) and a main group (3). A department outside the
// user's departments lists, loads, saves and deletes nothing; "&Trasmetti" sends every group.
const masters::MasterTableSpec& MerchandiseGroupsTable();
// What the window adds to the frame: a group code typed shows its stored description, a loaded
// group its main group, the main group is stored as a number (0 for none), and a group still
// named in other tables is deleted only after a second question.
void InstallGroupParts(masters::TableController& controller);

}  // namespace talvero::departments
