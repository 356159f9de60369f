// kml_export.h - teams, players or one ballpark placed on a map as a KML
// file, put together from the five kml_*.tpl report templates.
#pragma once

#include <cstdint>

class FOLDER;
class VOND_STRING;

// What a KML file places, and what the id names.
constexpr int KML_KIND_LEAGUE_TEAMS = 0;         // the league's teams (league id)
constexpr int KML_KIND_MAJOR_LEAGUE_TEAMS = 1;   // leagues without parent and feeding league
constexpr int KML_KIND_LEAGUE_SYSTEM_TEAMS = 2;  // the league's and its child leagues' (league id)
constexpr int KML_KIND_ALL_TEAMS = 3;
constexpr int KML_KIND_ROSTER_PLAYERS = 4;       // the team's roster (team id)
constexpr int KML_KIND_ORGANIZATION_PLAYERS = 5; // the team's organization (team id)
constexpr int KML_KIND_LEAGUE_PLAYERS = 6;       // league id
constexpr int KML_KIND_GAME_PLAYERS = 7;
constexpr int KML_KIND_NATION_PLAYERS = 8;       // nation id
constexpr int KML_KIND_PARK = 9;                 // object: the PARK

// Writes the file of that kind into "kml" under "$HTML": folder and file
// name go to the outputs (the name is emptied first and stays empty on
// failure). False for an unknown kind, league or team, a missing park, or
// a file that could not be made. The report engine's comment framing is off
// while it writes, so the file stays valid KML.
bool export_kml(int kind, const void *object, FOLDER *folder, VOND_STRING *file_name, int32_t id = 0);
