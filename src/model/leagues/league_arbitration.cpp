// league_arbitration.cpp - the offseason's arbitration: the compensation
// classes and default offers of the offseason start, and the hearings.
#include "model/leagues/league.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/leagues/league_season_contract_steps.h"
#include "model/leagues/service_time.h"
#include "model/links/ai_finances.h"
#include "model/links/news_owner.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

// Runs in two stages that share the offer and demand figures kept on each player. The first stage
// fills in offers for human teams and leaves the computer teams to ai_finance_link; the second
// settles each eligible player whose contract is in its last year. The order matters for human
// teams: a player who reaches the decision with an offer of 0 is let go. Both stages do nothing in
// a league with a parent league or without financial rules.
constexpr uint8_t LEAGUE_ARBITRATION_TRANSACTION_LEFT_TEAM = 8;
constexpr int16_t ACCURATE_SCOUTING = 3;
constexpr int WEAK_ABILITY = 40;
constexpr int FAIR_POTENTIAL = 30;

// The hearings judge players by their true ratings; the world's display
// switches are back as they were on every way out.
class TRUE_RATINGS_SCOPE {
public:
    // A null world is allowed: nothing is saved here and the destructor then restores nothing.
    explicit TRUE_RATINGS_SCOPE(WORLD *target) : world(target)
    {
        if (!world)
            return;
        saved_scouting = world->use_scouts;
        saved_accuracy = world->scouting_accuracy;
        world->use_scouts = 0;
        world->scouting_accuracy = ACCURATE_SCOUTING;
    }
    ~TRUE_RATINGS_SCOPE()
    {
        if (!world)
            return;
        world->use_scouts = saved_scouting;
        world->scouting_accuracy = saved_accuracy;
    }
    // A copy would write the saved switches back at its own end, possibly while the hearings still
    // need the true ratings.
    TRUE_RATINGS_SCOPE(const TRUE_RATINGS_SCOPE &) = delete;
    TRUE_RATINGS_SCOPE &operator=(const TRUE_RATINGS_SCOPE &) = delete;

private:
    WORLD *world;
    uint8_t saved_scouting = 0;
    int16_t saved_accuracy = 0;
};

// current_year counts from 0, so a three-year contract is in its last year at 2 and a one-year
// contract at 0. An extension already signed rules the player out.
bool in_last_year_without_extension(const PLAYER &player)
{
    const PLAYER_CONTRACT &contract = player.contract;
    return !player.free_agent && !player.retired && contract.is_major && contract.years > 0
           && contract.current_year == contract.years - 1 && player.contract_extension.years == 0;
}

// KEEP_CURRENT and FAIR_FIGURE come only from computer teams, TEAM_FIGURE only from human teams.
enum class HEARING { KEEP_CURRENT, PLAYER_FIGURE, TEAM_FIGURE, FAIR_FIGURE, NOT_TENDERED };

HEARING decide_for_computer(LEAGUE &league, PLAYER *player, const PLAYER_CONTRACT &fair, double performance)
{
    const int current = player->get_ability_rating(league.league_id, true);
    const int potential = player->get_ability_rating(league.league_id, false);
    // Only a player weak in both ratings and without positive performance risks being dropped; one
    // good mark is enough to skip this block.
    if (current < WEAK_ABILITY && potential < WEAK_ABILITY && performance <= 0) {
        const int32_t fair_average = fair.get_average_salary();
        int32_t market = 0;
        int market_years = 0;
        player->compute_market_demand(league.league_id, true, &market, &market_years);
        // A fair average above the market still passes if it is within the second salary rule and
        // either the potential is 30 or more or the average is also within the first rule.
        const bool worth_keeping = fair_average <= market
                                   || (fair_average <= league.rules_player_salary[1]
                                       && (potential >= FAIR_POTENTIAL || fair_average <= league.rules_player_salary[0]));
        return worth_keeping ? HEARING::KEEP_CURRENT : HEARING::NOT_TENDERED;
    }
    // Above 15 the player gets his demand outright, and above 5 up to 15 a coin decides. The coin
    // is tossed only in that middle range, so other players use up no random number.
    if (performance > 15 || (performance > 5 && coin_flip()))
        return HEARING::PLAYER_FIGURE;
    return HEARING::FAIR_FIGURE;
}

// The panel picks one of the two figures: the player's unless the team's
// offer lies nearer the fair figure than his demand, his season counted.
HEARING decide_for_human(const PLAYER &player, const PLAYER_CONTRACT &fair, double performance)
{
    const int32_t offer = player.arbitration_offer;
    const int32_t demand = player.arbitration_demand;
    if (offer == 0)
        return HEARING::NOT_TENDERED;
    // An offer that meets the demand leaves nothing to dispute, and the player is paid the higher
    // figure.
    if (offer >= demand)
        return HEARING::TEAM_FIGURE;
    // The replacement by 1 keeps the divisions below from dividing by zero.
    const double fair_salary = fair.salary[0] > 0 ? fair.salary[0] : 1;
    const double r = offer / fair_salary - 0.1;
    const double x = demand / fair_salary - 3 * performance / 100;
    // With a fair salary of 1,000,000, an offer of 900,000 and a demand of 1,300,000, r is 0.8. At
    // performance 0, x is 1.3, and 0.2 against 0.3 gives the team's figure. At performance 5, x
    // falls to 1.15, and 0.2 against 0.15 gives the player's.
    return x < 1 || 1 - r > x - 1 ? HEARING::PLAYER_FIGURE : HEARING::TEAM_FIGURE;
}

