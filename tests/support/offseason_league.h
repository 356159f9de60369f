// offseason_league.h - the picture league played through a short season into
// its offseason (offseason_play.h). Made once per run (made_once_folder.h),
// saved; each test loads its own copy.
//
// Guide. In a test home whose "$MYAPPDATA" holds the shipped data (the
// report templates too, for the pages the day step writes), as for the
// screenshot league (screenshot_league.h):
//
//     link_shipped_data(installed);   // source_data.h
//     report_templates::install_shipped_templates();
//     OFFSEASON_LEAGUE league;
//     ASSERT_TRUE(league.made) << league.error;
//     // league.database, league.league (the human's top league), ...
//
// The copy lies in "$SAVEDGAMES/Offseason.lg" of the test home; the league
// is the current database until the object goes. Changes stay in the copy.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "support/made_once_folder.h"
#include "support/offseason_play.h"

class OFFSEASON_LEAGUE {
public:
    static constexpr const char *HUMAN_TEAM = OFFSEASON_PLAY::HUMAN_TEAM;
    static constexpr const char *GAME_NAME = "Offseason";
    static constexpr const char *FOLDER_NAME = "Offseason.lg";
    static constexpr int SEED = OFFSEASON_PLAY::SEED;
    static constexpr int GAMES_PER_TEAM = OFFSEASON_PLAY::GAMES_PER_TEAM;
    static constexpr int DAYS_AFTER_FILING = OFFSEASON_PLAY::DAYS_AFTER_FILING;

    OFFSEASON_LEAGUE()
    {
        const std::string inputs = "seed=" + std::to_string(SEED) + " games=" + std::to_string(GAMES_PER_TEAM)
                                   + " after_filing=" + std::to_string(DAYS_AFTER_FILING) + " team=" + HUMAN_TEAM;
        std::string why;
        const std::string made_folder =
            made_once_folder("offseason-league", inputs, [&](const std::string &folder) { return make(folder, &why); });
        if (made_folder.empty()) {
            error = why.empty() ? "the offseason league could not be made" : why;
            return;
        }
        FOLDER saved_games;
        if (!saved_games.set_path("$SAVEDGAMES", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::CREATE_ROOT)) {
            error = "no saved-games folder";
            return;
        }
        const std::string copy = saved_games.native_path(FOLDER_NAME);
        std::error_code ignored;
        std::filesystem::remove_all(copy, ignored);
        if (!copy_made_once_folder(made_folder + "/" + FOLDER_NAME, copy)) {
            error = "the offseason league could not be copied";
            return;
        }
        install_all_links();
        auto loaded = std::make_unique<DATABASE>(FOLDER_NAME);
        app_state.database = loaded.get();
        if (!loaded->load_database(true)) {
            loaded->clear_database();
            app_state.database = nullptr;
            error = "the offseason league could not be loaded";
            return;
        }
        database = loaded.release();
        if (!find_people(&error))
            return;
        app_state.current_league_id = league->league_id;
        made = true;
    }
    ~OFFSEASON_LEAGUE()
    {
        if (app_state.database && app_state.database == database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
    }
    OFFSEASON_LEAGUE(const OFFSEASON_LEAGUE &) = delete;
    OFFSEASON_LEAGUE &operator=(const OFFSEASON_LEAGUE &) = delete;

    bool made = false;
    std::string error;
    DATABASE *database = nullptr;
    HUMAN_MANAGER *manager = nullptr;
    TEAM *team = nullptr;       // the human's top team
    LEAGUE *league = nullptr;   // its league, in the offseason

private:
    bool find_people(std::string *why)
    {
        if (database->human_managers.count() == 0) {
            *why = "the league has no human manager";
            return false;
        }
        manager = database->human_managers.get(0);
        database->active_human_manager = manager;
        team = database->get_team(manager->team_id);
        league = team ? database->get_league(team->league_id) : nullptr;
        if (!team || !league) {
            *why = "the human manager has no team in a league";
            return false;
        }
        return true;
    }

    // The league made in folder: its games folder is the made folder's
    // "Offseason.lg", "$SAVEDGAMES" put back afterwards.
    static bool make(const std::string &folder, std::string *why)
    {
        FOLDER before;
        const bool had_root = before.set_path("$SAVEDGAMES", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::CREATE_ROOT);
        FOLDER made;
        if (!made.set_from_existing_path(folder.c_str())) {
            *why = "the made folder cannot be used";
            return false;
        }
        set_custom_folder_root("$SAVEDGAMES", made);
        const bool played = play(why);
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
        if (had_root)
            set_custom_folder_root("$SAVEDGAMES", before);
        return played;
    }

    static bool play(std::string *why)
    {
        if (!play_into_offseason(GAME_NAME, why))
            return false;
        DATABASE *database = app_state.database;
        database->initialized = 1;
        if (!database->save_database(false)) {
            *why = "the offseason league could not be saved: " + database->save_failure;
            return false;
        }
        return true;
    }
};
