// error_plays.cpp - the error tests of the plays.
#include "engine/error_plays.h"

#include <algorithm>

#include "app/app_state.h"
#include "engine/base_running.h"
#include "engine/fielding_credits.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/game_records.h"
#include "engine/model/engine_draw.h"
#include "engine/play_framework.h"
#include "engine/play_processing.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"
#include "utilities/game_random.h"

namespace {

// Decides whether a fielder commits an error and, if so, applies it to the game. Each try_
// function turns ratings and experience into a value, adjusts it for position and play, and tests
// it against a fixed range through error_chance. A false result means no error, though random
// draws may have been spent. A true result means the error has been announced, charged to the
// fielder and counted, with runners moved where the play calls for it. The shared helpers keep the
// steps that follow an error alike.
constexpr int LOG_ERROR = 17;
// Positions run from 1 to 9 and also index the experience and league modifier arrays. Several
// tests treat position >= LEFT as the outfield, so the order matters.
constexpr int ERROR_PITCHER = 1, ERROR_CATCHER = 2, ERROR_FIRST = 3, ERROR_SECOND = 4, ERROR_THIRD = 5, ERROR_SHORTSTOP = 6, LEFT = 7, ERROR_CENTER = 8,
              ERROR_RIGHT = 9;
// Larger than the largest range used below, 19000. It is assigned after the caps so that they
// cannot cut it down.
constexpr int32_t FORCED_VALUE = 100000;
constexpr int32_t ERROR_POP_UP = 3, ERROR_LINE_DRIVE = 1, GROUND_BALL = 0;
constexpr int32_t LEFT_FOUL_FLY_ZONE = 54, RIGHT_FOUL_FLY_ZONE = 75, CATCHER_FOUL_ZONE = 11, THIRD_FOUL_ZONE = 34,
                  FIRST_FOUL_ZONE = 18;

// The kind is the first value in each announced event and tells which sort of error it was; the
// values after it differ from kind to kind.
enum ERROR_KIND : int {
    ERROR_FIELDING = 0,
    ERROR_THROWING = 1,
    ERROR_FOUL_FLY = 2,
    ERROR_CATCHING = 3,
    ERROR_OUTFIELD_SINGLE = 4,
    ERROR_RELAY = 5,
    ERROR_CATCHER_STEAL_THROW = 6,
};

// Gives null for a position outside 1 to 9 without asking the game. The error tests take null as
// no error.
PLAYER *error_fielder_at(const GAME *game, int position)
{
    return position >= 1 && position <= 9 ? game->get_fielder_at(position) : nullptr;
}

int experience(const PLAYER *player, int position)
{
    return player->fielding_experience[position];
}

// Scales the engine's error setting by the league's modifier for the position, or by 1.0 without a
// league: a setting of 100 with a modifier of 1.25 gives 125.
int32_t percent_factor(const GAME *game, ENGINE_FACTOR setting, int position)
{
    const double modifier = game->league ? game->league->position_error_modifiers[position] : 1.0;
    return round_to_int(app_state.engine_factors.get(setting) * modifier);
}

// In line: each error test asks once with its range known, which the draw
// then multiplies by as a constant.
[[gnu::always_inline]] inline bool error_chance(const GAME *game, int32_t value, int32_t range, ENGINE_FACTOR setting,
                                                int position)
{
    return value > 0 && random_chance_percent(value, range, percent_factor(game, setting, position));
}

int32_t error_times(int32_t value, double by)
{
    return round_to_int(value * by);
}

// The inning's count always rises; the counter by position needs a loaded database.
void count_error(GAME *game, int position)
{
    ++game->inning_errors;
    if (DATABASE *database = get_loaded_database())
        ++database->engine_counters.errors_by_position[position];
}

// The batter reached on the error: it counts as an at bat and a batter
// faced, and his later run is unearned.
void batter_reaches(GAME *game)
{
    ++game->extra_outs;
    if (game->batter)
        game->batter->game_block.reached_on_error = 1;
    // With two out the error kept the inning alive, so the flag against a first-run RBI is set as
    // well.
    if (game->outs == 2)
        game->no_rbi_first_run = 1;
}

// Closes the plate appearance with the outcome already stored in the game. The error functions
// that use it call it last, after the runners have moved and the error is charged.
void record_batter_at_bat(GAME *game)
{
    PLATE_APPEARANCE_CLOSE close;
    close.outcome = game->pa_outcome;
    close.record_kind = RK_AT_BAT;
    close_plate_appearance(game, close);
}

// The runner on third scores (unless the play already ended the half
// inning or decided a walk-off), the runners on second and first move up
// `bases`, and the batter takes the base behind them.
void move_everybody(GAME *game, int bases, bool batter_moves)
{
    // The lead runner goes first so that each base is cleared before the runner behind arrives.
    // With bases at 2, the runner on first goes to third and the batter is put on second.
    advance_runner(game, 2, 1);
    advance_runner(game, 1, bases);
    advance_runner(game, 0, bases);
    if (batter_moves)
        game->runner[bases - 1] = game->batter;
}

}   // namespace

