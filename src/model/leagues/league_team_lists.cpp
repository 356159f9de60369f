// league_team_lists.cpp - the league's teams sorted by one team statistic,
// one team's rank in such a list, and its rank by positional strength.
#include "model/leagues/league.h"

#include "model/teams/team.h"
#include "model/teams/team_comparisons.h"

namespace {

// Sorts the league's teams by a statistic code and turns one team's place in a sorted list into a
// rank. The figures travel in the sort_value field of the TEAM objects themselves, so one ranking
// can overwrite the figures of another. build_team_list puts a list in order, while
// get_team_stat_rank only refreshes the figures and relies on the order it is given, so the list
// must already be sorted by the same code.
constexpr int LEAGUE_TEAM_LISTS_DEFENSIVE_EFFICIENCY_CODE = 718;
constexpr int ZONE_RATING_CODE = 720;
constexpr int WINNING_PERCENTAGE_CODE = 605;

// The code's figure for the ranks; false for a code outside the table.
bool team_figure(const TEAM &team, int code, double *figure)
{
    if (code == ZONE_RATING_CODE) {
        *figure = team.sum_player_defense();
        return true;
    }
    if (!is_team_list_code(code) && code != WINNING_PERCENTAGE_CODE)
        return false;
    return get_team_statistic(team, code, figure);
}

// Walks a list sorted by sort_value, larger first: equal values share the
// rank of the first of them.
int rank_in_sorted_list(const PTRARRAY &list, int32_t team_id, bool *tied, bool tie_looks_ahead)
{
    double previous = -1;
    int rank = 0;
    for (int32_t i = 0; i < list.count(); ++i) {
        const TEAM *team = list.get_as<TEAM>(i);
        if (!team)
            continue;
        bool is_tied = false;
        // Figures of 60, 55, 55 and 50 give ranks 1, 2, 2 and 4, because a new figure takes its
        // place in the list and not the next free rank.
        if (i > 0 && team->sort_value == previous) {
            is_tied = true;
        } else {
            rank = i + 1;
            const TEAM *next = list.get_as<TEAM>(i + 1);
            // With the look-ahead the first of two equal teams reports a tie as well; without it
            // only the later one does.
            is_tied = tie_looks_ahead && next && next->sort_value == team->sort_value;
        }
        previous = team->sort_value;
        if (team->team_id == team_id) {
            if (tied)
                *tied = is_tied;
            return rank;
        }
    }
    if (tied)
        *tied = false;
    return 0;
}

} // namespace

void LEAGUE::build_team_list(PTRARRAY *list, int code, int32_t sub_league_index) const
{
    get_sub_league_teams(list, sub_league_index);
    for (int32_t i = 0; i < list->count(); ++i) {
        TEAM *team = list->get_as<TEAM>(i);
        if (code == LEAGUE_TEAM_LISTS_DEFENSIVE_EFFICIENCY_CODE)
            team->sort_value = team->get_defensive_efficiency();
        else if (code == ZONE_RATING_CODE)
            team->sort_value = team->sum_player_defense();
    }
    if (const PTRARRAY::COMPARE compare = get_team_statistic_comparator(code))
        list->sort(compare, is_ascending_team_code(code) ? 1 : 0);
    else
        list->sort(compare_teams_by_sort_value, 0);
}

int get_team_stat_rank(const PTRARRAY &list, int32_t team_id, int code, bool *tied)
{
    for (int32_t i = 0; i < list.count(); ++i) {
        TEAM *team = list.get_as<TEAM>(i);
        double figure = 0;
        // A code without a figure leaves sort_value as it was, so the rank then rests on what an
        // earlier pass stored there.
        if (team && team_figure(*team, code, &figure))
            team->sort_value = figure;
    }
    return rank_in_sorted_list(list, team_id, tied, true);
}

int LEAGUE::get_positional_strength_rank(int32_t team_id, int mode, int position, bool *tied) const
{
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        team->sort_value = team->get_positional_strength(mode, position);
    }
    teams.sort(compare_teams_by_sort_value, 0);
    return rank_in_sorted_list(teams, team_id, tied, false);
}
