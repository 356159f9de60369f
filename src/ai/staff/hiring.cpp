// hiring.cpp - the computer's offers for vacant staff slots, the coaches'
// interest in a team and a human manager's takeover of a team.
#include "ai/staff/hiring.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "ai/links/news.h"
#include "ai/organization/control_switches.h"
#include "ai/staff/slots.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "ui/game/progress_dialog.h"
#include "utilities/game_random.h"

namespace {

constexpr int MOST_CANDIDATES = 5;
constexpr int MOST_OFFER_ROUNDS = 5;
constexpr int32_t OPENING_DAY_EVENT = 12;
constexpr int32_t OPENING_DAY_WINDOW_DAYS = 30;

// The market's sort keys: general manager, manager and bench coach,
// pitching coach, hitting coach, scouting director, team doctor.
int rank_index(int slot)
{
    switch (slot) {
    case STAFF_GENERAL_MANAGER: return 0;
    case STAFF_MANAGER:
    case STAFF_BENCH_COACH: return 1;
    case STAFF_PITCHING_COACH: return 2;
    case STAFF_HITTING_COACH: return 3;
    case STAFF_SCOUTING_DIRECTOR: return 4;
    default: return 5;
    }
}

uint8_t rank_value(const COACH &coach, int index)
{
    switch (index) {
    case 0: return coach.experience;
    case 1: return coach.manager_value;
    case 2: return coach.pitching_coach_value;
    case 3: return coach.hitting_coach_value;
    case 4: return coach.scout_value;
    default: return coach.doctor_value;
    }
}

bool dated_today(const COACH_CONTRACT &offer)
{
    const DATABASE *database = app_state.database;
    return database && database->world && offer.offer_date.same_day(database->world->current_date);
}

int32_t organization_of(const TEAM &team)
{
    return team.parent_team_id != 0 ? team.parent_team_id : team.team_id;
}

bool from_team(const COACH_CONTRACT &offer, const TEAM &team)
{
    return offer.offering_team_id == team.team_id || offer.offering_team_id == organization_of(team);
}

// His best standing answered offer by value.
const COACH_CONTRACT *best_offer(COACH &coach)
{
    const COACH_CONTRACT *best = nullptr;
    for (const auto &offer : coach.offers)
        if (offer->answered && offer->status == COACH_CONTRACT::STATUS_STANDING
            && (!best || coach.calc_offer_value(offer.get()) > best->value))
            best = offer.get();
    return best;
}

// A league without a nation has no foreigners.
bool is_foreigner(const COACH &coach, const LEAGUE &league)
{
    return league.nation_id != 0 && coach.nation_id != league.nation_id && coach.second_nation_id != league.nation_id;
}

bool hiring_is_candidate(COACH &coach, const TEAM &team, const LEAGUE &league, int slot)
{
    if (!coach.free_agent || coach.retired || coach.deleted || coach.position == COACH_OWNER)
        return false;
    if (slot == STAFF_GENERAL_MANAGER && coach.position != COACH_GENERAL_MANAGER)
        return false;
    if (league.rules_foreigner_limit == -1 && is_foreigner(coach, league))
        return false;
    const COACH_CONTRACT *answered_offer = nullptr;
    for (const auto &offer : coach.offers)
        if (offer->offering_team_id == team.team_id || offer->job_team_id == team.team_id) {
            if (!offer->answered)
                return false;
            answered_offer = offer.get();
        }
    if (answered_offer && (answered_offer == best_offer(coach) || !coin_flip()))
        return false;
    const DATABASE *database = app_state.database;
    const LEAGUE *last = database && coach.last_league_id > 0 ? database->get_league(coach.last_league_id) : nullptr;
    if (last && last->feeder_for_league_id != league.feeder_for_league_id)
        return false;
    return is_interested_in_team(coach, team);
}

// The vacancy is looked at today: always in spring training and the
// season, close to opening day, and otherwise one day in ten.
bool offers_now(const LEAGUE &league)
{
    if (one_in(10))
        return true;
    if (league.league_state == LEAGUE_STATE_SPRING_TRAINING || league.league_state == LEAGUE_STATE_REGULAR_SEASON)
        return true;
    const DATABASE *database = app_state.database;
    return database && database->world
        && database->world->has_pending_league_event(OPENING_DAY_EVENT, league.league_id, OPENING_DAY_WINDOW_DAYS);
}

void hiring_make_offer(COACH *coach, TEAM *team, int slot)
{
    COACH_CONTRACT *offer = nullptr;
    // Only an offer for this team's own job is renewed: an affiliate must
    // not take over its organisation's offer for another slot.
    for (const auto &held : coach->offers)
        if (held->job_team_id == team->team_id && from_team(*held, *team) && held->answers < MOST_OFFER_ROUNDS) {
            offer = held.get();
            break;
        }
    if (!offer) {
        coach->offers.push_back(std::make_unique<COACH_CONTRACT>());
        offer = coach->offers.back().get();
        offer->offering_team_id = team->team_id;
        offer->coach_id = coach->player_id;
    }
    offer->job_team_id = team->team_id;
    offer->staff_slot = slot;
    offer->answered = 0;
    offer->status = COACH_CONTRACT::STATUS_STANDING;
    offer->days_waiting = 0;
    offer->offer_date = app_state.database->world->current_date;
    coach->calc_contract_demand(team->team_id, false, &offer->salary, &offer->years);
    coach->calc_offer_value(offer);
}

void offer_job(TEAM *team, const LEAGUE &league, int slot, STAFF_MARKET *market)
{
    const DATABASE *database = app_state.database;
    COACH *candidates[MOST_CANDIDATES] = {};
    int count = 0;
    for (int32_t id : market->ranked_for(slot)) {
        COACH *coach = database->get_coach(id);
        if (coach && hiring_is_candidate(*coach, *team, league, slot))
            candidates[count++] = coach;
        if (count == MOST_CANDIDATES)
            break;
    }
    if (count == 0)
        return;
    // The league keeps no seed of its own: the team's id spreads the choice.
    hiring_make_offer(candidates[team->team_id % count], team, slot);
    market->add_open_offer(team->team_id, slot);
}

bool is_vacant(const TEAM &team, int slot)
{
    return has_staff_slot(team, slot) && get_staff_id(team, slot) == 0 && !(slot == STAFF_MANAGER && team.manager);
}

bool has_vacancy(const TEAM &team)
{
    for (int slot = STAFF_GENERAL_MANAGER; slot <= STAFF_TEAM_DOCTOR; ++slot)
        if (is_vacant(team, slot))
            return true;
    return false;
}

// The market of the league whose staff pass runs; no league outside a pass.
// It is built when the pass first needs it, or first changes the staff:
// most days no team has a vacancy, and the pool is sorted for nobody.
struct PASS_MARKET {
    const LEAGUE *league = nullptr;
    bool is_built = false;
    STAFF_MARKET market;
};

PASS_MARKET &pass_market()
{
    static PASS_MARKET pass;
    return pass;
}

} // namespace

