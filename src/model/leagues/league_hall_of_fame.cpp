// league_hall_of_fame.cpp - the Hall of Fame election of a top league and
// the test of a player's career against the league's thresholds.
#include <algorithm>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/news_awards.h"
#include "model/people/history_lines.h"
#include "model/people/player.h"
#include "model/people/stat_splits.h"
#include "model/world/database.h"
#include "model/world/world.h"

bool LEAGUE::is_hall_of_fame_worthy(PLAYER *player)
{
    if (!player || parent_league_id != 0 || hof_disabled)
        return false;
    if (players_with_stats) {
        if (!std::binary_search(players_with_stats->begin(), players_with_stats->end(), player->player_id))
            return false;
    } else if (!player->has_stats_in_league(league_id)) {
        return false;
    }
    player->calc_career_batting_stats(league_id, SPLIT_OVERALL, 0, 0, 0);
    player->calc_career_pitching_stats(league_id, SPLIT_OVERALL, 0, 0);
    const BATTING_STATS &b = player->batting_totals;
    const PITCHING_STATS &p = player->pitching_totals;
    // A threshold of 0 or less switches its criterion off; every comparison
    // is strict.
    if (hof_vorp > 0 && (b.vorp > hof_vorp || p.vorp > hof_vorp))
        return true;
    if (hof_homeruns > 0 && b.hr > hof_homeruns)
        return true;
    if (hof_hits > 0 && b.h > hof_hits)
        return true;
    if (hof_avg > 0 && b.avg > hof_avg && b.h > hof_avg_hits)
        return true;
    if (hof_wins > 0 && p.w > hof_wins)
        return true;
    if (hof_saves > 0 && p.s > hof_saves)
        return true;
    return hof_era > 0 && p.era < hof_era && p.w > hof_era_wins;
}

void LEAGUE::run_hall_of_fame_election()
{
    DATABASE *database = app_state.database;
    if (!database || !database->world || parent_league_id != 0 || hof_waiting_years == 0
        || feeder_for_league_id != 0)
        return;
    const int16_t year = database->world->current_date.year;
    // A player is looked at once, in the year his waiting period ends.
    const int32_t retired_in = year - hof_waiting_years;
    for (int32_t slot = 0; slot < database->players_by_id.count(); ++slot) {
        PLAYER *player = database->players_by_id.get(slot);
        if (!player || player->deleted || !player->retired || player->hall_of_fame
            || player->retirement_year != retired_in)
            continue;
        if (!is_hall_of_fame_worthy(player))
            continue;
        news_awards_link.send_hall_of_fame_message(player, this);
        player->induct_into_hall_of_fame(year);
        player->add_history_entry("Was inducted to the Hall of Fame!", HISTORY_GENERAL);
    }
}
