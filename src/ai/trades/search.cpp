// search.cpp - the trade search's set-up and release, the tests its offer
// strategies share, the sweeteners and the close of an offer.
#include "ai/trades/search.h"

#include <algorithm>
#include <cstdlib>

#include "ai/links/news.h"
#include "ai/organization/control_switches.h"
#include "ai/roster/gm_view.h"
#include "ai/trades/checks.h"
#include "ai/trades/execute.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/links/league_passes.h"
#include "model/links/trade.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/teams/team_position_queries.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Sets up a league's daily trade search, answers the questions the strategies ask about players
// and teams, and closes the offers they build. The set-up chooses the proposing and the asked
// teams and stores each asked team's slot grades and position counts in the search state. The
// tests read that state and reload a team's organisation list as they go. A candidate trade then
// runs through close_trade_offer: cash, checks, the proposer's valuation, the asked team's
// valuation, then execution or a message. An executed trade clears the caches but not the grades
// and counts, which stay as they were until the next set-up.
constexpr int32_t CASH_BALANCE_LEAST_GAP = 500000;
constexpr int32_t CASH_BALANCE_MOST = 3000000;
constexpr int SMALL_MARKET = 5;
constexpr int MIDDLE_MARKET = 7;
constexpr int MOST_SWEETENER_ROUNDS = 5;

int64_t valuations = 0;

// Teams are held back only while the league is in its playoff state and they take part; a team
// that missed the playoffs may still propose.
bool plays_in_playoffs(const LEAGUE &league, const TEAM &team)
{
    return league.league_state == LEAGUE_STATE_PLAYOFFS && league.is_team_in_playoffs(team.team_id);
}

bool may_be_asked(const DATABASE &database, const LEAGUE &league, const TEAM &team)
{
    if (team.deleted || team.parent_team_id != 0 || team.allstar_team)
        return false;
    if (team.league_id == league.league_id)
        return true;
    // A team of another league needs consent on both sides: this league must allow trades with
    // other leagues, and the other league must allow trading as well as trades with other leagues.
    // A team of the same league has already returned true above.
    if (!league.rules_trades_other_leagues)
        return false;
    const LEAGUE *other = database.get_league(team.league_id);
    return other && other->rules_trading && other->rules_trades_other_leagues;
}

void count_positions(TEAM &team, TRADE_SEARCH_COUNTS &counts)
{
    // Counts whatever list team.players holds at the moment, so the caller must load the
    // organisation first.
    counts.team_id = team.team_id;
    for (int32_t i = 0; i < team.players.count(); ++i) {
        const PLAYER *player = team.players.get_as<PLAYER>(i);
        if (!player)
            continue;
        // Pitchers count under their role and fielders under their position: a pitcher of role 12
        // raises count[12], a player at position 6 raises count[6]. Codes outside 0..13 are left
        // out.
        const int code = player->position == 1 ? player->role : player->position;
        if (code >= 0 && code < TRADE_POSITION_CODES)
            ++counts.count[static_cast<size_t>(code)];
    }
}

int16_t league_average(const LEAGUE *league, int code)
{
    return league && code >= 0 && code < LEAGUE_VALUE_TABLE_SIZE ? league->value_grade_table[code] : 0;
}

int player_code(const PLAYER &player)
{
    return player.position == 1 ? player.role : player.position;
}

bool search_is_human(const TEAM &team)
{
    return team.human_team != 0;
}

int32_t salaries_of_side(const DATABASE &database, const TRADE &trade, int side)
{
    // Summed in 64 bits and clamped to 0..INT32_MAX, so neither the sum nor the later difference
    // of two sides can overflow. Empty slots (id 0) and ids without a player add nothing.
    int64_t sum = 0;
    for (int32_t id : trade.players[side])
        if (const PLAYER *player = id != 0 ? database.get_player(id) : nullptr)
            sum += player->contract.current_salary();
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
}

// A partner on a day of no rounds, left as the full set-up leaves him for
// what reads his players before the next day's value upkeep (the next
// day's games, a playoff staff chosen before the upkeep): every active
// player's own values afresh, in the same order, and the working list as
// his organisation. His evaluator's view is left out, since every pass that
// reads gm_values takes the view of the players it reads first; only a
// player whose statistics parts are still to be worked out takes it here,
// because working them out for the view moves his own block's inputs.
void value_partner_without_rounds(TEAM &team)
{
    team.get_active_roster(false);
    for (int32_t i = 0; i < team.players.count(); ++i)
        if (PLAYER *player = team.players.get_as<PLAYER>(i))
            player->compute_values();
    team.get_organization_roster();
    const int32_t evaluator_id = get_team_evaluator_id(team);
    for (int32_t i = 0; i < team.players.count(); ++i) {
        PLAYER *player = team.players.get_as<PLAYER>(i);
        if (player && (!player->stats_value_valid
                       || (player->position == POSITION_PITCHER && !player->pitching_stats_value_valid)))
            compute_player_values_seen_by(evaluator_id, player);
    }
}

}   // namespace

