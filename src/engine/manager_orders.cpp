// manager_orders.cpp - what the computer manager wants from the next
// pitch: the pitching side's order and alignment, the batting side's order;
// and the small score and lineup helpers the rest of the manager shares.
#include "engine/manager.h"

#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_fielders.h"
#include "engine/game_parts.h"
#include "engine/model/engine_draw.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t NO_SLIDERS[STRATEGY_ENTRY_VALUES] = {};
constexpr int SCORE_SITUATIONS = 9;
constexpr int PULL_HITTER = 2;

// The strategy record's entry for an inning and the side's lead: four
// inning ranges (1-3, 4-6, 7-8, 9 on) of nine scores (tied, behind by 1 to
// 4 or more, ahead by 1 to 4 or more).
const int32_t *sliders_for(const TEAM *team, int inning, int lead)
{
    if (!team)
        return NO_SLIDERS;
    const int range = inning <= 3 ? 0 : inning <= 6 ? 1 : inning <= 8 ? 2 : 3;
    const int situation = lead == 0 ? 0 : lead < 0 ? std::min(-lead, 4) : 4 + std::min(lead, 4);
    return team->player_strategy[range * SCORE_SITUATIONS + situation];
}

// team_strategy, in line in the throw-over test that asks it on most
// pitches with a runner on.
[[gnu::always_inline]] inline const int32_t *side_sliders(const GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    return team ? sliders_for(team, game_inning(game), side_lead(game, side)) : NO_SLIDERS;
}

int32_t bunting_factor()
{
    return app_state.engine_factors.get(ENGINE_FACTOR::GAME_BUNTING_SUCCESS);
}

bool count_is(const GAME *game, int balls, int strikes)
{
    return game->balls == balls && game->strikes == strikes;
}

int catcher_arm(const GAME *game)
{
    const PLAYER *catcher = fielding_catcher(game);
    return catcher ? catcher->true_fielding_ratings.catcher_arm : 0;
}

const BATTING_RATING_SET &batting_set(const PLAYER *player)
{
    return player->true_batting_ratings.overall;
}

bool batter_beats_league_contact(const GAME *game, const PLAYER *batter)
{
    const LEAGUE *league = game->league;
    const int league_sum = league ? league->avg_rating_contact + league->avg_rating_strikeouts : 0;
    return batting_set(batter).contact + batting_set(batter).strikeouts > league_sum;
}

int batter_slot(const GAME *game)
{
    return game->batting_order_pos[game->batting_side] + 1;   // 1..9
}

bool bottom_of_order_or_top(int slot)
{
    return slot == 1 || slot == 2 || slot >= 6;
}

bool manager_orders_is_pitcher(const PLAYER *player)
{
    return player && player->game_position == GP_PITCHER;
}

int next_slot(const GAME *game, int side)
{
    return (game->batting_order_pos[side] + 1) % GAME_LINEUP_SLOTS;
}

// ---- the count and the outs in a runner's chances

double count_factor(const GAME *game)
{
    switch (game->balls * 10 + game->strikes) {
    case 10: return 0.5;
    case 20: return 0.15;
    case 1: return 0.4;
    case 11: return 0.33;
    case 21: return 0.2;
    case 31: return 0.05;
    default: return 1;
    }
}

double outs_factor(const GAME *game, int speed)
{
    if (game->strikes == 2) {
        if (speed < 80)
            return 0;
        return 0.8 * (game->outs == 0 ? 0.25 : game->outs == 1 ? 0.5 : 1.0);
    }
    return game->outs == 1 ? 1.6 : game->outs == 2 ? 1.8 : 1.0;
}

// count_and_outs_factor, in line in the steal and throw-over tests that
// ask it on most pitches with a runner on.
[[gnu::always_inline]] inline double count_times_outs(const GAME *game, int speed)
{
    return count_factor(game) * outs_factor(game, speed);
}

// ---- decide_pitching_order

double throw_over_speed(int speed)
{
    if (speed < 80) return -0.3;
    if (speed <= 120) return 0;
    if (speed <= 140) return 0.5;
    if (speed <= 160) return 1;
    if (speed <= 180) return 1.5;
    return 2;
}

// ---- decide_batting_order

// The checks whose chance is worked out before their draw and noted. One
// call notes them, or takes the chances noted, with every check in line
// once: two copies, one for each use, would each hold them all in the
// instruction cache, and the pitches of the two uses come one after the
// other.
enum BATTING_CHANCE : int {
    HIT_AND_RUN_CHANCE,
    STEAL_SECOND_CHANCE,
    STEAL_THIRD_CHANCE,
    BUNT_FOR_HIT_CHANCE,
    SACRIFICE_CHANCE,
};
static_assert(SACRIFICE_CHANCE + 1 == BATTING_CALL_CHANCES);

// What one call of decide_batting_order reads of the game. The call writes
// only the order and draws numbers: the inning, the score, the bases, the
// count, the batter and the order stay as they are through it, so each is
// read where a check first needs it: most calls end in the bases, the count
// and the batter, before any check reads the inning, the score or the
// league, and each is a load or two. Its helpers are made in line, so that
// a call keeps it in registers: one out of line would take its address.
struct BATTING_CALL {
    GAME *game;
    const PLAYER *batter;
    // The chances worked out, noted as each is; or, for a call on the
    // reading of one that noted them (take), taken from it.
    BATTING_CALL_CHANCE_NOTES *notes;
    bool take;

    // The batting side's sliders for this inning and score: looked up where
    // a check first needs them, and kept for the call's later checks
    // (nothing in a call writes the team's strategy, the inning or the
    // score).
    mutable const int32_t *slider_row = nullptr;

    const LEAGUE::STRATEGY_TENDENCIES &league() const { return tendencies(game); }
    const TEAM *team() const { return game->teams[game->batting_side]; }
    int inning() const { return game_inning(game); }
    int lead() const { return side_lead(game, game->batting_side); }   // the batting side's
    int slot() const { return batter_slot(game); }                      // the batter's, 1..9
    int runners() const { return count_runners_on_base(game); }
    [[gnu::always_inline]] const int32_t *sliders() const
    {
        return slider_row ? slider_row : (slider_row = sliders_for(team(), inning(), lead()));
    }
    bool margin_within(int n) const
    {
        const int l = lead();
        return (l < 0 ? -l : l) <= n;
    }
    bool lead_at_least(int n) const
    {
        const int l = lead();
        return l != 0 && (l < 0 ? -l : l) >= n;
    }

    // A check's chance before its draw (0 or less draws nothing), from its
    // draw-free work: taken where it was noted, or worked out and noted (a
    // check the noting call did not reach is worked out when taken).
    template <int (*WORK)(const BATTING_CALL &)>
    int chance(BATTING_CHANCE which) const;
};

template <int (*WORK)(const BATTING_CALL &)>
int BATTING_CALL::chance(BATTING_CHANCE which) const
{
    int32_t &noted = notes->chance[which];
    if (!take || noted == BATTING_CHANCE_UNKNOWN)
        noted = WORK(*this);
    return noted;
}

// The runner's own stealing setting with the team's slider, or alone when
// he overrides the team.
[[gnu::always_inline]] inline int32_t runner_setting(const BATTING_CALL &c, const PLAYER *runner)
{
    const int32_t own = runner->strategy_stealing;
    return runner->strategy_override_team ? own : own + c.sliders()[SS_STEALING];
}

// Late in a close game a trailing side does not run.
[[gnu::always_inline]] inline int32_t late_trailing_cut(const BATTING_CALL &c, int32_t q)
{
    if (c.inning() > 7) {
        const int lead = c.lead();
        if (lead <= -1 && lead >= -3 && q < 4)
            return -5;
        if (-lead >= c.runners() + 1)
            return -5;
    }
    return q;
}

