// payroll.cpp - what an organisation pays its players this season and next,
// its open offers, its staff and its draft picks.
#include "ai/money/payroll.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "ai/money/money_rules.h"
#include "model/leagues/league.h"
#include "model/leagues/league_finance_formulas.h"
#include "model/people/coach.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/people/player_prefetch.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

constexpr double MINOR_LEAGUE_SHARE = 0.165;
constexpr int16_t RESPONSE_LIKED = 1;

// The team's active roster and its disabled list, sorted (or taken as kept)
// when first asked: most payroll questions never need them.
class MAJOR_LEAGUE_LISTS {
public:
    explicit MAJOR_LEAGUE_LISTS(const TEAM &team) : team(team) {}
    bool active_holds(int32_t player_id) const { return sorted().active->holds(player_id); }
    bool hold(int32_t player_id) const
    {
        return sorted().active->holds(player_id) || sorted().disabled->holds(player_id);
    }

private:
    struct LISTS {
        const SORTED_ROSTER_IDS *active = nullptr;
        const SORTED_ROSTER_IDS *disabled = nullptr;
    };
    const LISTS &sorted() const
    {
        if (!lists.active)
            lists = {&team.sorted_active_roster(), &team.sorted_disabled_list()};
        return lists;
    }

    const TEAM &team;
    mutable LISTS lists;
};

int32_t payroll_salary_of_year(const PLAYER_CONTRACT &contract, int year)
{
    return year >= 0 && year < CONTRACT_MAX_YEARS ? contract.salary[year] : 0;
}