int trade_search_attempts(int trading_frequency)
{
    // The strategies scale their rounds and tries by this number. Frequency 0 and any unlisted
    // value give 4.
    switch (trading_frequency) {
    case -2: return 1;
    case -1: return 3;
    case 1: return 8;
    case 2: return 15;
    default: return 4;
    }
}

bool init_ai_trade_search(AI_TRADE_SEARCH *search, int32_t league_id)
{
    if (!search)
        return false;
    // The old state goes first, so a failed set-up never leaves the previous league's teams in the
    // search.
    free_ai_trade_search(search);
    DATABASE *database = get_loaded_database();
    LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    if (!league || !database->world)
        return false;
    auto *state = new AI_TRADE_SEARCH_STATE;
    search->state = state;
    state->league = league;
    state->attempts = trade_search_attempts(database->world->ai_trading_frequency);

    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        // A deleted or all-star team has no organisation to trade from.
        if (team && !team->deleted && !team->allstar_team && team->parent_team_id == 0
            && computer_handles(*team, CONTROL_TRADES, false)
            && !plays_in_playoffs(*league, *team))
            search->offering_teams.add(team);
    }
    // Leaves before the costly partner loop, for a values_only search too. The new state stays
    // allocated and is released by the next set-up or by free_ai_trade_search.
    if (search->offering_teams.count() == 0)
        return false;

    for (int32_t i = 0; i < database->teams.count(); ++i) {
        TEAM *team = database->teams.get(i);
        if (!team || !may_be_asked(*database, *league, *team))
            continue;
        if (search->values_only) {
            value_partner_without_rounds(*team);
            continue;
        }
        search->partner_teams.add(team);
        TRADE_SEARCH_GRADES grades;
        grades.team_id = team->team_id;
        grade_roster_slots(team, grades.grades);
        state->grades.push_back(grades);
        // The organisation has to be loaded before count_positions, which reads team.players.
        team->get_organization_roster();
        compute_values_seen_by(get_team_evaluator_id(*team), nullptr, team);
        TRADE_SEARCH_COUNTS counts;
        count_positions(*team, counts);
        state->counts.push_back(counts);
    }
    if (search->values_only) {
        free_ai_trade_search(search);
        return false;
    }
    // The addresses are taken only once the vector is complete, since a push_back that reallocates
    // would leave earlier pointers dangling. The grades must not grow after this.
    for (TRADE_SEARCH_GRADES &grades : state->grades)
        search->partner_values.add(&grades);
    return true;
}

void free_ai_trade_search(AI_TRADE_SEARCH *search)
{
    if (!search)
        return;
    // The lists are emptied before the state is deleted because partner_values points into its
    // grades. With the pointer reset to null, a second call does no harm.
    search->offering_teams.clear_elements();
    search->partner_teams.clear_elements();
    search->partner_values.clear_elements();
    delete search->state;
    search->state = nullptr;
}

int32_t trade_search_count(const AI_TRADE_SEARCH &search, const TEAM &team, int code)
{
    if (!search.state || code < 0 || code >= TRADE_POSITION_CODES)
        return 0;
    for (const TRADE_SEARCH_COUNTS &counts : search.state->counts)
        if (counts.team_id == team.team_id)
            return counts.count[static_cast<size_t>(code)];
    return 0;
}

bool trade_search_needs_slot(const AI_TRADE_SEARCH &search, int32_t team_id, int slot)
{
    // The grade of a slot lies two entries further on, so slot 4 reads grades[6]; the guard keeps
    // slot + 2 inside the array.
    if (!search.state || slot < 0 || slot + 2 >= ROSTER_GRADE_ENTRIES)
        return false;
    for (const TRADE_SEARCH_GRADES &grades : search.state->grades)
        if (grades.team_id == team_id)
            return grades.grades[slot + 2] < 0;
    return false;
}

