#include "navdata/NavDataLoader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/NumberForms.h"
#include "common/VbError.h"
#include "formbase/ProgramContext.h"

namespace velkaro {

namespace {

// Columns start..start+length-1 (1-based) of a line: what the line has there.
std::string_view columns(std::string_view line, std::size_t start, std::size_t length) {
    // substr throws when its start lies beyond the end, so a line too short for the field yields
    // an empty one here. A field that the line's end cuts off comes back shortened. start must be
    // at least 1.
    if (start > line.size()) {
        return {};
    }
    return line.substr(start - 1, length);
}

// Column positions in a navaid line are 16-bit numbers, so a line whose fields lie past
// column 32767 cannot be read: a position outside -32768..32767 is an overflow.
std::int32_t checked16(std::int32_t value) {
    if (value < -32768 || value > 32767) {
        throw VbError(err::Overflow, "a position past column 32767");
    }
    return value;
}

// 1-based position of the first "." at or after column start, 0 when there is none.
std::int32_t pointFrom(std::string_view line, std::int32_t start) {
    if (start < 1 || static_cast<std::size_t>(start) > line.size()) {
        return 0;
    }
    const std::size_t found = line.find('.', static_cast<std::size_t>(start - 1));
    return found == std::string_view::npos ? 0 : static_cast<std::int32_t>(found + 1);
}

// Without the navigation data the program cannot run. The folder came from the settings file
// (or went into it just now), so every later start would end the same way: the box says why
// and where to mend it, since a user under Wine never sees the error stream.
[[noreturn]] void endForUnloadableData(ProgramContext& program, const std::string& report) {
    program.reportProblem(report);
    program.app().MsgBox("I could not load the navigation data.\r\n" + report +
                             "\r\nThe FS2000 folder is the first line of " +
                             program.vars().IniFileName +
                             ".\r\nCorrect it there, or delete that file to find the folder again.",
                         toolkit::mb::OKOnly | toolkit::mb::Critical, "Program termination.");
    program.app().EndOnFailure();
}

template <class Record, class Parse>
void loadTable(ProgramContext& program, const std::string& path, std::vector<Record>& table,
               std::size_t capacity, std::int32_t& lastIndex, Parse parse) {
    table.clear();
    table.reserve(capacity);
    lastIndex = 0;
    std::optional<platform::TextInput> file;
    std::size_t lineNumber = 0;
    try {
        file.emplace(program.platform().files().openForInput(path));
        while (!file->Eof()) {
            const std::string_view line = file->nextLine();
            ++lineNumber;
            if (line.starts_with(';')) {
                continue;
            }
            table.push_back(parse(line));
            ++lastIndex;
        }
        file->Close();
        --lastIndex;
    } catch (const VbError& error) {
        if (file) {
            file->Close();
        }
        std::string where = path;
        if (lineNumber > 0) {
            where += ": line " + std::to_string(lineNumber);
        }
        // Opening failures name the file, which the report gives in front already.
        std::string reason = errorDescription(error.number());
        if (!error.detail().empty() && error.detail() != path) {
            reason += " (" + error.detail() + ")";
        }
        endForUnloadableData(program, where + ": " + reason);
    }
}

}  // namespace

FixRecord ParseFixLine(std::string_view line) {
    FixRecord record;
    record.ID = columns(line, 25, 5);
    record.Lat = columns(line, 30, 10);
    record.Lon = columns(line, 40, 11);
    return record;
}

// The latitude runs from column 34 through six places after its point, and the longitude from the
// next column through six places after its own, so the first one's width shifts the second. With
// points at columns 36 and 47, the latitude takes 9 characters, columns 34 to 42, and the
// longitude 11, columns 43 to 53.
NavaidRecord ParseNavaidLine(std::string_view line) {
    if (line.size() > 32767) {
        throw VbError(err::Overflow, "a line longer than 32767 characters");
    }
    const auto length = static_cast<std::int32_t>(line.size());
    NavaidRecord record;

    const std::int32_t p = pointFrom(line, 34);
    const std::int32_t latLength = checked16(p - 27);
    // Without a point p is 0 and the length -27; a point that is found lies at column 34 or later
    // and gives at least 7.
    if (latLength < 0) {
        throw VbError(err::InvalidProcedureCall, "no decimal point at or after column 34");
    }
    record.Lat = columns(line, 34, static_cast<std::size_t>(latLength));

    const std::int32_t q = pointFrom(line, checked16(p + 6));
    const std::int32_t lonStart = checked16(p + 7);
    const std::int32_t lonLength = checked16(q - p);
    // q is 0 when no further point follows, which makes the length -p. The test must come before
    // the cast to an unsigned size.
    if (lonLength < 0) {
        throw VbError(err::InvalidProcedureCall, "no second decimal point for the longitude");
    }
    record.Lon =
        columns(line, static_cast<std::size_t>(lonStart), static_cast<std::size_t>(lonLength));

    // The six characters before the line's last one; the line is at least 34 long here.
    const std::int32_t freqStart = checked16(length - 6);
    record.Freq = columns(line, static_cast<std::size_t>(freqStart), 6);

    record.ID = columns(line, 25, 5);
    return record;
}

AirportRecord ParseAirportLine(std::string_view line) {
    AirportRecord record;
    record.ID = columns(line, 25, 7);
    record.Lat = columns(line, 40, 10);
    record.Lon = columns(line, 50, 11);
    const std::string_view elevation = columns(line, 71, 5);
    try {
        record.Elevation = ToInteger16(LenientNumber(elevation));
    } catch (const VbError&) {
        throw VbError(err::Overflow,
                      "elevation \"" + std::string(elevation) + "\" outside -32768 to 32767");
    }
    return record;
}

void LoadNavData(ProgramContext& program) {
    SharedVariables& vars = program.vars();
    const std::string folder = vars.FS2000Path + "\\FMCWP\\navdata\\";
    loadTable(program, folder + "wpNavFIX.txt", vars.Fixes, FixCapacity, vars.LastFixIndex,
              ParseFixLine);
    loadTable(program, folder + "wpNavAID.txt", vars.Navaids, NavaidCapacity, vars.LastNavaidIndex,
              ParseNavaidLine);
    loadTable(program, folder + "wpNavAPT.txt", vars.Airports, AirportCapacity,
              vars.LastAirportIndex, ParseAirportLine);
}

}  // namespace velkaro
