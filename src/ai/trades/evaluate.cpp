// evaluate.cpp - a computer general manager's answer to a trade.
#include "ai/trades/evaluate.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ai/money/budget.h"
#include "ai/trades/checks.h"
#include "ai/trades/strength.h"
#include "ai/trades/trade_trace.h"
#include "model/leagues/league.h"
#include "model/links/trade.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/debug_stream.h"
#include "platform/vond_string.h"
#include "utilities/game_random.h"

namespace {

// Gives a computer team's answer to a trade as a graded number, from firm refusal to eager
// acceptance. It measures the organisation's current, career and talent strength before and after
// the trade, corrects the current figure for the kind of players and the money moved, and weighs
// the three into one ratio. A few facts about the players and the money can override that ratio.
// The strength work can be kept per team in a cache, and an optional text receives the whole
// account.
constexpr uint8_t UNTOUCHABLE = 1;
constexpr uint8_t FOCUS_WIN_NOW = 1;
constexpr uint8_t FOCUS_REBUILDING = 2;
constexpr int CORE_AGE = 24;
constexpr int MONEY_REFERENCE_CODE = 5;   // the money's worth is read at third base
constexpr int FREE_AGENCY_FILING_EVENT = 17;
// Draft picks carry no weight: the reference value a pick would be
// measured by is left at 0, which switches the pick rule off.
constexpr int DRAFT_PICK_REFERENCE_VALUE = 0;

// Slots that resolve to nobody are dropped, so the callers get no null pointers.
std::vector<PLAYER *> side_players(const TRADE &trade, int side)
{
    std::vector<PLAYER *> players;
    for (int32_t player_id : trade.players[side])
        if (PLAYER *player = find_trade_player(player_id))
            players.push_back(player);
    return players;
}

int table_entry(const int16_t (&table)[LEAGUE_VALUE_TABLE_SIZE], int code)
{
    // A code outside the table reads as 0, which makes any threshold built on it 0 too.
    return code >= 0 && code < LEAGUE_VALUE_TABLE_SIZE ? table[code] : 0;
}

// Young, or of a talent or a value that counts against the league's
// averages at his position; otherwise a filler.
bool is_core_player(const PLAYER &player, const LEAGUE &league)
{
    const int role = player.determine_role(league.league_id);
    // Age 23 is enough by itself. Otherwise, with league grades of 60 at his position, he needs a
    // talent above 48 or an overall value above 51.
    return player.age < CORE_AGE
        || player.values.talent_value > round_to_int(0.8 * table_entry(league.potential_grade_table, role))
        || player.values.overall_value > round_to_int(0.85 * table_entry(league.value_grade_table, role));
}

void append_player_line(VOND_STRING *text, const PLAYER &player)
{
    char line[128];
    // The name is appended apart from this buffer, so its length cannot push out the numbers.
    std::snprintf(line, sizeof line, ": CURRENT %d| POTENTIAL %d| CAREER %d\n", player.values.overall_value,
                  player.values.talent_value, player.values.career_value);
    text->append(player.get_full_name());
    text->append(line);
}

int64_t clamp_to_int32(int64_t value)
{
    return std::clamp<int64_t>(value, INT32_MIN, INT32_MAX);
}

// The money's worth in current strength: the league's value at the
// reference position per unit of its salary tier, cut down by how much
// room the team has and by how little its focus cares for money.
int64_t money_effect(TEAM &team, const LEAGUE &league, int64_t money)
{
    const uint32_t tier = static_cast<uint32_t>(league.rules_player_salary[4]);
    // Amounts up to the lowest salary entry, in either direction, count as nothing. The tier test
    // also guards the division below.
    if (!league.rules_financials || std::llabs(money) <= league.rules_player_salary[0] || tier == 0)
        return 0;
    const double worth = static_cast<double>(table_entry(league.value_grade_table, MONEY_REFERENCE_CODE)) / tier
                       * static_cast<double>(money);
    const int32_t room = get_remaining_budget(&team, nullptr, true);
    // The more room, the less money matters: it counts in full only for a team with no room left.
    const int divisor = room > league.rules_player_salary[7] ? 10 : room > league.rules_player_salary[6] ? 7
                      : room > 0                                ? 3
                                                                : 1;
    const int scale = team.team_focus == FOCUS_REBUILDING ? 20 : team.team_focus == FOCUS_WIN_NOW ? 100 : 40;
    // A table entry of 60, a tier of 6 million and a gain of 12 million give 120. With another
    // focus and a little room that is 120 / 40 / 3 = 1 point; a rebuilding team without room gets
    // 120 / 20 = 6. A loss gives the same with a minus.
    return clamp_to_int32(std::llround(worth / scale / divisor));
}

bool is_vastly_overpaid(PLAYER &player, const LEAGUE &league)
{
    const int64_t salary = player.contract.current_salary();
    int32_t demand = 0;
    int years = 0;
    player.compute_market_demand(league.league_id, true, &demand, &years);
    // Ratio and gap must both be exceeded. Against a demand of 1 million, 5.5 million is too much;
    // against 500,000, a salary of 3 million is six times as high but only 2.5 million over, and
    // passes. The second pair catches small demands: 3.5 million against 400,000.
    return (salary > 5 * int64_t{demand} && salary - demand > 4000000)
        || (salary > 8 * int64_t{demand} && salary - demand > 3000000);
}

// In the last year of his contract, eligible to leave and not extended,
// late in the season or before the filing for free agency.
bool is_leaving_free_agent(const PLAYER &player, const TEAM &team, const LEAGUE &league)
{
    // A minimum of 0 years means nobody leaves through free agency.
    if (!league.rules_financials || league.rules_fa_minimum_years == 0)
        return false;
    // The current year counts from 0, so a three-year contract is in its last year when it reads
    // 2.
    if (player.contract.years - player.contract.current_year != 1
        || player.mlb_service_years < league.rules_fa_minimum_years || player.contract_extension.years != 0)
        return false;
    // In a 160-game season this starts with the team's 145th game.
    if ((league.league_state == LEAGUE_STATE_REGULAR_SEASON || league.league_state == LEAGUE_STATE_PLAYOFFS)
        && team.g > round_to_int(0.9 * league.rules_schedule_games_per_team))
        return true;
    const WORLD *world = get_loaded_world();
    // In the off-season he counts as leaving only while the filing is still to come.
    return league.league_state == LEAGUE_STATE_OFFSEASON && world
        && world->has_pending_league_event(FREE_AGENCY_FILING_EVENT, league.league_id, 0);
}

void trace_line(const char *line)
{
    if (trade_trace().is_on())
        write_debug_stream(nullptr, &trade_trace(), 0, line, false);
}

void append_account(VOND_STRING *text, const TEAM &team, const int64_t before[3], const int64_t after[3],
                    int64_t money, const TRADE_WEIGHTS &weights, double ratio)
{
    char line[160];
    text->append(team.name);
    text->append("\n values BEFORE trade: \n");
    // The arrays run current, career, talent, while the text names prospects before future; hence
    // index 2 is printed ahead of 1.
    std::snprintf(line, sizeof line,
                  "Team total current value = %lld\nTeam prospects value = %lld\nTeam future current value = %lld\n",
                  static_cast<long long>(before[0]), static_cast<long long>(before[2]),
                  static_cast<long long>(before[1]));
    text->append(line);
    text->append(" values AFTER trade: \n");
    std::snprintf(line, sizeof line, "Team total current value (incl. effect of $$)= %lld (%lld)\n",
                  static_cast<long long>(after[0]), static_cast<long long>(after[0] - before[0]));
    text->append(line);
    std::snprintf(line, sizeof line, "Team prospects value = %lld (%lld)\nTeam future current value = %lld (%lld)\n",
                  static_cast<long long>(after[2]), static_cast<long long>(after[2] - before[2]),
                  static_cast<long long>(after[1]), static_cast<long long>(after[1] - before[1]));
    text->append(line);
    text->append("Monetary value = ");
    // The clamp comes before the cast, so a huge sum shows as the limit instead of wrapping.
    if (const DATABASE *database = get_loaded_database())
        text->append(database->format_money(static_cast<int32_t>(clamp_to_int32(money))));
    std::snprintf(line, sizeof line, "\nValue weights:\nCurrent %.2f - Prospects %.2f - Future %.2f\n",
                  weights.current, weights.talent, weights.career);
    text->append(line);
    std::snprintf(line, sizeof line, "Result ( if > 1.0 then trade accepted):\n%.4f\n", ratio);
    text->append(line);
}

}   // namespace