[[gnu::always_inline]] inline int hit_and_run_chance(const BATTING_CALL &c)
{
    const GAME *game = c.game;
    const PLAYER *batter = c.batter;
    const PLAYER *runner = game->runner[0];
    if (game->outs >= 2 || !runner || game->runner[1] || game->runner[2])
        return 0;
    const bool count_fits = count_is(game, 0, 0) || count_is(game, 1, 0) || count_is(game, 0, 1)
                            || count_is(game, 1, 1) || count_is(game, 2, 1);
    if (!count_fits)
        return 0;
    // The batter and the runner before the value and its slider: the checks
    // are free of side effects, and most calls end in them.
    const LEAGUE *league = game->league;
    const int stealing = runner->running_ratings.stealing;
    if (!batter_beats_league_contact(game, batter) || stealing <= 50 || runner->running_ratings.speed + stealing >= 280
        || batting_set(batter).power >= (league ? league->avg_rating_power : 0))
        return 0;
    if (c.slot() >= 3 && c.slot() <= 5 && batter->strategy_hit_run < 1)
        return 0;
    const bool late_close = c.margin_within(1) && c.inning() > 6;
    const int t = late_close ? 10 : 1;
    int64_t a = late_close ? 500 : 5000;
    if (!batter->strategy_override_team)
        a += 1000 * c.sliders()[SS_HIT_AND_RUN] / t;
    const int64_t v = a + 2500 * c.league().strategy_hit_and_run / t + 1000 * batter->strategy_hit_run / t;
    return round_to_int(static_cast<double>(v) / 200 * (200 - batter->running_ratings.speed));
}

bool hit_and_run(const BATTING_CALL &c)
{
    if (!random_chance_if_positive(c.chance<hit_and_run_chance>(HIT_AND_RUN_CHANCE), 20000, 100))
        return false;
    c.game->batting_order_call = BO_HIT_AND_RUN_CALL;
    return true;
}

double steal_second_speed(int speed)
{
    if (speed < 80) return -0.3;
    if (speed <= 120) return 0;
    if (speed <= 140) return 0.2;
    if (speed <= 160) return 0.6;
    if (speed <= 180) return 0.7;
    if (speed <= 200) return 0.8;
    const double over = (200.0 - speed) / 100;
    if (speed <= 210) return 1 + over;
    if (speed <= 220) return 1.2 + over;
    return 1.4 + over;
}

double steal_third_speed(int speed, double x)
{
    if (speed < 80) return 0.3;
    const double over = (200.0 - speed) / 100;
    if (speed <= 120) return x;
    if (speed <= 140) return x + 0.2;
    if (speed <= 180) return x + 0.8;
    if (speed <= 200) return x + 1;
    if (speed <= 210) return x + 1.2 + over;
    if (speed <= 220) return x + 1.4 + over;
    return x + 1.6 + over;
}

// The steal of second's chance before the count and the outs, for a runner
// on first with second open: none, or its factor and its ratings' term.
KEPT_STEAL steal_second_before_count(const BATTING_CALL &c)
{
    const GAME *game = c.game;
    const PLAYER *runner = game->runner[0];
    const int32_t q = late_trailing_cut(c, runner_setting(c, runner));
    if (runner->strategy_stealing < -4 || q < -4)
        return {0, 0, 0};
    const int arm = catcher_arm(game);
    const int speed = runner->running_ratings.speed;
    const int s = c.league().strategy_stealing;
    int a = 2 * runner->running_ratings.stealing - arm + 150;
    if (s == 1) a += 100;
    if (s == 2) a += 200;
    if (arm > 150) a = a - 2 * arm + 300;
    if (speed > 200) a += speed - 200;
    double x = 0.15 * q + 1 + steal_second_speed(speed);
    x *= 1 + 0.3 * s;
    return {x, a, 1};
}

// The steal of third's chance before the count, for a runner on second with
// third open: none, or its factor (the outs in it) and its ratings' term.
KEPT_STEAL steal_third_before_count(const BATTING_CALL &c)
{
    const GAME *game = c.game;
    const PLAYER *runner = game->runner[1];
    const int32_t r = late_trailing_cut(c, runner_setting(c, runner));
    if (runner->strategy_stealing < -4 || r < -4)
        return {0, 0, 0};
    const int arm = catcher_arm(game);
    const int speed = runner->running_ratings.speed;
    const int s = c.league().strategy_stealing;
    int a = 2 * runner->running_ratings.stealing - arm;
    if (s == 1) a += 25;
    if (s == 2) a += 50;
    if (arm > 150) a += 300 - 2 * arm;
    if (speed > 200) a += speed - 200;
    double x = steal_third_speed(speed, 0.3 * r + 1);
    x *= 1 + 0.3 * s;
    if (game->outs == 1) {
        x *= 2;
    } else if ((game->outs == 2 && c.lead() <= 0) || speed < 150) {
        x = 0;
    }
    if (game->outs == 2)
        x /= 3;
    return {x, std::max(a, 20), 1};
}

// A kept answer's situation now: the sides and the outs as they lie (the
// balls beside them masked off) in one word; the score and the inning as
// they lie (none without a scheduled game, where the inning reads 1 and
// the lead 0), the answer's own values (in the low 24 bits of own) and a
// top bit, so that no word made is 0, in the other.
[[gnu::always_inline]] inline KEPT_SITUATION situation_now(const GAME *game, uint32_t own, const PLAYER *player)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(GAME, fielding_side) == offsetof(GAME, batting_side) + 2
                  && offsetof(GAME, outs) == offsetof(GAME, batting_side) + 4
                  && offsetof(GAME, balls) == offsetof(GAME, batting_side) + 6 && sizeof(GAME::balls) == 2
                  && offsetof(SCHEDULED_GAME, runs1) == offsetof(SCHEDULED_GAME, runs0) + 1);
#pragma GCC diagnostic pop
    assert(own <= 0x00FFFFFFu);
    uint64_t sides_and_outs = 0;
    std::memcpy(&sides_and_outs, &game->batting_side, sizeof sides_and_outs);
    uint64_t score_and_inning = 0;
    if (const SCHEDULED_GAME *scheduled = game->scheduled_game) {
        uint16_t runs = 0;
        std::memcpy(&runs, &scheduled->runs0, sizeof runs);
        score_and_inning = runs | uint64_t{scheduled->innings} << 16;
    }
    KEPT_SITUATION now;
    now.words[0] = sides_and_outs & 0x0000FFFFFFFFFFFFu;
    now.words[1] = score_and_inning | uint64_t{own} << 32 | uint64_t{1} << 63;
    now.player = player;
    // A pointer at a time: a copy of the three through a vector would be
    // read back in part, which stalls.
    for (int base = 0; base < GAME_BASES; ++base)
        now.runner[base] = game->runner[base];
    return now;
}

// A situation's first word with the outs masked off, leaving the sides: for
// a kept answer that does not read the outs, so that it stands through an
// out made with the runners where they were.
constexpr uint64_t SITUATION_SIDES_ONLY = 0x00000000FFFFFFFFu;

// Compared as a whole, without a branch on each part: a part that moved is
// hard to foresee.
[[gnu::always_inline]] inline bool situation_unmoved(const KEPT_SITUATION &kept, const KEPT_SITUATION &now)
{
    const auto differ = [](const PLAYER *a, const PLAYER *b) {
        return reinterpret_cast<uintptr_t>(a) ^ reinterpret_cast<uintptr_t>(b);
    };
    return ((kept.words[0] ^ now.words[0]) | (kept.words[1] ^ now.words[1]) | differ(kept.player, now.player)
            | differ(kept.runner[0], now.runner[0]) | differ(kept.runner[1], now.runner[1])
            | differ(kept.runner[2], now.runner[2]))
           == 0;
}

// A call's reading of the game, made afresh for the work apart: it reads the
// game where it needs it, so handing the call's own over would only keep it
// in memory.
[[gnu::always_inline]] inline BATTING_CALL call_reading(GAME *game, const PLAYER *batter, BATTING_CALL_CHANCE_NOTES *notes, bool take)
{
    return BATTING_CALL{game, batter, notes, take};
}

