// sorting_fixture.h - a loaded league of two teams in one league for the
// list sorts, with helpers that add named players and coaches.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "support/test_home.h"

// Builds a database with one world, one league and two teams, and points the global app_state at
// it for as long as the fixture lives. player() makes a player, hands it to the database and also
// puts it in `rows`, the list the tests sort; ids() then reads that list back in its present
// order.
class SortingFixture : public TestHomeFixture {
protected:
    static constexpr int32_t LEAGUE_ID = 1;

    SortingFixture() : database("Sorting.lg")
    {
        database.world = std::make_unique<WORLD>(&database);
        auto league = std::make_unique<LEAGUE>();
        league->league_id = LEAGUE_ID;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->world = database.world.get();
        database.world->leagues.add(std::move(league));
        for (const char *name : {"Hawks", "Owls"}) {
            auto team = std::make_unique<TEAM>(name, "ABC", "Club");
            team->league_id = LEAGUE_ID;
            database.add_team(std::move(team));
        }
        app_state.database = &database;
    }
    // Clears the global pointer while the database still exists; members are destroyed after this
    // body has run.
    ~SortingFixture() override { app_state.database = nullptr; }

    // The fixture owns the entry and persons are given its raw pointer. Holding entries by
    // unique_ptr keeps those pointers valid when the vector grows.
    PERSON_NAME *name(const char *text)
    {
        names.push_back(std::make_unique<PERSON_NAME>());
        names.back()->set_text(text);
        return names.back().get();
    }

    // A null first or last name leaves that part unset. Being a template, it serves players and
    // coaches alike.
    template <typename PERSON_RECORD> void set_names(PERSON_RECORD &person, const char *first, const char *last)
    {
        if (first)
            person.set_first_name_entry(name(first));
        if (last)
            person.set_last_name_entry(name(last));
    }

    PLAYER &player(const char *first, const char *last, int32_t team_id = 0)
    {
        auto added = std::make_unique<PLAYER>();
        set_names(*added, first, last);
        added->team_id = team_id;
        added->league_id = LEAGUE_ID;
        // The pointer is taken before the move empties `added`.
        PLAYER *held = added.get();
        database.add_player(std::move(added));
        rows.add(held);
        return *held;
    }

    std::vector<int32_t> ids() const
    {
        std::vector<int32_t> result;
        for (int32_t i = 0; i < rows.count(); ++i)
            result.push_back(rows.get_as<PERSON>(i)->player_id);
        return result;
    }

    DATABASE database;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    PTRARRAY rows;
};
