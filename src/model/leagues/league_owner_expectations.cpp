// league_owner_expectations.cpp - the owners' goals for the season, set on
// opening day from each team's standing among its sub league's teams.
#include "model/leagues/league.h"

#include <cstdint>

#include "model/leagues/league_finance_formulas.h"
#include "model/links/ai_finances.h"
#include "model/links/news_owner.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "platform/ptr_array.h"

namespace {

// Descending by seed_key. Equal keys compare as equal, so this order alone does not settle which
// of two tied teams gets the better place, and its extra point, in add_ranking_points.
int16_t larger_seed_key_first(const void *element_a, const void *element_b, intptr_t)
{
    const TEAM *a = static_cast<const TEAM *>(element_a);
    const TEAM *b = static_cast<const TEAM *>(element_b);
    if (a->seed_key == b->seed_key)
        return 0;
    return a->seed_key > b->seed_key ? -1 : 1;
}

// Descending by sort_value, the higher team_id first on a tie, so teams with different ids never
// compare equal and the final places do not depend on the order before the sort.
int16_t larger_score_first(const void *element_a, const void *element_b, intptr_t)
{
    const TEAM *a = static_cast<const TEAM *>(element_a);
    const TEAM *b = static_cast<const TEAM *>(element_b);
    if (a->sort_value != b->sort_value)
        return a->sort_value > b->sort_value ? -1 : 1;
    if (a->team_id != b->team_id)
        return a->team_id > b->team_id ? -1 : 1;
    return 0;
}

// The teams ranked by their seed_key; each with a key above 0 gains the
// points of its place, n for the first.
void add_ranking_points(PTRARRAY *teams)
{
    teams->sort(larger_seed_key_first, 0);
    const int32_t n = teams->count();
    for (int32_t i = 0; i < n; ++i) {
        TEAM *team = teams->get_as<TEAM>(i);
        // A key of 0 or less gains nothing but still takes up a place. Among 10 teams the third (i
        // = 2) gains 8.
        if (team->seed_key > 0)
            team->sort_value += n - i;
    }
}

int expectation_of_place(int32_t place, int32_t team_count)
{
    // The place counts from 0 and the bounds are exclusive: among 10 teams place 0 gives 5, places
    // 1 and 2 give 4, 3 to 5 give 3, 6 to 8 give 2 and place 9 gives 1. The count must be above 0,
    // which the caller ensures by skipping empty sub leagues.
    const double x = static_cast<double>(place) / team_count * 100.0;
    return x < 10 ? 5 : x < 30 ? 4 : x < 60 ? 3 : x < 90 ? 2 : 1;
}

// The steps run in order and each sees the value the one before left. A 3 with an owner of
// patience 2 becomes 4 at once, so a title last season adds nothing more; with patience 4 it is
// still 3 there and the title lifts it to 5.
int adjusted_expectation(const LEAGUE &league, const TEAM &team, int value)
{
    const COACH *owner = team_owner(team);
    if (owner) {
        if (value < 5 && owner_patience(*owner) < 3)
            ++value;
        if (owner_patience(*owner) >= 8)
            --value;
    }
    const bool impatient = owner && owner_patience(*owner) < 5;
    const TEAM_HISTORY *last = team.history.count() > 0 ? team.history.get(team.history.count() - 1) : nullptr;
    // This step and the next exclude each other through won_playoffs, and both need a value below
    // 4, so even the raise by 2 ends at 5 at most.
    if (value < 4 && last && !last->won_playoffs && last->made_playoffs && impatient)
        ++value;
    if (value < 4 && last && last->won_playoffs)
        value += impatient ? 2 : 1;
    // The cap comes last so that it also holds back the raises above: a 5 falls to 3.
    if ((league.disable_playoffs || league.parent_league_id > 0) && value > 3)
        value = 3;
    return value;
}

} // namespace

void LEAGUE::set_owner_expectations()
{
    LEAGUE *league = this;
    for (int32_t s = 0; s < league->sub_league_count(); ++s) {
        PTRARRAY teams;
        league->get_sub_league_teams(&teams, s);
        const int32_t n = teams.count();
        if (n == 0)
            continue;
        for (int32_t i = 0; i < n; ++i) {
            TEAM *team = teams.get_as<TEAM>(i);
            // add_ranking_points only adds, so the sum has to start from 0 here.
            team->sort_value = 0;
            team->update_last_winning_pct();
            team->clear_game_results();
        }
        // The first ranking uses the seed_key the teams hold at this point. The payroll and then
        // the roster strength overwrite that key, so it has to be used before them.
        add_ranking_points(&teams);
        for (int32_t i = 0; i < n; ++i) {
            TEAM *team = teams.get_as<TEAM>(i);
            team->seed_key = team->get_payroll(true, false);
        }
        add_ranking_points(&teams);
        for (int32_t i = 0; i < n; ++i) {
            TEAM *team = teams.get_as<TEAM>(i);
            team->seed_key = ai_finance_link.get_active_roster_strength(team);
        }
        add_ranking_points(&teams);

        // A team that leads all three rankings with keys above 0 has 3 * n points, 30 among 10
        // teams. The index after this sort is the place that sets the expectation.
        teams.sort(larger_score_first, 0);
        for (int32_t j = 0; j < n; ++j) {
            TEAM *team = teams.get_as<TEAM>(j);
            team->finances.owner_expectation =
                static_cast<int16_t>(adjusted_expectation(*league, *team, expectation_of_place(j, n)));
            if (team->human_team)
                news_owner_link.send_owner_expectation_message(team);
        }
    }
}
