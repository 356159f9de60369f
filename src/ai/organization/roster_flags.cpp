// roster_flags.cpp - the players' roster status after the lists changed,
// and a morale event for a whole roster.
#include "ai/organization/roster_flags.h"

#include <cstddef>

#include "ai/links/news.h"
#include "model/leagues/league.h"
#include "model/links/news.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/prefetch.h"

namespace {

constexpr int UNHAPPY_MORALE = 30;
constexpr int ANGRY_MORALE = 10;

// What the contract fixes of the pass read, looked up once per pass.
struct CONTRACT_RULES {
    const LEAGUE *league = nullptr;   // the team's own
    const LEAGUE *top = nullptr;      // its parent league, else its own
    bool fixes_unpaid = false;        // season or playoffs, financials, not opening day

    explicit CONTRACT_RULES(const TEAM &team)
    {
        league = get_loaded_league(team.league_id);
        top = get_loaded_parent_league(team.league_id);
        const WORLD *world = get_loaded_world();
        fixes_unpaid = league && top && world && league->rules_financials
                    && (league->league_state == LEAGUE_STATE_REGULAR_SEASON
                        || league->league_state == LEAGUE_STATE_PLAYOFFS)
                    && !world->current_date.same_day(league->start_date);
    }
};

// The free agent leaves every list of the organisation that names him, so
// that no later pass finds him again and overwrites his last team.
void drop_free_agent(TEAM *team, PLAYER *player)
{
    team->remove_player_from_lists(true, player->player_id, true);
    for (int32_t id : team->affiliate_team_ids)
        if (TEAM *affiliate = id > 0 ? get_loaded_team(id) : nullptr)
            affiliate->remove_player_from_lists(true, player->player_id, true);
    player->make_free_agent();
}

// An active player is paid as a major-leaguer: a paid contract is raised to
// the minimum in every year, an unpaid one turned into a major-league year.
void settle_active_contract(const TEAM &team, const CONTRACT_RULES &rules, PLAYER *player)
{
    PLAYER_CONTRACT &contract = player->contract;
    if (contract.current_salary() > 0) {
        if (!rules.league || !rules.league->rules_financials)
            return;
        const int years = contract.years < CONTRACT_MAX_YEARS ? contract.years : CONTRACT_MAX_YEARS;
        for (int year = 0; year < years; ++year)
            if (contract.salary[year] < rules.league->rules_minimum_salary)
                contract.salary[year] = rules.league->rules_minimum_salary;
        return;
    }
    if (!rules.fixes_unpaid)
        return;
    if (contract.ml_option && contract.salary[0] > 0) {
        contract.ml_option = 0;
        contract.is_major = 1;
        return;
    }
    contract = PLAYER_CONTRACT{};
    contract.is_major = 1;
    contract.contract_team_id = team.team_id;
    contract.season_year = rules.top->season_year;
    contract.years = 1;
    contract.salary[0] = rules.top->rules_minimum_salary;
}

// What this pass and the daily status after it read of a player: asked
// for eight players ahead, as the organisation's players lie far apart and
// the pass does little with each.
constexpr int32_t ROSTER_PREFETCH_AHEAD = 8;

// The lines at fixed offsets, one instruction each: asked of every
// organisation player daily, where the ranges' loops cost more than the
// prefetches (offsetof of a class with a virtual table is gcc's, exact for
// a class without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER, is_active) < offsetof(PLAYER, designated_during_rehab));
void prefetch_roster_fields(const PLAYER *player)
{
    if (!player)
        return;
    prefetch_lines_at<offsetof(PLAYER, player_id), offsetof(PLAYER, free_agent), offsetof(PLAYER, team_id)>(player);
    prefetch_fixed_range<offsetof(PLAYER, is_active),
                         offsetof(PLAYER, designated_during_rehab) + sizeof(PLAYER::designated_during_rehab)>(player);
    prefetch_lines_at<offsetof(PLAYER, waivers_cleared)>(player);
    prefetch_fixed_range<offsetof(PLAYER, contract), offsetof(PLAYER, contract) + sizeof(PLAYER::contract)>(player);
}
#pragma GCC diagnostic pop

void update_player_flags(const TEAM &team, const ROSTER_ID_SET &lists, const CONTRACT_RULES &rules,
                         PLAYER *player)
{
    const uint8_t held = lists.lists_of(player->player_id);
    player->is_active = (held & ROSTER_ID_SET::ACTIVE) != 0;
    if (player->is_active)
        settle_active_contract(team, rules, player);
    player->is_on_secondary = (held & ROSTER_ID_SET::FORTY_MAN) != 0;
    player->is_on_dl = (held & ROSTER_ID_SET::DISABLED) != 0;
    player->was_on_dl = 0;
    if (player->designated_for_assignment
        && (player->team_id != team.team_id || (held & (ROSTER_ID_SET::ACTIVE | ROSTER_ID_SET::DISABLED)) != 0)) {
        player->designated_for_assignment = 0;
        player->designated_during_rehab = 0;
    }
}

} // namespace

STORYLINE_TRIGGER_EVENT morale_storyline_event(int before, int after)
{
    if (before > UNHAPPY_MORALE && after < UNHAPPY_MORALE)
        return STORYLINE_TRIGGER_EVENT::PLAYER_MORALE_DECREASES_TO_UNHAPPY;
    if (before > ANGRY_MORALE && after < ANGRY_MORALE)
        return STORYLINE_TRIGGER_EVENT::PLAYER_MORALE_DECREASES_TO_ANGRY;
    return STORYLINE_TRIGGER_EVENT::NOT_SET;
}

void update_roster_flags(TEAM *team)
{
    if (!team || team->parent_team_id > 0)
        return;
    team->get_organization_roster();
    const ROSTER_ID_SET lists(*team);
    const CONTRACT_RULES rules(*team);
    for (int32_t index = 0; index < team->players.count() && index < ROSTER_PREFETCH_AHEAD; ++index)
        prefetch_roster_fields(team->players.get_as<PLAYER>(index));
    for (int32_t index = 0; index < team->players.count();) {
        PLAYER *player = team->players.get_as<PLAYER>(index);
        if (index + ROSTER_PREFETCH_AHEAD < team->players.count())
            prefetch_roster_fields(team->players.get_as<PLAYER>(index + ROSTER_PREFETCH_AHEAD));
        if (player->free_agent) {
            drop_free_agent(team, player);
            team->players.remove(index);   // the next player now stands here
            continue;
        }
        update_player_flags(*team, lists, rules, player);
        ++index;
    }
}

void apply_morale_event_to_roster(TEAM *team, int event_type)
{
    const WORLD *world = get_loaded_world();
    if (!team || !world || !world->morale_system)
        return;
    DATABASE *database = get_loaded_database();
    const LEAGUE *league = get_loaded_league(team->league_id);
    for (int32_t player_id : team->roster) {
        PLAYER *player = player_id != 0 && database ? database->get_player(player_id) : nullptr;
        if (!player)
            continue;
        const int before = player->compute_morale();
        player->add_player_event(event_type);
        const int after = player->compute_morale();
        using TYPE = STORYLINE_DATA_OBJECT_TYPE;
        const STORYLINE_TRIGGER_EVENT event = morale_storyline_event(before, after);
        if (event != STORYLINE_TRIGGER_EVENT::NOT_SET)
            storyline_trigger_link.trigger_storyline_event(event, database, league, storyline_subject(team, TYPE::TEAM),
                                                           storyline_subject(player, TYPE::PLAYER), {});
    }
}
