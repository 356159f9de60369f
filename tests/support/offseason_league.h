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
#include "support/made_once_league.h"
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
        database = load_made_once_league(made_folder, FOLDER_NAME, "the offseason league", &error);
        if (!database)
            return;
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
        return save_into_made_folder(
            folder,
            [&] {
                const bool played = play(why);
                if (app_state.database) {
                    app_state.database->clear_database();
                    delete app_state.database;
                    app_state.database = nullptr;
                }
                return played;
            },
            why);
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
