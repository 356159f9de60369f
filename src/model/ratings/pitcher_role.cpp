// pitcher_role.cpp - a pitcher's role set from what he did this season.
#include "model/people/player.h"
#include "model/people/stat_splits.h"

namespace {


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
        role = ROLE_STARTER;
    else if (season.s > 0.3 * season.g)
        role = ROLE_CLOSER;
    else
        role = ROLE_RELIEVER;
}
