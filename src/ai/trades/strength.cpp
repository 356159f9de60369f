// strength.cpp - a team's strength with a set of players, in the three
// ways the trade valuation weighs it.
#include "ai/trades/strength.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <string>

#include "ai/roster/gm_view.h"
#include "ai/roster/selection.h"
#include "ai/roster/template.h"
#include "ai/trades/trade_trace.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/debug_stream.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

// Index of the average that mode_score measures pitchers against in the current mode, whatever
// their own role code is.
constexpr int CODE_PITCHER = 1;
constexpr int TRADE_STRENGTH_CODE_RELIEVER = 12;
// A hitter whose own slot is elsewhere may still be taken at a position when his defence rating
// there is at least this.
constexpr int TRADE_STRENGTH_COVERS_POSITION_RATING = 26;
// A player with this many injury days left or more stays out of the pool: 29 days keeps him in, 30
// drops him.
constexpr int HEALTHY_DAYS = 30;
constexpr uint8_t TRADE_STRENGTH_ON_TRADING_BLOCK = 2;
// run() rescales the sum to this many places, so leagues with different roster limits give
// comparable strengths.
constexpr int SCALED_ROSTER = 25;
constexpr int TRADE_STRENGTH_EXTRA_PLACES = 2;           // the roster is the active limit and two more
// Replaces the two extra places instead of adding to them: an active limit of 26 gives 28 places
// in the other modes and 41 in this one.
constexpr int TALENT_EXTRA_PLACES = 15;   // in the talent mode
constexpr int MAX_TALENT_SCORE = 2500;

// The orders of a pool: everyone, pitchers by their pitching key, pitchers
// against left-handers (the current mode only), hitters by hitting.
enum ORDER : int { BY_GENERAL, BY_PITCHING, BY_VS_LEFT, BY_HITTING, ORDER_COUNT };

// What does not depend on the mode.
struct FACTS {
    SELECTION_ENTRY entry;   // slot, defence, handedness, foreigner, starter grade now
    int role = 0;            // the league table's code, a closer counted as a reliever
    // Filled for pitchers; a hitter keeps 0.
    int8_t potential_grade = 0;
    bool in_pool = false;
    bool on_block = false;
};

// One player as a mode's passes see him.
struct SCORED {
    SELECTION_ENTRY entry;
    int score = 0;
    bool in_pool = false;
};

// The orders hold indices into players, so players may be appended but not erased or moved.
// Someone who leaves is marked out of the pool and dropped from the orders instead.
struct MODE_POOL {
    std::vector<SCORED> players;
    std::vector<uint32_t> orders[ORDER_COUNT];
};

// A code outside the table reads as an average of 0, which scaled() turns into a score of 0,
// leaving the caller's floor to decide.
int trade_strength_table_entry(const int16_t (&table)[LEAGUE_VALUE_TABLE_SIZE], int code)
{
    return code >= 0 && code < LEAGUE_VALUE_TABLE_SIZE ? table[code] : 0;
}

// k times the value over the league's average; a league without an
// average there gives 0, so the score's floor holds.
int scaled(int k, int value, int average)
{
    // With k 1100, a value of 60 against an average of 50 gives 1320; a player exactly at the
    // average scores k itself.
    return average > 0 ? round_to_int(static_cast<double>(k) * value / average) : 0;
}

