// weather.h - a game's sky: temperature, wind and weather from the park's
// monthly climate, rain and snow pitch by pitch with their delays, and the
// wind along a batted ball.
#pragma once

#include "engine/game.h"

// Weather codes of GAME::weather.
constexpr int WEATHER_INDOOR = 0;   // a dome or a closed roof
constexpr int WEATHER_SUNNY = 1;
constexpr int WEATHER_PARTLY_CLOUDY = 2;
constexpr int WEATHER_VERY_CLOUDY = 3;
constexpr int WEATHER_RAIN = 4;     // rain in the forecast

void draw_game_weather(GAME *game);
// The draw's last step: a retractable roof closes for rain or below 55
// degrees, which makes the game indoor.
void settle_retractable_roof(GAME *game);
// Every pitch: rain may start, stop or bring a delay; true when a weather
// event was announced. A delay never ends or shortens a game. Most games
// have neither rain nor heavy cloud all game: they end in line, on the
// game's own field, before the park and the schedule are read.
bool check_clouded_weather_delay(GAME *game);   // under heavy cloud or rain
inline bool check_weather_delay(GAME *game)
{
    if (game->weather != WEATHER_VERY_CLOUDY && game->weather != WEATHER_RAIN)
        return false;
    return check_clouded_weather_delay(game);
}
// The delay itself, minute by minute: the clock, the bullpen, the notes,
// and the pitchers' allowances cut by the delay's share of 100 minutes.
void play_weather_delay(GAME *game, int minutes);
// Along the play's ball_direction; false without wind.
bool wind_blows_out(const GAME *game);
bool wind_blows_in(const GAME *game);