// A lower rating gives a higher value, and inexperience multiplies the gap. With base 220 and
// rating 120, experience 10 gives 600, 30 gives 450, 70 gives 300 and 150 gives 150.
int error_value(int base_value, int rating, int experience_at)
{
    const int x = base_value - rating;
    if (experience_at < 20)
        return 4 * x + 200;
    if (experience_at < 50)
        return 3 * x + 150;
    if (experience_at < 100)
        return 2 * x + 100;
    return x + 200 - experience_at;
}

// Tests a throw to a base, where 0 is first. batter_play says that the batter was the one being
// played on; only then does he reach base and get an at bat here.
bool try_throwing_error(GAME *game, int position, int base, bool batter_play)
{
    // Set ahead of the first return, so on a play against a runner the flag stands whether or not
    // an error follows.
    if (!batter_play)
        game->no_rbi_first_run = 1;
    const PLAYER *thrower = error_fielder_at(game, position);
    if (!thrower)
        return false;
    // Catchers are judged on catcher ability alone, without experience: ability 160 gives 200. The
    // other positions use the infield rating and their experience there.
    int32_t value = position == ERROR_CATCHER ? 2 * (260 - thrower->true_fielding_ratings.catcher_ability)
                                        : error_value(220, thrower->true_fielding_ratings.infield_error,
                                                      experience(thrower, position));
    switch (position) {
    case ERROR_PITCHER:
        // The base factor comes first and the pitcher's 0.7 after it: a value of 200 becomes 84 on
        // a throw to first, 420 to second and 140 elsewhere.
        if (base == 0)
            value = error_times(value, 0.6);
        else if (base == 1)
            value *= 3;
        value = error_times(value, 0.7);
        break;
    case ERROR_FIRST: value /= 2; break;
    case ERROR_SECOND: value = error_times(value, 0.55); break;
    case ERROR_THIRD: value = error_times(value, 1.6); break;
    case ERROR_SHORTSTOP: value = error_times(value, 1.05); break;
    default: break;
    }
    value = error_times(value, 1.2);
    if (game->bunt_this_pitch)
        value *= 2;
    // The limits come after the bunt's doubling, so a bunt cannot lift the value above 600, and
    // even the best fielder keeps 75 against the 7300.
    value = std::clamp(value, 75, 600);
    if (game->force_errors)
        value = FORCED_VALUE;
    if (!error_chance(game, value, 7300, ENGINE_FACTOR::GAME_THROWING_ERROR_FREQUENCY, position))
        return false;

    game->error_on_play = 1;
    if (batter_play)
        batter_reaches(game);
    // A catcher's bad throw always gives two bases. Another fielder's can do so only on a throw to
    // first, and only then is the draw made.
    const bool extra = position == ERROR_CATCHER || (base == 0 && half_end_draw(3) >= 2);
    const int kind = position == ERROR_CATCHER && !batter_play ? ERROR_CATCHER_STEAL_THROW : ERROR_THROWING;
    // Announced while the runners still stand on their old bases; move_everybody changes them two
    // steps later.
    announce_play_event(game, LOG_ERROR, play_event(kind, position, base, extra ? 1 : 0));
    add_bases_to_earn(game, extra ? 2 : 1);
    move_everybody(game, extra ? 2 : 1, batter_play);
    if (batter_play)
        add_play_summary(game, CC_ERROR, 0);
    credit_error(game, position, batter_play);
    count_error(game, position);
    if (batter_play)
        record_batter_at_bat(game);
    return true;
}