void STAFF_MARKET::build(const DATABASE &database)
{
    PTRARRAY pool{500, 0};   // grown in steps a whole pool fits in
    LEAGUE::get_free_agent_coaches(&pool);
    ids.clear();
    keys.clear();
    for (int32_t i = 0; i < pool.count(); ++i)
        if (const COACH *coach = pool.get_as<COACH>(i); coach && coach->position != COACH_OWNER) {
            ids.push_back(coach->player_id);
            auto &row = keys.emplace_back();
            for (size_t index = 0; index < ORDERS; ++index)
                row[index] = rank_value(*coach, static_cast<int>(index));
        }
    is_ranked.fill(false);
    open_offers.clear();
    for (int32_t i = 0; i < database.coaches.count(); ++i)
        if (const COACH *coach = database.coaches.get(i))
            for (const auto &offer : coach->offers)
                if (!offer->answered && dated_today(*offer))
                    add_open_offer(offer->job_team_id, offer->staff_slot);
}

const std::vector<int32_t> &STAFF_MARKET::ranked_for(int slot)
{
    const auto index = static_cast<size_t>(rank_index(slot));
    std::vector<int32_t> &order = ranked[index];
    if (is_ranked[index])
        return order;
    // Highest key first, ties in the listing's order: a counting sort over
    // the key's 256 values is the stable sort it must be.
    std::array<size_t, UINT8_MAX + 1> next = {};   // by UINT8_MAX - key
    for (const auto &row : keys)
        ++next[UINT8_MAX - row[index]];
    size_t start = 0;
    for (size_t &place : next)
        start += std::exchange(place, start);
    order.assign(ids.size(), 0);
    for (size_t i = 0; i < ids.size(); ++i)
        order[next[UINT8_MAX - keys[i][index]]++] = ids[i];
    is_ranked[index] = true;
    return order;
}

bool STAFF_MARKET::has_open_offer(int32_t team_id, int slot) const
{
    return open_offers.count(key(team_id, slot)) != 0;
}

void STAFF_MARKET::add_open_offer(int32_t team_id, int slot)
{
    open_offers.insert(key(team_id, slot));
}

