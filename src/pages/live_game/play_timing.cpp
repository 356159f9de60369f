// play_timing.cpp - the shared pacing of the play-by-play, the crowd and
// the ball's flight.
#include "pages/live_game/play_timing.h"

#include <cmath>

#include "app/local_user.h"
#include "engine/game_replay.h"
#include "model/world/park.h"
#include "platform/input.h"
#include "utilities/game_random.h"

namespace {

// A rise of 10 units therefore takes more than 600 ms, a fall of 10 more than 1500 ms.
constexpr uint64_t CROWD_RISE_STEP_MS = 60, CROWD_FALL_STEP_MS = 150;
constexpr int LINE_DRIVE = 1;

}   // namespace

int32_t pbp_line_delay_ms(const LOCAL_USER &user, const OWNED_PTRARRAY<GAME_PBP> &lines,
                          int32_t index)
{
    int64_t delay = user.pbp_delay_ms;
    // The product is formed in 64 bits. With 50 ms per character, a line of 40 characters waits
    // 2000 ms; an index past the last line waits the plain 50 ms.
    if (user.pbp_delay_per_character == 1 && index >= 0 && index < lines.count())
        delay = static_cast<int64_t>(lines.get(index)->text.length()) * delay;
    return static_cast<int32_t>(delay < 0 ? 0 : delay);
}

bool step_crowd_level(int32_t *level, int32_t target, uint64_t now, uint64_t *last_tick)
{
    const uint64_t interval = *level > target ? CROWD_FALL_STEP_MS : CROWD_RISE_STEP_MS;
    // The comparison is strict: with a last tick of 1000 a rise is refused at 1060 and made at
    // 1061. A refused call leaves last_tick alone, so waiting time adds up over calls. A call that
    // is due restarts the interval even if the level is already on target.
    if (!(now > *last_tick + interval))
        return false;
    *last_tick = now;
    if (*level == target)
        return false;
    *level += *level < target ? 1 : -1;
    return true;
}

const char *ball_marker_text(bool foul, int batted_ball_type)
{
    // Foul is tested first, so it hides the batted ball type.
    if (foul)
        return "    FOUL";
    if (batted_ball_type == 0)
        return "    G";
    if (batted_ball_type == LINE_DRIVE)
        return "    L";
    return "    F";
}

int32_t ball_step_ms_for(int32_t previous, int strength, int batted_ball_type, int r)
{
    int32_t step = previous;
    if (strength == 0)
        step = 12 + r;
    else if (strength == 1)
        step = 8 + r;
    // Not an else branch: a line drive replaces the step chosen above. With strength 0 and r 2 the
    // step is 14 ms, but 7 ms for a line drive.
    if (strength == 2 || batted_ball_type == LINE_DRIVE)
        step = 5 + r;
    return step;
}

// The struct is passed by value but its members are references, so each assignment here reaches
// the caller's own fields. Those carry the direction, slope and accumulator from one call to the
// next.
bool step_ball_flight(BALL_FLIGHT_STEP flight, double target_x, double target_y, uint64_t now)
{
    // Also keeps the division by step_ms below from dividing by zero.
    if (flight.step_ms <= 0)
        return false;
    uint64_t elapsed = now - flight.tick;
    if (!(elapsed > static_cast<uint64_t>(flight.step_ms)))
        return false;
    // With tick 0, elapsed would be the whole clock value and the ball would jump to its target at
    // once. It is cut to one step.
    if (flight.tick == 0)
        elapsed = static_cast<uint64_t>(flight.step_ms);
    // The tick moves to now, not by whole steps: 25 ms at 10 ms per step gives two steps, and the
    // remaining 5 ms are dropped.
    flight.tick = now;
    double &x = flight.x, &y = flight.y;
    if (x == target_x && y == target_y)
        return false;
    const bool first_step = flight.direction == 0;
    if (first_step) {
        const double dx = target_x - x, dy = target_y - y;
        // The octant makes the longer distance the major axis, with ties going to y. For dx 30 and
        // dy -100 it is 4, stepping along y; for dx 100 and dy -30 it is 3, stepping along x.
        if (dy <= 0)
            flight.direction = dx > 0 ? (dx <= -dy ? 4 : 3) : (-dx <= -dy ? 2 : 1);
        else
            flight.direction = dx <= 0 ? (-dx <= dy ? 6 : 5) : (dx <= dy ? 8 : 7);
    }
    // Odd octants step along x, even ones along y; the other coordinate
    // follows the straight line through its accumulator.
    const bool along_x = flight.direction % 2 == 1;
    double &major = along_x ? x : y, &minor = along_x ? y : x;
    const double major_target = along_x ? target_x : target_y;
    const double minor_target = along_x ? target_y : target_x;
    double &accumulator = along_x ? flight.y_accumulator : flight.x_accumulator;
    const uint64_t steps = elapsed / static_cast<uint64_t>(flight.step_ms);
    for (uint64_t step = 0; step < steps; ++step) {
        if (first_step && step == 0) {
            // Set once per flight. From (320, 400) to (350, 300) the slope is 30 / 100 = 0.3, so
            // ten steps later y is 390 and x is 323.
            const double major_distance = std::fabs(major_target - major);
            flight.slope = major_distance > 0 ? (minor_target - minor) / major_distance : 0;
            accumulator = minor;
        }
        if (major != major_target)
            major += major < major_target ? 1 : -1;
        if (minor != minor_target) {
            // The accumulator keeps the fraction and only the shown coordinate is rounded, so a
            // slope of 0.3 still adds up.
            accumulator += flight.slope;
            minor = round_to_int(accumulator);
            // A flight along the minor axis alone still ends on its target.
            if ((flight.slope > 0 && minor > minor_target) || (flight.slope < 0 && minor < minor_target)
                || major == major_target)
                minor = minor_target;
        }
        if (major == major_target && minor == minor_target)
            break;
    }
    return true;
}

bool move_park_marker_point(PARK_COORDINATES &spots, intptr_t value, int dx, int dy,
                            int field_width, int field_height)
{
    if (value < 1 || value > 14 || field_width <= 0 || field_height <= 0)
        return false;
    // On a field shown 1280 wide, a drag of 100 screen pixels moves the point by 50.
    const int16_t move_x = static_cast<int16_t>(round_to_int(dx * 640.0 / field_width));
    const int16_t move_y = static_cast<int16_t>(round_to_int(dy * 480.0 / field_height));
    int16_t *x = nullptr, *y = nullptr;
    if (value <= 9) {
        // The fielder arrays are indexed by the value itself, from 1, while the bases start at 0:
        // values 12 to 14 become 0 to 2.
        x = &spots.positions_x[value];
        y = &spots.positions_y[value];
    } else if (value == 10) {
        x = &spots.batter_left_x;
        y = &spots.batter_left_y;
    } else if (value == 11) {
        x = &spots.batter_right_x;
        y = &spots.batter_right_y;
    } else {
        x = &spots.bases_x[value - 12];
        y = &spots.bases_y[value - 12];
    }
    *x = static_cast<int16_t>(*x + move_x);
    *y = static_cast<int16_t>(*y + move_y);
    return true;
}

// Acquires in the constructor and releases in the destructor, so every way out of the holder's
// scope gives the buffer back. Copying is deleted to keep the two calls paired.
KEY_BUFFER_USE::KEY_BUFFER_USE()
{
    acquire_key_buffer();
}

KEY_BUFFER_USE::~KEY_BUFFER_USE()
{
    release_key_buffer();
}

void discard_typed_characters()
{
    while (get_key_from_buffer()) {
    }
}