bool trade_search_wants_player(const AI_TRADE_SEARCH &search, PLAYER *player, TEAM *team)
{
    if (!player || !team || !search.state)
        return false;
    // Fielders and pitchers are judged differently. A pitcher must beat the team's spare at his
    // slot in pitching value, and without a spare he is not wanted. A fielder needs a slot graded
    // below 0 and a top player there who is weak enough. As a side effect team.players now holds
    // the organisation.
    team->get_organization_roster();
    if (player->position == 1) {
        const int slot = player->get_starting_pitcher_grade(team->league_id, false) < STARTER_GRADE ? 12 : 11;
        const PLAYER *spare = get_spare_player_at_position(*team, slot, &search.state->positions);
        return spare && player->gm_values.pitching_value > spare->gm_values.pitching_value;
    }
    const int slot = player->get_best_position(false);
    if (slot == 10) {
        const DATABASE *database = get_loaded_database();
        const LEAGUE *league = database ? database->get_league(team->league_id) : nullptr;
        if (!league || !league->sub_league_uses_dh(team->sub_league_id))
            return false;
    }
    if (!trade_search_needs_slot(search, team->team_id, slot))
        return false;
    const PLAYER *top = get_top_player_at_position(*team, slot, &search.state->positions);
    if (!top)
        return true;
    // With an average of 100, a top player above 120 already fills the slot. Below that the
    // newcomer must be clearly better: for a newcomer of 120 the top player has to be under 114.
    // The average is taken for the newcomer's own code in the searching league.
    const int average = league_average(search.state->league, player_code(*player));
    if (top->gm_values.overall_value > round_to_int(1.2 * average))
        return false;
    return top->gm_values.overall_value < round_to_int(0.95 * player->gm_values.overall_value);
}

int compare_trade_values(const PLAYER &first, const PLAYER &second)
{
    const DATABASE *database = get_loaded_database();
    // One scale serves all positions: the main league's average at code 5. With a scale of 200,
    // gaps above 50, 30, 14 and 4 give classes 1, 2, 3 and 4, so 100 against 135 gives -2. The
    // strategies use the size of the result as a prospect class. A scale of 0 turns any difference
    // into class 1.
    const int scale = league_average(database ? database->get_main_league() : nullptr, 5);
    const int a = first.gm_values.overall_value;
    const int b = second.gm_values.overall_value;
    const int gap = std::abs(a - b);
    const int sign = a < b ? -1 : 1;
    if (gap > round_to_int(0.25 * scale))
        return sign * 1;
    if (gap > round_to_int(0.15 * scale))
        return sign * 2;
    if (gap > round_to_int(0.07 * scale))
        return sign * 3;
    if (gap > round_to_int(0.02 * scale))
        return sign * 4;
    return 0;
}

bool are_ages_close(const PLAYER &first, const PLAYER &second)
{
    int d = second.age - first.age;
    if (d < 0)
        --d;
    if (d < 2)
        return true;
    // The allowance shrinks as the older of the two ages: 2 years above 35, 3 above 30, 4 above
    // 27, otherwise 5. So 28 against 31 passes, 33 against 37 does not. A younger second player
    // has already passed.
    const int oldest = std::max<int>(first.age, second.age);
    if (oldest > 35)
        return d < 3;
    if (oldest > 30)
        return d < 4;
    if (oldest > 27)
        return d < 5;
    return d < 6;
}

bool are_values_close(const PLAYER &first, const PLAYER &second)
{
    const int a = first.gm_values.overall_value;
    const int b = second.gm_values.overall_value;
    int d = b - a;
    if (d < 0)
        --d;
    // The second may lead by less than a tenth of the larger value: 100 against 110 passes (10 <
    // 11), 100 against 112 fails (12 against 11). Two values of 0 fail, as 0 is not below 0.
    return d < round_to_int(0.1 * std::max(a, b));
}

void add_cash_balance(TRADE *trade)
{
    const DATABASE *database = get_loaded_database();
    if (!trade || !database || coin_flip())
        return;
    TEAM *teams[TRADE::SIDE_COUNT];
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        teams[side] = database->get_team(trade->side_team_id(side));
        const LEAGUE *league = teams[side] ? database->get_league(teams[side]->league_id) : nullptr;
        if (!league || !league->rules_financials)
            return;
    }
    const int32_t sums[TRADE::SIDE_COUNT] = {salaries_of_side(*database, *trade, 0),
                                             salaries_of_side(*database, *trade, 1)};
    for (int side = 0; side < TRADE::SIDE_COUNT; ++side) {
        const int other = 1 - side;
        if (sums[side] <= sums[other])
            continue;
        const int32_t gap = sums[side] - sums[other];
        // At most one side has the larger sum, and that side pays. Salaries of 9,000,000 against
        // 4,000,000 leave a gap of 5,000,000, capped at 3,000,000. Nothing is paid unless the
        // payer's cash is greater than the amount.
        if (gap > CASH_BALANCE_LEAST_GAP && (coin_flip() || teams[other]->finances.market <= SMALL_MARKET)) {
            const int32_t amount = std::min(gap, CASH_BALANCE_MOST);
            if (amount < teams[side]->finances.cash)
                trade->cash[side] = amount;
        }
        return;
    }
}

