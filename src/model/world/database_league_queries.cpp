// database_league_queries.cpp - the league answers the statistics code asks
// of the loaded league: its default league, a league's year and level, and
// the sub-league a team plays in.
#include "model/world/database.h"

#include "model/leagues/league.h"
#include "model/teams/team.h"
#include "model/world/world.h"

// Answers questions about leagues from the loaded world, falling back to another value where a
// record is absent. The main league is the one with the highest avg_rating_overall among the major
// leagues, or among all leagues if none is major; on a tie the later one wins. Its season year
// also serves get_league_year when the id names no league.
LEAGUE *DATABASE::get_main_league() const
{
    if (!world)
        return nullptr;
    LEAGUE *best_major = nullptr;
    LEAGUE *best_any = nullptr;
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        LEAGUE *league = world->leagues.get(i);
        if (!league)
            continue;
        if (!best_any || league->avg_rating_overall >= best_any->avg_rating_overall)
            best_any = league;
        if (league->league_level == LEAGUE_LEVEL_MAJOR
            && (!best_major || league->avg_rating_overall >= best_major->avg_rating_overall))
            best_major = league;
    }
    return best_major ? best_major : best_any;
}

int32_t DATABASE::get_league_year(int32_t league_id) const
{
    if (const LEAGUE *league = get_league(league_id))
        return league->season_year;
    // The world's date is the last resort, used when there is no league at all, and 0 when there
    // is no world.
    if (const LEAGUE *main_league = get_main_league())
        return main_league->season_year;
    return world ? world->current_date.year : 0;
}

uint8_t DATABASE::get_league_level(int32_t league_id) const
{
    const LEAGUE *league = get_league(league_id);
    return league ? league->league_level : 0;
}

int32_t DATABASE::get_team_sub_league_index(int32_t team_id) const
{
    const TEAM *team = get_team(team_id);
    const LEAGUE *league = team ? get_league(team->league_id) : nullptr;
    if (!league)
        return 0;
    for (int32_t index = 0; index < league->sub_league_count(); ++index) {
        const SUB_LEAGUE *sub_league = league->get_sub_league(index);
        for (int32_t d = 0; sub_league && d < sub_league->division_count(); ++d)
            if (sub_league->get_division(d)->has_team(team_id))
                return index;
    }
    // 0 is also the index of the first sub-league, so callers cannot tell a team found there from
    // one not found.
    return 0;
}