// Starts from the talent relative to the league's potential average, cuts it with age, stretches
// what is still above 1100 and blends in the present value when that lags behind the talent. The
// order matters, since the stretch sees the score after the age cut: 1320 at exactly 29 falls to
// 660, gets no stretch and ends at the floor of 825.
int talent_score(const PLAYER &player, const FACTS &facts, const LEAGUE &league, double year_share)
{
    const PLAYER_VALUES &values = player.gm_values;
    int role = facts.role;
    int k = 1100;
    if (facts.entry.is_pitcher) {
        // The potential grade picks the role here, so a pitcher used in relief today is weighed as
        // a starter if he may become one.
        role = facts.potential_grade >= STARTER_GRADE ? SLOT_STARTER : SLOT_RELIEVER;
        k = role == SLOT_RELIEVER ? 600 : 1100;
    }
    double t = std::max(scaled(k, values.talent_value, trade_strength_table_entry(league.potential_grade_table, role)),
                        round_to_int(0.72 * k));
    const double age = player.age + year_share;
    // The whole-year test starts the cut at the 25th birthday, already at 10 %, and it grows by 10
    // % of the score a year. Past 34 the result turns negative, which the clamp and the last floor
    // below absorb.
    if (player.age > 24)
        t -= round_to_int((age - 24) * t / 10);
    // Raises high scores more than in proportion: 1200 becomes 1320 and 1300 becomes 1560.
    if (t > 1100)
        t = std::trunc(t * ((t - 1100) / 1000 + 1));
    // Applies from 23 on, when the present value is below 90 % of the talent. The weight a is a
    // percentage growing by 20 a year: at exactly 25 it is 60, so 40 % of the score and 60 % of
    // overall_value count, and from 27 on overall_value stands alone.
    if (values.overall_value < round_to_int(0.9 * values.talent_value) && player.age > 22) {
        const double a = (age - 22) * 20;
        t = a > 100 ? values.overall_value : std::trunc((100 - a) * t / 100 + a * values.overall_value / 100);
    }
    t = std::clamp(t, 0.0, static_cast<double>(MAX_TALENT_SCORE));
    // The last floor overrides the clamp's lower bound: no starter or hitter ends below 825 and no
    // reliever below 450.
    return std::max(static_cast<int>(t), round_to_int(0.75 * k));
}

// Scores a player for one mode as k times his value over a league average, with a floor so that a
// weak player still counts for something. The floors are 682 for hitters, 744 for starters and 620
// for relievers in the current mode, and 517 or 282 in the career mode.
int mode_score(int mode, const PLAYER &player, const FACTS &facts, const LEAGUE &league, double year_share)
{
    const PLAYER_VALUES &values = player.gm_values;
    if (mode == STRENGTH_CURRENT) {
        if (!facts.entry.is_pitcher)
            return std::max(scaled(1100, values.overall_value, trade_strength_table_entry(league.value_grade_table, facts.role)),
                            682);
        // Both kinds of pitcher share one average, so k alone sets them apart: at equal value a
        // reliever scores five sixths of what a starter does.
        const int k = facts.role == TRADE_STRENGTH_CODE_RELIEVER ? 1000 : 1200;
        return std::max(scaled(k, values.pitching_value, trade_strength_table_entry(league.value_grade_table, CODE_PITCHER)),
                        round_to_int(0.62 * k));
    }
    if (mode == STRENGTH_CAREER) {
        const int k = facts.role == TRADE_STRENGTH_CODE_RELIEVER ? 600 : 1100;
        return std::max(scaled(k, values.career_value, trade_strength_table_entry(league.value_grade_table, facts.role)),
                        round_to_int(0.47 * k));
    }
    return talent_score(player, facts, league, year_share);
}

// The keys each mode orders by.
struct MODE_KEYS {
    // Pointers to members let score() copy the sort keys of any mode without a branch per mode.
    int16_t PLAYER_VALUES::*general;
    int16_t PLAYER_VALUES::*pitching;
    int16_t PLAYER_VALUES::*hitting;
};
// Indexed by mode, so the rows must follow the numbering of the STRENGTH_ constants. Outside the
// current mode one value serves all three orders.
constexpr MODE_KEYS KEYS[TRADE_STRENGTH_MODES] = {
    {&PLAYER_VALUES::overall_value, &PLAYER_VALUES::pitching_value, &PLAYER_VALUES::offensive_value},
    {&PLAYER_VALUES::career_value, &PLAYER_VALUES::career_value, &PLAYER_VALUES::career_value},
    {&PLAYER_VALUES::talent_value, &PLAYER_VALUES::talent_value, &PLAYER_VALUES::talent_value},
};

int16_t key_of(const SELECTION_ENTRY &entry, int order)
{
    switch (order) {
    case BY_PITCHING: return entry.pitching_key;
    case BY_VS_LEFT: return entry.vs_left_key;
    case BY_HITTING: return entry.hitting_key;
    default: return entry.general_key;
    }
}

// Decides which orders list a player; anyone out of the pool is in none of them, so the passes
// cannot reach him.
bool belongs_in(const SCORED &player, int order, int mode)
{
    if (!player.in_pool)
        return false;
    switch (order) {
    case BY_PITCHING: return player.entry.is_pitcher;
    case BY_VS_LEFT: return player.entry.is_pitcher && mode == STRENGTH_CURRENT;
    case BY_HITTING: return !player.entry.is_pitcher;
    default: return true;
    }
}