// Constructor and destructor are defined here, where strength.h is included: destroying the held
// work objects needs their complete type.
TRADE_STRENGTH_CACHE::TRADE_STRENGTH_CACHE() = default;
TRADE_STRENGTH_CACHE::~TRADE_STRENGTH_CACHE() = default;

// Work is found by team id and made on first use. Each is held by pointer, so a returned reference
// stays good while other teams are added, until clear.
TRADE_STRENGTH_WORK &TRADE_STRENGTH_CACHE::work_for(TEAM &team)
{
    for (const auto &work : works)
        if (work->team_id() == team.team_id)
            return *work;
    works.push_back(std::make_unique<TRADE_STRENGTH_WORK>(team));
    return *works.back();
}

void TRADE_STRENGTH_CACHE::clear()
{
    works.clear();
}

TRADE_WEIGHTS trade_focus_weights(int team_focus, int trading_preference)
{
    TRADE_WEIGHTS weights{2.5, 1.0, 2.0};
    if (team_focus == FOCUS_WIN_NOW)
        weights = {5.5, 1.0, 2.0};
    else if (team_focus == FOCUS_REBUILDING)
        weights = {2.8, 1.3, 3.0};
    // Preference moves weight from the present to prospects: at 2, current loses 1.0, career loses
    // 0.5 and talent gains 1.0. A negative preference does the reverse.
    weights.current -= 0.5 * trading_preference;
    weights.career -= 0.25 * trading_preference;
    weights.talent += 0.5 * trading_preference;
    return weights;
}

