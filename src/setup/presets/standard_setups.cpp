// standard_setups.cpp - the built-in setups a new game can start from: the
// groups of presets behind the new-game page's league boxes and the
// wizard's standard leagues.
#include "setup/presets/league_presets.h"

#include <iterator>

#include "app/new_game_request.h"

namespace {

// Keeps a constant table of standard setups, each row joining an id and a title to a leading
// league, the function that builds the group and a list of league ids. get_standard_setups hands
// out the whole table and find_standard_setup a single row, both as pointers into static storage
// that callers must not free. The id lists are written by hand apart from the building functions,
// so a league added to a group must be entered here too.
constexpr int32_t NORTH_AMERICAN_IDS[] = {
    MAJOR_AMERICAN_LEAGUE_ID, INTERNATIONAL_LEAGUE_ID, PACIFIC_COAST_LEAGUE_ID,  EASTERN_LEAGUE_ID,
    SOUTHERN_LEAGUE_ID,       TEXAS_LEAGUE_ID,         CALIFORNIA_LEAGUE_ID,     CAROLINA_LEAGUE_ID,
    FLORIDA_STATE_LEAGUE_ID,  MIDWEST_LEAGUE_ID,       SOUTH_ATLANTIC_LEAGUE_ID, NEW_YORK_PENN_LEAGUE_ID,
    NORTHWEST_LEAGUE_ID,      APPALACHIAN_LEAGUE_ID,   ARIZONA_LEAGUE_ID,        GULF_COAST_LEAGUE_ID,
    PIONEER_LEAGUE_ID};
constexpr int32_t JAPANESE_IDS[] = {NIPPON_PROFESSIONAL_BASEBALL_LEAGUE_ID, NIPPON_BASEBALL_NI_GUN_LEAGUE_ID};
constexpr int32_t KOREAN_IDS[] = {KOREAN_BASEBALL_ORGANIZATION_ID};
constexpr int32_t TAIWANESE_IDS[] = {TAIWAN_PROFESSIONAL_BASEBALL_LEAGUE_ID};
constexpr int32_t CUBAN_IDS[] = {CUBAN_BASEBALL_LEAGUE_ID};
constexpr int32_t MEXICAN_IDS[] = {MEXICAN_LEAGUE_ID};
constexpr int32_t DOMINICAN_WINTER_IDS[] = {DOMINICAN_WINTER_LEAGUE_ID};
constexpr int32_t MEXICAN_WINTER_IDS[] = {MEXICAN_WINTER_LEAGUE_ID};
constexpr int32_t PUERTO_RICAN_WINTER_IDS[] = {PUERTO_RICAN_WINTER_LEAGUE_ID};
constexpr int32_t VENEZUELAN_WINTER_IDS[] = {VENEZUELAN_WINTER_LEAGUE_ID};

// Fills two fields of a row, the list and its length. It needs the array itself, because std::size
// does not accept a pointer.
#define KVRN_SETUP_IDS(ids) ids, static_cast<int>(std::size(ids))

// Rows are not sorted by id (6025 stands before 6024), so a row's position can't be worked out
// from its id.
constexpr STANDARD_SETUP SETUPS[] = {
    {NEW_GAME_STANDARD_SETUP, "Major American League", MAJOR_AMERICAN_LEAGUE_ID,
     create_major_american_league_group, KVRN_SETUP_IDS(NORTH_AMERICAN_IDS)},
    {6021, "Japan Professional Baseball League", NIPPON_PROFESSIONAL_BASEBALL_LEAGUE_ID,
     create_japanese_league_group, KVRN_SETUP_IDS(JAPANESE_IDS)},
    {6022, "Korean Baseball Organization", KOREAN_BASEBALL_ORGANIZATION_ID, create_korean_baseball_organization,
     KVRN_SETUP_IDS(KOREAN_IDS)},
    {6023, "Taiwan Professional Baseball League", TAIWAN_PROFESSIONAL_BASEBALL_LEAGUE_ID,
     create_taiwan_professional_baseball_league, KVRN_SETUP_IDS(TAIWANESE_IDS)},
    {6025, "Cuban Baseball League", CUBAN_BASEBALL_LEAGUE_ID, create_cuban_baseball_league,
     KVRN_SETUP_IDS(CUBAN_IDS)},
    {6024, "Mexican Baseball League", MEXICAN_LEAGUE_ID, create_mexican_league, KVRN_SETUP_IDS(MEXICAN_IDS)},
    {6026, "Dominican Winter League", DOMINICAN_WINTER_LEAGUE_ID, create_dominican_winter_league,
     KVRN_SETUP_IDS(DOMINICAN_WINTER_IDS)},
    {6029, "Mexican Winter League", MEXICAN_WINTER_LEAGUE_ID, create_mexican_winter_league,
     KVRN_SETUP_IDS(MEXICAN_WINTER_IDS)},
    {6027, "Puerto Rican Winter League", PUERTO_RICAN_WINTER_LEAGUE_ID, create_puerto_rican_winter_league,
     KVRN_SETUP_IDS(PUERTO_RICAN_WINTER_IDS)},
    {6028, "Venezuelan Winter League", VENEZUELAN_WINTER_LEAGUE_ID, create_venezuelan_winter_league,
     KVRN_SETUP_IDS(VENEZUELAN_WINTER_IDS)},
};

#undef KVRN_SETUP_IDS

}   // namespace

// Writes through count without a test, so count must not be null.
const STANDARD_SETUP *get_standard_setups(int *count)
{
    *count = static_cast<int>(std::size(SETUPS));
    return SETUPS;
}

// Compares row by row and returns the first match, so setup ids must be unique for each row to be
// reachable. An id that no row has gives null, which the caller must handle.
const STANDARD_SETUP *find_standard_setup(int32_t setup_id)
{
    for (const STANDARD_SETUP &setup : SETUPS)
        if (setup.setup_id == setup_id)
            return &setup;
    return nullptr;
}