PLAYER *payroll_existing_player(int32_t player_id)
{
    const DATABASE *database = get_loaded_database();
    PLAYER *player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

// The offer the player favours is one of the team's.
bool favours_offer_of(const PLAYER &player, int32_t team_id)
{
    const DATABASE *database = get_loaded_database();
    const CONTRACT_OFFER *best = database && player.best_contract_offer_id > 0
                                     ? database->get_contract_offer(player.best_contract_offer_id)
                                     : nullptr;
    return best && !best->withdrawn && best->contract_team_id == team_id;
}

bool is_major_offer(const PLAYER_CONTRACT &contract)
{
    return contract.is_major || contract.ml_option;
}

// The payroll's estimates below are questions: under reserve-clause rules a
// league contract draws for its guarantee and its years, which the first
// year's salary never reads, and a payroll asked (by a page or a pass) must
// not move the game's draws.
int32_t one_year_salary(const LEAGUE &league, PLAYER *player)
{
    const GAME_RANDOM_STATE_KEEPER kept;
    PLAYER_CONTRACT contract;
    league.compute_one_year_contract(player, &contract, true);
    return contract.salary[0];
}

// The player's one-year demand towards a league where nobody reaches free
// agency: the league contract under reserve-clause rules, else his market
// salary.
int32_t one_year_demand(const LEAGUE &league, PLAYER *player)
{
    if (league.reserve_clause_era) {
        const GAME_RANDOM_STATE_KEEPER kept;
        PLAYER_CONTRACT demand;
        player->make_league_contract(&demand, league.league_id, false, true);
        return demand.salary[0];
    }
    int32_t salary = 0;
    int years = 0;
    player->compute_market_demand(league.league_id, false, &salary, &years);
    return salary;
}

// An under-control player the team keeps at the league's default contract
// (one year at its minimum): on its active roster or disabled list and not
// a free agent at the season's end.
bool keeps_default_contract(const LEAGUE &league, const PLAYER &player, const MAJOR_LEAGUE_LISTS &lists)
{
    return league.is_under_team_control(player.player_id) && !league.is_free_agent_at_season_end(player.player_id)
        && lists.hold(player.player_id);
}

int64_t this_season_cost(const LEAGUE &league, const PLAYER &player, bool minor_share,
                         const MAJOR_LEAGUE_LISTS &lists)
{
    const PLAYER_CONTRACT &contract = player.contract;
    if (!contract.is_major)
        return league.league_state >= LEAGUE_STATE_REGULAR_SEASON && lists.active_holds(player.player_id)
                   ? league.rules_minimum_salary
                   : 0;
    const int32_t salary = contract.current_salary();
    if (minor_share && salary == league.rules_minimum_salary && !lists.hold(player.player_id))
        return std::llround(MINOR_LEAGUE_SHARE * salary);
    return contract.years > 0 ? salary : 0;
}

// Before the offseason's expirations: what the player will cost next year.
int64_t rollover_cost(const LEAGUE &league, PLAYER *player, const MAJOR_LEAGUE_LISTS &lists)
{
    const PLAYER_CONTRACT &contract = player->contract;
    if (!contract.is_major || contract.current_salary() == 0)
        return 0;
    if (contract.current_year + 1 < contract.years)
        if (const int32_t next = payroll_salary_of_year(contract, contract.current_year + 1))
            return next;
    if (player->contract_extension.years > 0 && player->contract_extension.salary[0] != 0)
        return player->contract_extension.salary[0];
    if (league.rules_fa_minimum_years == 0)
        return one_year_demand(league, player);
    if (league.is_arbitration_eligible(player->player_id))
        return one_year_salary(league, player);
    return keeps_default_contract(league, *player, lists) ? league.rules_minimum_salary : 0;
}

int64_t open_offers_total(const TEAM &team)
{
    const DATABASE *database = get_loaded_database();
    if (!database)
        return 0;
    int64_t sum = 0;
    for (const int32_t id : database->get_team_contract_offer_ids(team.team_id))
        if (const CONTRACT_OFFER *offer = database->get_contract_offer(id))
            sum += get_open_offer_cost(team, *offer);
    return sum;
}

// The team's offers that count for next season: to players whose contract
// has less than two years to run.
int64_t next_season_offer_cost(const TEAM &team, const CONTRACT_OFFER &offer)
{
    if (offer.withdrawn || !offer.submitted || offer.contract_team_id != team.team_id || !is_major_offer(offer))
        return 0;
    const PLAYER *player = payroll_existing_player(offer.player_id);
    if (!player || player->contract.years - player->contract.current_year >= 2)
        return 0;
    const bool favoured = offer.offer_id == player->best_contract_offer_id;
    if (favours_offer_of(*player, team.team_id) || (offer.answered && offer.kind == CONTRACT_OFFER::KIND_NEW)
        || (offer.answered && offer.response != RESPONSE_LIKED))
        return favoured ? offer.salary[1] : 0;
    return offer.kind == CONTRACT_OFFER::KIND_EXTENSION ? offer.salary[0] : offer.salary[1];
}

// A player in the last year of his contract: what next season costs while no
// extension is signed and none is under way with the team.
struct EXTENSION_STATE {
    bool offer_open = false;   // an extension offer he has not answered yet
    bool liked = false;        // he liked the team's latest answered one
};

EXTENSION_STATE extension_state(const PLAYER &player, int32_t team_id)
{
    EXTENSION_STATE state;
    state.offer_open = player.has_offer_from_team(CONTRACT_OFFER::KIND_EXTENSION, team_id);
    const CONTRACT_OFFER *answered = player.find_answered_offer(CONTRACT_OFFER::KIND_EXTENSION, team_id);
    state.liked = answered && answered->response == RESPONSE_LIKED;
    return state;
}

int64_t next_season_cost(const TEAM &team, const LEAGUE &league, PLAYER *player, bool assume_renewals,
                         const MAJOR_LEAGUE_LISTS &lists)
{
    const PLAYER_CONTRACT &contract = player->contract;
    const int32_t extension_salary = player->contract_extension.salary[0];
    const bool running = contract.is_major && contract.years > 0;
    if (!running)
        return extension_salary > 0 && contract.years - contract.current_year == 1 ? extension_salary : 0;
    if (contract.current_year + 1 < contract.years)
        return payroll_salary_of_year(contract, contract.current_year + 1);
    if (contract.current_year + 1 != contract.years)
        return 0;
    if (extension_salary > 0)
        return extension_salary;
    const EXTENSION_STATE state = extension_state(*player, team.team_id);
    if (state.offer_open || state.liked)
        return 0;
    const int32_t id = player->player_id;
    const bool arbitration = league.is_arbitration_eligible(id) || league.is_super_two(id, false);
    // Counted once: a player expected to re-sign at his present salary is
    // not priced again at his arbitration or default figure.
    if (assume_renewals && player->contract_extension.years == 0 && !arbitration)
        return contract.current_salary();
    if (arbitration)
        return one_year_salary(league, player);
    return keeps_default_contract(league, *player, lists) ? league.rules_minimum_salary : 0;
}

std::vector<PLAYER *> organization_players(TEAM *team)
{
    team->get_organization_roster();
    std::vector<PLAYER *> players;
    players.reserve(static_cast<size_t>(team->players.count()));
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i))
            players.push_back(player);
    return players;
}