// Descending by the order's key; equal keys put the higher player id first.
struct ORDER_LESS {
    const std::vector<SCORED> *players;
    int order;
    // The id settles ties, so distinct players have one fixed order and both ways of sorting in
    // sort_orders give the same list.
    bool operator()(uint32_t a, uint32_t b) const
    {
        const SELECTION_ENTRY &x = (*players)[a].entry;
        const SELECTION_ENTRY &y = (*players)[b].entry;
        const int16_t kx = key_of(x, order);
        const int16_t ky = key_of(y, order);
        return kx != ky ? kx > ky : x.player_id > y.player_id;
    }
};

const char *slot_code(int32_t slot)
{
    static const char *const CODES[] = {"-", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR",
                                        "CL"};
    return slot >= 1 && slot <= 13 ? CODES[slot] : "-";
}

// The passes over one mode's pool: the rotation, the bullpen, the field
// positions, the designated hitter, the benches, the replacement credit
// and the fill-up, each adding its share of the chosen players' scores.
class STRENGTH_PASSES {
public:
    // The template is copied, because the passes count its filled places up. The pool, the limits
    // and the chosen buffer are references and must outlive the object. The counters start at zero
    // here and nowhere else, so an object serves for a single run().
    STRENGTH_PASSES(const MODE_POOL &pool, int mode, const ROSTER_TEMPLATE &roster_template, int roster_size,
                    int rotation_size, bool designated_hitter, const FOREIGNER_LIMITS &limits,
                    std::vector<uint8_t> &chosen)
        : pool(pool), mode(mode), tmpl(roster_template), roster_size(roster_size), rotation_size(rotation_size),
          designated_hitter(designated_hitter), limits(limits), chosen(chosen)
    {
        chosen.assign(pool.players.size(), 0);
        trace = trade_trace().is_on();
    }

    // The order of the passes is part of the result, as each takes from the players the earlier
    // ones left: starters beyond the rotation fall to the bullpen, and surplus fielders to the
    // designated hitter places and the bench. The replacements come after every slot pass because
    // they count open places, and before the fill-up, which needs their number.
    int32_t run()
    {
        if (trace)
            log = "Start Trade AI, what " + std::to_string(mode) + ":\n";
        starters();
        relievers();
        positions();
        designated_hitters();
        benches();
        const int missing = replacements();
        fill_up(missing);
        // A sum of 21600 over 27 places gives 20000. The sum is kept in 64 bits and clamped on
        // return.
        const int64_t result = std::llround(static_cast<double>(sum) * SCALED_ROSTER / roster_size);
        if (trace) {
            log += std::to_string(missing) + " Replacement added\n\n" + std::to_string(sum) + "\n\n";
            write_debug_stream(nullptr, &trade_trace(), 0, log.c_str(), false);
        }
        return static_cast<int32_t>(std::clamp<int64_t>(result, INT32_MIN, INT32_MAX));
    }

private:
    const SCORED &at(uint32_t index) const { return pool.players[index]; }
    bool is_full(int slot) const { return tmpl.filled[slot] >= tmpl.need[slot]; }

    bool has_room(const SELECTION_ENTRY &entry) const
    {
        return limits.allow(entry.is_foreign, entry.is_pitcher, foreign_hitters, foreign_pitchers);
    }

    // Books a player: marks him taken, fills his slot, updates the foreigner counts and adds his
    // share. Slot 0 means no slot, so he counts toward the roster size alone. The caller passes
    // the share because it is often less than his score.
    void choose(uint32_t index, int slot, int64_t added)
    {
        const SCORED &player = at(index);
        chosen[index] = 1;
        ++chosen_count;
        if (slot > 0)
            ++tmpl.filled[slot];
        if (player.entry.is_foreign)
            ++(player.entry.is_pitcher ? foreign_pitchers : foreign_hitters);
        // Starters count too, so one left-hander in the rotation is enough to keep the bullpen
        // from switching its order.
        if (player.entry.is_pitcher && player.entry.throws_left)
            left_hander_chosen = true;
        sum += added;
        if (trace) {
            const PLAYER &who = *player.entry.player;
            log += std::to_string(player.score) + " " + slot_code(who.roster_slot) + " " + who.get_full_name().c_str()
                 + "  (overall " + std::to_string(who.gm_values.overall_value) + ", talent "
                 + std::to_string(who.gm_values.talent_value) + ")\n";
        }
    }

