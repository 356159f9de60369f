// league_lists.cpp - the people a league can take on (its free agents, the
// free coaches, its waiver wire) and the yearly money passes over its teams
// and draft pool: development budgets, bonus demands and the draft amount.
#include "model/leagues/league.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/association.h"
#include "model/leagues/league_structure.h"
#include "model/links/league_passes.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Descending overall value, the higher id first on a tie.
int16_t compare_by_value(const void *element_a, const void *element_b, intptr_t)
{
    const auto *a = static_cast<const PLAYER *>(element_a);
    const auto *b = static_cast<const PLAYER *>(element_b);
    if (a->values.overall_value != b->values.overall_value)
        return a->values.overall_value > b->values.overall_value ? -1 : 1;
    if (a->player_id != b->player_id)
        return a->player_id > b->player_id ? -1 : 1;
    return 0;
}

// One listed free agent with his sorting keys read once from his record:
// compare_by_value's order, then the order of the walk (the stable sort's
// order, made a total one, so the unstable sort below gives it exactly).
struct LISTED_FREE_AGENT {
    int16_t value;
    int32_t id;
    int32_t walked;
    PLAYER *player;
};

bool listed_before(const LISTED_FREE_AGENT &a, const LISTED_FREE_AGENT &b)
{
    if (a.value != b.value)
        return a.value > b.value;
    if (a.id != b.id)
        return a.id > b.id;
    return a.walked < b.walked;
}

// Kept between calls so that a listing takes no block of its own.
std::vector<LISTED_FREE_AGENT> listed_free_agents;

// listed_before's order as one number, the greater first: the value, the
// id and the walk's place turned so that each compares as an unsigned
// field, the walk's place last. A walk of more than MOST_WALKED free
// agents sorts the entries themselves.
constexpr size_t MOST_WALKED = size_t{1} << 16;
uint64_t listing_number(const LISTED_FREE_AGENT &entry)
{
    const uint64_t value = static_cast<uint16_t>(entry.value) ^ 0x8000u;
    const uint64_t id = static_cast<uint32_t>(entry.id) ^ 0x80000000u;
    return value << 48 | id << 16 | (MOST_WALKED - 1 - static_cast<size_t>(entry.walked));
}
std::vector<uint64_t> listing_numbers;

bool in_draft_pool(const PLAYER &player, int32_t league_id)
{
    return !player.retired && !player.deleted && player.draft_league_id == league_id;
}

// The free agents among the active players, in their order, neither draft
// eligible nor hidden: kept while neither the list of active players nor
// any of those flags of a person has changed since (every new person moves
// the flags' revision too, so a record made where an old one lay is not
// taken for it). The other tests of the listing are made afresh on every
// call: they read fields the day changes without a revision.
struct KEPT_FREE_AGENTS {
    std::vector<PLAYER *> active_players;
    std::vector<PLAYER *> free_agents;
    uint64_t flags_revision = 0;
    bool held = false;
};

KEPT_FREE_AGENTS kept_free_agents;

const std::vector<PLAYER *> &free_agents_among(const std::vector<PLAYER *> &active_players)
{
    KEPT_FREE_AGENTS &kept = kept_free_agents;
    const uint64_t revision = COUNTED_FLAG::revision();
    if (kept.held && kept.flags_revision == revision && kept.active_players == active_players)
        return kept.free_agents;
    kept.free_agents.clear();
    for (PLAYER *player : active_players)
        if (player->free_agent && !player->draft_eligible && !player->hidden)
            kept.free_agents.push_back(player);
    kept.active_players = active_players;
    kept.flags_revision = revision;
    kept.held = true;
    return kept.free_agents;
}

} // namespace

void LEAGUE::get_free_agents(PTRARRAY *list) const
{
    list->clear_elements();
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    std::vector<LISTED_FREE_AGENT> &listed = listed_free_agents;
    listed.clear();
    // One test for the walk: it asks every free agent, and the listing
    // changes none of the rules, teams or regions the test reads.
    const SIGNING_TEST signable(*this, 0, false, false);
    for (PLAYER *player : free_agents_among(database->active_players)) {
        if (player->retired || player->deleted || player->discovered_days != 0 || player->injury_career_ending
            || !player->is_available_to_league(league_id) || !signable.allows_player(*player))
            continue;
        player->best_position_cache = player->get_best_position(false);
        const auto walked = static_cast<int32_t>(listed.size());
        listed.push_back({player->values.overall_value, player->player_id, walked, player});
    }
    // The numbers sort in a fraction of the entries' time: the listing is
    // made twice a day for every league with its signing pass.
    if (listed.size() > MOST_WALKED) {
        std::sort(listed.begin(), listed.end(), listed_before);
        for (const LISTED_FREE_AGENT &entry : listed)
            list->add(entry.player);
        return;
    }
    listing_numbers.resize(listed.size());
    for (size_t i = 0; i < listed.size(); ++i)
        listing_numbers[i] = listing_number(listed[i]);
    std::sort(listing_numbers.begin(), listing_numbers.end(), std::greater<>());
    for (const uint64_t number : listing_numbers)
        list->add(listed[MOST_WALKED - 1 - (number & (MOST_WALKED - 1))].player);
}