void add_draft_pick(TRADE *trade, int side)
{
    const DATABASE *database = get_loaded_database();
    if (!trade || !database || side < 0 || side >= TRADE::SIDE_COUNT)
        return;
    const TEAM *team = database->get_team(trade->side_team_id(side));
    const TEAM *other = database->get_team(trade->side_team_id(1 - side));
    if (!team || !other || team->finances.market <= SMALL_MARKET || coin_flip() || team->league_id != other->league_id)
        return;
    LEAGUE *league = database->get_league(team->league_id);
    if (!league || !league->rules_draft_pick_trading || !league->rules_amateur_draft)
        return;
    DRAFT &draft = league->first_year_player_draft;
    int round = get_random_number(std::min<int>(draft.rounds, MOST_SWEETENER_ROUNDS));
    if (round == 0)
        return;
    // Teams with a market of 5 or less have already left, so a first-round pick survives only for
    // markets above 5 and up to 7, one time in ten. Otherwise it becomes a second-round pick,
    // which the team must still own.
    if (round == 1 && !(one_in(10) && team->finances.market <= MIDDLE_MARKET))
        round = 2;
    if (ai_roster_moves_link.team_has_pick_in_round(&draft, team->team_id, round))
        trade->draft_picks[side][0] = round;
}

int64_t count_trade_search_valuations()
{
    return valuations;
}

bool trade_offer_goes_ahead(const TRADE_CLOSE_RULES &rules, int proposer_answer, int asked_answer, bool human,
                            bool online_league)
{
    // A human team is offered only what the proposer values at 0 or more, even if the rules let
    // the proposer go to -2. The human least can be lower than the computer least, so a human may
    // see an offer that a computer team would refuse.
    if (proposer_answer < rules.proposer_least || (human && proposer_answer < 0))
        return false;
    if (human && online_league)
        return false;
    return asked_answer >= rules.computer_least || (human && asked_answer >= rules.human_least);
}

bool close_trade_offer(AI_TRADE_SEARCH &search, TRADE *trade, const TRADE_CLOSE_RULES &rules)
{
    DATABASE *database = get_loaded_database();
    if (!trade || !database || !database->world || !search.state)
        return false;
    TEAM *proposer = database->get_team(trade->team_a_id);
    TEAM *asked = database->get_team(trade->team_b_id);
    if (!proposer || !asked)
        return false;
    const bool human = search_is_human(*asked);
    // Cash goes in before the checks and both valuations, so they judge the trade with the money
    // in it.
    add_cash_balance(trade);
    // A team without roster room could not take its players: not worth valuing.
    if (!check_players(*trade, true, &search.state->budget_rooms) || !sides_have_roster_room(*trade))
        return false;
    TRADE_STRENGTH_CACHE *cache = &search.state->strengths;
    ++valuations;
    const int proposer_answer = evaluate(*trade, 0, nullptr, cache);
    if (proposer_answer < rules.proposer_least || (human && proposer_answer < 0))
        return false;
    // This pick is added before the asked team's valuation, so its answer takes the pick into
    // account. The proposer's answer is not worked out again.
    if (rules.asked_team_adds_pick && proposer_answer < 0 && !human && one_in(3))
        add_draft_pick(trade, 1);
    ++valuations;
    const int asked_answer = evaluate(*trade, 1, nullptr, cache);
    if (!trade_offer_goes_ahead(rules, proposer_answer, asked_answer, human, database->world->online_league))
        return false;
    // Added after both answers, so it changes neither; it goes to an asked team that agreed with
    // an answer below 0.
    if (rules.proposer_adds_pick && proposer_answer >= 0 && asked_answer < 0 && one_in(3))
        add_draft_pick(trade, 0);
    // The question is who handles the team's trades, not whether a human owns it: a human team
    // whose trades the computer handles is traded at once, though the human limits applied above.
    if (computer_handles(*asked, CONTROL_TRADES, false)) {
        execute_trade(trade);
        // Rosters have changed, so everything kept about them is dropped.
        search.state->strengths.clear();
        search.state->prospects.clear();
        search.state->positions.clear();
        search.state->budget_rooms.clear();
    } else {
        trade->accepted = 1;
        // The strategies look for this mark to avoid asking the same human team for the same
        // player twice.
        trade->pending_computer_offer = 1;
        ai_news_link.send_trade_proposal_message(proposer, asked, trade);
    }
    return true;
}
