// condition_scene.h - the small loaded league the storyline condition tests
// work on: one top league with two teams in two cities, a park, a player and
// a coach of the first team, on Thursday 15 July 2010. Each case builds its
// own scene and changes what it needs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "news/storylines/storyline_condition.h"
#include "news/storylines/storyline_vocabulary.h"

struct CONDITION_SCENE {
    static constexpr int32_t LEAGUE_NATION = 5;
    static constexpr int32_t PLAYER_NATION = 7;
    static constexpr int32_t TEAM_STATE = 3;
    static constexpr int32_t BIRTH_STATE = 4;
    static constexpr int16_t SEASON = 2010;

    CONDITION_SCENE()
    {
        database.world = std::make_unique<WORLD>(&database);
        app_state.database = &database;
        set_today(SEASON, 7, 15);
        league = add_league();
        team_city = add_city(1, 40.0, -75.0, TEAM_STATE);
        birth_city = add_city(2, 42.0, -71.0, BIRTH_STATE);
        auto park = std::make_unique<PARK>();
        park->capacity = 20000;
        database.add_park(std::move(park));
        team = add_team();
        other_team = add_team();

        auto new_player = std::make_unique<PLAYER>();
        player = new_player.get();
        database.add_player(std::move(new_player));
        player->set_team(team->team_id, team->team_id, league->league_id);
        player->nation_id = PLAYER_NATION;
        player->city_of_birth_id = birth_city->id;
        player->position = 6;
        player->age = 27;
        player->weight = 200;   // pounds: a body-mass index of 27.09
        player->height = 183;

        auto new_coach = std::make_unique<COACH>();
        coach = new_coach.get();
        database.add_coach(std::move(new_coach));
        coach->set_team(team->team_id, team->team_id, league->league_id);
        coach->age = 61;
        coach->handle_veterans = 50;
    }
    ~CONDITION_SCENE() { app_state.database = nullptr; }
    CONDITION_SCENE(const CONDITION_SCENE &) = delete;
    CONDITION_SCENE &operator=(const CONDITION_SCENE &) = delete;

    void set_today(int year, int month, int day)
    {
        database.world->current_date.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(day));
    }

    // A top league of the scene's nation in its regular season.
    LEAGUE *add_league()
    {
        auto made = std::make_unique<LEAGUE>();
        made->league_id = database.world->leagues.count() + 1;
        made->world = database.world.get();
        made->league_level = LEAGUE_LEVEL_MAJOR;
        made->season_year = SEASON;
        made->league_state = LEAGUE_STATE_REGULAR_SEASON;
        made->nation_id = LEAGUE_NATION;
        made->avg_rating_overall = 50;
        made->rules_schedule_games_per_team = 162;
        made->rules_fa_minimum_years = 6;
        made->allstar_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(SEASON), CALENDAR_DAY(12));
        made->trade_deadline_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(SEASON), CALENDAR_DAY(31));
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->divisions.add(std::make_unique<DIVISION>());
        made->sub_leagues.add(std::move(sub_league));
        LEAGUE *added = made.get();
        database.world->leagues.add(std::move(made));
        return added;
    }

    CITY *add_city(int32_t id, double latitude, double longitude, int32_t state_id)
    {
        auto state = std::make_unique<STATE>();
        state->id = state_id;
        auto city = std::make_unique<CITY>();
        city->id = id;
        city->latitude = latitude;
        city->longitude = longitude;
        city->state = state.get();
        database.world->states.add(std::move(state));
        CITY *added = city.get();
        database.world->cities.add(std::move(city));
        return added;
    }

    // A team of the league in its one division, in the team city, at the park.
    TEAM *add_team()
    {
        auto made = std::make_unique<TEAM>();
        made->league_id = league->league_id;
        made->city_id = team_city->id;
        made->park_id = 1;
        TEAM *added = made.get();
        database.add_team(std::move(made));
        league->get_division(0, 0)->add_team_id(added->team_id);
        return added;
    }

    // A played game of July of the scene's season.
    SCHEDULED_GAME *add_game(int day, int32_t home_team, int home_runs, int32_t away_team, int away_runs,
                             int16_t game_type = GT_REGULAR)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = league->league_id;
        game->home_team = home_team;
        game->away_team = away_team;
        game->runs1 = static_cast<uint8_t>(home_runs);
        game->runs0 = static_cast<uint8_t>(away_runs);
        game->day = static_cast<uint8_t>(day);
        game->month = 7;
        game->year = SEASON;
        game->game_type = game_type;
        game->played = 1;
        return database.world->add_scheduled_game(std::move(game));
    }

    // Results of the team, oldest first: 'W' won, 'L' lost, 'T' tied, all
    // at home against the other team from 1 July on.
    void play_games(const char *results)
    {
        for (int day = 1; results[day - 1]; ++day) {
            const char result = results[day - 1];
            add_game(day, team->team_id, result == 'W' ? 5 : 3, other_team->team_id, result == 'L' ? 5 : 3);
        }
    }

    // An overall season line of the player's, in his league unless told.
    template <typename LINE> LINE *add_line(OWNED_PTRARRAY<LINE> &lines, int16_t year, int32_t league_id = 0)
    {
        auto line = std::make_unique<LINE>();
        line->year = year;
        line->league_id = league_id != 0 ? league_id : league->league_id;
        line->team_id = team->team_id;
        line->level_id = LEAGUE_LEVEL_MAJOR;
        line->split_id = 1;
        LINE *added = line.get();
        lines.add(std::move(line));
        return added;
    }

    HUMAN_MANAGER *add_human_manager()
    {
        auto manager = std::make_unique<HUMAN_MANAGER>();
        HUMAN_MANAGER *added = manager.get();
        database.add_human_manager(std::move(manager));
        return added;
    }

    DATABASE database{"Conditions.lg"};
    LEAGUE *league = nullptr;
    CITY *team_city = nullptr;
    CITY *birth_city = nullptr;
    TEAM *team = nullptr;
    TEAM *other_team = nullptr;
    PLAYER *player = nullptr;
    COACH *coach = nullptr;
};

// One condition by its name, which any context but the storyline's accepts
// for the families tested here.
inline std::vector<STORYLINE_CONDITION> condition_list(const char *name, int16_t argument)
{
    const int32_t code = storyline_condition_from_name(name, STORYLINE_CONDITION_CONTEXT::ARTICLE);
    EXPECT_NE(code, 0) << name;
    return {{code, argument}};
}
