#pragma once

#include <string_view>

#include "common/Records.h"

namespace velkaro {

class ProgramContext;

// Reads wpNavFIX.txt, wpNavAID.txt and wpNavAPT.txt under FS2000Path into Fixes, Navaids and
// Airports. Any failure ends the program without a message box; the reason goes to the
// program's problem report (file, line number, reason) so that a user can see why nothing
// opened. Tables hold more than their nominal capacity when a file has more lines.
void LoadNavData(ProgramContext& program);

// One data line into its record; each fails with a VbError as the loader would.
FixRecord ParseFixLine(std::string_view line);
NavaidRecord ParseNavaidLine(std::string_view line);
AirportRecord ParseAirportLine(std::string_view line);

}  // namespace velkaro
