// draft_slot_bonus.cpp - slot bonuses anchored at each bonus round's first,
// middle and last pick and interpolated between them.
#include "setup/historical/draft_slot_bonus.h"

#include <cstdint>
#include <unordered_set>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

// Prices draft picks and turns those prices into the players' bonus demands. get_draft_slot_bonus
// works from the league's slot_bonus_baseline and salary step: it takes three anchor amounts for
// the bonus round and interpolates by pick. set_draft_pool_bonus_demands gathers and sorts the
// draftees, clears their old demands, then walks the list with a round and pick counter and asks
// get_draft_slot_bonus for each place. Both sides take the length of a round from
// count_picks_in_round with the same arguments, so the walk and the interpolation agree on where a
// round ends.
constexpr int BONUS_ROUNDS = 5;           // the walk of the demands stays in the last one
constexpr int LATER_ROUNDS_BONUS_ROUND = 6;
constexpr int ODD_DRAFTEE_MODULUS = 121;   // hidden number 2 modulo this below 10: asks three times
constexpr int ODD_DRAFTEE_BELOW = 10;

// The step is used as a divisor, so a step of 0 or below becomes 1.
int32_t step_of(const LEAGUE &league)
{
    return league.salary_step > 0 ? league.salary_step : 1;
}

// Rounded half away from zero, then cut down to a multiple of the step.
int32_t stepped(double amount, int32_t step)
{
    return round_to_int(amount) / step * step;
}

struct ANCHORS {
    int64_t first = 0;
    int64_t middle = 0;
    int64_t last = 0;
};

// From round 2 on, a round's first anchor is the last anchor of the round before, so prices join
// without a jump. With a baseline of 1,000,000 and a step of 1,000, round 1 gives 3,000,000,
// 1,000,000 and 800,000, and round 2 gives 800,000, 666,000 and 500,000. For any other round
// *anchors is left alone.
bool anchors_of(int bonus_round, int64_t baseline, int32_t step, ANCHORS *anchors)
{
    const double b = static_cast<double>(baseline);
    switch (bonus_round) {
    case 1: *anchors = {3 * baseline, baseline, stepped(b / 1.25, step)}; return true;
    case 2: *anchors = {stepped(b / 1.25, step), stepped(b / 1.5, step), stepped(b * 0.5, step)}; return true;
    case 3: *anchors = {stepped(b * 0.5, step), stepped(b / 3, step), stepped(b * 0.25, step)}; return true;
    case 4: *anchors = {stepped(b * 0.25, step), stepped(b / 5, step), stepped(b / 6, step)}; return true;
    case 5: *anchors = {stepped(b / 6, step), stepped(b / 7, step), stepped(b * 0.125, step)}; return true;
    default: return false;
    }
}

int32_t clamp_money(int64_t amount)
{
    if (amount > INT32_MAX)
        return INT32_MAX;
    if (amount < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(amount);
}

// The players the demands are set for: the pool, then the league's
// draftees of this year and later who are not in it.
void gather_draftees(LEAGUE *league, PTRARRAY *list)
{
    DRAFT &draft = league->first_year_player_draft;
    draft.make_player_pool();
    std::unordered_set<const void *> in_pool;
    // The set keeps a player from being listed twice, which would use up two picks in the walk.
    for (int32_t i = 0; i < draft.pool.count(); ++i)
        if (in_pool.insert(draft.pool.get(i)).second)
            list->add(draft.pool.get(i));
    const WORLD *world = league->world;
    const DATABASE *database = world ? world->database : nullptr;
    if (!database)
        return;
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        PLAYER *player = database->players_by_id.get(i);
        if (!player || player->draft_league_id != league->league_id || player->draft_year < league->season_year)
            continue;
        if (in_pool.insert(player).second)
            list->add(player);
    }
}

void clear_demand(PLAYER *player)
{
    player->draft_bonus_demand = 0;
    player->draft_offer_count() = 0;
    player->draft_offer_1 = DRAFT_SIGNING_OFFER();
    player->draft_offer_2 = DRAFT_SIGNING_OFFER();
    player->projected_round() = 0;
}

// Value, highest first; equal values by player id, so the pool's own
// order never decides who goes first.
int16_t by_value_then_id(const void *a, const void *b, intptr_t)
{
    if (const int16_t by_value = compare_players_by_overall_value(a, b, 0))
        return by_value;
    const int32_t id_a = static_cast<const PLAYER *>(a)->player_id;
    const int32_t id_b = static_cast<const PLAYER *>(b)->player_id;
    return static_cast<int16_t>(id_a < id_b ? -1 : id_a > id_b ? 1 : 0);
}

// What greed adds in the first three bonus rounds.
double greed_extra(int bonus_round, int pick, double bonus, int greed)
{
    // With a bonus of 1,000,000 and greed 100, pick 3 of round 1 adds 1,250,000 * (0.4 + 0.2) =
    // 750,000, while pick 20 adds 1,100,000 * (0.2 + 0.2) = 440,000.
    switch (bonus_round) {
    case 1:
        if (pick <= 5)
            return bonus * 1.25 * (greed * 0.02 / 5 + 0.2);
        if (pick <= 10)
            return bonus * 1.2 * (greed * 0.02 / 5 + 0.2);
        return bonus * 1.1 * (greed * 0.01 / 5 + 0.2);
    case 2: return bonus * (greed * 0.01 / 10 + 0.2);
    case 3: return bonus * (greed * 0.01 / 10 + 0.1);
    default: return 0;
    }
}

}   // namespace