    // Takes the best pitchers whose grade makes them starters; in the talent mode that grade is
    // the potential one.
    void starters()
    {
        for (uint32_t index : pool.orders[BY_PITCHING]) {
            if (is_full(SLOT_STARTER))
                return;
            const SCORED &player = at(index);
            if (chosen[index] || player.entry.starter_grade < STARTER_GRADE || !has_room(player.entry))
                continue;
            // With a rotation of 5, the first four count in full and the fifth and any later ones
            // at 90 %.
            const bool rounds_out_rotation = tmpl.filled[SLOT_STARTER] + 1 >= rotation_size;
            choose(index, SLOT_STARTER, rounds_out_rotation ? round_to_int(0.9 * player.score) : player.score);
        }
    }

    // The share falls with the place in the bullpen, counted from 0. In the career mode a starter
    // used in relief loses another 30 %: at 1000 he adds 560 in the first place, where a true
    // reliever adds 800. The talent mode ignores the place.
    int64_t reliever_share(const SCORED &player, int place) const
    {
        const bool starter = player.entry.starter_grade >= STARTER_GRADE;
        if (mode == STRENGTH_TALENT)
            return round_to_int(player.score * (starter ? 0.4 : 0.6));
        const double weight = place == 0 ? 0.8 : place == 1 ? 0.65 : place <= 3 ? 0.55 : 0.4;
        const double base = mode == STRENGTH_CAREER && starter ? 0.7 : 1.0;
        return round_to_int(player.score * base * weight);
    }

    // Draws on all pitchers the rotation left over, starters included.
    void relievers()
    {
        const std::vector<uint32_t> *order = &pool.orders[BY_PITCHING];
        bool resorted = false;
        int place = 0;
        for (size_t i = 0; i < order->size(); ++i) {
            if (is_full(SLOT_RELIEVER))
                return;
            const uint32_t index = (*order)[i];
            if (chosen[index] || !has_room(at(index).entry))
                continue;
            choose(index, SLOT_RELIEVER, reliever_share(at(index), place++));
            // The last bullpen place goes to the best against left-handers
            // when no left-hander is in yet.
            if (mode == STRENGTH_CURRENT && !resorted && !left_hander_chosen
                && tmpl.need[SLOT_RELIEVER] - tmpl.filled[SLOT_RELIEVER] == 1) {
                // Allows the switch once; without it the scan could restart after a later choice.
                resorted = true;
                order = &pool.orders[BY_VS_LEFT];
                // The loop's increment wraps this to 0, so the new order is read from its start.
                // Pitchers already taken are skipped by their chosen mark. The place goes to the
                // best key in that order, who may be right-handed.
                i = static_cast<size_t>(-1);
            }
        }
    }

    // Fills the positions in slot order, each from the best remaining hitters who play or cover
    // it. An earlier position can therefore take a man whose own slot comes later, and the later
    // one has to do without him.
    void positions()
    {
        for (int position = SLOT_CATCHER; position <= SLOT_RIGHT_FIELD; ++position) {
            int found = 0;
            for (uint32_t index : pool.orders[BY_GENERAL]) {
                if (is_full(position))
                    break;
                const SCORED &player = at(index);
                if (chosen[index] || player.entry.is_pitcher
                    || (player.entry.slot != position
                                      && player.entry.defense[position] < TRADE_STRENGTH_COVERS_POSITION_RATING)
                    || !has_room(player.entry))
                    continue;
                int64_t added = player.score;
                // Outside the talent mode the first man counts in full, or at 85 % at first base,
                // and his backups at 30 %: a second catcher scored 1000 adds 300.
                if (mode != STRENGTH_TALENT)
                    added = found > 0 ? round_to_int(0.3 * player.score)
                          : position == SLOT_FIRST_BASE ? round_to_int(0.85 * player.score) : player.score;
                ++found;
                choose(index, position, added);
            }
        }
    }

