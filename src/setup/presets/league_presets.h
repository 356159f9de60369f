// league_presets.h - the built-in league structures a new world can be
// built from, each adding one complete league to the database's world.
#pragma once

#include <cstdint>

class DATABASE;
class LEAGUE;

// The fixed ids of the presets; callers find and remove them by these.
constexpr int32_t MAJOR_AMERICAN_LEAGUE_ID = 1;

// The top league of the North American group: 30 teams in two conferences
// of three divisions, with its own full rules block. Created first in its
// group, since the minor-league presets find their parents among its teams.
void create_major_american_league(DATABASE *database);

// ---- The construction every preset shares (preset_construction.cpp).
struct PRESET_TEAM {
    const char *name;       // the place part, as "Tampa Bay"
    const char *nickname;
    const char *abbr;
    const char *city;       // the city record when not the name; null: the name
    const char *nation;     // a nation by name instead of the league's; null: the league's
};

struct PRESET_DIVISION {
    const char *name;
    const PRESET_TEAM *teams;
    int team_count;
};

struct PRESET_SUB_LEAGUE {
    const char *name;
    const char *abbr;
    uint8_t designated_hitter;
    const PRESET_DIVISION *divisions;
    int division_count;
};

// The sub-leagues and their teams into the league, each team added to the
// database with its city and nation.
void build_preset_structure(DATABASE *database, LEAGUE *league, const PRESET_SUB_LEAGUE *sub_leagues,
                            int sub_league_count);
// The world's start year as the presets read it: 16 bits, 0 when negative.
int16_t get_preset_start_year(const DATABASE &database);
// 1 when the first sub-league has an odd number of at least 3 divisions, or
// the league is one sub-league of one division.
uint16_t get_preset_play_off_mode(const LEAGUE &league);