const COACH *existing_coach(int32_t coach_id)
{
    const COACH *coach = coach_id > 0 ? get_loaded_coach(coach_id) : nullptr;
    return coach && !coach->deleted ? coach : nullptr;
}

int64_t salaries_of(std::initializer_list<int32_t> coach_ids)
{
    int64_t sum = 0;
    for (const int32_t id : coach_ids)
        if (const COACH *coach = existing_coach(id))
            sum += coach->contract_salary;
    return sum;
}

// The teams of an organisation already counted. A top team and its 20
// affiliates fit many times over; a damaged league whose affiliates list
// each other, or one deeper than this, stops being visited.
class VISITED_TEAMS {
public:
    bool first_visit(int32_t team_id)
    {
        const auto end = ids.begin() + count;
        if (count == static_cast<int32_t>(ids.size()) || std::find(ids.begin(), end, team_id) != end)
            return false;
        ids[static_cast<size_t>(count++)] = team_id;
        return true;
    }

private:
    std::array<int32_t, 4 * (TEAM_AFFILIATE_SLOTS + 1)> ids;   // the first count are set
    int32_t count = 0;
};

void add_staff_payroll(const TEAM &team, bool coaches, bool scouts, VISITED_TEAMS *visited, int64_t *sum)
{
    if (!visited->first_visit(team.team_id))
        return;
    if (coaches)
        *sum += salaries_of({team.general_manager, team.manager, team.bench_coach, team.hitting_coach,
                             team.pitching_coach, team.doctor});
    if (scouts)
        *sum += salaries_of({team.head_scout, team.scouts0, team.scouts1, team.scouts2, team.scouts3, team.scouts4});
    for (const int32_t id : team.affiliate_team_ids)
        if (const TEAM *affiliate = id > 0 ? get_loaded_team(id) : nullptr)
            add_staff_payroll(*affiliate, coaches, scouts, visited, sum);
}

template <typename COST> int32_t sum_over_draft_picks(const TEAM &team, COST cost)
{
    int64_t sum = 0;
    for (const int32_t id : team.unsigned_draft_picks)
        if (PLAYER *player = payroll_existing_player(id))
            sum += cost(*player);
    return clamp_money(sum);
}

// The terms of a contract a payroll reads.
struct CONTRACT_TERMS {
    std::array<int32_t, CONTRACT_MAX_YEARS> salary;
    int32_t signing_bonus;
    uint8_t is_major;
    uint8_t ml_option;
    uint8_t years;
    uint8_t current_year;

    static CONTRACT_TERMS of(const PLAYER_CONTRACT &contract)
    {
        CONTRACT_TERMS terms{{}, contract.signing_bonus, contract.is_major, contract.ml_option, contract.years,
                             contract.current_year};
        std::copy(std::begin(contract.salary), std::end(contract.salary), terms.salary.begin());
        return terms;
    }
    bool holds_for(const PLAYER_CONTRACT &contract) const
    {
        return signing_bonus == contract.signing_bonus && is_major == contract.is_major
               && ml_option == contract.ml_option && years == contract.years && current_year == contract.current_year
               && std::equal(salary.begin(), salary.end(), std::begin(contract.salary));
    }
};

// What the next-season payroll's players' part reads of one player that a
// team's own moves change.
struct KEPT_MEMBER {
    const PLAYER *player;
    int32_t player_id;
    size_t offers;
    CONTRACT_TERMS contract;
    CONTRACT_TERMS extension;

    static KEPT_MEMBER of(const PLAYER &player)
    {
        return {&player, player.player_id, player.offers.size(), CONTRACT_TERMS::of(player.contract),
                CONTRACT_TERMS::of(player.contract_extension)};
    }
    bool holds_for(const PLAYER &other) const
    {
        return player == &other && player_id == other.player_id && offers == other.offers.size()
               && contract.holds_for(other.contract) && extension.holds_for(other.contract_extension);
    }
};