    // Any hitter left qualifies, whatever his position. The first counts in full where the league
    // uses a designated hitter; the others, and the first elsewhere, count a third, except in the
    // talent mode.
    void designated_hitters()
    {
        int found = 0;
        for (uint32_t index : pool.orders[BY_HITTING]) {
            if (is_full(SLOT_DESIGNATED_HITTER))
                return;
            const SCORED &player = at(index);
            if (chosen[index] || !has_room(player.entry))
                continue;
            int64_t added = player.score;
            if (mode != STRENGTH_TALENT && !(found == 0 && designated_hitter))
                added = player.score / 3;
            ++found;
            choose(index, SLOT_DESIGNATED_HITTER, added);
        }
    }

    void benches()
    {
        for (uint32_t index : pool.orders[BY_GENERAL]) {
            if (is_full(SLOT_INFIELD_BENCH) && is_full(SLOT_OUTFIELD_BENCH))
                return;
            const SCORED &player = at(index);
            if (chosen[index] || player.entry.is_pitcher || !has_room(player.entry))
                continue;
            const int32_t slot = player.entry.slot;
            // Stays 0 for catchers and others whose own slot is neither infield nor outfield, and
            // they are passed over here. The fill-up may still take them.
            int bench = 0;
            if (slot >= SLOT_FIRST_BASE && slot <= SLOT_SHORTSTOP)
                bench = SLOT_INFIELD_BENCH;
            else if (slot >= SLOT_LEFT_FIELD && slot <= SLOT_RIGHT_FIELD)
                bench = SLOT_OUTFIELD_BENCH;
            if (bench == 0 || is_full(bench))
                continue;
            choose(index, bench, mode == STRENGTH_TALENT ? player.score : player.score / 3);
        }
    }

    // Each open place of a slot code earns a share of a replacement's
    // score; returns how many places were open.
    int replacements()
    {
        // Indexed by mode, in the same row order as KEYS.
        static constexpr double SHARES[TRADE_STRENGTH_MODES] = {0.6, 0.45, 0.73};
        const double share = SHARES[mode];
        int missing = 0;
        for (int code = SLOT_CATCHER; code <= SLOT_OUTFIELD_BENCH; ++code) {
            const int open = tmpl.need[code] - tmpl.filled[code];
            if (open <= 0)
                continue;
            // Full credit goes to rotation and bullpen places and to a slot up to SLOT_RELIEVER
            // that nobody fills; a missing backup earns a third. With the share 0.6, an empty
            // position is worth 660 a place, one that lacks its second man 220, and a bullpen
            // place 360.
            const bool full_credit = mode == STRENGTH_TALENT || code == SLOT_STARTER || code == SLOT_RELIEVER
                                  || (tmpl.filled[code] == 0 && code <= SLOT_RELIEVER);
            const double base = share * (code == SLOT_RELIEVER ? 600 : 1100);
            sum += int64_t{open} * round_to_int(full_credit ? base : base / 3);
            missing += open;
        }
        return missing;
    }

    // Fills what remains of the roster size with the best players left, hitters or pitchers, at a
    // quarter of their score outside the talent mode. Replacements already counted take up places,
    // and the foreigner limits are not applied here.
    void fill_up(int missing)
    {
        for (uint32_t index : pool.orders[BY_GENERAL]) {
            if (missing + chosen_count >= roster_size)
                return;
            if (chosen[index])
                continue;
            const SCORED &player = at(index);
            choose(index, 0, mode == STRENGTH_TALENT ? player.score : player.score / 4);
        }
    }

    const MODE_POOL &pool;
    const int mode;
    // A copy of the caller's template, so filled belongs to this run.
    ROSTER_TEMPLATE tmpl;
    const int roster_size;
    const int rotation_size;
    const bool designated_hitter;
    const FOREIGNER_LIMITS &limits;
    std::vector<uint8_t> &chosen;
    int foreign_hitters = 0;
    int foreign_pitchers = 0;
    int chosen_count = 0;
    bool left_hander_chosen = false;
    int64_t sum = 0;
    bool trace = false;
    std::string log;
};

}   // namespace

