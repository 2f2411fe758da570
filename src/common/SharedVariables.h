#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Records.h"

namespace velkaro {

inline constexpr int WaypointCapacity = 201;
inline constexpr std::size_t FixCapacity = 190001;
inline constexpr std::size_t NavaidCapacity = 20001;
inline constexpr std::size_t AirportCapacity = 14401;

// The variables every form shares.
struct SharedVariables {
    // The settings file and the simulator folder.
    std::string FS2000Path;
    std::string DefaultLatHemisphere;
    std::string DefaultLongHemisphere;
    std::string DefaultMagVarSide;
    std::string IniFileName;
    std::string VersionText;

    // The procedure chosen from the menu.
    std::string ProcedureKind;
    std::string ProcedureFolder;
    std::string ProcedureFileName;

    // The procedure being edited.
    std::array<WaypointRecord, WaypointCapacity> Waypoints{};
    std::int32_t WaypointCount = 0;

    // The navigation data, loaded once at start-up. The tables hold their records by value;
    // the last indexes are the counts minus one (-1 for an empty table).
    std::vector<FixRecord> Fixes;
    std::vector<NavaidRecord> Navaids;
    std::vector<AirportRecord> Airports;
    std::int32_t LastFixIndex = -1;
    std::int32_t LastNavaidIndex = -1;
    std::int32_t LastAirportIndex = -1;

    // Who opened the search or construction form, and where its result goes.
    std::string SearchPurpose;

    // Hand-back variables.
    double SelectedLat = 0;
    double SelectedLong = 0;
    std::string SelectedAirportID;
    std::string SelectedAirportElevation;
    bool RunwaySelected = false;
    double StartLat = 0;
    double StartLong = 0;
    bool StartPointSelected = false;
    std::string ArcCenterLat;
    std::string ArcCenterLong;

    std::string Response;
    std::int32_t ArcCounter = 0;

    // A shared variable by its name, as text (flags as True/False, numbers as NumberText
    // writes them), for scenario checks; nothing for an unknown name.
    std::optional<std::string> byName(std::string_view name) const;
};

}  // namespace velkaro