template <KEPT_STEAL (*WORK)(const BATTING_CALL &)>
[[gnu::noinline]] KEPT_STEAL steal_apart(GAME *game, const PLAYER *batter)
{
    return WORK(call_reading(game, batter, nullptr, false));
}

// The steals' situation: no values of their own; their player the catcher.
// The steal of second's without the outs: its chance before the count does
// not read them (the outs' share is applied at each ask); the steal of
// third's reads them.
template <KEPT_STEAL (*WORK)(const BATTING_CALL &)>
[[gnu::always_inline]] inline KEPT_SITUATION steal_situation(const BATTING_CALL &c)
{
    KEPT_SITUATION now = situation_now(c.game, 0, fielding_catcher(c.game));
    if constexpr (WORK == steal_second_before_count)
        now.words[0] &= SITUATION_SIDES_ONLY;
    return now;
}

// A steal's chance before the count worked out and kept with its situation:
// apart, so that the kept chance taken, in line, saves no registers (and
// keeps no situation in memory: it is made again here).
template <KEPT_STEAL (*WORK)(const BATTING_CALL &)>
[[gnu::noinline]] KEPT_STEAL keep_steal(GAME *game, const PLAYER *batter)
{
    const BATTING_CALL c = call_reading(game, batter, nullptr, false);
    KEPT_RUNNER_CHANCES &kept = game->kept_runner_chances;
    kept.situation = steal_situation<WORK>(c);
    kept.steal = WORK(c);
    return kept.steal;
}

// A steal's chance before the count, kept while the game is played to its
// end: it draws nothing and reads the count not at all, and a plate
// appearance's pitches mostly meet the same runners, so it is worked out
// again only when what it reads moves. A kept chance of the other steal
// never passes for it: the runners differ on second. The runners' and the
// catcher's ratings and settings, the batting side's sliders and the
// league's tendencies and modifier stay through a game played to its end:
// nothing between its steps writes them.
template <KEPT_STEAL (*WORK)(const BATTING_CALL &)>
[[gnu::always_inline]] inline KEPT_STEAL kept_steal(const BATTING_CALL &c)
{
    const GAME *game = c.game;
    if (!game->playing_to_the_end)
        return steal_apart<WORK>(c.game, c.batter);
    const KEPT_RUNNER_CHANCES &kept = game->kept_runner_chances;
    if (!situation_unmoved(kept.situation, steal_situation<WORK>(c)))
        return keep_steal<WORK>(c.game, c.batter);
    return kept.steal;
}

[[gnu::always_inline]] inline int steal_second_chance(const BATTING_CALL &c)
{
    const GAME *game = c.game;
    const PLAYER *runner = game->runner[0];
    if (!runner || game->runner[1] || count_is(game, 3, 0))
        return 0;
    // A pitcher slow afoot has a factor of 0 whatever else: read on every
    // call, as his position is not kept with the chance.
    const int speed = runner->running_ratings.speed;
    if (manager_orders_is_pitcher(runner) && speed < 100)
        return 0;
    const KEPT_STEAL before = kept_steal<steal_second_before_count>(c);
    if (!before.open)
        return 0;
    double x = before.factor * count_times_outs(game, speed);
    if (game->outs == 2 && game->runner[2])
        x *= 0.2;
    const double modifier = game->league ? game->league->engine_mod_sb_attempts : 1.0;
    return round_to_int(x * modifier * 1.2 * before.term);
}

bool steal_second(const BATTING_CALL &c)
{
    if (!random_chance_if_positive(c.chance<steal_second_chance>(STEAL_SECOND_CHANCE), 3500, 100))
        return false;
    GAME *game = c.game;
    game->batting_order_call = BO_STEAL_2ND;
    if (!game->runner[2]) {
        if (game->strikes == 2 || (batter_beats_league_contact(game, c.batter) && random_number_at_most<10, 1>()))
            game->batting_order_call = BO_RUN_AND_HIT_CALL;
    } else if (game->strikes == 2) {
        game->batting_order_call = BO_SEND_RUNNERS;
    }
    return true;
}

[[gnu::always_inline]] inline int steal_third_chance(const BATTING_CALL &c)
{
    const GAME *game = c.game;
    const PLAYER *runner = game->runner[1];
    if (!runner || game->runner[2] || game->strikes >= 2 || count_is(game, 3, 0))
        return 0;
    const KEPT_STEAL before = kept_steal<steal_third_before_count>(c);
    if (!before.open)
        return 0;
    const double x = before.factor * count_factor(game);
    const double modifier = game->league ? game->league->engine_mod_sb_attempts : 1.0;
    return round_to_int(x / 3 * modifier * before.term);
}

bool steal_third(const BATTING_CALL &c)
{
    if (!random_chance_if_positive(c.chance<steal_third_chance>(STEAL_THIRD_CHANCE), 1800, 100))
        return false;
    GAME *game = c.game;
    game->batting_order_call = BO_STEAL_3RD;
    if (const PLAYER *first = game->runner[0]; first && coin_flip()) {
        const int stealing = first->running_ratings.stealing;
        if (stealing > 120 || get_random_number(250) < stealing + 50)
            game->batting_order_call = BO_DOUBLE_STEAL_CALL;
    }
    return true;
}

[[gnu::always_inline]] inline bool manager_orders_steal_home(const BATTING_CALL &c)
{
    GAME *game = c.game;
    const PLAYER *runner = game->runner[2];
    if (!runner || game->runner[0] || game->runner[1] || game->outs < 1 || game->strikes >= 2
        || count_is(game, 3, 0) || !game->pitcher || game->pitcher->throws != 2 || c.margin_within(1))
        return false;
    const int32_t r = late_trailing_cut(c, runner_setting(c, runner));
    if (game->outs == 2 && !random_number_at_most<3, 1>())
        return false;
    const int speed = runner->running_ratings.speed;
    const int avg_contact = game->league ? game->league->avg_rating_contact : 0;
    if (runner->strategy_stealing < -4 || r < -4 || speed + runner->running_ratings.stealing <= 300
        || batting_set(c.batter).contact >= avg_contact)
        return false;
    const int chance = round_to_int((0.15 * r + 1) * speed / 10);
    if (get_random_number(130) >= chance)
        return false;
    game->batting_order_call = BO_STEAL_HOME_PLATE;
    return true;
}

// The squeeze with one out and a runner on third only.
[[gnu::always_inline]] inline bool manager_orders_squeeze(const BATTING_CALL &c)
{
    GAME *game = c.game;
    const PLAYER *batter = c.batter;
    // The bases and the outs first: they end nearly every call, before the
    // league and the score are read.
    if (!game->runner[2] || game->runner[0] || game->runner[1] || game->outs != 1 || bunting_factor() < 2)
        return false;
    const int b = c.league().strategy_bunting;
    const int lead = c.lead();
    if (c.inning() < 6 - b || batter->strategy_sac_bunt < 0 || !(lead == 0 || lead == -1))
        return false;
    const int32_t s13 = c.sliders()[SS_SQUEEZE];
    const int rating = batter->true_batting_ratings.misc.bunt;
    const double modifier = game->league ? game->league->engine_mod_sac_bunts : 1.0;
    int value = round_to_int((s13 != 0 ? 0.2 * s13 + 1 : 1) * modifier * 5 * (rating - 75));
    if (value < 10 && batter->strategy_sac_bunt > 0)
        value = 10;
    if (!random_chance_percent(value, 2000, 100))
        return false;
    game->batting_order_call = rating < 100 ? BO_SAFETY_SQUEEZE_BUNT : BO_SQUEEZE_BUNT;
    return true;
}

