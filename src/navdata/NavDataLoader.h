#pragma once

#include <string_view>

#include "common/Records.h"

namespace velkaro {

class ProgramContext;

// Reads wpNavFIX.txt, wpNavAID.txt and wpNavAPT.txt under FS2000Path into Fixes, Navaids and
// Airports. Any failure ends the program after a critical box; its report (file, line number,
// reason) goes to the program's problem report and into the box, which also names the settings
// file that holds the folder. Tables hold more than their nominal capacity when a file has more
// lines.
void LoadNavData(ProgramContext& program);

// One data line into its record; each fails with a VbError as the loader would.
FixRecord ParseFixLine(std::string_view line);
NavaidRecord ParseNavaidLine(std::string_view line);
AirportRecord ParseAirportLine(std::string_view line);

}  // namespace velkaro