// The demand must go back to 0, because hold_hearing takes any other value as a demand already
// made.
void end_contract(PLAYER *player)
{
    player->contract.is_major = 0;
    player->contract.years = 0;
    player->contract.current_year = 0;
    player->arbitration_offer = 0;
    player->arbitration_demand = 0;
}

void hold_hearing(LEAGUE &league, TEAM *team, PLAYER *player)
{
    // A player who neither played nor is on the disabled list gets a hearing only if an offer
    // above 0 exists; otherwise his contract just ends.
    if (!played_this_season(league, *player) && !team->is_on_disabled_list(player->player_id, false)
        && player->arbitration_offer <= 0) {
        end_contract(player);
        return;
    }
    PLAYER_CONTRACT fair;
    league.compute_one_year_contract(player, &fair, false);
    fair.contract_team_id = team->team_id;
    // The demand is stored on the player before the decision, since decide_for_human reads it
    // there and a win for the player pays it.
    if (player->arbitration_demand == 0) {
        PLAYER_CONTRACT asked;
        league.compute_one_year_contract(player, &asked, true);
        player->arbitration_demand = asked.salary[0];
    }
    const double performance = player->compute_stats_value(league.season_year, 0);
    const HEARING result = team->human_team ? decide_for_human(*player, fair, performance)
                                            : decide_for_computer(league, player, fair, performance);
    if (result == HEARING::NOT_TENDERED) {
        team->make_free_agent(player, true);
        // Set after the release, so that no compensation class is left from the start of the
        // offseason.
        player->free_agent_type = FA_COMPENSATION_NONE;
        league.add_transaction(player->player_id, 0, LEAGUE_ARBITRATION_TRANSACTION_LEFT_TEAM, team->team_id, "");
        return;
    }
    // An award replaces the whole contract with the fair one-year contract, changing only its
    // first salary when one side's figure won.
    if (result != HEARING::KEEP_CURRENT) {
        PLAYER_CONTRACT awarded = fair;
        if (result == HEARING::PLAYER_FIGURE)
            awarded.salary[0] = player->arbitration_demand;
        else if (result == HEARING::TEAM_FIGURE)
            awarded.salary[0] = player->arbitration_offer;
        player->contract = awarded;
    }
    player->contract.is_major = 1;
    // The floor also covers a kept contract: with a minimum salary of 700,000, nobody leaves here
    // with less than 1,050,000.
    player->contract.salary[0] =
        std::max(player->contract.salary[0], round_to_int(1.5 * league.rules_minimum_salary));
    write_contract_award_texts(team, player, true);
    if (team->human_team) {
        // Only a hearing the team wins is a loss for the player.
        const bool player_won = result != HEARING::TEAM_FIGURE || player->arbitration_offer >= player->arbitration_demand;
        news_owner_link.send_arbitration_result_message(team, player, player_won, false, false);
    }
    player->arbitration_offer = 0;
    player->arbitration_demand = 0;
    player->has_received_arbitration = 1;
    player->withdraw_contract_offers();
}

} // namespace

// A team_id of 0 handles the whole league, including compensation classes and computer teams. Any
// other id refreshes only that team, and only if it is human.
void LEAGUE::prepare_arbitration_offers(int32_t team_id)
{
    if (parent_league_id > 0 || !rules_financials)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        const std::vector<PLAYER *> players = organization_players(team);
        if (rules_fa_compensation && team_id == 0)
            for (PLAYER *player : players)
                player->free_agent_type = rules_fa_minimum_years > 0 && player->mlb_service_years >= rules_fa_minimum_years
                                              ? get_free_agent_compensation_type(player->player_id)
                                              : FA_COMPENSATION_NONE;
        if (team->human_team && (team_id == 0 || team_id == team->team_id)) {
            for (PLAYER *player : players) {
                if (!in_last_year_without_extension(*player))
                    continue;
                // A player skipped here gets no new offer, which hold_hearing later takes into
                // account.
                if (!played_this_season(*this, *player) && !team->is_on_disabled_list(player->player_id, false))
                    continue;
                // Arbitration takes precedence over free agency. The second branch reads the
                // compensation class, so in a league-wide run the classes must be set first.
                if (is_arbitration_eligible(player->player_id)) {
                    PLAYER_CONTRACT offer;
                    compute_one_year_contract(player, &offer, false);
                    player->arbitration_offer = offer.salary[0];
                } else if (player->free_agent_type != FA_COMPENSATION_NONE
                           && is_free_agent_eligible(player->player_id)) {
                    player->offered_arbitration = 1;
                }
            }
        } else if (!team->human_team && team_id == 0) {
            ai_finance_link.offer_contracts_to_own_players(team);
        }
    }
}

void LEAGUE::hold_arbitration_hearings()
{
    if (parent_league_id > 0 || !rules_financials)
        return;
    // The scope needs a name to last until the method ends; an unnamed one would restore the
    // switches before the first hearing.
    const TRUE_RATINGS_SCOPE true_ratings(world);
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        for (PLAYER *player : organization_players(team))
            if (in_last_year_without_extension(*player) && is_arbitration_eligible(player->player_id))
                hold_hearing(*this, team, player);
    }
}