// Keeps what is the same for every trade of one team, read once when built: league, evaluator,
// template settings, active roster and date. A change to any of these needs a new object. The
// pools hold entries that point to players, who must stay alive as long as the pools are used.
struct TRADE_STRENGTH_WORK::STATE {
    explicit STATE(TEAM &team) : team(team), context(team)
    {
        league = get_loaded_league(team.league_id);
        evaluator_id = get_team_evaluator_id(team);
        // Without a league, or with a limit of 0, the default roster size stands in.
        const int limit = league && league->rules_active_roster_limit ? league->rules_active_roster_limit
                                                                       : DEFAULT_ROSTER_SIZE;
        settings = template_settings(team, limit + TRADE_STRENGTH_EXTRA_PLACES);
        for (int32_t id : team.active_roster)
            if (id != 0)
                active_ids.push_back(id);
        // Sorted for the binary search in facts_of.
        std::sort(active_ids.begin(), active_ids.end());
        if (const WORLD *world = get_loaded_world())
            today_day_of_year = world->current_date.get_day_of_year();
    }

    // Gathers what all modes share, so it is worked out once per player. It also writes to the
    // player: it resets his scratch value and sets his active mark and roster slot.
    FACTS facts_of(PLAYER &player)
    {
        FACTS facts;
        player.gm_scratch_value = 0;
        player.was_on_active = std::binary_search(active_ids.begin(), active_ids.end(), player.player_id);
        player.roster_slot = player.get_best_position(false);
        const int role = player.determine_role(team.league_id);
        // Codes above the reliever's fold into it, so the tests for a reliever in mode_score cover
        // closers as well.
        facts.role = std::min(role, TRADE_STRENGTH_CODE_RELIEVER);
        facts.entry = context.make_entry(player, PROJECTED_ROSTER_SELECTION);
        if (facts.entry.is_pitcher)
            facts.potential_grade = static_cast<int8_t>(player.get_starting_pitcher_grade(team.league_id, true));
        facts.in_pool = std::max<int>(player.injury_left, player.injury_dl_left) < HEALTHY_DAYS;
        // Requires that he belongs to this team, so a player arriving from another club's trading
        // block is not marked down.
        facts.on_block = player.organization_id == team.team_id && player.trade_status == TRADE_STRENGTH_ON_TRADING_BLOCK;
        return facts;
    }

    // The part of a year since his last birthday.
    double year_share(const PLAYER &player) const
    {
        // On day 50 with a birthday on day 300 the difference is -250, which becomes 115 days, or
        // about 0.32 of a year.
        int days = today_day_of_year - player.date_of_birth.get_day_of_year();
        if (days < 0)
            days += 365;
        return days / 365.0;
    }

    // Although const, this writes to the player: his scratch value, and in the talent mode his
    // talent value too.
    SCORED score(int mode, PLAYER &player, const FACTS &facts) const
    {
        SCORED scored;
        scored.entry = facts.entry;
        scored.in_pool = facts.in_pool;
        if (mode == STRENGTH_TALENT)
            scored.entry.starter_grade = facts.potential_grade;
        const int score = league ? mode_score(mode, player, facts, *league, year_share(player)) : 0;
        // The finished score replaces the raw talent, so the talent orders, whose key is read
        // below, go by it. It is at most 2500 and fits 16 bits.
        if (mode == STRENGTH_TALENT)
            player.gm_values.talent_value = static_cast<int16_t>(score);
        // A player on the block counts 20 % less, but his sort keys stay as they are, so he is
        // still picked in his usual turn.
        scored.score = facts.on_block ? round_to_int(0.8 * score) : score;
        player.gm_scratch_value = static_cast<int16_t>(std::clamp(scored.score, INT16_MIN, INT16_MAX));
        const MODE_KEYS &keys = KEYS[mode];
        scored.entry.general_key = player.gm_values.*keys.general;
        scored.entry.pitching_key = player.gm_values.*keys.pitching;
        scored.entry.vs_left_key = player.gm_values.pitching_value_vsl;
        scored.entry.hitting_key = player.gm_values.*keys.hitting;
        return scored;
    }

