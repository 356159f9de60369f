// standard_setups.cpp - the built-in setups a new game can start from: the
// groups of presets behind the new-game page's league boxes and the
// wizard's standard leagues.
#include "setup/presets/league_presets.h"

#include <iterator>

#include "app/new_game_request.h"

namespace {

constexpr STANDARD_SETUP SETUPS[] = {
    {NEW_GAME_STANDARD_SETUP, "Major American League", MAJOR_AMERICAN_LEAGUE_ID,
     create_major_american_league_group},
    {6021, "Japan Professional Baseball League", NIPPON_PROFESSIONAL_BASEBALL_LEAGUE_ID,
     create_japanese_league_group},
    {6022, "Korean Baseball Organization", KOREAN_BASEBALL_ORGANIZATION_ID, create_korean_baseball_organization},
    {6023, "Taiwan Professional Baseball League", TAIWAN_PROFESSIONAL_BASEBALL_LEAGUE_ID,
     create_taiwan_professional_baseball_league},
    {6025, "Cuban Baseball League", CUBAN_BASEBALL_LEAGUE_ID, create_cuban_baseball_league},
    {6024, "Mexican Baseball League", MEXICAN_LEAGUE_ID, create_mexican_league},
    {6026, "Dominican Winter League", DOMINICAN_WINTER_LEAGUE_ID, create_dominican_winter_league},
    {6029, "Mexican Winter League", MEXICAN_WINTER_LEAGUE_ID, create_mexican_winter_league},
    {6027, "Puerto Rican Winter League", PUERTO_RICAN_WINTER_LEAGUE_ID, create_puerto_rican_winter_league},
    {6028, "Venezuelan Winter League", VENEZUELAN_WINTER_LEAGUE_ID, create_venezuelan_winter_league},
};

}   // namespace

const STANDARD_SETUP *get_standard_setups(int *count)
{
    *count = static_cast<int>(std::size(SETUPS));
    return SETUPS;
}

const STANDARD_SETUP *find_standard_setup(int32_t setup_id)
{
    for (const STANDARD_SETUP &setup : SETUPS)
        if (setup.setup_id == setup_id)
            return &setup;
    return nullptr;
}
