// Working on the waypoint behind a selected list line: select, Modify, Delete, Move Up/Down.
#include "procedure/ModifyProcedure.h"

namespace velkaro {

void ModifyProcedure::WaypointList_Click() {}
void ModifyProcedure::ModifyWaypointCommand_Click() {}
void ModifyProcedure::DeleteWaypointCommand_Click() {}
void ModifyProcedure::MoveUp_Click() {}
void ModifyProcedure::MoveDown_Click() {}
void ModifyProcedure::moveSelected(int) {}

}  // namespace velkaro
