// league_presets.h - the built-in league structures a new world can be
// built from, each adding one complete league to the database's world.
#pragma once

#include <cstdint>

class DATABASE;
class LEAGUE;

// The fixed ids of the presets; callers find and remove them by these.
constexpr int32_t MAJOR_AMERICAN_LEAGUE_ID = 1;
constexpr int32_t INTERNATIONAL_LEAGUE_ID = 10;
constexpr int32_t PACIFIC_COAST_LEAGUE_ID = 11;
constexpr int32_t EASTERN_LEAGUE_ID = 20;
constexpr int32_t SOUTHERN_LEAGUE_ID = 21;
constexpr int32_t TEXAS_LEAGUE_ID = 22;
constexpr int32_t CALIFORNIA_LEAGUE_ID = 30;
constexpr int32_t CAROLINA_LEAGUE_ID = 31;
constexpr int32_t FLORIDA_STATE_LEAGUE_ID = 32;
constexpr int32_t MIDWEST_LEAGUE_ID = 33;
constexpr int32_t SOUTH_ATLANTIC_LEAGUE_ID = 34;
constexpr int32_t NEW_YORK_PENN_LEAGUE_ID = 40;
constexpr int32_t NORTHWEST_LEAGUE_ID = 41;
constexpr int32_t APPALACHIAN_LEAGUE_ID = 50;
constexpr int32_t ARIZONA_LEAGUE_ID = 51;
constexpr int32_t GULF_COAST_LEAGUE_ID = 52;

// The top league of the North American group: 30 teams in two conferences
// of three divisions, with its own full rules block. Created first in its
// group, since the minor-league presets find their parents among its teams.
void create_major_american_league(DATABASE *database);

// The Triple A and Double A leagues of the group, every team an affiliate of
// a Major American League club.
void create_international_league(DATABASE *database);
void create_pacific_coast_league(DATABASE *database);
void create_eastern_league(DATABASE *database);
void create_southern_league(DATABASE *database);
void create_texas_league(DATABASE *database);
// Single A.
void create_california_league(DATABASE *database);
void create_carolina_league(DATABASE *database);
void create_florida_state_league(DATABASE *database);
void create_midwest_league(DATABASE *database);
void create_south_atlantic_league(DATABASE *database);
// Short Season A, then Rookie.
void create_new_york_penn_league(DATABASE *database);
void create_northwest_league(DATABASE *database);
void create_appalachian_league(DATABASE *database);
void create_arizona_league(DATABASE *database);
void create_gulf_coast_league(DATABASE *database);

// The Major American League, then its minor leagues from Triple A down.
void create_major_american_league_group(DATABASE *database);

