// waivers.cpp - designations that ran out, claims pulled back and claims
// made.
#include "ai/signings/waivers.h"

#include <cstdlib>
#include <vector>

#include "ai/money/affordability.h"
#include "ai/organization/control_switches.h"
#include "ai/roster/forty_man.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/projection.h"
#include "model/leagues/league.h"
#include "model/leagues/signing_eligibility.h"
#include "model/links/ai.h"
#include "model/links/news_waivers.h"
#include "model/links/trade.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

constexpr double KEEP_TALENT = 1.1;
constexpr double CLAIM_TALENT = 1.15;
constexpr int CLAIM_AGE = 25;
constexpr int64_t OVERPAID_BY = 2000000;
constexpr int OVERPAID_SHARE = 3;

// The common gates: a top-level team the computer may act for.
bool may_act(const TEAM *team)
{
    return team && team->parent_team_id == 0 && computer_handles(*team, CONTROL_TRANSACTIONS, false);
}

// A copy of a list, so that acting on a player may change it.
std::vector<PLAYER *> waivers_players_of(const PTRARRAY &list)
{
    std::vector<PLAYER *> players;
    players.reserve(static_cast<size_t>(list.count()));
    for (int32_t i = 0; i < list.count(); ++i)
        if (PLAYER *player = list.get_as<PLAYER>(i))
            players.push_back(player);
    return players;
}

bool is_in_pending_trade(const TEAM &team, const PLAYER &player)
{
    const DATABASE *database = get_loaded_database();
    if (!database)
        return false;
    for (int32_t i = 0; i < database->trades.count(); ++i) {
        const TRADE *trade = database->trades.get(i);
        if (trade && trade->is_active() && (trade->team_a_id == team.team_id || trade->team_b_id == team.team_id)
            && trade->names_player(player.player_id))
            return true;
    }
    return false;
}

int claim_yardstick(const LEAGUE &league, const PLAYER &player)
{
    const int code = player.get_position_or_role();
    return code >= 0 && code < LEAGUE_VALUE_TABLE_SIZE ? league.value_table_b[code] : 0;
}

// The tests a claim must pass when he would not make the active roster.
// Neither refusal reads or writes the organisation's working fields, and
// the kept dry runs leave them standing but when they say otherwise.
bool is_worth_a_claim(TEAM &team, const LEAGUE &league, PLAYER &player, CLAIM_JUDGEMENTS *judgements,
                      FORTY_MAN_DRY_RUNS *dry_runs)
{
    if (player.values.talent_value <= round_to_int(CLAIM_TALENT * claim_yardstick(league, player))
        || player.last_organization_id == team.team_id)
        return false;
    if (player.declines_assignment(team.team_id) || player.age >= CLAIM_AGE)
        return false;
    if (league.rules_secondary_roster_limit == 0)
        return true;
    const bool keeps = would_keep_in_organization(&team, &player, standing_organization(*judgements, team), dry_runs);
    if (!dry_runs->organization_stands)
        judgements->organization_stands = false;
    return keeps;
}

bool is_overpaid(PLAYER &player, const LEAGUE &league)
{
    const int64_t salary = player.contract.current_salary();
    if (!league.rules_financials || salary <= 0)
        return false;
    int32_t market = 0;
    int years = 0;
    player.compute_market_demand(league.league_id, false, &market, &years);
    return salary > OVERPAID_SHARE * int64_t{market} || salary - market > OVERPAID_BY;
}

}   // namespace

bool release_expired_dfa_players(TEAM *team)
{
    if (!may_act(team))
        return false;
    team->get_roster();
    bool released = false;
    for (PLAYER *player : waivers_players_of(team->players))
        if (player->designated_for_assignment && player->days_on_dfa_left == 0) {
            team->release_from_organization(player, true);
            released = true;
        }
    return released;
}

bool withdraw_claimed_waivers(TEAM *team)
{
    LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!league || !may_act(team))
        return false;
    const DATABASE *database = get_loaded_database();
    bool withdrew = false;
    for (PLAYER *player : waivers_players_of(league->waiver_wire)) {
        if (player->organization_id != team->team_id || player->claimed_team_id == 0 || player->irrevocable_waivers)
            continue;
        const int keep_at = round_to_int(KEEP_TALENT * league_average_value(*league, *player));
        if (player->values.talent_value <= keep_at && !would_make_active_roster(team, player, true, false))
            continue;
        if (player->declines_assignment(team->team_id))
            continue;
        TEAM *claimer = database ? database->get_team(player->claimed_team_id) : nullptr;
        if (claimer && claimer->human_team)
            news_waivers_link.send_waiver_claim_withdrawn_message(team, claimer, player);
        player->clear_waiver_status();
        withdrew = true;
    }
    return withdrew;
}

bool make_waiver_claims(TEAM *team)
{
    LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!league || !may_act(team))
        return false;
    if (league->league_state == LEAGUE_STATE_PLAYOFFS && team->is_still_playing())
        return false;
    if (league->rules_waiver_period_length == 0)
        return false;
    bool claimed = false;
    const std::vector<PLAYER *> wire = waivers_players_of(league->waiver_wire);
    // The team's claims, in the wire's order: only its own claims below
    // change them, so each candidate's judgement reads them here.
    CLAIM_JUDGEMENTS judgements;
    const auto note_claims = [&] {
        judgements.team_claims.clear();
        for (PLAYER *player : wire)
            if (player->claimed_team_id == team->team_id)
                judgements.team_claims.push_back(player);
    };
    note_claims();
    // The organisation's fields the kept dry runs owe, written before
    // anything but the next judgement may read them.
    FORTY_MAN_DRY_RUNS dry_runs;
    const auto settle_dry_runs = [&] { write_owed_dry_run_fields(&dry_runs, standing_organization(judgements, *team)); };
    // Looked up once: the claims, judgements and dry runs below change no
    // league rules, team table or regions.
    const SIGNING_TEST signing(*league, team->team_id, false, false);
    for (PLAYER *player : wire) {
        if (!player->is_on_waivers || player->organization_id == team->team_id
            || player->claimed_team_id == team->team_id || !signing.allows_player(*player))
            continue;
        if (!would_make_active_roster(team, player, true, true, &judgements)
            && !is_worth_a_claim(*team, *league, *player, &judgements, &dry_runs))
            continue;
        settle_dry_runs();
        judgements.organization_stands = false;
        if (is_in_pending_trade(*team, *player) || is_overpaid(*player, *league))
            continue;
        if (player->contract.is_major && !can_afford_contract(team, player->contract))
            continue;
        if (team->claim_off_waivers(player)) {
            claimed = true;
            note_claims();
        }
    }
    settle_dry_runs();
    return claimed;
}