int32_t get_draft_slot_bonus(const LEAGUE *league, int bonus_round, int pick)
{
    if (!league)
        return 0;
    const int64_t baseline = league->slot_bonus_baseline;
    const int32_t step = step_of(*league);
    if (bonus_round == LATER_ROUNDS_BONUS_ROUND)
        return league->had_supplemental_round ? stepped(static_cast<double>(baseline) / 10, step) : 0;
    ANCHORS a;
    if (!anchors_of(bonus_round, baseline, step, &a))
        return 0;
    if (pick <= 1)
        return clamp_money(a.first);

    const int64_t n = league->first_year_player_draft.count_picks_in_round(bonus_round, true);
    // The middle pick: 30 picks give 16. It is at least 1 even for an empty round, so dividing by
    // it below is possible.
    const int64_t h = n / 2 + 1;
    const int64_t p = pick;
    if (p < h) {
        // Picks 2 to 4 of the first round fall more slowly than the line to the middle anchor.
        // With h 16 and a first anchor of 3,000,000, pick 4 gets 3,000,000 * (1 - 0.125) =
        // 2,625,000; pick 5, back on the line, gets 2,375,000 before stepping.
        if (bonus_round == 1 && p <= 4)
            return stepped(static_cast<double>(a.first) * (1 - 0.5 * static_cast<double>(p) / static_cast<double>(h)),
                           step);
        // Formed in 64 bits: with a large baseline the product passes 2^31.
        const int64_t product = (a.first - a.middle) * (h - p);
        return stepped(static_cast<double>(a.middle) + static_cast<double>(product) / static_cast<double>(h), step);
    }
    if (p == h)
        return clamp_money(a.middle);
    // Rounds of two picks or fewer have nothing between the middle and the end, and the division
    // below would be by 0.
    if (n - h <= 0)
        return clamp_money(a.last);
    const int64_t product = (a.middle - a.last) * (n - p);
    // With 30 picks, h 16 and anchors of 1,000,000 and 800,000, pick 23 gets 800,000 + 200,000 * 7
    // / 14 = 900,000.
    return stepped(static_cast<double>(a.last) + static_cast<double>(product) / static_cast<double>(n - h), step);
}

void set_draft_pool_bonus_demands(LEAGUE *league)
{
    if (!league)
        return;
    PTRARRAY list(500, 0);
    gather_draftees(league, &list);
    list.sort(by_value_then_id, 0);
    // Clearing comes before the rules check, so demands from an earlier call do not outlive
    // switched-off rules.
    for (int32_t i = 0; i < list.count(); ++i)
        clear_demand(list.get_as<PLAYER>(i));
    if (!league->rules_financials || !league->advanced_draftee_signing)
        return;

    const DRAFT &draft = league->first_year_player_draft;
    const int32_t step = step_of(*league);
    const int64_t baseline = league->slot_bonus_baseline;
    int round = 1;
    int pick = 1;
    int32_t picks = draft.count_picks_in_round(round, true);
    for (int32_t i = 0; i < list.count(); ++i) {
        PLAYER *player = list.get_as<PLAYER>(i);
        const int32_t bonus = get_draft_slot_bonus(league, round, pick);
        const int greed = player->personality_greed;
        int64_t demand = bonus;
        if (round <= 3) {
            const double extra = greed_extra(round, pick, bonus, greed);
            demand = bonus + static_cast<int64_t>(step) * (round_to_int(extra) / step);
        }
        player->projected_round() = static_cast<uint8_t>(round);
        if (!player->college && round >= 2 && round <= BONUS_ROUNDS
            && player->hidden_number_2 % ODD_DRAFTEE_MODULUS < ODD_DRAFTEE_BELOW) {
            demand *= 3;
            // A tripled demand still under the baseline is replaced by the baseline plus greed /
            // 200 of it, cut to ten steps. With a baseline of 1,000,000 and greed 100, a slot
            // bonus of 125,000 triples to 375,000 and becomes 1,500,000.
            if (demand < baseline) {
                const int64_t asked = baseline + round_to_int(greed * static_cast<double>(baseline) / 200);
                demand = asked / (10LL * step) * (10LL * step);
            }
        }
        player->draft_bonus_demand = clamp_money(demand);
        if (player->draft_bonus_demand > 0)
            player->draft_bonus_demand = round_up_money_amount(player->draft_bonus_demand, false);
        // The count is checked after a player is priced, so a round without picks still takes one
        // player. Once round 5 is used up, pick restarts at 1 and the remaining players run
        // through round 5 again.
        if (++pick > picks) {
            pick = 1;
            if (round < BONUS_ROUNDS)
                ++round;
            picks = draft.count_picks_in_round(round, true);
        }
    }
}