    // Appends the players, scored, to the pools of the modes asked for.
    void score_into(const std::vector<PLAYER *> &players, const bool (&modes)[TRADE_STRENGTH_MODES],
                    MODE_POOL (&pools)[TRADE_STRENGTH_MODES])
    {
        // Must come before the scoring, which reads the values as this team's evaluator sees them.
        for (PLAYER *player : players)
            compute_player_values_seen_by(evaluator_id, player);
        for (PLAYER *player : players) {
            const FACTS facts = facts_of(*player);
            // Each mode asked for gets the players in the same sequence, so an index means the
            // same man in all those pools.
            for (int mode = 0; mode < TRADE_STRENGTH_MODES; ++mode)
                if (modes[mode])
                    pools[mode].players.push_back(score(mode, *player, facts));
        }
    }

    static constexpr size_t FEW_ARRIVING = 8;

    // Adds the players from index first on to the orders. Whatever the lists hold already must be
    // sorted, since both ways below rely on it.
    static void sort_orders(MODE_POOL &pool, int mode, uint32_t first)
    {
        for (int order = 0; order < ORDER_COUNT; ++order) {
            std::vector<uint32_t> &list = pool.orders[order];
            const size_t sorted = list.size();
            const ORDER_LESS less{&pool.players, order};
            // The few players a trade brings go in one by one, each after
            // its equals, as the stable sort and merge below place them,
            // with no buffer (a trade is judged many times a day).
            if (sorted > 0 && pool.players.size() - first <= FEW_ARRIVING) {
                for (uint32_t i = first; i < pool.players.size(); ++i)
                    if (belongs_in(pool.players[i], order, mode))
                        list.insert(std::upper_bound(list.begin(), list.end(), i, less), i);
                continue;
            }
            for (uint32_t i = first; i < pool.players.size(); ++i)
                if (belongs_in(pool.players[i], order, mode))
                    list.push_back(i);
            // Sorts the new tail alone and then merges it with the sorted front.
            std::stable_sort(list.begin() + static_cast<std::ptrdiff_t>(sorted), list.end(), less);
            std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(sorted), list.end(), less);
        }
    }

    // Builds a fresh template for the mode and runs the passes on it. The chosen buffer is shared
    // by all calls on this object, so two evaluations must not overlap.
    int32_t strength_of(const MODE_POOL &pool, int mode)
    {
        ROSTER_TEMPLATE_SETTINGS mode_settings = settings;
        ROSTER_TEMPLATE roster_template = make_roster_template(mode_settings);
        // A second man is wanted where the league uses a designated hitter, one where it does not.
        roster_template.need[SLOT_DESIGNATED_HITTER] = mode_settings.designated_hitter ? 2 : 1;
        int roster_size = mode_settings.roster_size;
        if (mode == STRENGTH_TALENT) {
            // These additions total 13, the same as the growth of the roster size below (15 less
            // the 2 already included). Change them together, or the fill-up gains or loses places.
            roster_template.need[SLOT_STARTER] += 4;
            roster_template.need[SLOT_RELIEVER] += 3;
            roster_template.need[SLOT_INFIELD_BENCH] += 3;
            roster_template.need[SLOT_OUTFIELD_BENCH] += 3;
            roster_size += TALENT_EXTRA_PLACES - TRADE_STRENGTH_EXTRA_PLACES;
        }
        STRENGTH_PASSES passes(pool, mode, roster_template, roster_size, mode_settings.rotation_size,
                               mode_settings.designated_hitter, context.limits(), chosen);
        return passes.run();
    }

    TEAM &team;
    SELECTION_CONTEXT context;
    const LEAGUE *league = nullptr;
    int32_t evaluator_id = 0;
    ROSTER_TEMPLATE_SETTINGS settings;
    std::vector<int32_t> active_ids;
    int today_day_of_year = 0;
    // The organization before any trade, scored and sorted once, then read by each after_trade.
    MODE_POOL base[TRADE_STRENGTH_MODES];
    int32_t base_values[TRADE_STRENGTH_MODES] = {};
    bool has_base = false;
    // Rebuilt for each trade; keeping it between calls lets the vectors reuse their memory.
    MODE_POOL after[TRADE_STRENGTH_MODES];
    std::vector<uint8_t> chosen;
};

TRADE_STRENGTH_WORK::TRADE_STRENGTH_WORK(TEAM &team) : state(std::make_unique<STATE>(team)) {}

// Defined here, where STATE is complete, because unique_ptr needs the full type to delete it.
TRADE_STRENGTH_WORK::~TRADE_STRENGTH_WORK() = default;