// The next-season payroll's players' parts of the open keeping's team, with
// renewals assumed or not: its organisation's players (as its players list
// holds them, just listed) and its rosters as they were when the parts were
// worked out, and each part known. This season's payroll is not kept: each
// player's cost there is cheaper than asking whether he changed.
struct KEPT_PAYROLLS {
    static constexpr int PARTS = 2;

    const TEAM *team = nullptr;   // the open keeping's
    bool is_keyed = false;
    const LEAGUE *league = nullptr;
    std::vector<KEPT_MEMBER> members;
    std::array<int32_t, TEAM_ROSTER_SLOTS> active{};
    std::array<int32_t, TEAM_ROSTER_SLOTS> disabled{};
    std::array<bool, PARTS> is_known{};
    std::array<int64_t, PARTS> sums{};

    void forget()
    {
        is_keyed = false;
        is_known.fill(false);
    }
    bool holds_for(const TEAM &of, const LEAGUE &of_league) const
    {
        if (!is_keyed || league != &of_league || !std::equal(active.begin(), active.end(), std::begin(of.active_roster))
            || !std::equal(disabled.begin(), disabled.end(), std::begin(of.disabled_list)))
            return false;
        size_t at = 0;
        for (int32_t i = 0; i < of.players.count(); ++i)
            if (const PLAYER *player = of.players.get_as<PLAYER>(i))
                if (at == members.size() || !members[at++].holds_for(*player))
                    return false;
        return at == members.size();
    }
    void key(const TEAM &of, const LEAGUE &of_league)
    {
        is_keyed = true;
        league = &of_league;
        members.clear();
        for (int32_t i = 0; i < of.players.count(); ++i)
            if (const PLAYER *player = of.players.get_as<PLAYER>(i))
                members.push_back(KEPT_MEMBER::of(*player));
        std::copy(std::begin(of.active_roster), std::end(of.active_roster), active.begin());
        std::copy(std::begin(of.disabled_list), std::end(of.disabled_list), disabled.begin());
    }
    // The part of the team, whose players list holds its organisation:
    // kept, or worked out by sum() and kept while its keeping is open.
    template <class SUM> int64_t sum_for(const TEAM &of, const LEAGUE &of_league, int part, SUM &&sum)
    {
        if (team != &of)
            return sum();
        if (!holds_for(of, of_league))
            forget();
        if (is_known[static_cast<size_t>(part)])
            return sums[static_cast<size_t>(part)];
        const int64_t worked_out = sum();
        if (!is_keyed)
            key(of, of_league);
        is_known[static_cast<size_t>(part)] = true;
        sums[static_cast<size_t>(part)] = worked_out;
        return worked_out;
    }
};
KEPT_PAYROLLS kept_payrolls;

// The payroll's walk asks for a player's fields this many players ahead.
constexpr int32_t PAYROLL_PREFETCH_AHEAD = 4;

} // namespace

int32_t get_payroll(TEAM *team, bool with_offers, bool minor_share, const PTRARRAY *list)
{
    const LEAGUE *league = money_league(*team);
    if (!league)
        return 0;
    if (!list) {
        team->get_organization_roster();
        list = &team->players;
    }
    const MAJOR_LEAGUE_LISTS lists(*team);
    const bool rolling_over = league->league_state == LEAGUE_STATE_OFFSEASON && !league->season_end_contracts_done;
    int64_t sum = 0;
    const int32_t count = list->count();
    for (int32_t i = 0; i < count; ++i) {
        if (i + PAYROLL_PREFETCH_AHEAD < count)
            prefetch_payroll_player(list->get_as<PLAYER>(i + PAYROLL_PREFETCH_AHEAD));
        PLAYER *player = list->get_as<PLAYER>(i);
        if (!player)
            continue;
        sum += rolling_over ? rollover_cost(*league, player, lists)
                            : this_season_cost(*league, *player, minor_share, lists);
    }
    if (with_offers)
        sum += open_offers_total(*team);
    if (list != &team->players)
        team->get_organization_roster();
    return clamp_money(sum);
}

