// queries_league_fixture.h - a small loaded league for the statistics
// queries: one major league with a Triple-A child, four teams, and helpers
// that give players lines and schedule games.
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

constexpr int32_t MAJOR_LEAGUE = 1;
constexpr int32_t MINOR_LEAGUE = 2;
constexpr int32_t SEASON = 2008;
// Teams 1 and 2 in the major league, 3 and 4 in Triple A.
constexpr int32_t HAWKS = 1;
constexpr int32_t OWLS = 2;
constexpr int32_t TRIPLE_A_HAWKS = 3;
constexpr int32_t TRIPLE_A_OWLS = 4;

// The constructor builds the world, then the leagues, then the teams, and the helpers hang
// players, lines and games on them. Each helper hands ownership to the database or the player and
// returns a reference, through which a test sets the figures the helper leaves alone.
class QueriesLeagueFixture : public TestHomeFixture {
protected:
    QueriesLeagueFixture() : database("Stats.lg")
    {
        // The world comes first because world() dereferences this pointer, and the date and both
        // leagues go through it.
        database.world = std::make_unique<WORLD>(&database);
        world().current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(SEASON), CALENDAR_DAY(15));
        add_league(MAJOR_LEAGUE, LEAGUE_LEVEL_MAJOR, 0);
        add_league(MINOR_LEAGUE, LEAGUE_LEVEL_TRIPLE_A, MAJOR_LEAGUE);
        // The order of this list gives the team constants their meaning: the database is expected
        // to number teams from 1 as they are added, so the first two belong to the major league
        // and the last two to Triple A.
        for (int32_t league_id : {MAJOR_LEAGUE, MAJOR_LEAGUE, MINOR_LEAGUE, MINOR_LEAGUE}) {
            auto team = std::make_unique<TEAM>();
            team->league_id = league_id;
            database.add_team(std::move(team));
        }
        app_state.database = &database;
    }
    // The global pointer is cleared in the destructor body, which runs before the database member
    // is destroyed, so it never points at a dead database.
    ~QueriesLeagueFixture() override { app_state.database = nullptr; }

    WORLD &world() { return *database.world; }
    // Neither this nor team() checks the result, so the id must belong to a league or team the
    // constructor or the test has added.
    LEAGUE &league(int32_t league_id) { return *world().get_league(league_id); }
    TEAM &team(int32_t team_id) { return *database.get_team(team_id); }

    void add_league(int32_t league_id, uint8_t level, int32_t parent)
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = league_id;
        league->league_level = level;
        league->parent_league_id = parent;
        league->season_year = SEASON;
        league->world = &world();
        world().leagues.add(std::move(league));
    }

    PLAYER &add_player(uint8_t at_position = 2)
    {
        auto player = std::make_unique<PLAYER>();
        player->position = at_position;
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        return *added;
    }

    // A season line of the team's league and level.
    BASIC_BATTING_STATS &bat(PLAYER &player, int32_t year, int32_t team_id, int16_t at_bats, uint8_t split = 1,
                             uint8_t stint = 0)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        fill_keys(*line, year, team_id, split);
        line->stint = stint;
        line->ab = at_bats;
        BASIC_BATTING_STATS *added = line.get();
        player.batting_lines.add(std::move(line));
        return *added;
    }

    BASIC_PITCHING_STATS &pitch(PLAYER &player, int32_t year, int32_t team_id, int16_t innings, uint8_t split = 1,
                                uint8_t stint = 0)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        fill_keys(*line, year, team_id, split);
        line->stint = stint;
        line->ip = innings;
        BASIC_PITCHING_STATS *added = line.get();
        player.pitching_lines.add(std::move(line));
        return *added;
    }

    // Fielding lines carry split 0, unlike the default of the batting and pitching helpers, and
    // are told apart by position.
    BASIC_FIELDING_STATS &field(PLAYER &player, int32_t year, int32_t team_id, int16_t at_position, int16_t games)
    {
        auto line = std::make_unique<BASIC_FIELDING_STATS>();
        fill_keys(*line, year, team_id, 0);
        line->position = at_position;
        line->g = games;
        BASIC_FIELDING_STATS *added = line.get();
        player.fielding_lines.add(std::move(line));
        return *added;
    }

    // The game belongs to the home team's league and to SEASON. Its id is not set here, so tests
    // read it from the returned game.
    SCHEDULED_GAME &add_game(int32_t home, int32_t away, int month, int day, int16_t type = GT_REGULAR,
                             uint16_t time = 1905)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->home_team = home;
        game->away_team = away;
        game->league_id = team(home).league_id;
        game->day = static_cast<uint8_t>(day);
        game->month = static_cast<uint8_t>(month);
        game->year = SEASON;
        game->time = time;
        game->game_type = type;
        return *world().add_scheduled_game(std::move(game));
    }

    // A game line of the player's team in that game.
    BASIC_BATTING_STATS &bat_in_game(PLAYER &player, const SCHEDULED_GAME &game, int32_t team_id, int16_t at_bats)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        fill_keys(*line, game.year, team_id, 0);
        line->game_id = game.game_id;
        line->ab = at_bats;
        line->g = 1;
        BASIC_BATTING_STATS *added = line.get();
        player.game_batting_lines.add(std::move(line));
        return *added;
    }

    BASIC_PITCHING_STATS &pitch_in_game(PLAYER &player, const SCHEDULED_GAME &game, int32_t team_id, int16_t innings)
    {
        auto line = std::make_unique<BASIC_PITCHING_STATS>();
        fill_keys(*line, game.year, team_id, 0);
        line->game_id = game.game_id;
        line->ip = innings;
        line->g = 1;
        BASIC_PITCHING_STATS *added = line.get();
        player.game_pitching_lines.add(std::move(line));
        return *added;
    }

    DATABASE database;

private:
    // One template serves batting, pitching and fielding lines because they share these field
    // names. League and level follow from the team, so the two cannot disagree: team 3 gives
    // league 2 and the Triple-A level.
    template <typename LINE> void fill_keys(LINE &line, int32_t year, int32_t team_id, uint8_t split)
    {
        line.year = static_cast<int16_t>(year);
        line.team_id = team_id;
        line.league_id = team(team_id).league_id;
        // This reads the league id set on the line above, so the order matters.
        line.level_id = league(line.league_id).league_level;
        line.split_id = split;
    }
};
