// weather.cpp - the game's weather drawn from its park and month, the
// rain delays, and the wind's direction against the ball's.
#include "engine/weather.h"

#include <algorithm>
#include <cstdio>

#include "engine/game.h"
#include "engine/game_parts.h"
#include "engine/links/commentary.h"
#include "engine/model/engine_draw.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "utilities/calendar_date.h"
#include "utilities/game_random.h"
#include "utilities/number_text.h"

namespace {

// A retractable roof closes at 54 and stays open at 55, unless it rains.
constexpr int ROOF_CLOSES_BELOW = 55;
// Snow is not a weather value of its own. The weather remains WEATHER_RAIN and this limit only
// selects the wording: snow at 33, rain at 34.
constexpr int SNOW_BELOW = 34;
// Directions run from 0 to 7 and form a circle, so 7 and 0 are neighbours.
constexpr int WEATHER_WIND_DIRECTIONS = 8;
constexpr int MAX_DELAY_SHARE = 100;   // minutes of delay that take the whole allowance

// The scheduled month, or the world's for a month outside 1..12, so the
// climate is never read outside its twelve values.
int game_month(const GAME *game)
{
    const int month = game->scheduled_game->month;
    if (month >= 1 && month <= 12)
        return month;
    const WORLD *world = get_loaded_world();
    const int current = world && world->current_date.is_set() ? static_cast<int>(world->current_date.month) : 0;
    // With no usable month from the game or the world, January is taken.
    return current >= 1 && current <= 12 ? current : 1;
}

// A day that doesn't exist in the month comes back as 0, which base_temperature treats like one of
// the first five days.
int game_day(const GAME *game, int month)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    const int day = scheduled->day;
    // A missing year is replaced by 2000, a leap year, so February 29 is accepted then.
    const int year = scheduled->year != 0 ? scheduled->year : 2000;
    return day >= 1 && day <= get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month)) ? day : 0;
}

// Smooths the step between months by averaging with the neighbour near either end. With 60 for
// April and 70 for May, May 3 gives 65, while May 15 gives 70. The modulo joins December and
// January: index 0 looks back to 11, and index 11 ahead to 0.
int base_temperature(const PARK &park, int month, int day)
{
    const int index = month - 1;
    const int here = park.temperature[index];
    if (day <= 5)
        return (park.temperature[(index + 11) % 12] + here) / 2;
    if (day >= 25)
        return (here + park.temperature[(index + 1) % 12]) / 2;
    return here;
}

void draw_wind(GAME *game, const PARK &park)
{
    // A park without wind leaves the game's speed and direction as they were.
    if (park.wind <= 0)
        return;
    game->wind_speed = park.wind + get_random_number(3) - 2;
    if (one_in(4))
        game->wind_speed += get_random_number(10);
    int direction = park.wind_direction;
    if (!one_in(3))
        direction = coin_flip() ? park.wind_direction + get_random_number(3) - 2 : get_random_number(8) - 1;
    // A draw next to the park's direction can step one past either end: -1 becomes 7 and 8 becomes
    // 0.
    if (direction == -1)
        direction = WEATHER_WIND_DIRECTIONS - 1;
    else if (direction == WEATHER_WIND_DIRECTIONS)
        direction = 0;
    game->wind_direction = direction;
}

void draw_sky(GAME *game, const PARK &park, int month)
{
    const int rain = park.rain[month - 1];
    const int roll = get_random_number(100);
    // A single roll is held against rising limits. With a rain value of 10, up to 15 is rain, 16
    // to 40 very cloudy, and anything higher is split by a coin flip.
    if (roll <= round_to_int(1.5 * rain))
        game->weather = WEATHER_RAIN;
    else if (roll <= 4 * rain)
        game->weather = WEATHER_VERY_CLOUDY;
    else
        game->weather = coin_flip() ? WEATHER_PARTLY_CLOUDY : WEATHER_SUNNY;
    // Sunshine adds a tenth, so 70 becomes 77. The temperature must therefore be set before the
    // sky is drawn.
    if (game->weather == WEATHER_SUNNY)
        game->temperature += game->temperature / 10;
}