// Tests an outfielder's throw to a base, with 3 as home. The batter is neither moved nor charged
// an at bat here.
bool try_relay_throw_error(GAME *game, int base, int thrower)
{
    // On a throw home at least two runners must be on, so that someone besides a lone runner can
    // gain from the error.
    if (base == 3 && count_runners_on_base(game) < 2)
        return false;
    const PLAYER *player = error_fielder_at(game, thrower);
    if (!player)
        return false;
    int32_t value = error_value(220, player->true_fielding_ratings.outfield_error, experience(player, thrower));
    if (thrower != ERROR_CENTER)
        value += 50;
    value = std::max(error_times(value, 1.2), 20);
    if (game->force_errors)
        value = FORCED_VALUE;
    if (!error_chance(game, value, 4000, ENGINE_FACTOR::GAME_THROWING_ERROR_FREQUENCY, thrower))
        return false;
    game->error_on_play = 1;
    announce_play_event(game, LOG_ERROR, play_event(ERROR_RELAY, thrower, base, 1));
    add_bases_to_earn(game, 1);
    // Must come before move_everybody, which takes this runner off third. It takes back the one
    // base just added for him.
    if (base == 3 && game->runner[2]) {
        // The throw home was on him: only the later bases are the error's.
        PLAYER_GAME_BLOCK &block = game->runner[2]->game_block;
        block.bases_to_earn = static_cast<int16_t>(block.bases_to_earn - 1);
    }
    move_everybody(game, 1, false);
    credit_error(game, thrower, false);
    count_error(game, thrower);
    return true;
}