double trade_difficulty_factor(bool counterpart_is_human, int trading_difficulty)
{
    // Against a human, difficulty 3 gives 0.979: a trade worth 1.03 falls to about 1.008, from
    // answer 5 to answer 3.
    return counterpart_is_human ? 1 - 0.007 * trading_difficulty : 1.0;
}

// Balances are arrivals minus departures. Core gains add 20, 50, 80 and core losses cost 50, 125,
// 200; lost fillers cost 20, 60, 100 and gained ones add nothing. One core player gained for two
// fillers lost gives 20 - 60 = -40.
int core_depth_adjustment(int core_balance, int depth_balance)
{
    int adjustment = 0;
    if (core_balance > 0)
        adjustment += 20 + 30 * (core_balance - 1);
    else if (core_balance < 0)
        adjustment += -50 + 75 * (core_balance + 1);
    if (depth_balance < 0)
        adjustment += -20 + 40 * (depth_balance + 1);
    return adjustment;
}

bool compute_trade_ratio(const int64_t before[3], const int64_t after[3], const TRADE_WEIGHTS &weights,
                         double factor, double *ratio)
{
    // Index 1 goes with career and 2 with talent; before, after and weights must keep to that
    // pairing. A zero total returns false and leaves the output as it was.
    const double divisor = weights.current * before[0] + weights.career * before[1] + weights.talent * before[2];
    if (divisor == 0)
        return false;
    *ratio = factor * (weights.current * after[0] + weights.career * after[1] + weights.talent * after[2]) / divisor;
    return true;
}

// The order of the tests is the rule: pure gain comes before every objection, and the objections
// come before the plain grades.
int decide_trade_answer(double ratio, const TRADE_DECISION_FACTS &facts)
{
    if (facts.gains_money_losing_nothing)
        return TRADE_ANSWER_GAINS_MONEY;
    // A ratio of 1.015 or more buys even an untouchable player; below it the trade is refused on
    // his account.
    if (facts.gives_up_untouchable && ratio < 1.015)
        return TRADE_ANSWER_UNTOUCHABLE;
    if (facts.takes_overpaid_player && ratio < 1.005)
        return TRADE_ANSWER_OVERPAID_PLAYER;
    // Unlike the two objections above, no ratio outweighs this one.
    if (facts.takes_leaving_free_agent)
        return TRADE_ANSWER_LEAVING_FREE_AGENT;
    static constexpr struct {
        double above;
        int answer;
    } ACCEPT[] = {{1.02, 5}, {1.01, 4}, {1.007, 3}, {1.003, 2}, {1.001, 1}};
    // Runs from the highest limit down and takes the first one passed, so the rows must stay in
    // falling order. A ratio of 1.008 gives 3.
    for (const auto &grade : ACCEPT)
        if (ratio > grade.above)
            return grade.answer;
    static constexpr struct {
        double below;
        int answer;
    } REFUSE[] = {{0.985, -5}, {0.992, -4}, {0.995, -3}, {0.998, -2}};
    // Runs from the lowest limit up for the same reason: 0.99 is not below 0.985 but is below
    // 0.992, so it gives -4.
    for (const auto &grade : REFUSE)
        if (ratio < grade.below)
            return grade.answer;
    // What is left lies from 0.998 to 1.001: up to 1.0 is a mild refusal, above it break-even.
    return ratio <= 1.0 ? -1 : TRADE_ANSWER_BREAK_EVEN;
}