int32_t get_open_offer_cost(const TEAM &team, const CONTRACT_OFFER &offer)
{
    if (offer.withdrawn || !offer.submitted || offer.kind != CONTRACT_OFFER::KIND_NEW
        || offer.contract_team_id != team.team_id || !is_major_offer(offer))
        return 0;
    const PLAYER *player = payroll_existing_player(offer.player_id);
    if (!player || !player->free_agent)
        return 0;
    if (!offer.answered && !favours_offer_of(*player, team.team_id))
        return offer.salary[0];
    return offer.offer_id == player->best_contract_offer_id ? offer.salary[0] : 0;
}

int32_t get_open_offers_total(const TEAM *team)
{
    return money_league(*team) ? clamp_money(open_offers_total(*team)) : 0;
}

KEPT_NEXT_SEASON_PAYROLL::KEPT_NEXT_SEASON_PAYROLL(const TEAM &team) : team(team)
{
    kept_payrolls.team = &team;
    kept_payrolls.forget();
}

KEPT_NEXT_SEASON_PAYROLL::~KEPT_NEXT_SEASON_PAYROLL()
{
    if (kept_payrolls.team == &team)
        kept_payrolls.team = nullptr;
    kept_payrolls.forget();
}

void KEPT_NEXT_SEASON_PAYROLL::forget()
{
    if (kept_payrolls.team == &team)
        kept_payrolls.forget();
}

int32_t get_next_season_payroll(TEAM *team, bool assume_renewals)
{
    const LEAGUE *league = money_league(*team);
    if (!league)
        return 0;
    team->get_organization_roster();
    int64_t sum = kept_payrolls.sum_for(*team, *league, assume_renewals ? 1 : 0, [&] {
        const MAJOR_LEAGUE_LISTS lists(*team);
        int64_t players_sum = 0;
        for (int32_t i = 0; i < team->players.count(); ++i)
            if (PLAYER *player = team->players.get_as<PLAYER>(i))
                players_sum += next_season_cost(*team, *league, player, assume_renewals, lists);
        return players_sum;
    });
    if (const DATABASE *database = get_loaded_database())
        for (const int32_t id : database->get_team_contract_offer_ids(team->team_id))
            if (const CONTRACT_OFFER *offer = database->get_contract_offer(id))
                sum += next_season_offer_cost(*team, *offer);
    return clamp_money(sum);
}

namespace {

// The current salaries of the organisation's players on running
// major-league contracts into the sum and the count.
void add_contracted_salaries(TEAM *team, int64_t *sum, int32_t *count)
{
    for (const PLAYER *player : organization_players(team))
        if (player->contract.is_major && player->contract.years > 0) {
            *sum += player->contract.current_salary();
            ++*count;
        }
}

int32_t mean_salary(int64_t sum, int32_t count)
{
    return count > 0 ? clamp_money(std::llround(static_cast<double>(sum) / count)) : 0;
}

}   // namespace

int32_t get_average_salary(TEAM *team)
{
    if (!money_league(*team))
        return 0;
    int64_t sum = 0;
    int32_t count = 0;
    add_contracted_salaries(team, &sum, &count);
    return mean_salary(sum, count);
}

int32_t get_league_average_salary(const LEAGUE &league)
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    int64_t sum = 0;
    int32_t count = 0;
    for (int32_t i = 0; i < teams.count(); ++i)
        if (TEAM *team = teams.get_as<TEAM>(i))
            add_contracted_salaries(team, &sum, &count);
    return mean_salary(sum, count);
}

int32_t get_staff_payroll(const TEAM *team)
{
    const bool coaches = coaches_are_paid();
    const bool scouts = scouts_are_paid();
    if (!coaches && !scouts)
        return 0;
    VISITED_TEAMS visited;
    int64_t sum = 0;
    add_staff_payroll(*team, coaches, scouts, &visited, &sum);
    return clamp_money(sum);
}

int32_t get_draft_demands_total(const TEAM *team)
{
    return sum_over_draft_picks(*team, [](const PLAYER &player) { return int64_t{player.draft_bonus_demand}; });
}

int32_t get_pending_draft_offers_total(const TEAM *team)
{
    return sum_over_draft_picks(*team, [](PLAYER &player) {
        if (!player.draft_offer_pending() || player.offer_evaluated())
            return int64_t{0};
        return int64_t{player.offer_bonus()} + player.offer_ml_salary();
    });
}