// Tests the fielding of a batted ball. Outfielders and infielders get separate formulas and
// ranges, 19000 against 7500, then share the steps that follow an error.
bool try_fielding_error(GAME *game, int position)
{
    const PLAYER *player = error_fielder_at(game, position);
    // No error is given on a ball more than 2 away by fielder_range.
    if (!player || game->fielder_range > 2)
        return false;
    const int32_t type = game->batted_ball_type;
    if (type != GROUND_BALL && is_foul_zone(game))
        return false;
    const bool outfielder = position >= LEFT;
    // The infield fly: the umpire calls the batter out, nothing to drop.
    if (!outfielder && type == ERROR_POP_UP && game->runner[0] && game->runner[1] && game->outs < 2)
        return false;
    int32_t value = 0;
    int32_t range = 0;
    if (outfielder) {
        value = error_value(220, player->true_fielding_ratings.outfield_error, experience(player, position));
        if (position != ERROR_CENTER)
            value += 50;
        // The floor comes before the pop-up's division, so an easy fly can go below it: 50 becomes
        // 5 and then 6.
        value = std::max(value, 50);
        if (type == ERROR_POP_UP)
            value /= 10;
        value = error_times(value, 1.2);
        range = 19000;
    } else {
        value = error_value(230, player->true_fielding_ratings.infield_error, experience(player, position));
        switch (position) {
        case ERROR_PITCHER: value = error_times(value / 3, 0.7); break;
        case ERROR_CATCHER: value = error_times(value, 0.7); break;
        case ERROR_FIRST: value += 10; break;
        case ERROR_SECOND: value = error_times(value, 0.9); break;
        case ERROR_THIRD: value = error_times(value, 1.55); break;
        case ERROR_SHORTSTOP: value = error_times(value, 1.25); break;
        default: break;
        }
        if (type != GROUND_BALL)
            value /= 5;
        if (game->wet_field)
            value *= 2;
        // The floor is applied before the 1.2 and the cap after it, so infield values run from 90
        // to 800. A line drive worth 310 drops to 62, is raised to 75 and ends at 90.
        value = std::min(error_times(std::max(value, 75), 1.2), 800);
        range = 7500;
    }
    if (game->force_errors)
        value = FORCED_VALUE;
    if (!error_chance(game, value, range, ENGINE_FACTOR::GAME_FIELDING_ERROR_FREQUENCY, position))
        return false;

    game->error_on_play = 1;
    batter_reaches(game);
    bool extra = false;
    // Outfield errors other than on pop-ups may give a second base: always with two out, otherwise
    // by a coin flip on a line drive or a draw on a deep ball. The draws are made only as far as
    // they are needed.
    if (outfielder && type != ERROR_POP_UP)
        extra = game->outs == 2 || (type == ERROR_LINE_DRIVE && coin_flip())
                || (game->ball_depth >= 3 && half_end_draw(3) >= 2);
    announce_play_event(game, LOG_ERROR, play_event(ERROR_FIELDING, position, extra ? 1 : 0));
    add_bases_to_earn(game, extra ? 2 : 1);
    if (outfielder) {
        move_everybody(game, extra ? 2 : 1, true);
    } else {
        advance_runner(game, 2, 1);
        advance_runner(game, 1, 1);
        advance_runner(game, 0, 1);
        game->runner[0] = game->batter;
    }
    add_play_summary(game, CC_ERROR, 0);
    credit_error(game, position, true);
    count_error(game, position);
    record_batter_at_bat(game);
    return true;
}

// Invents a dropped foul fly: the fielder and the zone are drawn here, not taken from the ball in
// play. The runners stay put and no at bat is recorded.
bool try_foul_fly_error(GAME *game)
{
    // Only a draw of 20 or less out of 1000 goes on to the fielder's own test, so both must
    // succeed.
    if (half_end_draw(1000) > 20)
        return false;
    int position = 0;
    int32_t zone = 0;
    int32_t depth = 0;
    if (half_end_draw(3) == 1) {
        const bool left = round_to_int(100 * game_random_unit()) < 50;
        position = left ? LEFT : ERROR_RIGHT;
        zone = left ? LEFT_FOUL_FLY_ZONE : RIGHT_FOUL_FLY_ZONE;
        depth = 1;
    } else {
        switch (half_end_draw(3)) {
        case 1: position = ERROR_CATCHER; zone = CATCHER_FOUL_ZONE; break;
        case 2: position = ERROR_THIRD; zone = THIRD_FOUL_ZONE; break;
        default: position = ERROR_FIRST; zone = FIRST_FOUL_ZONE; break;
        }
    }
    const PLAYER *player = error_fielder_at(game, position);
    if (!player)
        return false;
    const bool outfielder = position >= LEFT;
    int32_t value = outfielder ? error_value(220, player->true_fielding_ratings.outfield_error,
                                             experience(player, position))
                               : error_value(230, player->true_fielding_ratings.infield_error,
                                             experience(player, position));
    value = std::max(value, 10);
    // Reads the ball type as it stood before this test; a success overwrites it with a pop-up
    // further down.
    if (game->batted_ball_type == ERROR_POP_UP)
        value /= 10;
    if (outfielder)
        value = error_times(value, 1.2);
    if (!error_chance(game, value, 5000, ENGINE_FACTOR::GAME_FIELDING_ERROR_FREQUENCY, position))
        return false;

    game->error_on_play = 1;
    batter_reaches(game);
    game->batted_ball_type = ERROR_POP_UP;
    game->hit_zone = zone;
    game->ball_depth = depth;
    // Zone and depth are set first, so the coordinates are computed from the new foul ball rather
    // than the old one.
    compute_ball_coordinates(game, true, zone);
    game->outcome_pending = 1;
    const int32_t fielder = game->fielder;
    // The fielder is swapped only while the event is announced and then put back, so later code
    // finds the one it had before.
    game->fielder = position;
    announce_play_event(game, LOG_ERROR, play_event(ERROR_FOUL_FLY, position));
    game->fielder = fielder;
    credit_error(game, position, false);
    count_error(game, position);
    if (DATABASE *database = get_loaded_database())
        ++database->engine_counters.events[EE_FOUL_FLY_ERRORS];
    return true;
}