[[gnu::always_inline]] inline void send_runners(const BATTING_CALL &c)
{
    GAME *game = c.game;
    if (!count_is(game, 3, 2) || !game->runner[0] || game->runner[2])
        return;
    const int inning = c.inning();
    const bool batting_trails = c.lead() < 0;
    if (const PLAYER *second = game->runner[1]) {
        const int stealing = second->running_ratings.stealing;
        if (second->running_ratings.speed + stealing <= 200 || get_random_number(700) >= stealing)
            return;
        if (inning > 6 && c.lead_at_least(2) && batting_trails)
            return;
    } else {
        const PLAYER *first = game->runner[0];
        const int stealing = first->running_ratings.stealing;
        if (first->running_ratings.speed + stealing <= 150 || get_random_number(700) >= 2 * stealing)
            return;
        if (inning > 7 && c.lead_at_least(1) && batting_trails)
            return;
    }
    const int speed = c.batter->running_ratings.speed;
    if (speed < 75 || (random_number_at_most<3, 1>() && !(game->runner[1] && speed > 109)))
        game->batting_order_call = BO_SEND_RUNNERS;
}

// The bunt for a hit's base chance, from the batter alone.
int bunt_for_hit_base(const PLAYER *batter)
{
    const int rating = batter->true_batting_ratings.misc.bunt_for_hit;
    if (rating < 77 && batter->strategy_bunt_for_hit > 0)
        return 10;
    return 5 * rating - 375;
}

// No bunt for a hit can be called: the infield is in, or there is no
// positive base (then a slider of -4 or more makes both factors below
// positive, and one of -5 or less zeroes the chance). Draws nothing and
// reads no slider.
bool bunt_for_hit_ruled_out(const GAME *game, const PLAYER *batter, int b)
{
    const int32_t alignment = game->infield_alignment;
    if (alignment == IF_IN || alignment == IF_CORNERS_IN || alignment == IF_THIRD_BASEMAN_IN)
        return true;
    return bunt_for_hit_base(batter) <= 0 && b > -5;
}

[[gnu::always_inline]] inline int bunt_for_hit_chance(const BATTING_CALL &c)
{
    const GAME *game = c.game;
    const PLAYER *batter = c.batter;
    const int b = c.league().strategy_bunting;
    if (bunt_for_hit_ruled_out(game, batter, b))
        return 0;
    const int rating = batter->true_batting_ratings.misc.bunt_for_hit;
    const int v = bunt_for_hit_base(batter);
    int32_t s = batter->strategy_bunt_for_hit;
    if (!batter->strategy_override_team)
        s += c.sliders()[SS_BUNT_FOR_HIT];
    int e = round_to_int((0.2 * s + 1) * (0.2 * b + 1) * v);
    if (game->outs == 1) e = round_to_int(e * 0.5);
    if (game->outs == 2) e = round_to_int(e * 0.25);
    const int lead = c.lead();
    if (lead >= 3)
        e /= lead;
    if (s < -4)
        e = 0;
    if (c.inning() > 6 && rating < 150 && c.lead_at_least(2))
        return 0;
    return e;
}

void manager_orders_bunt_for_hit(const BATTING_CALL &c)
{
    if (random_chance_if_positive(c.chance<bunt_for_hit_chance>(BUNT_FOR_HIT_CHANCE), 3000, 100))
        c.game->batting_order_call = BO_BUNT;
}

[[gnu::always_inline]] inline int sacrifice_chance(const BATTING_CALL &c)
{
    const GAME *game = c.game;
    const PLAYER *batter = c.batter;
    const bool only_second = !game->runner[0] && game->runner[1] && !game->runner[2];
    const bool only_third = !game->runner[0] && !game->runner[1] && game->runner[2];
    if (game->outs == 2 || game->bases_empty() || only_third)
        return 0;
    // A position player's chance is zeroed at the end with a runner on
    // third, with one out early in the game or well behind, and with one out
    // and the runner on second alone: nothing is drawn then, so the call
    // ends before the chance is worked out. The bases and the outs before
    // the score: they end most such calls.
    const bool pitcher = manager_orders_is_pitcher(batter);
    if (!pitcher && (game->runner[2] || (only_second && game->outs >= 1)))
        return 0;
    const int inning = c.inning();
    const int lead = c.lead();
    if (!pitcher && game->outs >= 1 && (-lead > 3 || inning < 7))
        return 0;
    const int b = c.league().strategy_bunting;
    const int runners = c.runners();
    const bool only_first = game->runner[0] && !game->runner[1] && !game->runner[2];
    const double modifier = game->league ? game->league->engine_mod_sac_bunts : 1.0;
    if (inning < 7 && manager_orders_is_pitcher(following_batter(game, game->batting_side)))
        return 0;
    if (inning >= 9 && -lead > runners)
        return 0;
    if (lead != 0 && ((inning < 9 && c.lead_at_least(3)) || inning >= 9) && b < 1 && modifier <= 2
        && !(lead == -1 || (lead == -runners && game->outs == 0) || pitcher))
        return 0;
    int32_t s = batter->strategy_sac_bunt;
    if (!batter->strategy_override_team)
        s += c.sliders()[SS_SACRIFICE_BUNT];
    int g = 2 * batter->true_batting_ratings.misc.bunt - (b == 2 ? 0 : 150);
    const int slot = c.slot();
    if (slot == 3) g /= 5;
    if (slot == 4) g /= 3;
    if (slot == 5) g /= 2;
    int f = round_to_int(1.15 * g);
    if (f < 10 && batter->strategy_sac_bunt > 0)
        f = 10;
    if (!pitcher) {
        if (-lead > runners)
            f = inning < 6 ? f / 3 : inning <= 7 ? f / 5 : 0;
        if (game->outs == 1)
            f /= 2;
    }
    double o = 0.2 * s + 1 + (game->dh_in_use[game->batting_side] ? 0.8 : 0);
    o *= 0.4 * b + 1;
    if (b == 2)
        o += 1;
    int d = 0;
    if (pitcher || game->bunt_attempted) {
        d = 2000;
    } else if (s < -4 || inning < 5 - round_to_int(2.0 * b) || (only_second && game->outs == 1)) {
        d = 0;
    } else if (game->outs == 0) {
        d = only_first ? 2 * f : only_second ? f / 10 : f;
    } else {
        d = (only_first || runners == 2) ? f / 3 : f;
    }
    int e = round_to_int(modifier * o * d);
    if (game->outs == 1)
        e /= 2;
    if (e <= 9 && (slot < 3 || slot > 5) && game->league && game->league->historical_league)
        e = 10;
    if (!pitcher) {
        if (game->runner[2])
            e = 0;
        if (game->outs >= 1 && (-lead > 3 || inning < 7))
            e = 0;
        if (only_second && game->outs >= 1)
            e = 0;
    }
    const int avg_contact = game->league ? game->league->avg_rating_contact : 0;
    if (pitcher && s >= -2 && batting_set(batter).contact < 0.8 * avg_contact)
        e = round_to_int(500 * modifier);
    return e;
}

void sacrifice_bunt(const BATTING_CALL &c)
{
    if (random_chance_if_positive(c.chance<sacrifice_chance>(SACRIFICE_CHANCE), 500, 100))
        c.game->batting_order_call = BO_BUNT;
}

void bunts(const BATTING_CALL &c)
{
    GAME *game = c.game;
    const PLAYER *batter = c.batter;
    if (bunting_factor() < 2 || game->batting_order_call != BO_SWING_AWAY)
        return;
    const int b = c.league().strategy_bunting;
    const int slot = c.slot();
    if ((b < 1 && slot >= 3 && slot <= 5) || (game->runner[1] && game->runner[2])
        || (game->strikes == 2 && !manager_orders_is_pitcher(batter)) || count_is(game, 3, 0))
        return;
    const bool considered =
        game->bases_empty() || (batter->true_batting_ratings.misc.bunt_for_hit > 150 && random_number_at_most<10, 1>());
    if (considered)
        manager_orders_bunt_for_hit(c);
    else
        sacrifice_bunt(c);
}

