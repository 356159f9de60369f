// offseason_league.h - the picture league played through a short season into
// its offseason: the standard setup with its minor leagues, the human
// manager on "BOS", a season of a few games a team, its playoffs, and the
// offseason's first days after the players filed for free agency, so the
// landed passes have made free agents, signings, trades and news. Made once
// per run (made_once_folder.h), saved; each test loads its own copy.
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
#include "app/new_game_request.h"
#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/day_step.h"
#include "model/world/league_event.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "setup/new_game/headless_new_game.h"
#include "support/made_once_folder.h"
#include "utilities/game_random.h"

class OFFSEASON_LEAGUE {
public:
    static constexpr const char *HUMAN_TEAM = "BOS";
    static constexpr const char *GAME_NAME = "Offseason";
    static constexpr const char *FOLDER_NAME = "Offseason.lg";
    static constexpr int SEED = 6020;
    static constexpr int GAMES_PER_TEAM = 20;
    // Days played after the filing for free agency: the market's first
    // signings and their news.
    static constexpr int DAYS_AFTER_FILING = 12;
    static constexpr int MAX_DAYS = 400;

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
        install_all_links();
        set_game_random_seed(SEED);
        NEW_GAME_REQUEST request;
        request.game_name = GAME_NAME;
        request.team_abbr = HUMAN_TEAM;
        request.options.push_back({2003, 0, false, std::to_string(GAMES_PER_TEAM)});
        const NEW_GAME_RESULT result = create_new_game(request);
        if (!result.created || !app_state.database || app_state.database->human_managers.count() == 0) {
            *why = result.error.empty() ? "no league" : result.error;
            return false;
        }
        DATABASE *database = app_state.database;
        HUMAN_MANAGER *manager = database->human_managers.get(0);
        // The computer decides for the human on every day (on vacation with
        // every switch on), so no day waits for him.
        for (uint8_t &control : manager->team_controls)
            control = 1;
        for (uint8_t &control : manager->vacation_controls)
            control = 1;
        manager->on_vacation = 1;
        const TEAM *team = database->get_team(manager->team_id);
        const LEAGUE *league = team ? database->get_league(team->league_id) : nullptr;
        if (!league) {
            *why = "the human manager has no team in a league";
            return false;
        }
        WORLD *world = database->world.get();
        int after_filing = -1;
        for (int day = 0; day < MAX_DAYS && after_filing < DAYS_AFTER_FILING; ++day) {
            if (!advance_world(world, false)) {
                if (!is_sim_interrupt_raised()) {
                    *why = "the day step was refused";
                    return false;
                }
                request_sim_interrupt(false, VOND_STRING(), 0, 0);
            }
            if (after_filing >= 0)
                ++after_filing;
            else if (league->league_state == LEAGUE_STATE_OFFSEASON) {
                const LEAGUE_EVENT *filing = world->find_league_event(league->league_id, LE_FREE_AGENCY_FILING);
                // Its date reached: the players have filed.
                if (!filing || filing->start_date.is_before_or_same_day(world->current_date))
                    after_filing = 0;
            }
        }
        if (after_filing < DAYS_AFTER_FILING) {
            *why = "the season did not reach its offseason's free agency";
            return false;
        }
        // The league is looked at by a manager back from vacation.
        manager->on_vacation = 0;
        database->initialized = 1;
        if (!database->save_database(false)) {
            *why = "the offseason league could not be saved: " + database->save_failure;
            return false;
        }
        return true;
    }
};
