// pitcher_role.cpp - a pitcher's role set from what he did this season.
#include "model/people/player.h"
#include "model/people/stat_splits.h"

namespace {

constexpr uint8_t PITCHER_ROLE_ROLE_STARTER = 11;
constexpr uint8_t PITCHER_ROLE_ROLE_RELIEVER = 12;
constexpr uint8_t PITCHER_ROLE_ROLE_CLOSER = 13;

} // namespace

void PLAYER::update_role_from_stats()
{
    if (position != 1)
        return;
    calc_season_pitching_stats(league_id, 0, 0, SPLIT_OVERALL, -1);
    const PITCHING_STATS &season = pitching_totals;
    if (season.g <= 0)
        return;
    if (season.gs * 2 > season.g)
        role = PITCHER_ROLE_ROLE_STARTER;
    else if (season.s > 0.3 * season.g)
        role = PITCHER_ROLE_ROLE_CLOSER;
    else
        role = PITCHER_ROLE_ROLE_RELIEVER;
}