// bunts' draws with a runner on second, third open, or on third alone,
// where nothing before them drew: the weighing of a bunt for a hit by a
// strong bunter, or a sacrifice not ruled out by its first tests (none
// with two out or with third alone; for a position player none with one
// out and second alone, before the 7th or well behind).
bool bunt_may_draw(const GAME *game, const PLAYER *batter)
{
    const int b = tendencies(game).strategy_bunting;
    const int slot = batter_slot(game);
    const bool pitcher = manager_orders_is_pitcher(batter);
    if (bunting_factor() < 2 || (b < 1 && slot >= 3 && slot <= 5) || (game->strikes == 2 && !pitcher)
        || count_is(game, 3, 0))
        return false;
    if (batter->true_batting_ratings.misc.bunt_for_hit > 150)
        return true;
    if (game->outs == 2 || !game->runner[1])
        return false;
    if (pitcher || game->outs == 0)
        return true;
    return game->runner[0] && game_inning(game) >= 7 && -side_lead(game, game->batting_side) <= 3;
}

// Whether any check of a call with a runner on second, third open, or on
// third alone can draw a number, from the tests each makes before its first
// draw. No check sets the order without a draw, so where none can draw the
// call swings away: with nobody on first only the steal of third, the steal
// of home, the squeeze and the bunts are left, and most runners on second
// are too slow to steal third but with one out. Apart, so that the calls
// with a runner on first, second open, which the steal of second draws in,
// save no registers for it.
[[gnu::noinline]] bool call_may_draw_past_first(const GAME *game, const PLAYER *batter)
{
    const bool early_count = game->strikes < 2 && !count_is(game, 3, 0);
    if (const PLAYER *second = game->runner[1]) {
        // The steal of third: nil but with one out for a runner below 150
        // speed, and with two out for a side not ahead.
        if (early_count
            && (game->outs == 1
                || (second->running_ratings.speed >= 150
                    && !(game->outs == 2 && side_lead(game, game->batting_side) <= 0))))
            return true;
        if (game->runner[0] && count_is(game, 3, 2))   // the runners sent
            return true;
    } else {
        // The squeeze with one out; the steal of home with more out against a
        // left-hander and the margin above one.
        if (game->outs == 1)
            return true;
        if (game->outs > 1 && early_count && game->pitcher && game->pitcher->throws == 2
            && !game_margin_within(game, 1))
            return true;
    }
    return bunt_may_draw(game, batter);
}

// A call with a runner on first and second open draws nothing at 3-0,
// which closes every check, or with two strikes on a position player, the
// count short of full, and a runner below 80 speed: his steal of second's
// chance is nil then, and the hit and run, the runners sent and the bunts
// want another count. At any other count the steal of second is worked
// out, and mostly drawn.
bool first_open_call_draws_nothing(const GAME *game, const PLAYER *batter)
{
    return count_is(game, 3, 0)
           || (game->strikes == 2 && game->balls < 3 && !manager_orders_is_pitcher(batter)
               && game->runner[0]->running_ratings.speed < 80);
}

}   // namespace

// ---- shared helpers

const LEAGUE::STRATEGY_TENDENCIES &tendencies(const GAME *game)
{
    static const LEAGUE::STRATEGY_TENDENCIES neutral{};
    return game->league ? game->league->strategy : neutral;
}

int16_t game_type(const GAME *game)
{
    return game->scheduled_game ? game->scheduled_game->game_type : static_cast<int16_t>(GT_REGULAR);
}

int game_inning(const GAME *game)
{
    return game->scheduled_game ? game->scheduled_game->innings : 1;
}

int side_lead(const GAME *game, int side)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    if (!scheduled)
        return 0;
    const int home = scheduled->runs1 - scheduled->runs0;
    return side == 1 ? home : -home;
}

PLAYER *lineup_player(const GAME *game, int side, int slot)
{
    const TEAM *team = game->teams[side];
    DATABASE *database = get_loaded_database();
    if (!team || !database || slot < 0 || slot >= GAME_LINEUP_SLOTS)
        return nullptr;
    const int32_t id = team->batting_order[slot].player_id;
    return id > 0 ? database->get_player(id) : nullptr;
}

int rating_at(const PLAYER *player, int position)
{
    return position >= 1 && position < GAME_BLOCK_POSITIONS ? player->game_block.defense_scaled[position] : 0;
}

int second_rating_at(const PLAYER *player, int position)
{
    return position >= 1 && position < GAME_BLOCK_POSITIONS ? player->game_block.defense_unscaled[position] : 0;
}

const int32_t *team_strategy(const GAME *game, int side)
{
    return side_sliders(game, side);
}

PLAYER *following_batter(const GAME *game, int side)
{
    return lineup_player(game, side, next_slot(game, side));
}

double count_and_outs_factor(const GAME *game, int speed)
{
    return count_times_outs(game, speed);
}

bool walk_test(const GAME *game, int slider)
{
    const PLAYER *next = following_batter(game, game->batting_side);
    const PLAYER *batter = game->batter;
    if (!next || !batter)
        return false;
    if (next->game_position == GP_PITCHER
        && (game_inning(game) > 6 || game->pitchers_used[game->batting_side].count() > 1))
        return false;
    const double x = 1.15 - 0.025 * slider;
    if (game->pitcher && game->pitcher->throws == 2)
        return round_to_int(x * next->values.offensive_value_vsl) < batter->values.offensive_value_vsl;
    return round_to_int(x * next->values.offensive_value_vsr) < batter->values.offensive_value_vsr;
}

namespace {

// intentional_walk_wanted past its test of the bases: apart, so that the
// test, where most pitches end, is made in line and saves no registers.
[[gnu::noinline]] bool walk_wanted_with_first_open(const GAME *game)
{
    // The home side's winning run on third late, tied, is walked for at any
    // count; the bases and the outs before the inning and the score, which
    // are read only where a test needs them: every test is free of side
    // effects.
    if (game->batting_side == 1 && game->runner[2] && !game->runner[0] && game->outs <= 1 && game_inning(game) >= 9
        && side_lead(game, 0) == 0)
        return true;
    if (game->balls < game->strikes || (game->strikes == 2 && game->balls < 3))
        return false;
    const int inning = game_inning(game);
    const int runners = count_runners_on_base(game);
    const bool tied = side_lead(game, 0) == 0;
    // The checks without the slider come before its look-up.
    const bool next_is_pitcher_slot = next_slot(game, game->batting_side) == game->pitcher_batting_slot[game->batting_side];
    if (game->outs <= 1 && runners == 1 && next_is_pitcher_slot)
        return false;
    if (inning >= 9 && tied && game->runner[2] && !game->runner[1] && game->outs == 0)
        return false;
    const int fielding_lead = side_lead(game, game->fielding_side);
    if (fielding_lead > runners)
        return false;
    int c = team_strategy(game, game->fielding_side)[SS_INTENTIONAL_WALK];
    if (c < -4)
        return false;
    if (next_is_pitcher_slot)
        c += 4;
    if ((game->outs == 2 && c <= 1 && !next_is_pitcher_slot) || !game_margin_within(game, c / 2 + 4))
        return false;
    if (fielding_lead > 0 && fielding_lead - runners <= 2 && !next_is_pitcher_slot)
        return false;
    return inning >= 6 - round_to_int(c / 1.5) && walk_test(game, c);
}

}   // namespace

bool intentional_walk_wanted(const GAME *game)
{
    // Every walk wants first base open and a runner on second or third:
    // most pitches end here, before the inning and the score are read.
    return !game->runner[0] && (game->runner[1] || game->runner[2]) && walk_wanted_with_first_open(game);
}