int32_t TRADE_STRENGTH_WORK::team_id() const
{
    return state->team.team_id;
}

bool TRADE_STRENGTH_WORK::has_base() const
{
    return state->has_base;
}

// The first call scores the organization and fixes the result; later calls return it and ignore
// their argument. The pointer leads into this object and is valid as long as the object lives.
const int32_t *TRADE_STRENGTH_WORK::base_strengths(const std::vector<PLAYER *> &organization)
{
    STATE &s = *state;
    if (s.has_base)
        return s.base_values;
    const bool every_mode[TRADE_STRENGTH_MODES] = {true, true, true};
    s.score_into(organization, every_mode, s.base);
    for (int mode = 0; mode < TRADE_STRENGTH_MODES; ++mode) {
        STATE::sort_orders(s.base[mode], mode, 0);
        s.base_values[mode] = s.strength_of(s.base[mode], mode);
    }
    s.has_base = true;
    return s.base_values;
}

// Judges a trade from the base without rescoring the players who stay: copies it, takes out the
// leaving, adds the arriving and runs the three modes. The base is left untouched, so any number
// of trades can be tried in turn. Ids in leaving that match nobody have no effect.
void TRADE_STRENGTH_WORK::after_trade(const std::vector<int32_t> &leaving, const std::vector<PLAYER *> &arriving,
                                      int32_t strengths[TRADE_STRENGTH_MODES])
{
    STATE &s = *state;
    // The base must have been built by base_strengths, as this call does not build it.
    assert(s.has_base);
    const bool every_mode[TRADE_STRENGTH_MODES] = {true, true, true};
    for (int mode = 0; mode < TRADE_STRENGTH_MODES; ++mode) {
        MODE_POOL &pool = s.after[mode];
        const MODE_POOL &base = s.base[mode];
        pool.players = base.players;
        // Marked rather than erased, since erasing would shift the indices the orders hold.
        for (SCORED &player : pool.players)
            if (std::find(leaving.begin(), leaving.end(), player.entry.player_id) != leaving.end())
                player.in_pool = false;
        for (int order = 0; order < ORDER_COUNT; ++order) {
            pool.orders[order].clear();
            // Filtering keeps the sequence, so the list is still sorted when sort_orders adds the
            // arriving players.
            for (uint32_t index : base.orders[order])
                if (pool.players[index].in_pool)
                    pool.orders[order].push_back(index);
        }
    }
    // The base pools of all modes have the same length, so one start index serves for all three.
    const auto first = static_cast<uint32_t>(s.base[0].players.size());
    s.score_into(arriving, every_mode, s.after);
    for (int mode = 0; mode < TRADE_STRENGTH_MODES; ++mode) {
        STATE::sort_orders(s.after[mode], mode, first);
        strengths[mode] = s.strength_of(s.after[mode], mode);
    }
}

// Works in pools of its own and leaves the base alone. The mode indexes arrays unchecked, so the
// caller must pass a valid one.
int32_t TRADE_STRENGTH_WORK::strength_in_mode(const std::vector<PLAYER *> &players, int mode)
{
    STATE &s = *state;
    bool modes[TRADE_STRENGTH_MODES] = {};
    modes[mode] = true;
    MODE_POOL pools[TRADE_STRENGTH_MODES];
    s.score_into(players, modes, pools);
    STATE::sort_orders(pools[mode], mode, 0);
    return s.strength_of(pools[mode], mode);
}

// A missing team or an unknown mode gives 0. Without a list the team's own players are judged, and
// null entries are skipped. The team's state is built anew on each call, so repeated trials are
// cheaper through one TRADE_STRENGTH_WORK.
int32_t compute_trade_strength(TEAM *team, const PTRARRAY *players, int mode)
{
    if (!team || mode < 0 || mode >= TRADE_STRENGTH_MODES)
        return 0;
    const PTRARRAY &list = players ? *players : team->players;
    std::vector<PLAYER *> members;
    members.reserve(static_cast<size_t>(list.count()));
    for (int32_t i = 0; i < list.count(); ++i)
        if (PLAYER *player = list.get_as<PLAYER>(i))
            members.push_back(player);
    TRADE_STRENGTH_WORK work(*team);
    return work.strength_in_mode(members, mode);
}
