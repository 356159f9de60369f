// pioneer_and_fall_leagues.cpp - the Pioneer League, last of the North
// American group's Rookie leagues, and the Arizona Fall League. Team rows:
// place, nickname, abbreviation, city record, nation, parent's place and
// nickname.
#include "setup/presets/league_presets.h"

#include "setup/setup_area.h"

namespace {

// Holds two leagues as constant tables, clubs within divisions within one sub-league, and hands
// each league's row to create_affiliated_preset to be built. The Pioneer clubs name a parent by
// place and nickname, so the Major American League must already be in the database when they are
// made. The Arizona clubs name none and get no affiliation.
constexpr PRESET_TEAM PIO_D1[] = {
    {"Billings", "Mustangs", "BIL", nullptr, nullptr, "Cincinnati", "Reds"},
    {"Great Falls", "Voyagers", "GFA", nullptr, nullptr, "Chicago", "White Sox"},
    {"Helena", "Brewers", "HEL", nullptr, nullptr, "Milwaukee", "Brewers"},
    {"Missoula", "Osprey", "MIS", nullptr, nullptr, "Arizona", "Diamondbacks"},
};
// Two parents here share the place Los Angeles; the nickname tells the Dodgers from the Angels.
constexpr PRESET_TEAM PIO_D2[] = {
    {"Grand Junction", "Rockies", "GJ", nullptr, nullptr, "Colorado", "Rockies"},
    {"Idaho Falls", "Chukars", "IDA", nullptr, nullptr, "Kansas City", "Royals"},
    {"Ogden", "Raptors", "OGD", nullptr, nullptr, "Los Angeles", "Dodgers"},
    {"Orem", "Owlz", "ORM", nullptr, nullptr, "Los Angeles", "Angels"},
};
// Each 4 must equal the row count of the table beside it, since the builder reads that many rows
// without a check.
constexpr PRESET_DIVISION PIO_DIVISIONS[] = {{"Northern Division", PIO_D1, 4}, {"Southern Division", PIO_D2, 4}};
constexpr PRESET_SUB_LEAGUE PIO_SUB_LEAGUES[] = {{"", "", 1, PIO_DIVISIONS, 2}};

// No nicknames and no parents: the lookup with two empty texts finds none.
constexpr PRESET_TEAM ARI_D1[] = {
    {"Mesa", "", "MES", nullptr, nullptr, nullptr, nullptr},
    {"Phoenix", "", "PHO", nullptr, nullptr, nullptr, nullptr},
    {"Scottsdale", "", "SCO", nullptr, nullptr, nullptr, nullptr},
};
constexpr PRESET_TEAM ARI_D2[] = {
    {"Grand Canyon", "", "GCA", nullptr, nullptr, nullptr, nullptr},
    {"Maryvale", "", "MAR", nullptr, nullptr, nullptr, nullptr},
    {"Peoria", "", "PEO", nullptr, nullptr, nullptr, nullptr},
};
constexpr PRESET_DIVISION ARI_DIVISIONS[] = {{"Eastern Division", ARI_D1, 3}, {"Western Division", ARI_D2, 3}};
constexpr PRESET_SUB_LEAGUE ARI_SUB_LEAGUES[] = {{"", "", 1, ARI_DIVISIONS, 2}};

// Opens on 19 June with 76 games. The 0.01 is added to six equivalency factors, and level 6 gives
// an average attendance of (10 - 6) * 1500 = 6000.
constexpr AFFILIATED_PRESET PIONEER = {
    "Pioneer League", "PIO", 6, PIONEER_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    PIO_SUB_LEAGUES, 1, 6, 19, 3, 76, 0, 0, true, 0.01};
constexpr AFFILIATED_PRESET ARIZONA_FALL = {
    "Arizona Fall League", "ARI", 8, ARIZONA_FALL_LEAGUE_ID, MAJOR_AMERICAN_LEAGUE_ID,
    ARI_SUB_LEAGUES, 1, 4, 1, 2, 30, 0, 1, false, 0.0};

}   // namespace

void create_pioneer_league(DATABASE *database) { create_affiliated_preset(database, PIONEER); }

void create_arizona_fall_league(DATABASE *)
{
    // The parameter is unnamed and ignored: the league goes into the database that
    // get_new_game_database() returns.
    create_affiliated_preset(get_new_game_database(), ARIZONA_FALL);
}