bool snowing(const GAME *game)
{
    return game->temperature < SNOW_BELOW;
}

void say(GAME *game, const char *rain_text, const char *snow_text)
{
    // Without a commentary function linked, the line is dropped and the game goes on.
    if (const auto write = commentary_link().write_commentary_line)
        write(game, snowing(game) ? snow_text : rain_text);
}

void cut_allowance(TEAM *team, int minutes)
{
    PLAYER *pitcher = team ? team->position_player[1] : nullptr;
    if (!pitcher)
        return;
    // A reference into the pitcher's own data, so the cut lasts beyond this call.
    int16_t &limit = pitcher->game_block.pitch_limit_today;
    // The lost share equals the minutes in percent: 30 minutes on a limit of 90 cost 27 and leave
    // 63. Capping at 100 keeps a longer delay from pushing the limit below zero, and dividing by
    // 100.0 lets the result be rounded instead of truncated.
    const int lost = round_to_int(std::min(minutes, MAX_DELAY_SHARE) * limit / 100.0);
    limit = static_cast<int16_t>(limit - lost);
}

}   // namespace

// Plays the delay minute by minute, so the clocks and the bullpen advance together, then reports
// it, cuts both pitchers' limits and resets the rain state.
void play_weather_delay(GAME *game, int minutes)
{
    for (int i = 0; i < minutes; ++i) {
        ++game->weather_delay_minutes;
        game->elapsed_seconds += 60;
        game->sync_real_time_clock();
        // Speaks at minute 0 and every fifth minute after it; a delay of 12 minutes gives three
        // lines.
        if (i % 5 == 0)
            say(game, "still raining...", "still snowing...");
        game_parts().warm_up_tick(game);
    }
    // Stack texts: a delay allocates nothing beyond the notes' own room.
    char line[96];
    std::snprintf(line, sizeof line, snowing(game) ? "The snow has stopped. The delay lasted %d minutes..."
                                                   : "The rain has stopped. The delay lasted %d minutes...",
                  minutes);
    if (const auto write = commentary_link().write_commentary_line)
        write(game, line);
    char note[96];
    std::snprintf(note, sizeof note, "Rain delay of %d minutes in the %s inning. ", minutes,
                  long_to_ordinal_text(game->scheduled_game->innings));
    // The note ends in a space so the next one can be appended directly.
    game->game_notes.append(note);
    for (TEAM *team : game->teams)
        cut_allowance(team, minutes);
    // With this cleared, the next check treats the field as dry and has to draw a new start of
    // rain.
    game->raining = 0;
    game->delay_happened = 1;
}

void draw_game_weather(GAME *game)
{
    const PARK *park = game->park;
    if (!park)
        return;
    // A dome gets a fixed temperature and skips every draw, so wind and sky are not set here.
    if (park->type == PARK_TYPE_DOME) {
        game->temperature = DOME_TEMPERATURE;
        return;
    }
    const int month = game_month(game);
    const int day = game_day(game, month);
    int temperature = base_temperature(*park, month, day) + get_random_number(11) - 6;
    if ((month <= 5 || month == 12) && one_in(3))
        temperature -= get_random_number(5);
    if (game->scheduled_game->time >= 1900)
        temperature -= 5 + get_random_number(3);
    // Stored before the sky and the roof are settled, since both read it and may change it.
    game->temperature = temperature;
    draw_wind(game, *park);
    draw_sky(game, *park, month);
    // Comes last because a closed roof overrides the temperature, wind and sky drawn above.
    settle_retractable_roof(game);
}