int evaluate(const TRADE &trade, int side, VOND_STRING *text, TRADE_STRENGTH_CACHE *cache)
{
    // Any side but 0 and 1 is treated as having no team, before it can index the trade's arrays.
    TEAM *team = side == 0 || side == 1 ? trade_side_team(trade, side) : nullptr;
    const LEAGUE *league = team ? get_loaded_league(team->league_id) : nullptr;
    if (!league)
        return TRADE_ANSWER_NO_TEAM;
    const int other = 1 - side;
    const std::vector<PLAYER *> incoming = side_players(trade, other);
    const std::vector<PLAYER *> outgoing = side_players(trade, side);
    // One arrival the team may not sign ends it here, before the strength work and before the
    // working list is touched.
    for (const PLAYER *player : incoming)
        if (!league->can_sign_player(player->player_id, team->team_id, false, false))
            return TRADE_ANSWER_NOT_ELIGIBLE;

    // Refills the shared working list, which is then copied into a vector of its own for the
    // strength work.
    team->get_organization_roster();
    std::vector<PLAYER *> organization;
    std::vector<int32_t> leaving;
    for (int32_t i = 0; i < team->players.count(); ++i)
        if (PLAYER *player = team->players.get_as<PLAYER>(i)) {
            organization.push_back(player);
            // Leaving players are collected from the organisation itself, so a traded player who
            // is not in it is not taken off its strength.
            if (trade.contains_player(player->player_id))
                leaving.push_back(player->player_id);
        }
    std::unique_ptr<TRADE_STRENGTH_WORK> own_work;
    if (!cache)
        own_work = std::make_unique<TRADE_STRENGTH_WORK>(*team);
    // Without a cache the work lasts for this call only. With one, a base from an earlier offer
    // may be reused, so the cache must be cleared once the organisation changes.
    TRADE_STRENGTH_WORK &work = cache ? cache->work_for(*team) : *own_work;
    if (!work.has_base()) {
        trace_line("overall_before\n");
        trace_line("career_before\n");
        trace_line("talent_before\n");
    }
    const int32_t *base = work.base_strengths(organization);
    trace_line("overall_after\n");
    trace_line("career_after\n");
    trace_line("talent_after\n");
    int32_t after_strengths[TRADE_STRENGTH_MODES] = {};
    work.after_trade(leaving, incoming, after_strengths);
    const int64_t before[TRADE_STRENGTH_MODES] = {base[0], base[1], base[2]};
    int64_t after[TRADE_STRENGTH_MODES] = {after_strengths[0], after_strengths[1], after_strengths[2]};
    static_assert(DRAFT_PICK_REFERENCE_VALUE <= 0, "draft picks would need their rule");

    int core_balance = 0;
    int depth_balance = 0;
    int64_t salary_in = 0;
    int64_t salary_out = 0;
    for (const std::vector<PLAYER *> *players : {&incoming, &outgoing}) {
        const int sign = players == &incoming ? 1 : -1;
        for (PLAYER *player : *players) {
            if (text)
                append_player_line(text, *player);
            // Without finances both sums stay 0, and only cash makes up the money.
            if (league->rules_financials)
                (sign > 0 ? salary_in : salary_out) += player->get_future_salary_cost();
            (is_core_player(*player, *league) ? core_balance : depth_balance) += sign;
        }
        if (text && sign > 0)
            text->append("\n");
    }
    // Goes into current strength only, so its weight in the ratio follows the current weight.
    after[0] += core_depth_adjustment(core_balance, depth_balance);
    // Salary shed counts as a gain. With 2 million in cash received, 10 million of future salary
    // taken on and 5 million given away, the result is -3 million.
    const int64_t money = int64_t{trade.cash[other]} - trade.cash[side] - salary_in + salary_out;
    const TEAM *counterpart = trade_side_team(trade, other);
    const WORLD *world = get_loaded_world();
    const double factor = trade_difficulty_factor(counterpart && counterpart->human_team,
                                                  world ? world->trading_difficulty : 0);
    const TRADE_WEIGHTS weights = trade_focus_weights(team->team_focus, world ? world->trading_preference : 0);
    // Must be added before the ratio is worked out; the gain test further down therefore sees it
    // as well.
    after[0] += money_effect(*team, *league, money);

    double ratio = 1.0;
    const bool has_ratio = compute_trade_ratio(before, after, weights, factor, &ratio);
    // Written before the early return, so a trade without a ratio still gets its account, showing
    // 1.0.
    if (text)
        append_account(text, *team, before, after, money, weights, ratio);
    if (!has_ratio)
        return TRADE_ANSWER_BREAK_EVEN;

    TRADE_DECISION_FACTS facts;
    facts.gains_money_losing_nothing = money > 0 && after[0] >= before[0] && after[1] >= before[1]
                                    && after[2] >= before[2];
    for (const PLAYER *player : outgoing)
        facts.gives_up_untouchable = facts.gives_up_untouchable || player->trade_status == UNTOUCHABLE;
    // Market demand is worked out only where it can change the answer: decide_trade_answer ignores
    // an overpaid player from 1.005 up.
    if (ratio < 1.005 && league->rules_financials && money < 0)
        for (PLAYER *player : incoming)
            facts.takes_overpaid_player = facts.takes_overpaid_player || is_vastly_overpaid(*player, *league);
    for (const PLAYER *player : incoming)
        facts.takes_leaving_free_agent = facts.takes_leaving_free_agent
                                      || is_leaving_free_agent(*player, *team, *league);
    return decide_trade_answer(ratio, facts);
}