bool LEAGUE::free_agent_list_is_read() const
{
    const DATABASE *database = app_state.database;
    const LEAGUE *parent = parent_league_id > 0 ? get_loaded_league(parent_league_id) : nullptr;
    if (!database || !database->world || !parent)
        return true;
    const WORLD &world = *database->world;
    // The in-season signings, asked for any team (the engine's roster check
    // too), read the list of the team's top league: here of a league's
    // whose parent this is.
    for (int32_t l = 0; l < world.leagues.count(); ++l)
        if (const LEAGUE *league = world.leagues.get(l); league && league != this && league->parent_league_id == league_id)
            return true;
    // The offseason and minor-league signings read the own league's list
    // of a top-level team that a league's pass visits, listed in one of its
    // divisions: a side of no division (an All-Star team) is visited by none.
    // A division lists a team by its id, its table slot + 1: the slots of
    // this league's top-level teams (most leagues have only their All-Star
    // sides) are found once, and each listed id is looked for among them
    // rather than its team looked up.
    constexpr size_t FEW_TOP_LEVEL_TEAMS = 8;
    std::array<int32_t, FEW_TOP_LEVEL_TEAMS> top_level_ids{};
    size_t top_level_count = 0;
    bool many_top_level = false;
    for (int32_t t = 0; t < database->teams.count(); ++t)
        if (const TEAM *team = database->teams.get(t); team && team->parent_team_id == 0 && team->league_id == league_id) {
            if (top_level_count < top_level_ids.size())
                top_level_ids[top_level_count++] = t + 1;
            else
                many_top_level = true;
        }
    if (top_level_count == 0)
        return false;
    const auto top_level_end = top_level_ids.begin() + static_cast<std::ptrdiff_t>(top_level_count);
    const auto is_top_level_of_this = [&](int32_t id) {
        if (!many_top_level)
            return std::find(top_level_ids.begin(), top_level_end, id) != top_level_end;
        const TEAM *team = id > 0 ? database->get_team(id) : nullptr;
        return team && team->parent_team_id == 0 && team->league_id == league_id;
    };
    for (int32_t l = 0; l < world.leagues.count(); ++l) {
        const LEAGUE *league = world.leagues.get(l);
        for (int32_t s = 0; league && s < league->sub_league_count(); ++s) {
            const SUB_LEAGUE &sub_league = *league->get_sub_league(s);
            for (int32_t d = 0; d < sub_league.division_count(); ++d) {
                const DIVISION &division = *sub_league.get_division(d);
                for (int32_t i = 0; i < division.team_count(); ++i)
                    if (is_top_level_of_this(division.get_team_id(i)))
                        return true;
            }
        }
    }
    return false;
}

void LEAGUE::note_free_agents_unlisted() const
{
    const DATABASE *database = app_state.database;
    // Unloaded, the listing asks nobody further and writes nothing.
    if (!database || !get_loaded_league(league_id))
        return;
    // Draft leagues found loaded, with their parents: the walk loads and
    // drops no league, so another player of one keeps his as well. Small
    // ids, as league ids are, by a bit each (asked of every listed free
    // agent); any other among the first few found.
    constexpr uint32_t MASKED_LEAGUE_IDS = 64;
    // Bit 0 stands for no draft league, which has nothing to forget: the
    // mask's one test then turns away both.
    uint64_t loaded_draft_mask = 1;
    std::array<int32_t, 8> loaded_draft_leagues{};
    size_t loaded_count = 0;
    for (PLAYER *player : free_agents_among(database->active_players)) {
        if (player->retired || player->deleted || player->discovered_days != 0 || player->injury_career_ending)
            continue;
        // A player whose best position is stored was listed today (most by
        // the top league's listing of the day): the listing would store his
        // best position again, as it stands now, without a test of his
        // availability.
        const bool pitcher = player->position == POSITION_PITCHER;
        const bool stored = pitcher ? player->best_position_cache == POSITION_PITCHER : player->best_position_cache > 0;
        if (stored) {
            // A pitcher's is his position, stored already: only a fielder's
            // is worked out again.
            if (!pitcher)
                player->best_position_cache = player->get_best_position(false);
            // None (0) stays none.
            const int32_t draft_league = player->draft_league_id;
            if (static_cast<uint32_t>(draft_league) < MASKED_LEAGUE_IDS) {
                const uint64_t bit = uint64_t{1} << draft_league;
                if ((loaded_draft_mask & bit) == 0 && player->forget_unloaded_draft_league())
                    loaded_draft_mask |= bit;
                continue;
            }
            const auto known_end = loaded_draft_leagues.begin() + static_cast<std::ptrdiff_t>(loaded_count);
            if (std::find(loaded_draft_leagues.begin(), known_end, draft_league) != known_end)
                continue;
            if (player->forget_unloaded_draft_league() && loaded_count < loaded_draft_leagues.size())
                loaded_draft_leagues[loaded_count++] = draft_league;
            continue;
        }
        if (player->is_available_to_league(league_id) && can_sign_player(player->player_id, 0, false, false))
            player->best_position_cache = player->get_best_position(false);
    }
}

