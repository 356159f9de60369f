// recording_league.h - a small loaded league for the recording, totals and
// WAR tests: one major league of 162 games in 2026 with two sub-leagues
// (the first with the designated hitter), three teams with parks, a game
// of every kind and a helper for players.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "support/test_home.h"

// Builds a complete database in its constructor and publishes it through app_state only once
// everything is in place, so tests can call code that reads the global state. The database member
// owns the world, teams, parks and players, while the league and game pointers merely refer to
// objects handed over to it. Teams and parks are never given ids here: the code relies on their
// being numbered from 1 in the order they are added. Tests then add further games and players
// through the helpers.
class RecordingLeagueFixture : public TestHomeFixture {
protected:
    static constexpr int32_t LEAGUE_ID = 1;
    static constexpr int32_t SEASON = 2026;
    // Teams 1 and 2 play in the first sub-league, team 3 in the second.
    static constexpr int32_t EAST_TEAM = 1;
    static constexpr int32_t EAST_RIVAL = 2;
    static constexpr int32_t WEST_TEAM = 3;

    RecordingLeagueFixture()
    {
        // Has to come first, since world() dereferences this pointer.
        database.world = std::make_unique<WORLD>(&database);
        // 15 June lies after the spring, exhibition and regular games added below, and before the
        // all-star and playoff ones.
        world().current_date.set_date(CALENDAR_MONTH(6), CALENDAR_YEAR(SEASON), CALENDAR_DAY(15));
        auto added = std::make_unique<LEAGUE>();
        added->league_id = LEAGUE_ID;
        added->world = &world();
        added->name.set("Stats League");
        added->abbr.set("SL");
        added->season_year = SEASON;
        added->league_level = LEAGUE_LEVEL_MAJOR;
        added->league_state = LEAGUE_STATE_REGULAR_SEASON;
        added->rules_schedule_games_per_team = 162;
        for (int s = 0; s < 2; ++s) {
            auto sub_league = std::make_unique<SUB_LEAGUE>();
            sub_league->sub_league_id = s;
            sub_league->designated_hitter = s == 0 ? 1 : 0;
            auto division = std::make_unique<DIVISION>();
            if (s == 0) {
                // Divisions hold plain ids, so they can name teams that are only added further
                // down.
                division->add_team_id(EAST_TEAM);
                division->add_team_id(EAST_RIVAL);
            } else {
                division->add_team_id(WEST_TEAM);
            }
            sub_league->divisions.add(std::move(division));
            added->sub_leagues.add(std::move(sub_league));
        }
        // Taken before the move, which leaves added empty; the world owns the league from then on.
        league = added.get();
        world().leagues.add(std::move(added));
        const char *abbrs[] = {"EAS", "RIV", "WES"};
        for (int t = 0; t < 3; ++t) {
            auto park = std::make_unique<PARK>();
            // All three parks get equal values, so the choice of park makes no difference through
            // these two fields.
            park->avg = 1.0;
            park->hr = 1.0;
            database.add_park(std::move(park));
            auto team = std::make_unique<TEAM>(abbrs[t], abbrs[t], "Club");
            team->league_id = LEAGUE_ID;
            team->park_id = t + 1;
            // Must agree with the divisions filled above: t = 2 is team 3, WEST_TEAM, in
            // sub-league 1, while teams 1 and 2 are in sub-league 0.
            team->sub_league_id = t + 1 == WEST_TEAM ? 1 : 0;
            database.add_team(std::move(team));
        }
        regular_game = &add_game(GT_REGULAR, 6, 10);
        second_regular_game = &add_game(GT_REGULAR, 6, 11);
        playoff_game = &add_game(GT_PLAYOFF, 10, 5);
        spring_game = &add_game(GT_SPRING, 3, 10);
        exhibition_game = &add_game(GT_EXHIBITION, 3, 20);
        allstar_game = &add_game(GT_ALLSTAR, 7, 15);
        app_state.database = &database;
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // database still exists.
    ~RecordingLeagueFixture() override { app_state.database = nullptr; }

    WORLD &world() { return *database.world; }
    // The id must be that of an added team, 1 to 3 after the constructor, because the result is
    // dereferenced directly.
    TEAM &team(int32_t team_id) { return *database.get_team(team_id); }

    // Each game has EAST_TEAM at home to WEST_TEAM, so it crosses the sub-leagues and the home
    // side is the one with the designated hitter; EAST_RIVAL gets no game from here.
    SCHEDULED_GAME &add_game(int16_t game_type, int month, int day)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = LEAGUE_ID;
        game->home_team = EAST_TEAM;
        game->away_team = WEST_TEAM;
        game->day = static_cast<uint8_t>(day);
        game->month = static_cast<uint8_t>(month);
        game->year = SEASON;
        game->game_type = game_type;
        return *world().add_scheduled_game(std::move(game));
    }

    // A player of the team, owned by the fixture.
    PLAYER &add_player(int32_t team_id, uint8_t position, uint8_t throws = 1)
    {
        auto player = std::make_unique<PLAYER>();
        player->team_id = team_id;
        player->league_id = LEAGUE_ID;
        player->position = position;
        player->throws = throws;
        player->age = 25;
        // Keeps the address before ownership passes to the database; the player is tied to the
        // team by team_id alone, with no roster filled in here.
        PLAYER *kept = player.get();
        database.add_player(std::move(player));
        return *kept;
    }

    DATABASE database{"Stats.lg"};
    LEAGUE *league = nullptr;
    SCHEDULED_GAME *regular_game = nullptr;
    SCHEDULED_GAME *second_regular_game = nullptr;
    SCHEDULED_GAME *playoff_game = nullptr;
    SCHEDULED_GAME *spring_game = nullptr;
    SCHEDULED_GAME *exhibition_game = nullptr;
    SCHEDULED_GAME *allstar_game = nullptr;
};