void settle_retractable_roof(GAME *game)
{
    game->roof_closed = 0;
    if (!game->park || game->park->type != PARK_TYPE_RETRACTABLE)
        return;
    if (game->weather != WEATHER_RAIN && game->temperature >= ROOF_CLOSES_BELOW)
        return;
    // Pulls the temperature two thirds of the way to 75: a cold 48 becomes 66, a rainy 90 becomes
    // 80.
    game->temperature = (game->temperature + 150) / 3;
    game->roof_closed = 1;
    game->wind_speed = 0;
    game->wind_direction = 0;
    game->weather = WEATHER_INDOOR;
}

// Returns true when rain or snow started, stopped or caused a delay during this call, and false
// when nothing was announced.
bool check_clouded_weather_delay(GAME *game)
{
    const bool retractable = game->park && game->park->type == PARK_TYPE_RETRACTABLE;
    if (game->weather == WEATHER_VERY_CLOUDY && !retractable && random_number_at_most<500, 1>())
        game->weather = WEATHER_RAIN;
    // Rain has no effect before the second inning or under a closed roof, though clouds may
    // already have turned to rain above.
    if (game->weather != WEATHER_RAIN || game->scheduled_game->innings < 2 || game->roof_closed)
        return false;
    bool announced = false;
    if (!game->raining) {
        // After an earlier delay a second draw must succeed as well, which makes renewed rain
        // rarer.
        if (!random_number_at_most<100, 1>() || (game->weather_delay_minutes > 0 && !random_number_at_most<20, 1>()))
            return false;
        game->raining = 1;
        game->wet_field = 1;
        say(game, "Rain is beginning to fall...", "Snow is beginning to fall...");
        announced = true;
    } else if (random_number_at_most<25, 1>()) {
        // Only the falling rain ends. The weather stays WEATHER_RAIN, so a later call can start it
        // again.
        game->raining = 0;
        say(game, "The rain has stopped...", "The snow has stopped...");
        return true;
    }
    // Reached both by rain that has just begun and by rain that goes on, so a start and a delay
    // can fall into one call.
    if (random_number_at_most<50, 1>()) {
        say(game, "The rain has become pretty heavy...", "It's snowing heavily now...");
        say(game, "and the umpires are calling a rain delay...", "and the umpires are calling a snow delay...");
        // The two extensions are drawn independently, so both can lengthen the same delay.
        int minutes = 15 + get_random_number(55);
        if (one_in(10))
            minutes += get_random_number(20);
        if (one_in(10))
            minutes += get_random_number(50);
        play_weather_delay(game, minutes);
        return true;
    }
    // True only if the rain began in this call; continuing rain without a delay is no news.
    return announced;
}

namespace {

// By ball direction 0 (left-field line) .. 6 (right-field line), the two
// wind directions that count (a single one repeated).
constexpr int BLOWS_OUT[7][2] = {{3, 4}, {4, 4}, {4, 5}, {5, 5}, {5, 6}, {6, 6}, {6, 7}};
// Each entry is the matching one in BLOWS_OUT turned by four of the eight directions: 3 and 4
// become 7 and 0. Change both tables together.
constexpr int BLOWS_IN[7][2] = {{7, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}};

bool wind_matches(const GAME *game, const int (&table)[7][2])
{
    const int direction = game->ball_direction;
    // Still air matches neither table, whatever direction is stored, and the range check keeps the
    // index within the seven rows.
    if (game->wind_speed == 0 || direction < 0 || direction > 6)
        return false;
    return game->wind_direction == table[direction][0] || game->wind_direction == table[direction][1];
}

}   // namespace

// Not the opposite of wind_blows_in: for ball direction 2, winds 4 and 5 blow out, 0 and 1 blow
// in, and the other four make both functions false.
bool wind_blows_out(const GAME *game)
{
    return wind_matches(game, BLOWS_OUT);
}

bool wind_blows_in(const GAME *game)
{
    return wind_matches(game, BLOWS_IN);
}