// ---- The construction every preset shares (preset_construction.cpp).
struct PRESET_TEAM {
    const char *name;       // the place part, as "Tampa Bay"
    const char *nickname;
    const char *abbr;
    const char *city;       // the city record when not the name; null: the name
    const char *nation;     // a nation by name instead of the league's; null: the league's
    const char *parent_name;       // the major-league parent's place and nickname;
    const char *parent_nickname;   // null: no parent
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
// What an affiliated minor-league preset gives beyond the shared steps.
struct AFFILIATED_PRESET {
    const char *name;
    const char *abbr;
    uint8_t level;
    int32_t league_id;
    int32_t parent_league_id;
    const PRESET_SUB_LEAGUE *sub_leagues;
    int sub_league_count;
    int start_month;
    int start_day;
    uint8_t start_weekday;   // 1 Sunday .. 7 Saturday
    uint16_t games;
    uint8_t inter_league;
    uint8_t balanced;
    bool split_season;       // set after the play-off rounds, which ignore it
    double equivalency_add;  // added to each of the six factors
};

// A whole affiliated league: head with cleared rules, structure, dates and
// schedule, attendance by level, play-off rounds. Null without a world.
LEAGUE *create_affiliated_preset(DATABASE *database, const AFFILIATED_PRESET &preset);

// The world's start year as the presets read it: 16 bits, 0 when negative.
int16_t get_preset_start_year(const DATABASE &database);
// 1 when the first sub-league has an odd number of at least 3 divisions, or
// the league is one sub-league of one division.
uint16_t get_preset_play_off_mode(const LEAGUE &league);

// ---- The other built-in groups and the general construction.
constexpr int32_t NIPPON_PROFESSIONAL_BASEBALL_LEAGUE_ID = 2;
constexpr int32_t KOREAN_BASEBALL_ORGANIZATION_ID = 4;
constexpr int32_t TAIWAN_PROFESSIONAL_BASEBALL_LEAGUE_ID = 5;
constexpr int32_t MEXICAN_LEAGUE_ID = 6;
constexpr int32_t CUBAN_BASEBALL_LEAGUE_ID = 7;
constexpr int32_t NIPPON_BASEBALL_NI_GUN_LEAGUE_ID = 12;
constexpr int32_t PIONEER_LEAGUE_ID = 53;
constexpr int32_t ARIZONA_FALL_LEAGUE_ID = 60;
constexpr int32_t DOMINICAN_WINTER_LEAGUE_ID = 61;
constexpr int32_t PUERTO_RICAN_WINTER_LEAGUE_ID = 62;
constexpr int32_t VENEZUELAN_WINTER_LEAGUE_ID = 63;
constexpr int32_t MEXICAN_WINTER_LEAGUE_ID = 64;

// The last Rookie league of the North American group.
void create_pioneer_league(DATABASE *database);
// Six teams without nicknames or parents under the Major American League.
// Always built into the new-game database, whatever database it is given.
void create_arizona_fall_league(DATABASE *database);
// Independent winter leagues with full rules of their own.
void create_dominican_winter_league(DATABASE *database);
void create_puerto_rican_winter_league(DATABASE *database);
void create_venezuelan_winter_league(DATABASE *database);
void create_mexican_winter_league(DATABASE *database);
// Japan's top league, then its farm league, whose teams are affiliates of
// the top league's.
void create_nippon_professional_baseball_league(DATABASE *database);
void create_nippon_baseball_ni_gun_league(DATABASE *database);
void create_japanese_league_group(DATABASE *database);
// Independent top leagues at the international level.
void create_mexican_league(DATABASE *database);
void create_taiwan_professional_baseball_league(DATABASE *database);
void create_cuban_baseball_league(DATABASE *database);
void create_korean_baseball_organization(DATABASE *database);

// Every preset league but the Major American League: head, structure,
// dates and schedule, play-off rounds, then the preset's own settings.
struct LEAGUE_PRESET {
    const char *name;
    const char *abbr;
    uint8_t level;
    int32_t league_id;
    // Above 0: an affiliated league (statistics detail 1, rules block
    // cleared); 0: an independent one keeping the rules of a new league.
    int32_t parent_league_id;
    const char *nation;   // by name; null: the USA
    const PRESET_SUB_LEAGUE *sub_leagues;
    int sub_league_count;
    int start_month;
    int start_day;
    uint8_t start_weekday;   // 1 Sunday .. 7 Saturday
    uint16_t games;
    uint8_t inter_league;
    uint8_t balanced;
    bool minor_league_settings;   // attendance by level, disabled list 7, no post-season roster rules
    int play_off_mode;            // -1: by the structure
    bool split_season;            // set after the play-off rounds, which ignore it
    double equivalency_add;       // added to each of the six factors
    void (*own_settings)(LEAGUE *league, int16_t start_year);   // after the play-off rounds; may be null
};
LEAGUE *create_league_preset(DATABASE *database, const LEAGUE_PRESET &preset);

// The built-in setups a new game can start from, each one group of presets.
struct STANDARD_SETUP {
    int32_t setup_id;
    const char *label;
    int32_t main_league_id;   // selected afterwards; the box shows checked while the world holds it
    void (*create)(DATABASE *database);
    const int32_t *league_ids;   // every league the group creates, in id order
    int league_id_count;
};
// In the order the new-game page lists them.
const STANDARD_SETUP *get_standard_setups(int *count);
const STANDARD_SETUP *find_standard_setup(int32_t setup_id);
// A season date of the presets: that day at 00:00:00.
class CALENDAR_DATE;
void set_preset_date(CALENDAR_DATE *date, int month, int year, int day);
