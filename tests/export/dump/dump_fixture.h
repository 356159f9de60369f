// dump_fixture.h - the dump tests' league: the fixture league with a second,
// deleted league, a hidden and a deleted player, a played nine-inning game
// and an unplayed one, a team with two affiliates, geography with
// languages, and texts holding quotes, backslashes, commas and Latin-1
// accents; the dump written into a folder of the test home.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "export/dump/db_dump_engine.h"
#include "export/dump/dump_options.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/continent.h"
#include "model/world/nation.h"
#include "model/world/state.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "reports/engine/option_list.h"
#include "support/file_contents.h"
#include "support/league_fixture.h"
#include "support/sqldb_test_helpers.h"

// Latin-1 bytes: "Ren\xe9" is René.
constexpr const char *DUMP_AWKWARD_NAME = "O'Ren\xe9, \"Doc\" C:\\tmp";

// Builds on the league of LeagueFixture and leaves the dump itself to the tests: the constructor
// fills the world, profile_with_tables stores a dump profile under a name, run_dump runs the
// engine with that name, and written and exists look at the files in output. A profile has to be
// saved before the run_dump that names it.
class DumpFixture : public LeagueFixture {
protected:
    DumpFixture()
    {
        // EXPECT rather than ASSERT, because the fatal checks of GoogleTest return from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(league.set_up_league_folders());
        league.initialized = 1;
        WORLD &world = *league.world;
        auto deleted = std::make_unique<LEAGUE>();
        deleted->league_id = 2;
        deleted->world = &world;
        deleted->name.set("Gone League");
        deleted->league_inactive = 1;
        deleted->nation_id = 77;
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        sub_league->divisions.add(std::make_unique<DIVISION>());
        deleted->sub_leagues.add(std::move(sub_league));
        world.leagues.add(std::move(deleted));

        hidden = league.players_by_id.get(0);
        hidden->hidden = 1;
        removed = league.players_by_id.get(1);
        removed->deleted = 1;
        league.players_by_id.get(2)->set_last_name(&league, DUMP_AWKWARD_NAME);
        // Slots 0 and 2 are set and slot 1 is passed over, so code that stops at the first gap in
        // the list would miss team 4.
        league.get_team(1)->affiliate_team_ids[0] = 3;
        league.get_team(1)->affiliate_team_ids[2] = 4;

        // The game already belongs to the world here; the reference lets the innings and runs be
        // filled in afterwards.
        SCHEDULED_GAME &nine = add_game(1, 2, true);
        nine.innings = 9;
        // Gives the first row the runs 0, 1, 2 three times over, nine runs in all; the second row
        // is not touched.
        for (int inning = 0; inning < 9; ++inning)
            nine.inning_runs[0][inning] = static_cast<uint8_t>(inning % 3);
        add_game(3, 4, false);

        auto continent = std::make_unique<CONTINENT>();
        continent->id = 1;
        continent->name.set("North America");
        continent->set_language_share(1, 100);
        world.continents.add(std::move(continent));
        NATION &usa = *world.nations.get(0);
        // The shares refer to languages by id, 80 and 20 making up 100, and the languages
        // themselves are added further down.
        usa.set_language_share(1, 80);
        usa.set_language_share(2, 20);
        auto other = std::make_unique<NATION>();
        other->id = 5;
        other->name.set("Nowhere");
        world.nations.add(std::move(other));
        auto state = std::make_unique<STATE>();
        state->id = 1;
        state->name.set("Ohio");
        // A plain pointer: the nation stays owned by world.nations.
        state->nation = &usa;
        world.states.add(std::move(state));
        auto lonely = std::make_unique<STATE>();
        lonely->id = 2;
        lonely->name.set("Far State");
        lonely->nation = world.nations.get(1);
        world.states.add(std::move(lonely));
        for (int32_t id = 1; id <= 3; ++id) {
            auto city = std::make_unique<CITY>();
            city->id = id;
            city->name.set(id == 1 ? "Cleveland" : id == 2 ? "Akron" : "Nobody's Town");
            world.cities.add(std::move(city));
        }
        // Only the deleted player was born in Akron; nobody in the third.
        for (int32_t i = 0; i < league.players_by_id.count(); ++i)
            league.players_by_id.get(i)->city_of_birth_id = 1;
        // Has to follow the loop, which sets the birth city of every player to 1.
        removed->city_of_birth_id = 2;
        for (const char *name : {"English", "Espa\xf1ol"}) {
            auto language = std::make_unique<WORLD_LANGUAGE>();
            // Taken before the language is added, so an empty list gives English the id 1 and the
            // next one 2, the ids used in the shares above.
            language->language_id = world.languages.count() + 1;
            language->name.set(name);
            world.languages.add(std::move(language));
        }
        // Dereferences the import and export folder, which therefore has to exist by now.
        output.assign(*league.import_export_folder);
        // The list is shared through a static call, so boxes recorded before the test body starts
        // are dropped here.
        BOX_RECORDER::boxes().clear();
    }

    // Adds a game of league 1 on one fixed day and returns it for further changes. The world owns
    // it, so the reference is good as long as the world keeps the game.
    SCHEDULED_GAME &add_game(int32_t home, int32_t away, bool played)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->league_id = 1;
        game->home_team = home;
        game->away_team = away;
        game->day = 3;
        game->month = 6;
        game->year = league_fixture::SEASON_YEAR;
        game->played = played ? 1 : 0;
        return *league.world->add_scheduled_game(std::move(game));
    }

    // A profile of the format's defaults with only these table options on.
    void profile_with_tables(DB_DUMP_FORMAT format, const char *name, std::initializer_list<int32_t> tables,
                             std::initializer_list<std::pair<int32_t, int16_t>> output = {}, const char *prefix = "")
    {
        OPTION_LIST profile;
        bool exists = false;
        // ASSERT leaves just this helper when it fails; the calling test goes on.
        ASSERT_TRUE(bind_dump_profile(&profile, VOND_STRING(name), &exists));
        // The defaults go in first, so that the tables can then be switched off and the asked ones
        // on again.
        fill_dump_options_list(&profile, format);
        for (int32_t id = DUMP_OPTION_FIRST_TABLE; id <= DUMP_OPTION_LAST_TABLE; ++id)
            profile.set_value(id, 0);
        for (int32_t id : tables)
            profile.set_value(id, 1);
        // Applied last, so a pair given here wins over the defaults and the table switches.
        for (const auto &[id, value] : output)
            profile.set_value(id, value);
        profile.headers[0].set(prefix);
        // Saved because run_dump hands the engine nothing but the name of the profile.
        ASSERT_TRUE(profile.save());
    }

    bool run_dump(DB_DUMP_FORMAT format, const char *profile_name)
    {
        DB_DUMP_ENGINE engine(format, &output, false, VOND_STRING(profile_name));
        const bool ran = engine.dump();
        // The engine ends with this function, so its line count and last step are copied into the
        // fixture for the test to check.
        lines = engine.lines_written;
        last_step = engine.step_text.c_str();
        return ran;
    }

    std::string written(const std::string &name) const { return file_text(output.native_path(name.c_str())); }
    bool exists(const std::string &name) const { return output.file_exists(name.c_str()); }

    FOLDER output;
    PLAYER *hidden = nullptr;
    PLAYER *removed = nullptr;
    int32_t lines = 0;
    std::string last_step;
    BOX_RECORDER boxes;
    DUMP_SETTINGS settings{DB_DUMP_FORMAT::MYSQL};
};
