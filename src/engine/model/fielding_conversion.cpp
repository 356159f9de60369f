// fielding_conversion.cpp - hits into outs and outs into hits by the
// fielder's quality, his distance from the ball, the alignment and the wind.
#include "engine/model/fielding_conversion.h"

#include <algorithm>

#include "engine/model/engine_draw.h"
#include "engine/model/fielder_range.h"
#include "engine/model/hit_zones.h"
#include "utilities/game_random.h"

namespace {

// Replaces the drawn outcome of a ball in play when the fielding, the alignment or the wind
// overrules it. The entry point at the end clears the two result flags and picks a converter by
// outcome. For outs and for hits short of a home run, the runner, alignment and wind cases come
// before the general draw, which compares a random number with a limit set by quality and range.
// Everything travels in the one FIELDING_PLAY: true means its outcome was replaced, while false
// can still leave count_chance set. Reordering the tests changes which random draws are made.
constexpr int32_t GROUND_OUT = 4;
constexpr int32_t FLY_OUT = 5;
constexpr int32_t SINGLE = 6;
constexpr int32_t DOUBLE = 7;
constexpr int32_t TRIPLE = 8;
constexpr int32_t HOME_RUN = 9;
constexpr int32_t FIELDING_CONVERSION_PITCHER = 1;
constexpr int32_t FIELDING_CONVERSION_FIRST_BASE = 3;
constexpr int32_t FIELDING_CONVERSION_SECOND_BASE = 4;
constexpr int32_t FIELDING_CONVERSION_THIRD_BASE = 5;
constexpr int32_t FIELDING_CONVERSION_FAR_AWAY = 4;
constexpr int32_t GUARD_LINES = 6;
constexpr int32_t OUTFIELD_IN = 2;
constexpr int32_t OUTFIELD_DEEP = 3;
constexpr int32_t SOFT = 0;
constexpr int32_t FIELDING_CONVERSION_HARD = 2;
constexpr int32_t WALL_TOO_HIGH_FEET = 9;

bool fielding_conversion_playing_in(const FIELDING_PLAY &play)
{
    return fielder_playing_in(play.fielder, play.infield_alignment, play.outfield_alignment);
}

bool down_a_line(int32_t zone)
{
    return zone == 16 || zone == 17 || zone == 32 || zone == 33;
}

// An out that falls: a single, or an extra-base hit on a deep ball in the
// air or a grounder down a line, by the batter's speed.
int32_t dropped_hit(const FIELDING_PLAY &play)
{
    const bool deep_air = play.type != BB_GROUNDBALL && play.depth >= BD_DEEP;
    const bool line_grounder = play.type == BB_GROUNDBALL && down_a_line(play.zone);
    if (!deep_air && !line_grounder)
        return SINGLE;
    // The speed test stands first, so a batter below 101 uses up no random number here.
    if (play.batter_speed >= 101 && (deep_air ? random_number_at_most<2000, 1>() : random_number_at_most<3000, 1>()))
        return HOME_RUN;
    return drawn_below<1500>(play.batter_speed) ? TRIPLE : DOUBLE;
}

// The general test of an out: true when it falls for a hit.
bool out_falls(FIELDING_PLAY *play, int32_t range_steps)
{
    // A drawn-in infielder arrives with three steps added, up to 7, and the limits below have five
    // entries.
    const int32_t b = std::min(range_steps, FIELDING_CONVERSION_FAR_AWAY);
    int32_t n = play->draw_range;
    int32_t q = play->quality;
    // A good fielder in reach widens the draw, which makes a drop rarer: quality 100 at range 2
    // turns 1000 into 1050. This uses the quality before the cap, so ratings above 199 still count
    // here.
    if (q >= 100 && b < 3)
        n = round_to_int(n * (1.0 + (q - 99) / 20.0));
    q = std::min(q, 199);
    const int32_t h = get_random_number(n);
    const int32_t room = 200 - q;
    // Indexed by range. Quality 100 leaves room 100 and limits 10, 20, 50, 125 and 250, so a
    // distant ball drops far more often.
    const int32_t below[] = {room / 10, room / 5, room / 2, round_to_int(1.25 * room), round_to_int(2.5 * room)};
    if (h >= below[b])
        return false;
    play->outcome = dropped_hit(*play);
    return true;
}

bool convert_ground_out(FIELDING_PLAY *play)
{
    const bool not_soft = play->ball_speed != SOFT;
    // The runner cases and the guarded lines give the single without a draw and return before
    // count_chance is set.
    if (play->first_runner_going && play->fielder == FIELDING_CONVERSION_SECOND_BASE
        && (play->column == 7 || (play->column == 6 && play->ball_speed == FIELDING_CONVERSION_HARD))) {
        play->outcome = SINGLE;
        return true;
    }
    if (play->second_runner_going && play->fielder == FIELDING_CONVERSION_THIRD_BASE && play->column == 3 && not_soft) {
        play->outcome = SINGLE;
        return true;
    }
    if (play->infield_alignment == GUARD_LINES && not_soft
        && ((play->fielder == FIELDING_CONVERSION_FIRST_BASE && play->column == 7) || (play->fielder == FIELDING_CONVERSION_THIRD_BASE && play->column == 3))) {
        play->fielder_range = FIELDING_CONVERSION_FAR_AWAY;
        play->outcome = SINGLE;
        return true;
    }
    // A local copy: the three steps for a drawn-in fielder on row 2 or deeper change the odds,
    // while the play keeps its real range. At range 0 and quality 100 the limit rises from 10 to
    // 125.
    int32_t b = play->fielder_range;
    if (play->fielder != FIELDING_CONVERSION_PITCHER && fielding_conversion_playing_in(*play) && play->row >= 2)
        b += 3;
    else
        play->count_chance = 1;
    return out_falls(play, b);
}

bool convert_fly_out(FIELDING_PLAY *play)
{
    if (play->depth >= BD_DEEP && (fielding_conversion_playing_in(*play) || play->fielder == FIELDING_CONVERSION_PITCHER)) {
        play->fielder_range = FIELDING_CONVERSION_FAR_AWAY;
        play->outcome = DOUBLE;
        return true;
    }
    if (play->outfield_alignment == OUTFIELD_DEEP && play->depth < BD_MEDIUM) {
        play->fielder_range = FIELDING_CONVERSION_FAR_AWAY;
        play->outcome = SINGLE;
        return true;
    }
    // Serves the wind test alone. Power 130 and 131 both give 70, so more power helps no further.
    int32_t g = play->batter_power >= 131 ? 70 : 200 - play->batter_power;
    if (play->wind_speed >= 4) {
        // Drawn before direction and depth are looked at, so any wind of 4 or more uses up a
        // number. At power 131 and wind 8 the draw is from 80 and must be 5 or less.
        g = get_random_number(g + 10);
        if (play->wind_speed - 3 >= g && play->wind_blows_out && play->depth >= BD_DEEP) {
            play->fielder_range = FIELDING_CONVERSION_FAR_AWAY;
            play->wind_changed = 1;
            play->outcome = HOME_RUN;
            return true;
        }
    }
    play->count_chance = 1;
    return out_falls(play, play->fielder_range);
}

bool caught_against_alignment(const FIELDING_PLAY &play)
{
    if (play.type == BB_GROUNDBALL || play.fielder < 7)
        return false;
    const bool deep_against_deep = play.outfield_alignment == OUTFIELD_DEEP && play.depth >= BD_DEEP;
    const bool shallow_against_in = play.outfield_alignment == OUTFIELD_IN && play.depth < BD_MEDIUM;
    if (!deep_against_deep && !shallow_against_in)
        return false;
    // A popup is caught outright and skips the coin flip; other balls in the air get an even
    // chance.
    return play.type == BB_POPUP || coin_flip();
}

bool convert_hit(FIELDING_PLAY *play)
{
    int32_t n = play->draw_range;
    int32_t q = play->quality;
    // An infielder the ball went past gets the attempt with his own rating, over a draw 1.3 times
    // as wide.
    const bool bypassed = play->bypassed_infielder >= 1 && play->bypassed_infielder <= 6;
    if (bypassed) {
        q = play->bypassed_quality;
        n = round_to_int(1.3 * n);
    }
    if (caught_against_alignment(*play)) {
        play->outcome = FLY_OUT;
        play->fielder_range = 3;
        return true;
    }
    int32_t b = play->fielder_range;
    // The reverse of the ground-out case: playing in brings a ball on row 0 or 1 two steps nearer,
    // down to 0, and count_chance stays 0.
    if (play->outcome == SINGLE && play->type == BB_GROUNDBALL && play->fielder != FIELDING_CONVERSION_PITCHER && fielding_conversion_playing_in(*play)
        && play->row < 2)
        b = std::max(b - 2, 0);
    else
        play->count_chance = 1;
    b = std::min(b, FIELDING_CONVERSION_FAR_AWAY);
    // A poor fielder far off gets a wider draw: quality 79 at range 3 turns 1000 into 2000,
    // against a limit of 79 / 3 = 26.
    if (q < 100 && b >= 3)
        n = round_to_int(n * (1.0 + (99 - q) / 20.0));
    const int32_t u = get_random_number(n);
    const int32_t below[] = {5 * q, 3 * q, q, q / 3, q / 5};
    if (u >= below[b])
        return false;
    play->outcome = play->type == BB_GROUNDBALL ? GROUND_OUT : FLY_OUT;
    // The out becomes the infielder's, and clearing the field keeps him from also counting as
    // bypassed.
    if (bypassed) {
        play->fielder = play->bypassed_infielder;
        play->bypassed_infielder = 0;
    }
    return true;
}

bool convert_home_run(FIELDING_PLAY *play)
{
    const int32_t h = get_random_number(play->draw_range);
    // Integer division gives one point per 20 of quality above 50: 150 gives 5, and 69 gives 0.
    if (h < (play->quality - 50) / 20 && play->wall_height < WALL_TOO_HIGH_FEET) {
        play->outcome = FLY_OUT;
        play->count_chance = 1;
        return true;
    }
    if (play->wind_speed >= 4 && drawn_at_most<50>(play->wind_speed - 3) && play->wind_blows_in) {
        play->outcome = FLY_OUT;
        play->wind_changed = 1;
        play->fielder_range = 2;
        return true;
    }
    return false;
}

}   // namespace

bool convert_fielding_play(FIELDING_PLAY *play)
{
    // Cleared before the fielder check, so an early return leaves no flags from an earlier play.
    play->count_chance = 0;
    play->wind_changed = 0;
    if (play->fielder < 1 || play->fielder > 9)
        return false;
    switch (play->outcome) {
    case GROUND_OUT: return convert_ground_out(play);
    case FLY_OUT: return convert_fly_out(play);
    case SINGLE:
    case DOUBLE:
    case TRIPLE: return convert_hit(play);
    case HOME_RUN: return convert_home_run(play);
    default: return false;
    }
}