namespace {

// The walk's situation: no values of its own; its player the batter. The
// count is not in it: the answer is kept and taken only at a fresh count.
// The rest the walk reads (the next batter, the batting side's pitcher's
// slot and pitchers used, the sides' sliders) moves within a half-inning of
// a game played to its end only with the batter, a runner or the pitcher.
[[gnu::always_inline]] inline KEPT_SITUATION walk_situation(const GAME *game)
{
    return situation_now(game, 0, game->batter);
}

// walk_wanted_with_first_open, kept: apart, as the ask it serves is.
[[gnu::noinline]] bool keep_walk_wanted(GAME *game)
{
    KEPT_WALK &kept = game->kept_walk;
    kept.situation = walk_situation(game);
    kept.pitcher = game->pitcher;
    kept.wanted = walk_wanted_with_first_open(game) ? 1 : 0;
    return kept.wanted != 0;
}

// The pitching order's walk with first base open: at a fresh count the
// answer the pitching change's test kept, where nothing it reads moved (a
// pinch hitter or runner or a new pitcher in between moves it).
[[gnu::always_inline]] inline bool walk_wanted_taking_kept(const GAME *game)
{
    if (!game->runner[1] && !game->runner[2])
        return false;
    if (game->balls == 0 && game->strikes == 0 && game->playing_to_the_end) {
        const KEPT_WALK &kept = game->kept_walk;
        if (kept.pitcher == game->pitcher && situation_unmoved(kept.situation, walk_situation(game)))
            return kept.wanted != 0;
    }
    return walk_wanted_with_first_open(game);
}

}   // namespace

bool intentional_walk_wanted_keeping(GAME *game)
{
    assert(game->balls == 0 && game->strikes == 0);
    if (game->runner[0] || (!game->runner[1] && !game->runner[2]))
        return false;
    return game->playing_to_the_end ? keep_walk_wanted(game) : walk_wanted_with_first_open(game);
}

bool pitch_around_wanted(const GAME *game)
{
    if (game->runner[0])
        return false;
    // The bases and the score before the slider's look-up: most pitches end
    // in them.
    const LEAGUE *league = game->league;
    const bool historical = league && league->historical_league && league->season_year <= 2010;
    if (historical ? game->bases_empty() || !game_margin_within(game, 1)
                   : !(game->runner[1] || game->runner[2]) || !game_margin_within(game, 2))
        return false;
    int a = team_strategy(game, game->fielding_side)[SS_PITCH_AROUND];
    if (a < -4)
        return false;
    int limit = 6;
    if (historical)
        limit = 7;
    else
        a -= 2;
    return game_inning(game) >= limit - round_to_int(a / 1.5) && walk_test(game, a);
}

namespace {

// The throw-over's factors before the count's: the fielding side's hold
// slider (none late in a game it leads) with the target's speed, and the
// league's stealing tendency.
double throw_over_factor(const GAME *game, const PLAYER *target)
{
    const int fielding = game->fielding_side;
    int32_t h = side_sliders(game, fielding)[SS_HOLD_RUNNERS];
    const int lead = side_lead(game, fielding);
    if (game_inning(game) > 7 && ((lead >= 1 && lead <= 3 && h < 4) || lead >= count_runners_on_base(game) + 1))
        h = -5;
    const int speed = target->running_ratings.speed;
    double t = 1 + 0.15 * h + throw_over_speed(speed);
    if (manager_orders_is_pitcher(target) && speed < 100)
        t = 0;
    return t * (1 + 0.3 * tendencies(game).strategy_stealing);
}

// The throw-over's situation: its own value whether the target plays as a
// pitcher; its player the target. Without the outs: the factor does not
// read them (the count's and the outs' share is applied at each ask).
[[gnu::always_inline]] inline KEPT_SITUATION throw_over_situation(const GAME *game, const PLAYER *target)
{
    KEPT_SITUATION now = situation_now(game, manager_orders_is_pitcher(target) ? 1u : 0u, target);
    now.words[0] &= SITUATION_SIDES_ONLY;
    return now;
}

// throw_over_factor, kept with its situation: apart, so that the kept
// factor taken, in line, saves no registers.
[[gnu::noinline]] double keep_throw_over_factor(GAME *game, const PLAYER *target)
{
    KEPT_THROW_OVER &kept = game->kept_throw_over;
    kept.situation = throw_over_situation(game, target);
    kept.factor = throw_over_factor(game, target);
    return kept.factor;
}

// throw_over_factor, kept while the game is played to its end: it draws
// nothing and reads neither the count nor the outs' share, and a plate
// appearance's pitches mostly throw at the same runner in the same
// situation. The target's ratings, the fielding side's sliders and the
// league's tendencies stay through a game played to its end.
[[gnu::always_inline]] inline double throw_over_factor_kept(GAME *game, const PLAYER *target)
{
    if (!game->playing_to_the_end)
        return throw_over_factor(game, target);
    const KEPT_THROW_OVER &kept = game->kept_throw_over;
    if (!situation_unmoved(kept.situation, throw_over_situation(game, target)))
        return keep_throw_over_factor(game, target);
    return kept.factor;
}

void throw_over(GAME *game)
{
    PLAYER *target = nullptr;
    bool to_second = false;
    if (game->runner[1] && !game->runner[2]) {
        if (game->strikes > 0 || game->balls < 3) {
            target = game->runner[1];
            to_second = true;
        }
    } else if (game->runner[0] && !game->runner[1]) {
        target = game->runner[0];
    }
    if (!target)
        return;
    const int speed = target->running_ratings.speed;
    double t = throw_over_factor_kept(game, target);
    t *= count_times_outs(game, speed);
    t *= to_second ? 0.06 : 0.95;
    t *= 2 * target->running_ratings.stealing + 150;
    const int d = std::min(1000, round_to_int(t));
    if (d <= 0)
        return;
    // At the usual frequency the chance is the draw at most d, read from the
    // raw draw against its bound: asked on most pitches with a runner on.
    const int32_t frequency = app_state.engine_factors.get(ENGINE_FACTOR::GAME_PICKOFF_FREQUENCY);
    if (frequency == 100 ? random_number_at_most<3000, 1000>(d) : chance_percent_of<3000>(d, frequency))
        game->pitching_order = to_second ? PO_THROW_TO_SECOND : PO_THROW_TO_FIRST;
}

// decide_pitching_order with a runner on: apart, so that the bases empty,
// where most pitches end, save no registers.
[[gnu::noinline]] void order_with_runners_on(GAME *game)
{
    // Both the walk and the pitch around want first base open: with a
    // runner there, as on most of these pitches, neither is asked.
    if (!game->runner[0]) {
        if (walk_wanted_taking_kept(game))
            game->pitching_order = PO_WALK_BATTER;
        else if (pitch_around_wanted(game))
            game->pitching_order = PO_PITCH_AROUND;
    }
    if (const PLAYER *runner = game->runner[0]; runner && !game->runner[1]) {
        const int speed = runner->running_ratings.speed;
        const int stealing = runner->running_ratings.stealing;
        if (speed + stealing > 250 && game->balls < 2 && game->strikes > game->balls && game_margin_within(game, 3)) {
            int32_t a = runner->strategy_stealing / 2;
            if (!runner->strategy_override_team)
                a += team_strategy(game, game->batting_side)[SS_STEALING];
            const int v = round_to_int(std::trunc((a * 0.15 + 1) * speed));
            if (drawn_below<1000>(v))
                game->pitching_order = PO_PITCHOUT;
        }
        if (game->pitching_order == PO_PITCH && game->strikes < 2 && speed + stealing > 300)
            game->pitching_order = PO_HOLD_RUNNERS;
    }
    throw_over(game);
    if (const PLAYER *third = game->runner[2]; third && game->outs >= 1 && third->running_ratings.speed > 150
                                               && !count_is(game, 3, 0) && random_number_at_most<2000, 3>())
        game->pitching_order = PO_THROW_TO_THIRD;
}

}   // namespace

