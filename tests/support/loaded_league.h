// loaded_league.h - a small loaded league for team and league tests: the
// main database with its world, leagues, teams, players and coaches made
// on demand, ids given by the tables.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/test_home.h"

class LoadedLeagueFixture : public TestHomeFixture {
protected:
    LoadedLeagueFixture()
    {
        loaded.world = std::make_unique<WORLD>(&loaded);
        app_state.database = &loaded;
    }
    ~LoadedLeagueFixture() override { app_state.database = nullptr; }

    // A league of the world with the next id.
    LEAGUE *add_league()
    {
        auto league = std::make_unique<LEAGUE>();
        league->league_id = loaded.world->leagues.count() + 1;
        league->world = loaded.world.get();
        LEAGUE *added = league.get();
        loaded.world->leagues.add(std::move(league));
        return added;
    }
    // A sub league with one division per name.
    static SUB_LEAGUE *add_sub_league(LEAGUE *league, const char *name, const char *abbr,
                                      const std::vector<const char *> &division_names)
    {
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->sub_league_id = league->sub_league_count();
        sub_league->name.set(name);
        sub_league->abbr.set(abbr);
        for (const char *division_name : division_names) {
            auto division = std::make_unique<DIVISION>();
            division->division_id = sub_league->division_count();
            division->name.set(division_name);
            sub_league->divisions.add(std::move(division));
        }
        SUB_LEAGUE *added = sub_league.get();
        league->sub_leagues.add(std::move(sub_league));
        return added;
    }
    // A team of the league, listed in that division.
    TEAM *add_team(LEAGUE *league, int32_t sub_league_index, int32_t division_index, const char *name = "Team")
    {
        auto team = std::make_unique<TEAM>(name, "TM", "Nine");
        team->league_id = league ? league->league_id : 0;
        team->sub_league_id = sub_league_index;
        TEAM *added = team.get();
        loaded.add_team(std::move(team));
        if (league)
            league->get_division(sub_league_index, division_index)->add_team_id(added->team_id);
        return added;
    }
    // A team of no division.
    TEAM *add_loose_team()
    {
        auto team = std::make_unique<TEAM>();
        TEAM *added = team.get();
        loaded.add_team(std::move(team));
        return added;
    }
    PLAYER *add_player(const char *last_name = "Smith", uint8_t position = 2)
    {
        auto player = std::make_unique<PLAYER>();
        player->position = position;
        auto name = std::make_unique<PERSON_NAME>();
        name->set_text(last_name);
        player->set_last_name_entry(name.get());
        names.push_back(std::move(name));
        PLAYER *added = player.get();
        loaded.add_player(std::move(player));
        return added;
    }
    COACH *add_coach()
    {
        auto coach = std::make_unique<COACH>();
        COACH *added = coach.get();
        loaded.add_coach(std::move(coach));
        return added;
    }

    DATABASE loaded{"Teams.lg"};

private:
    std::vector<std::unique_ptr<PERSON_NAME>> names;   // the players' last names
};