void LEAGUE::get_free_agent_coaches(PTRARRAY *list)
{
    list->clear_elements();
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    for (int32_t i = 0; i < database->coaches.count(); ++i)
        if (COACH *coach = database->coaches.get(i); coach && coach->free_agent && !coach->retired && !coach->deleted)
            list->add(coach);
}

void LEAGUE::get_waiver_wire(PTRARRAY *list) const
{
    if (rules_waiver_period_length == 0)
        return;
    list->clear_elements();
    const DATABASE *database = app_state.database;
    PTRARRAY teams;
    if (const ASSOCIATION *association = association_id && database ? database->get_association(association_id)
                                                                       : nullptr)
        association->get_teams(&teams);
    else
        get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        team->get_organization_roster();
        for (int32_t p = 0; p < team->players.count(); ++p)
            if (PLAYER *player = team->players.get_as<PLAYER>(p);
                player->is_on_waivers && player->days_on_waivers_left != 0)
                list->add(player);
    }
}

void LEAGUE::update_development_budgets()
{
    if (!rules_financials)
        return;
    const int64_t a = average_player_development_budget;
    const int64_t step = salary_step > 0 ? salary_step : 1;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        int32_t &budget = team->finances.development_budget;
        if (a == 0) {
            budget = 0;
            continue;
        }
        if (team->human_team)
            continue;
        const int64_t remaining = team->get_remaining_budget();
        int64_t d = (remaining + budget) / 2;
        if (d < a && remaining > 0)
            d = (remaining + d) / 4 * 3;
        if (team->team_focus == 2)
            d = round_to_int(static_cast<double>(d) * 1.25);
        else if (team->team_focus == 1)
            d = round_to_int(static_cast<double>(d) * 0.75);
        d = std::clamp<int64_t>(d, a / 2, 3 * a);
        budget = static_cast<int32_t>(step * (d / step));
    }
}

void LEAGUE::update_draft_bonus_demands()
{
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    if (teams.count() == 0)
        return;
    const int32_t first_team_id = teams.get_as<TEAM>(0)->team_id;
    for (PLAYER *player : database->active_players)
        if (in_draft_pool(*player, league_id))
            player->draft_bonus_demand =
                round_up_money_amount(ai_passes_link.get_signing_demand_salary(player, first_team_id), false);
}

void LEAGUE::update_draft_budgets()
{
    const DATABASE *database = app_state.database;
    if (!database)
        return;
    PTRARRAY pool;
    for (PLAYER *player : database->active_players)
        if (in_draft_pool(*player, league_id))
            pool.add(player);
    pool.sort(compare_by_value, 0);

    const int32_t team_count = count_teams(-1);
    const int64_t wanted = static_cast<int64_t>((rules_active_roster_limit ? rules_active_roster_limit : 25) + 5)
                           * team_count;
    int64_t sum = 0;
    for (int32_t i = 0; i < pool.count() && i < wanted; ++i)
        sum += pool.get_as<PLAYER>(i)->draft_bonus_demand;
    int32_t amount = 0;
    if (pool.count() == 0 || sum <= 0 || team_count <= 0)
        amount = 6 * rules_player_salary[7];
    else
        amount = round_up_money_amount(static_cast<int>(static_cast<double>(sum) * 1.1 / team_count), false);

    draft_pool_allowance = amount;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i)
        teams.get_as<TEAM>(i)->draft_pool_allowance = amount;
}