void decide_pitching_order(GAME *game)
{
    game->pitching_order = PO_PITCH;
    // With the bases empty there is nobody to walk on purpose, pitch around,
    // hold, throw over to or pitch out against, and none of the tests of
    // order_with_runners_on draws a number before it finds so: most pitches
    // end here.
    if (game->bases_empty())
        return;
    order_with_runners_on(game);
}

namespace {

// The alignments with fewer than two out, in the order a later one
// overrides an earlier: the corners in against a bunt, the third baseman in
// against a bunt for a hit, either against a bunt tried, the shift, the
// lines guarded, the infield in, the outfield in or deep. Every check is
// free of side effects, so a slider is looked up only where the bases and
// the batter leave its alignment open: most pitches end before any is.
// Apart, so that a pitch with two out saves no registers.
[[gnu::noinline]] void align_with_outs_to_spare(GAME *game, const PLAYER *batter, bool bunt_tried)
{
    const int fielding = game->fielding_side;
    const int inning = game_inning(game);
    const int slot = batter_slot(game);
    const int runners = count_runners_on_base(game);
    const bool empty = runners == 0;
    const BATTING_MISC_RATINGS &misc = batter->true_batting_ratings.misc;
    const auto slider = [&](int which) { return team_strategy(game, fielding)[which]; };
    if (manager_orders_is_pitcher(batter) && runners > 0 && !(game->runner[1] && game->runner[2])
        && (game->runner[0] || game->runner[1]))
        game->infield_alignment = IF_CORNERS_IN;
    if (game->runner[0] && !game->runner[2] && bottom_of_order_or_top(slot) && misc.bunt >= 81
        && game_margin_within(game, 1) && inning >= 6 - round_to_int(slider(SS_CORNERS_IN) / 1.5))
        game->infield_alignment = IF_CORNERS_IN;
    if (empty && bottom_of_order_or_top(slot) && misc.bunt_for_hit >= 151 && game_margin_within(game, 3)
        && inning >= 5 - slider(SS_CORNERS_IN) - (misc.bunt_for_hit - 150) / 8)
        game->infield_alignment = IF_THIRD_BASEMAN_IN;
    if (bunt_tried)
        game->infield_alignment = empty ? IF_THIRD_BASEMAN_IN : IF_CORNERS_IN;
    if (empty && slot >= 3 && slot <= 5 && misc.hitter_type == PULL_HITTER && game_margin_within(game, 2)) {
        const int32_t e = slider(SS_INFIELD_SHIFT);
        const int avg_power = game->league ? game->league->avg_rating_power : 0;
        if (round_to_int(batting_set(batter).power / (1.75 + 0.05 * e)) > avg_power && inning >= 6 - round_to_int(e / 1.5))
            game->infield_alignment = game->batter_bats_left ? IF_SHIFT_RIGHT : IF_SHIFT_LEFT;
    }
    if (empty)
        return;   // every alignment below wants a runner
    const bool first_with_one_out = game->runner[0] && game->outs == 1;
    if (game->runner[1] && !first_with_one_out && side_lead(game, fielding) == runners) {
        const int32_t f = slider(SS_GUARD_LINES);
        const int m = f == 5 ? 3 : f >= 2 ? 2 : 1;
        if (game_margin_within(game, m) && inning >= 7 - round_to_int(f / 1.5))
            game->infield_alignment = IF_GUARD_LINES;
    }
    if (game->runner[2]) {
        if (!first_with_one_out) {
            const int32_t g = slider(SS_INFIELD_IN);
            const int n = g == 5 ? 3 : g >= 2 ? 2 : 1;
            if (game_margin_within(game, n) && inning >= 6 - round_to_int(g / 1.5))
                game->infield_alignment = IF_IN;
        }
        if (inning >= 9 && game_margin_within(game, 1))
            game->infield_alignment = first_with_one_out && !game->bases_loaded() ? IF_CORNERS_IN : IF_IN;
    }
    if (game->batting_side == 1 && inning >= 9) {
        if (game->runner[2] && side_lead(game, 0) == 0)
            game->outfield_alignment = OF_IN;
        if (game->runner[0] && side_lead(game, 0) == runners)
            game->outfield_alignment = OF_DEEP;
    }
}

// What align_with_outs_to_spare reads of the game that moves within one
// game, as its situation: its own values the batter's place, a bunt tried,
// his side of the plate and his position. His ratings, the fielding side's
// sliders and the league's average power stay through a game played to its
// end: nothing between its steps writes them.
[[gnu::always_inline]] inline KEPT_SITUATION alignment_situation(const GAME *game, const PLAYER *batter,
                                                                 bool bunt_tried)
{
    const uint32_t own = uint32_t{static_cast<uint8_t>(game->batting_order_pos[game->batting_side])}
                         | uint32_t{bunt_tried} << 8 | uint32_t{game->batter_bats_left} << 9
                         | uint32_t{batter->game_position} << 16;
    return situation_now(game, own, batter);
}

// align_with_outs_to_spare, its answer kept with its situation: apart, so
// that the kept answer taken, in line, saves no registers (and keeps no
// situation in memory: it is made again here).
[[gnu::noinline]] void align_and_keep(GAME *game, const PLAYER *batter, bool bunt_tried)
{
    align_with_outs_to_spare(game, batter, bunt_tried);
    KEPT_FIELDING_ALIGNMENT &kept = game->kept_alignment;
    kept.situation = alignment_situation(game, batter, bunt_tried);
    kept.infield = game->infield_alignment;
    kept.outfield = game->outfield_alignment;
}

// align_with_outs_to_spare, its answer kept while the game is played to its
// end: it draws nothing, and the pitches of a plate appearance mostly come
// to the same situation, so it is worked out again only when what it reads
// moves.
[[gnu::always_inline]] inline void align_with_outs_kept(GAME *game, const PLAYER *batter, bool bunt_tried)
{
    if (!game->playing_to_the_end) {
        align_with_outs_to_spare(game, batter, bunt_tried);
        return;
    }
    const KEPT_FIELDING_ALIGNMENT &kept = game->kept_alignment;
    if (!situation_unmoved(kept.situation, alignment_situation(game, batter, bunt_tried))) {
        align_and_keep(game, batter, bunt_tried);
        return;
    }
    game->infield_alignment = kept.infield;
    game->outfield_alignment = kept.outfield;
}

}   // namespace

void decide_alignment(GAME *game)
{
    game->infield_alignment = IF_NORMAL;
    game->outfield_alignment = OF_NORMAL;
    const PLAYER *batter = game->batter;
    if (!batter)
        return;
    // A bunt tried before two strikes brings the corners or the third
    // baseman in.
    const bool bunt_tried = game->bunt_attempted && game->strikes < 2;
    if (game->outs < 2 && !bunt_tried && game->bases_empty()) {
        // With nobody on only two alignments are open: the third baseman in
        // against a bunt for a hit at the top or bottom of the order, the
        // shift against a pull hitter in the middle. Most batters can have
        // neither, and every check is free of side effects.
        const BATTING_MISC_RATINGS &misc = batter->true_batting_ratings.misc;
        const bool middle = !bottom_of_order_or_top(batter_slot(game));
        if (middle ? misc.hitter_type != PULL_HITTER : misc.bunt_for_hit < 151)
            return;
    }
    if (game->outs < 2)
        align_with_outs_kept(game, batter, bunt_tried);
    else if (bunt_tried)   // with two out only a bunt already tried moves the infield
        game->infield_alignment = game->bases_empty() ? IF_THIRD_BASEMAN_IN : IF_CORNERS_IN;
}

