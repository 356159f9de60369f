// screenshot_league.h - the league the page pictures show (screenshot_play.h).
// Playing it takes most of a picture test's time (under the sanitizer
// minutes), and each test makes it once per window size: so it is made once
// per run and variant (made_once_folder.h), saved with the random source's
// state, and each test loads its own copy and goes on from that state, as a
// user who saves, quits and opens the league again.
//
// Guide. In a window child whose "$MYAPPDATA" holds the skins and fonts,
// link the other shipped data in (the report templates too, for the pages
// the day step writes) and build the league:
//
//     link_shipped_data(installed);   // source_data.h
//     report_templates::install_shipped_templates();
//     SCREENSHOT_LEAGUE league;
//     ASSERT_TRUE(league.made) << league.error;
//
// The copy lies in "$SAVEDGAMES/Pictures.lg" of the test home; the league is
// the current database until the object goes. Changes stay in the copy.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "app/app_state.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "pages/program_links.h"
#include "platform/folder.h"
#include "support/made_once_folder.h"
#include "support/made_once_league.h"
#include "support/screenshot_play.h"
#include "support/source_data.h"
#include "utilities/game_random.h"

class SCREENSHOT_LEAGUE {
public:
    static constexpr const char *HUMAN_TEAM = SCREENSHOT_PLAY::HUMAN_TEAM;
    static constexpr int DECIDED_GAMES = SCREENSHOT_PLAY::DECIDED_GAMES;
    static constexpr const char *FOLDER_NAME = "Pictures.lg";
    static constexpr const char *RANDOM_STATE_FILE = "random_state";

    // With spring games above 0 the league stops in spring training once
    // the human's team has that many decided spring games.
    explicit SCREENSHOT_LEAGUE(int spring_games = 0)
    {
        std::string why;
        const std::string made_folder = made_once_folder(
            "screenshot-league", inputs(spring_games),
            [&](const std::string &folder) { return make(folder, spring_games, &why); });
        if (made_folder.empty()) {
            error = why.empty() ? "the screenshot league could not be made" : why;
            return;
        }
        uint32_t random_state = 0;
        if (!(std::ifstream(made_folder + "/" + RANDOM_STATE_FILE) >> random_state)) {
            error = "the screenshot league's random state could not be read";
            return;
        }
        database = load_made_once_league(made_folder, FOLDER_NAME, "the screenshot league", &error);
        if (!database)
            return;
        set_game_random_seed(random_state);
        if (database->human_managers.count() == 0) {
            error = "the screenshot league has no human manager";
            return;
        }
        manager = database->human_managers.get(0);
        team = database->get_team(manager->team_id);
        if (!team) {
            error = "the human manager has no team";
            return;
        }
        made = true;
    }
    ~SCREENSHOT_LEAGUE()
    {
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
    }
    SCREENSHOT_LEAGUE(const SCREENSHOT_LEAGUE &) = delete;
    SCREENSHOT_LEAGUE &operator=(const SCREENSHOT_LEAGUE &) = delete;

    bool made = false;
    std::string error;
    DATABASE *database = nullptr;
    HUMAN_MANAGER *manager = nullptr;
    TEAM *team = nullptr;   // the human's top team

private:
    // What the league is made from: the variant and the shipped data (the
    // skins and fonts aside), so that changed data makes it again.
    static std::string inputs(int spring_games)
    {
        std::string text = "seed=" + std::to_string(SCREENSHOT_PLAY::SEED) + " team=" + HUMAN_TEAM
                           + " games=" + std::to_string(DECIDED_GAMES) + " spring=" + std::to_string(spring_games)
                           + "\n";
        std::error_code error;
        for (const auto &entry : std::filesystem::directory_iterator(source_data_folder(), error)) {
            const std::string name = entry.path().filename().string();
            if (name != "skins" && name != "fonts")
                text += name + "/\n" + folder_listing(entry.path().string());
        }
        return text;
    }

    // The league made in folder: its games folder is the made folder's
    // "Pictures.lg", beside it the random source's state when it was saved;
    // "$SAVEDGAMES" put back afterwards.
    static bool make(const std::string &folder, int spring_games, std::string *why)
    {
        return save_into_made_folder(
            folder,
            [&] {
                SCREENSHOT_PLAY played(spring_games);
                if (!played.made) {
                    *why = played.error;
                    return false;
                }
                played.database->initialized = 1;
                if (!played.database->save_database(false)) {
                    *why = "the screenshot league could not be saved: " + played.database->save_failure;
                    return false;
                }
                if (!(std::ofstream(folder + "/" + RANDOM_STATE_FILE) << get_game_random_state())) {
                    *why = "the screenshot league's random state could not be written";
                    return false;
                }
                return true;
            },
            why);
    }
};
