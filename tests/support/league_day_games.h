// league_day_games.h - a game of league 3 on the world's current day or a
// day before it, as the league home page's tests and screenshots add them.
#pragma once

#include <cstdint>
#include <memory>

#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/world.h"

inline SCHEDULED_GAME *add_league_day_game(WORLD &world, int days_before, int32_t away, int32_t home, int away_runs,
                                           int home_runs, bool played, uint16_t time)
{
    auto game = std::make_unique<SCHEDULED_GAME>();
    CALENDAR_DATE date = world.current_date;
    date.subtract_days(days_before);
    game->league_id = 3;
    game->day = static_cast<uint8_t>(date.day);
    game->month = static_cast<uint8_t>(date.month);
    game->year = static_cast<uint16_t>(date.year);
    game->away_team = away;
    game->home_team = home;
    game->runs0 = static_cast<uint8_t>(away_runs);
    game->runs1 = static_cast<uint8_t>(home_runs);
    game->played = played ? 1 : 0;
    game->time = time;
    return world.add_scheduled_game(std::move(game));
}