namespace {

// decide_batting_order past its quick returns with a runner on, noting its
// chances in notes, or taking them: apart, so that the returns, where many
// calls end, save no registers; one copy for both uses (not cloned for each:
// gcc would clone it per value of take; clang has no such attribute and does
// not).
#if defined(__clang__)
#define ONE_COPY_ONLY [[gnu::noinline]]
#else
#define ONE_COPY_ONLY [[gnu::noinline, gnu::noclone]]
#endif
ONE_COPY_ONLY void call_with_runners_on(GAME *game, const PLAYER *batter, BATTING_CALL_CHANCE_NOTES *notes, bool take)
{
    const BATTING_CALL c = call_reading(game, batter, notes, take);
    if (!hit_and_run(c) && !steal_second(c) && !steal_third(c) && !manager_orders_steal_home(c))
        manager_orders_squeeze(c);
    if (game->batting_order_call == BO_SWING_AWAY)
        send_runners(c);
    bunts(c);
}

// The same with the bases empty: only the bunt for a hit is left, and the
// quick returns have made every test bunts makes before it (the call still
// swings away, and nobody is on to sacrifice for). Apart and small, so that
// these calls save none of the registers of the call with a runner on.
ONE_COPY_ONLY void call_bunt_for_hit(GAME *game, const PLAYER *batter, BATTING_CALL_CHANCE_NOTES *notes, bool take)
{
    manager_orders_bunt_for_hit(call_reading(game, batter, notes, take));
}
#undef ONE_COPY_ONLY

[[gnu::always_inline]] inline void call_with_runners_or_bunts(GAME *game, const PLAYER *batter, bool empty,
                                                             BATTING_CALL_CHANCE_NOTES *notes, bool take)
{
    if (empty)
        call_bunt_for_hit(game, batter, notes, take);
    else
        call_with_runners_on(game, batter, notes, take);
}

// decide_batting_order's quick returns: whether the call ends in them, its
// order set. They draw nothing and note no chance.
[[gnu::always_inline]] inline bool call_ends_before_checks(GAME *game, const PLAYER *batter)
{
    game->batting_order_call = BO_SWING_AWAY;
    if (!batter)
        return true;
    if (game->outs == 2 && count_is(game, 3, 2)) {
        game->batting_order_call = BO_SEND_RUNNERS;
        return true;
    }
    // With second and third both taken no runner can go (each steal, the
    // hit and run, the squeeze and the runners sent want one of them open)
    // and no bunt is made: every check finds so before it draws.
    if (game->runner[1] && game->runner[2])
        return true;
    // With the bases empty nobody runs, steals, squeezes or is sent, and
    // each of those checks finds so before it draws: only the bunts are
    // left: the bunt for a hit, as no sacrifice is made with nobody on.
    // Their tests below, the bunt for a hit's first ones among them, draw
    // nothing and end most such calls before the rest of the set-up.
    if (game->bases_empty()) {
        const int b = tendencies(game).strategy_bunting;
        const int slot = batter_slot(game);
        return bunting_factor() < 2 || (game->strikes == 2 && !manager_orders_is_pitcher(batter)) || count_is(game, 3, 0)
               || (b < 1 && slot >= 3 && slot <= 5) || bunt_for_hit_ruled_out(game, batter, b);
    }
    return game->runner[0] && !game->runner[1] ? first_open_call_draws_nothing(game, batter)
                                               : !call_may_draw_past_first(game, batter);
}

// A check the call does not reach is left unknown.
constexpr BATTING_CALL_CHANCE_NOTES NONE_KNOWN{{BATTING_CHANCE_UNKNOWN, BATTING_CHANCE_UNKNOWN, BATTING_CHANCE_UNKNOWN,
                                                BATTING_CHANCE_UNKNOWN, BATTING_CHANCE_UNKNOWN}};

// decide_batting_order past its quick returns, noting its chances in notes.
[[gnu::always_inline]] inline void call_checks_noting(GAME *game, const PLAYER *batter,
                                                     BATTING_CALL_CHANCE_NOTES *notes)
{
    *notes = NONE_KNOWN;
    call_with_runners_or_bunts(game, batter, game->bases_empty(), notes, false);
}

}   // namespace

void decide_batting_order(GAME *game)
{
    const PLAYER *batter = game->batter;
    if (call_ends_before_checks(game, batter))
        return;
    BATTING_CALL_CHANCE_NOTES notes;   // for this call alone
    call_checks_noting(game, batter, &notes);
}

namespace {

// The kept call of a bench search's call that drew.
constexpr int32_t CALL_DREW = -1;

const unsigned char *call_situation(const GAME *game)
{
    return reinterpret_cast<const unsigned char *>(game) + BATTING_CALL_SITUATION_BEGIN;
}

void read_for_batting_call(const GAME *game, BATTING_CALL_READING *reading)
{
    std::memcpy(reading->situation, call_situation(game), BATTING_CALL_SITUATION_BYTES);
    reading->infield_alignment = game->infield_alignment;
    reading->bunt_attempted = game->bunt_attempted;
}

// The situation's bytes compared a vector at a time, the last vector
// ending at the last byte (overlapping the one before): in line, where a
// library compare would be called on every pitch.
bool same_situation(const unsigned char *a, const unsigned char *b)
{
    using BYTES = uint64_t __attribute__((vector_size(16)));
    constexpr int WIDTH = sizeof(BYTES);
    static_assert(BATTING_CALL_SITUATION_BYTES > 3 * WIDTH && BATTING_CALL_SITUATION_BYTES <= 4 * WIDTH);
    const auto differ_at = [a, b](int at) {
        BYTES x;
        BYTES y;
        std::memcpy(&x, a + at, WIDTH);
        std::memcpy(&y, b + at, WIDTH);
        return x ^ y;
    };
    const BYTES differ =
        differ_at(0) | differ_at(WIDTH) | differ_at(2 * WIDTH) | differ_at(BATTING_CALL_SITUATION_BYTES - WIDTH);
    return (differ[0] | differ[1]) == 0;
}

bool reads_as_kept(const GAME *game, const BATTING_CALL_READING &kept)
{
    return same_situation(call_situation(game), kept.situation) && game->infield_alignment == kept.infield_alignment
           && game->bunt_attempted == kept.bunt_attempted;
}

// The bench search's call past its quick returns, its chances noted in the
// game: the call kept, or CALL_DREW where it drew (the generator's state is
// unchanged only when no number was drawn). Apart, so that the quick
// returns, where most calls end, save only the game's register.
[[gnu::noinline]] int32_t kept_call_of_checks(GAME *game, const PLAYER *batter)
{
    const uint32_t state = get_game_random_state();
    call_checks_noting(game, batter, &game->kept_call_chances);
    return get_game_random_state() == state ? game->batting_order_call : CALL_DREW;
}

}   // namespace

void decide_batting_order_before_changes(GAME *game)
{
    const PLAYER *batter = game->batter;
    game->kept_batting_call =
        call_ends_before_checks(game, batter) ? game->batting_order_call : kept_call_of_checks(game, batter);
    // Up to the step's call the engine's own parts write, of all the call
    // reads, only the infield's alignment (decide_alignment): the bench
    // search's pinch hitter and runner, its only other changes, drop the
    // kept call, and the pitching order, the snapshot and the outcome's
    // draws move none of the situation. Other parts may move anything.
    BATTING_CALL_READING &reading = game->kept_call_reading;
    const bool whole = !own_parts_up_to_batting_call();
    reading.whole = whole;
    reading.infield_alignment = game->infield_alignment;
    if (whole) [[unlikely]]
        read_for_batting_call(game, &reading);
}

bool take_kept_batting_call(GAME *game)
{
    const int32_t call = game->kept_batting_call;
    game->kept_batting_call = 0;
    const BATTING_CALL_READING &kept = game->kept_call_reading;
    if (!call || game->infield_alignment != kept.infield_alignment || (kept.whole && !reads_as_kept(game, kept)))
        return false;
    if (call != CALL_DREW) {
        game->batting_order_call = call;
        return true;
    }
    // The call drew, so it passed the quick returns, which the same reading
    // passes again; every chance it worked out stands, and only the draws
    // are made afresh, in the same order as a whole call makes them.
    game->batting_order_call = BO_SWING_AWAY;
    call_with_runners_or_bunts(game, game->batter, game->bases_empty(), &game->kept_call_chances, true);
    return true;
}