// Tests the receiver of an infielder's throw, thrower being 1 to 6. The error goes to the
// receiver, while the event also names the thrower and the base.
bool try_catching_error(GAME *game, int base, int receiver, int thrower)
{
    if (thrower < 1 || thrower > ERROR_SHORTSTOP)
        return false;
    if (base == 1 && count_runners_on_base(game) < 2)
        return false;
    const PLAYER *player = error_fielder_at(game, receiver);
    if (!player)
        return false;
    int32_t value = std::max(
        error_value(220, player->true_fielding_ratings.outfield_error, experience(player, receiver)), 10);
    // Position changes the value widely: 200 becomes 420 for a pitcher and 50 for a first baseman,
    // before the common 1.2.
    switch (receiver) {
    case ERROR_PITCHER: value = error_times(value * 3, 0.7); break;
    case ERROR_CATCHER: value = error_times(value, 0.7); break;
    case ERROR_FIRST: value /= 4; break;
    case ERROR_SECOND: value = error_times(value, 0.8); break;
    case ERROR_SHORTSTOP: value = error_times(value, 1.3); break;
    default: break;
    }
    value = error_times(value, 1.2);
    if (game->force_errors)
        value = FORCED_VALUE;
    if (!error_chance(game, value, 17000, ENGINE_FACTOR::GAME_FIELDING_ERROR_FREQUENCY, receiver))
        return false;
    game->error_on_play = 1;
    batter_reaches(game);
    announce_play_event(game, LOG_ERROR, play_event(ERROR_CATCHING, receiver, thrower, base));
    add_bases_to_earn(game, 1);
    move_everybody(game, 1, true);
    add_play_summary(game, CC_ERROR, 1);
    credit_error(game, receiver, true);
    count_error(game, receiver);
    record_batter_at_bat(game);
    return true;
}

// Applies only to ground balls and line drives. It does not call batter_reaches or record an at
// bat, unlike the errors that put the batter on base.
bool try_outfield_single_error(GAME *game, int position)
{
    if (game->batted_ball_type != GROUND_BALL && game->batted_ball_type != ERROR_LINE_DRIVE)
        return false;
    const PLAYER *player = error_fielder_at(game, position);
    if (!player)
        return false;
    int32_t value = std::max(
        error_value(220, player->true_fielding_ratings.outfield_error, experience(player, position)), 10);
    value = error_times(value, 1.2);
    if (game->force_errors)
        value = FORCED_VALUE;
    if (!error_chance(game, value, 16000, ENGINE_FACTOR::GAME_FIELDING_ERROR_FREQUENCY, position))
        return false;
    game->error_on_play = 1;
    announce_play_event(game, LOG_ERROR, play_event(ERROR_OUTFIELD_SINGLE, position));
    add_bases_to_earn(game, 1);
    // Runners on first and second move up two bases, and the batter is put on second.
    move_everybody(game, 2, true);
    // His bases to earn are set outright to 3, replacing whatever the block held before.
    if (game->batter)
        game->batter->game_block.bases_to_earn = 3;
    credit_error(game, position, false);
    count_error(game, position);
    return true;
}
