// extensions.cpp - contract extension offers of the computer general
// manager to the team's own expiring players.
#include "ai/players/extensions.h"

#include <memory>
#include <vector>

#include "ai/money/affordability.h"
#include "ai/organization/control_switches.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/people/player_contract.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// Makes the computer's extension offers in two steps: gather the players worth approaching, then
// approach each. EXTENSION_ROUND holds what both steps share. The daily round picks from the
// active roster with tests of service, interest and chance, while the season-end round looks
// through the whole organisation for arbitration-eligible players. A player who has answered an
// earlier offer gets it again at a higher price; otherwise a new offer is built from his own
// demand.
constexpr uint8_t EXTENSION = CONTRACT_OFFER::KIND_EXTENSION;
constexpr uint8_t REBUILDING = 2;

bool is_expiring(const PLAYER &player)
{
    // current_year counts from 0, so a three-year contract is in its last year at 2. A player
    // whose extension is already agreed no longer counts as expiring.
    const PLAYER_CONTRACT &contract = player.contract;
    return contract.is_major && contract.years - contract.current_year == 1 && player.contract_extension.years == 0;
}

// Every salary raised by the share and rounded up to the next money step.
void raise_salaries(PLAYER_CONTRACT *contract, double share, bool finer)
{
    for (int32_t &salary : contract->salary)
        salary = round_up_money_amount(round_to_int(salary * share), finer);
}

// Filled by position in offer_contract_extensions, so the order of the members matters: swapping
// the two bools would still compile.
struct EXTENSION_ROUND {
    TEAM &team;
    LEAGUE &top;
    DATABASE &database;
    bool all_expiring;
    bool season_end;
    int games_left = 0;

    bool is_rebuilding_veteran(const PLAYER &player) const
    {
        return team.team_focus == REBUILDING && player.age >= 35;
    }

    bool leaves_as_free_agent(const PLAYER &player) const
    {
        // Arbitration or team control keeps him whatever his service, so the service test is asked
        // last.
        if (top.is_arbitration_eligible(player.player_id) || top.is_under_team_control(player.player_id))
            return false;
        return reaches_free_agency_service(top, player, games_left);
    }

    bool is_daily_candidate(PLAYER &player) const
    {
        if (!is_expiring(player) || rejects_extension_talks(player, team.team_id)
            || player.has_offer_from_team(EXTENSION, team.team_id) || player.refuses_team(team.team_id)
            || is_rebuilding_veteran(player))
            return false;
        // Relies on the numeric order of the league states: in any state below the playoffs,
        // players of 34 and more are passed over.
        if (top.league_state < LEAGUE_STATE_PLAYOFFS && player.age > 33)
            return false;
        if (leaves_as_free_agent(player))
            return true;
        // The parity test picks the same players every day instead of drawing anew: team 4 with
        // hidden number 7 gives 11 and passes, with 8 gives 12 and fails.
        return top.is_arbitration_eligible(player.player_id) && (team.team_id + player.hidden_number_1) % 2 == 1
               && player.get_ability_tier() >= 5;
    }

    bool is_listed_today(PLAYER &player) const
    {
        // When all expiring players are wanted, those outside arbitration and team control skip
        // every later test, including the draw and the interest check.
        const bool answered = player.find_answered_offer(EXTENSION, team.team_id) != nullptr;
        if (all_expiring && is_expiring(player) && !top.is_arbitration_eligible(player.player_id)
            && !top.is_under_team_control(player.player_id))
            return true;
        if (!is_daily_candidate(player))
            return false;
        // The draw comes first in the condition, so each candidate uses up a random number even if
        // his answer or a trade lets him through anyway. Reordering the tests would change the
        // random sequence.
        if (get_random_number(10) != 1 && !answered && !player.was_traded)
            return false;
        if (player.get_interest_in_team(team.team_id, false) < 51 || player.get_current_stats_value() < 0)
            return false;
        if (top.league_state == LEAGUE_STATE_PRESEASON)
            return answered;
        if (top.league_state == LEAGUE_STATE_OFFSEASON)
            return player.hidden_number_2 % 3 == 1 || answered;
        return true;
    }

    bool is_listed_at_season_end(PLAYER &player) const
    {
        if (!is_expiring(player) || !player.played_for_team_in_year(top.season_year, team.team_id)
            || player.has_offer_from_team(EXTENSION, team.team_id) || is_rebuilding_veteran(player)
            || !top.is_arbitration_eligible(player.player_id) || player.get_ability_tier() < 4)
            return false;
        // Here the remainder singles out the exceptions: most players are listed outright. Team 12
        // with hidden number 8 gives 20, remainder 1, and that player is listed only if his demand
        // for the first year lies below the salary in slot 1 of the league's table.
        if ((team.team_id + player.hidden_number_1) % 19 != 1)
            return true;
        CONTRACT_OFFER demand;
        player.get_extension_demand(team.team_id, &demand);
        return demand.salary[0] < top.rules_player_salary[1];
    }

