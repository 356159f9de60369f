// pitcher_role.cpp - a pitcher's role set from what he did this season, and
// the role and stamina of a summed line.
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/ratings/stats_role.h"
#include "utilities/game_random.h"

#include <algorithm>

STATS_ROLE role_and_stamina_from_stats(const PITCHING_STATS &sum, int basis)
{
    const int threshold = basis == 0 ? 5 : basis == 1 ? 25 : 100;
    const int games = sum.g;
    const int starts = sum.gs;
    const int outs = 3 * sum.ip + sum.ipf;
    const int relief = games - starts;
    const double start_share = games > 0 ? static_cast<double>(starts) / games : 0;
    STATS_ROLE result;
    if (starts > 0 && ((starts >= threshold && start_share >= 0.5) || (starts >= threshold / 2 && start_share >= 0.75))) {
        result.role = ROLE_STARTER;
        result.stamina = std::clamp(round_to_int((outs - 9.0 * relief) / starts * 9.25), 100, 220);
    } else if (starts > 0 && (starts >= threshold || (start_share >= 0.33 && starts >= threshold / 2))) {
        result.role = ROLE_STARTER;
        result.stamina = std::clamp(round_to_int((outs - 9.0 * relief) / starts * 4.625), 25, 80);
    } else {
        result.role = ROLE_RELIEVER;
        const int stamina = relief > 0 ? round_to_int((outs - 21.0 * starts) / relief * 3.5) : 1;
        result.stamina = std::clamp(stamina, 1, 24);
        if (sum.s >= games && sum.s > 9)
            result.role = ROLE_CLOSER;
    }
    return result;
}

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
