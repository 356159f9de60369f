// minor_league.cpp - cheap young free agents for the farm system, ranked by
// talent against the organisation's players below the big-league roster.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ai/organization/control_switches.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/selection.h"
#include "ai/roster/template.h"
#include "ai/signings/free_agent_market.h"
#include "ai/signings/signing_common.h"
#include "ai/signings/signing_scratch.h"
#include "ai/signings/signings.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/team.h"
#include "utilities/game_random.h"

namespace {

constexpr int MINOR_LEAGUE_YOUNG = 27;
constexpr int MAX_INTEREST_DRAW = 500;

SIGNING_SCRATCH kept_minor_league_scratch;
SIGNING_RUN_LISTS kept_minor_league_lists;

// The listed free agents young enough to be asked, in the list's order,
// kept for the list and the day: most of a market are past the age, and
// an age only grows with the date, so those past it at the walk stay past
// it while the list and the day stay the same. The young are asked every
// test again on each call.
struct YOUNG_LISTED {
    const LEAGUE *league = nullptr;
    uint64_t league_instance = 0;
    int64_t day = -1;
    std::vector<void *> listed;   // the list as walked
    std::vector<PLAYER *> young;

    const std::vector<PLAYER *> &of(const LEAGUE &of_league)
    {
        const PTRARRAY &list = of_league.free_agent_pool;
        const int64_t today = signing_day();
        if (league == &of_league && league_instance == of_league.instance_number && day == today
            && list.holds_exactly(listed.data(), static_cast<int32_t>(listed.size())))
            return young;
        league = &of_league;
        league_instance = of_league.instance_number;
        day = today;
        listed.clear();
        young.clear();
        for (int32_t i = 0; i < list.count(); ++i) {
            PLAYER *player = list.get_as<PLAYER>(i);
            listed.push_back(player);
            if (player && player->age < MINOR_LEAGUE_YOUNG)
                young.push_back(player);
        }
        return young;
    }
};
YOUNG_LISTED young_listed;

// signable: the league's test for the team; grader: its salary grades.
// The tests only read: the age and the injury, a field each, go first, as
// most free agents of a market are past the age.
bool minor_league_is_candidate(const LEAGUE &league, const SIGNING_TEST &signable, const FREE_AGENT_GRADER &grader,
                               PLAYER &player)
{
    return player.free_agent && player.age < MINOR_LEAGUE_YOUNG && player.injury_left < MAX_INJURY_DAYS
           && player.values.talent_value >= league_average_value(league, player) && signable.allows_player(player)
           && grader.grade(player) == SALARY_GRADE_MINOR;
}

}   // namespace

bool sign_minor_league_free_agents(TEAM *team)
{
    LEAGUE *league = team ? signing_league_of(*team) : nullptr;
    if (!league || team->parent_team_id != 0 || !computer_handles(*team, CONTROL_TRANSACTIONS, false))
        return false;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS && team->is_still_playing())
        return false;

    SIGNING_RUN_LISTS_LOAN lists_loan(kept_minor_league_lists);
    SIGNING_RUN_LISTS &lists = lists_loan.get();
    lists.clear();
    std::vector<PLAYER *> &pool = lists.pool;
    const SIGNING_TEST signable(*league, team->team_id, false, false);
    const FREE_AGENT_GRADER grader(*team);
    for (PLAYER *player : young_listed.of(*league)) {
        if (!minor_league_is_candidate(*league, signable, grader, *player))
            continue;
        player->roster_slot = player->get_best_position(false);
        player->gm_values = player->values;
        pool.push_back(player);
    }
    if (pool.empty())
        return false;

    team->get_organization_roster();
    compute_values_seen_by(get_team_evaluator_id(*team), nullptr, team);
    const SORTED_ROSTER_IDS &active = team->sorted_active_roster();
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (!player || player->free_agent || active.holds(player->player_id) || player->injury_dl_left != 0)
            continue;
        player->roster_slot = player->get_best_position(false);
        pool.push_back(player);
    }

    ROSTER_TEMPLATE roster_template = make_roster_template(template_settings(*team, template_roster_size(*team)));
    const SELECTION_CONTEXT context(*team);
    SIGNING_SCRATCH_LOAN scratch_loan(kept_minor_league_scratch);
    SELECTION_POOL &selection_pool = scratch_loan.get().pool;
    selection_pool.clear();
    selection_pool.reserve(pool.size());
    for (size_t i = 0; i < pool.size(); ++i) {
        prefetch_entries_ahead(i, pool.size(), [&pool](size_t k) { return pool[k]; });
        selection_pool.add(context.make_entry(*pool[i], MINOR_LEAGUE_SELECTION));
    }
    selection_pool.sort();
    ROSTER_SELECTION &selection = scratch_loan.get().selection;
    std::vector<PLAYER *> &chosen = lists.chosen;
    for (const SELECTION_CHOICE &choice :
         selection.run(selection_pool, &roster_template, MINOR_LEAGUE_SELECTION, context.limits()))
        chosen.push_back(pool[choice.entry]);

    bool signed_any = false;
    for (PLAYER *player : chosen) {
        if (!player->free_agent)
            continue;
        const int draw = std::min(MAX_INTEREST_DRAW, 1 + static_cast<int>(MAX_INTEREST_DRAW * game_random_unit()));
        if (player->get_interest_in_team(team->team_id, false) < draw
            || player->get_salary_grade_for_team(team->team_id, true) != SALARY_GRADE_MINOR)
            continue;
        if (player->best_contract_offer_id == 0) {
            if (sign_for_one_year(*team, *player, false)) {
                write_minor_league_signing(*team, *player);
                signed_any = true;
            }
            continue;
        }
        offer_minor_league_contract(*team, *player);
    }
    return signed_any;
}