    // He already favours an offer of this team.
    bool favours_our_offer(const PLAYER &player) const
    {
        // Keeps the team from bidding against itself; a withdrawn offer does not count.
        const CONTRACT_OFFER *best =
            player.best_contract_offer_id > 0 ? database.get_contract_offer(player.best_contract_offer_id) : nullptr;
        return best && best->contract_team_id == team.team_id && !best->withdrawn;
    }

    // The refused offer once more, 2 % higher.
    void offer_again(PLAYER &player, const CONTRACT_OFFER &answered) const
    {
        bool created = false;
        CONTRACT_OFFER *pending = player.get_draft_offer(EXTENSION, team.team_id, &created);
        if (!pending)
            return;
        // Must be read before copy_from, which brings over the answered offer's id along with its
        // terms.
        const int32_t offer_id = pending->offer_id;   // the copy keeps its own slot
        pending->copy_from(answered);
        pending->offer_id = offer_id;
        pending->withdrawn = 0;
        // The raise builds on the offer last answered, so repeated rounds compound: 1,000,000
        // becomes 1,020,000, then 1,040,400, before rounding.
        raise_salaries(pending, 1.02, true);
        player.submit_contract_offer(pending);
    }

    void offer_new(PLAYER &player) const
    {
        auto offer = std::make_unique<CONTRACT_OFFER>();
        offer->prepare(EXTENSION, team.team_id, player.player_id, false);
        CONTRACT_OFFER demand;
        player.get_extension_demand(team.team_id, &demand);
        // Copies only the contract part, leaving what prepare set up for the offer itself. The
        // team id belongs to that part, so it is written again afterwards.
        static_cast<PLAYER_CONTRACT &>(*offer) = static_cast<const PLAYER_CONTRACT &>(demand);
        offer->contract_team_id = team.team_id;
        // The demand is held against the market before the raise. A demand averaging 2,000,000
        // gets no offer at a market of 1,900,000; at 2,100,000 it is met with 1 % on top. The
        // affordability check below is for the daily round only.
        if (season_end) {
            PLAYER_CONTRACT market;
            player.make_market_contract(top.league_id, &market, true);
            if (offer->get_average_salary() > market.get_average_salary())
                return;
            raise_salaries(offer.get(), 1.01, false);
        }
        offer->offer_number = 1;
        if (!season_end && !can_afford_offer(&team, *offer))
            return;
        offer->submitted = 1;
        // The pointer is taken before the move empties the unique_ptr. The database then owns the
        // offer and the player's list merely refers to it; an early return above destroys the
        // offer unregistered.
        CONTRACT_OFFER *registered = offer.get();
        database.add_contract_offer(std::move(offer));
        player.offers.push_back(registered);
    }

    void approach(PLAYER &player) const
    {
        if (favours_our_offer(player) || !top.can_sign_player(player.player_id, team.team_id, false, false))
            return;
        player.trade_status = 0;
        if (const CONTRACT_OFFER *answered = player.find_answered_offer(EXTENSION, team.team_id))
            offer_again(player, *answered);
        else
            offer_new(player);
    }
};

} // namespace

bool reaches_free_agency_service(const LEAGUE &league, const PLAYER &player, int games_left)
{
    const int needed = league.rules_fa_minimum_years;
    if (needed == 0)
        return false;
    if (player.mlb_service_years >= needed)
        return true;
    // One year short, he still qualifies if the games left, each taken as a day, complete it. With
    // 6 years needed and 180 days a year, 1000 days and 80 games make 1080, which is 6 years; 79
    // games fall short.
    return player.mlb_service_years == needed - 1 && league.rules_min_service_days > 0
           && (player.mlb_service_days + games_left) / league.rules_min_service_days >= needed;
}

bool rejects_extension_talks(const PLAYER &, int32_t) { return false; }

bool offer_contract_extensions(TEAM *team, bool all_expiring, bool season_end)
{
    if (!team || team->parent_team_id != 0
        || !computer_handles(*team, static_cast<int>(CONTROL_KIND::TRANSACTIONS), false))
        return false;
    DATABASE *database = get_loaded_database();
    LEAGUE *own = get_loaded_league(team->league_id);
    LEAGUE *top = own && own->parent_league_id > 0 ? get_loaded_league(own->parent_league_id) : own;
    if (!database || !top || !top->rules_financials)
        return false;
    EXTENSION_ROUND round{*team, *top, *database, all_expiring, season_end};
    round.games_left = top->rules_schedule_games_per_team - team->g;

    // The money checks refill the working list, so the listed players are
    // gathered first.
    if (season_end)
        team->get_organization_roster();
    else
        team->get_active_roster(false);
    std::vector<PLAYER *> listed;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (player && (season_end ? round.is_listed_at_season_end(*player) : round.is_listed_today(*player)))
            listed.push_back(player);
    }
    for (PLAYER *player : listed)
        round.approach(*player);
    // True means the round was held, even if nobody was listed or offered anything.
    return true;
}