bool is_interested_in_team(const COACH &coach, const TEAM &team)
{
    return coach.would_consider_team(team.team_id);
}

bool computer_fills_staff(const TEAM &team)
{
    const TEAM *organization = team.parent_team_id != 0 ? team.get_parent_team() : &team;
    if (!organization || is_team_blocked(*organization))
        return false;
    if (team.parent_team_id != 0)
        return computer_handles(*organization, static_cast<int>(CONTROL_KIND::MINOR_LEAGUE_SIGNINGS), true);
    return computer_handles(team, static_cast<int>(CONTROL_KIND::TRANSACTIONS), true);
}

void fill_staff_vacancies(TEAM *team, STAFF_MARKET *market)
{
    DATABASE *database = app_state.database;
    const LEAGUE *league = team && database ? database->get_league(team->league_id) : nullptr;
    if (!league || !database->world || !computer_fills_staff(*team))
        return;
    STAFF_MARKET own_market;
    if (!market) {
        own_market.build(*database);
        market = &own_market;
    }
    for (int slot = STAFF_GENERAL_MANAGER; slot <= STAFF_TEAM_DOCTOR; ++slot) {
        if (!is_vacant(*team, slot))
            continue;
        if (market->has_open_offer(team->team_id, slot) || !offers_now(*league))
            continue;
        offer_job(team, *league, slot, market);
    }
}

void set_staff_pass_league(LEAGUE *league)
{
    PASS_MARKET &pass = pass_market();
    pass.league = league;
    pass.is_built = false;
}

void take_staff_pass_market()
{
    PASS_MARKET &pass = pass_market();
    if (!pass.league || pass.is_built)
        return;
    // Without a database the pass's teams find no league, and ask nothing.
    if (app_state.database)
        pass.market.build(*app_state.database);
    pass.is_built = true;
}

void fill_staff_vacancies_in_pass(TEAM *team)
{
    PASS_MARKET &pass = pass_market();
    const bool in_pass = team && pass.league && pass.league->league_id == team->league_id;
    if (!in_pass) {
        fill_staff_vacancies(team, nullptr);
        return;
    }
    // A team with no vacancy asks nothing of the market, and changes nothing.
    if (!has_vacancy(*team))
        return;
    take_staff_pass_market();
    fill_staff_vacancies(team, &pass.market);
}

void assign_human_manager(TEAM *team, HUMAN_MANAGER *manager)
{
    DATABASE *database = app_state.database;
    if (!team || !manager || !database)
        return;
    if (team->general_manager)
        fire_staff_member(team, team->general_manager, false);
    if (team->parent_team_id != 0 && team->manager)
        fire_staff_member(team, team->manager, false);
    // The computer's cached lists (its scouting reports, and its parent's
    // unless a human runs that) go with the computer's control.
    team->clear_scouting_reports();
    team->human_team = 1;
    team->human_id = manager->player_id;
    manager->set_team(team->team_id, organization_of(*team), team->league_id);
    manager->has_job = 1;
    manager->active_manager = 1;
    LEAGUE *league = database->get_league(team->league_id);
    ai_news_link.send_inaugural_draft_skipper_message(team, manager, league,
                                                      league ? league->get_sub_league(team->sub_league_id) : nullptr);
    // His scouting director looks at every player; a progress dialog the
    // caller holds open is left as it is.
    const bool own_dialog = !is_progress_bar_dialog_open();
    if (own_dialog) {
        const std::string text = std::string(team->get_name(false).c_str()) + " is scouting players";
        open_progress_bar_dialog("Please wait...", text.c_str(),
                                 database->players_by_id.count() / TEAM::SCOUTING_PROGRESS_STEP);
    }
    team->scout_all_players(own_dialog);
    if (own_dialog)
        close_progress_bar_dialog();
    // The computer's offers on the team's behalf end with its takeover.
    for (int32_t i = 0; i < database->coaches.count(); ++i)
        if (COACH *coach = database->coaches.get(i))
            std::erase_if(coach->offers, [team](const std::unique_ptr<COACH_CONTRACT> &offer) {
                return offer->offering_team_id == team->team_id || offer->job_team_id == team->team_id;
            });
    // Taken over in the offseason, the team's arbitration offers are the
    // human's to make.
    if (league && league->rules_financials && league->rules_salary_arbitration_minimum_years != 0
        && league->league_state == LEAGUE_STATE_OFFSEASON)
        league->prepare_arbitration_offers(team->team_id);
    if (const WORLD *world = database->world.get())
        if (const CITY *city = world->get_city(team->city_id))
            manager->time_zone = city->get_time_zone();
}
