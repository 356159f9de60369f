// screenshot_play.h - the league the page pictures show, played afresh: the
// standard setup with its minor leagues made by create_new_game, the human
// manager on an organisation ("BOS"), played by the day step until his team
// has ten decided games. The human's decisions are the computer's (he is on
// vacation with every switch on), so no day waits for him. The tests'
// screenshot league (screenshot_league.h) is saved from it; the benches
// build their pages over it.
//
// Guide. With "$MYAPPDATA" holding the shipped data (the report templates
// too, for the pages the day step writes):
//
//     SCREENSHOT_PLAY league;
//     if (!league.made) ... league.error ...
//
// The league is the current database until the object goes.
#pragma once

#include <cstdint>
#include <string>

#include "app/app_state.h"
#include "app/new_game_request.h"
#include "model/people/human_manager.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/day_step.h"
#include "model/world/sim_interrupt.h"
#include "model/world/world.h"
#include "pages/program_links.h"
#include "setup/new_game/headless_new_game.h"
#include "utilities/game_random.h"

class SCREENSHOT_PLAY {
public:
    static constexpr const char *HUMAN_TEAM = "BOS";
    static constexpr int DECIDED_GAMES = 10;
    static constexpr int MAX_DAYS = 200;
    static constexpr uint32_t SEED = 6020;
    static constexpr const char *GAME_NAME = "Pictures";

    // With spring games above 0 the league stops in spring training once
    // the human's team has that many decided spring games.
    explicit SCREENSHOT_PLAY(int spring_games = 0)
    {
        install_all_links();
        set_game_random_seed(SEED);
        NEW_GAME_REQUEST request;
        request.game_name = GAME_NAME;
        request.team_abbr = HUMAN_TEAM;
        const NEW_GAME_RESULT result = create_new_game(request);
        if (!result.created || !app_state.database || app_state.database->human_managers.count() == 0) {
            error = result.error.empty() ? "no league" : result.error;
            return;
        }
        database = app_state.database;
        manager = database->human_managers.get(0);
        for (uint8_t &control : manager->team_controls)
            control = 1;
        for (uint8_t &control : manager->vacation_controls)
            control = 1;
        manager->on_vacation = 1;
        team = database->get_team(manager->team_id);
        if (!team) {
            error = "the human manager has no team";
            return;
        }
        auto reached = [&] {
            if (spring_games <= 0)
                return team->w + team->l >= DECIDED_GAMES;
            TEAM_SEASON_RECORD spring;
            team->compute_split_record(&spring, GT_SPRING, 0, 0, nullptr);
            const LEAGUE *league = database->get_league(team->league_id);
            return league && league->league_state == LEAGUE_STATE_SPRING_TRAINING && spring.w + spring.l >= spring_games;
        };
        for (int day = 0; day < MAX_DAYS && !reached(); ++day)
            if (!advance_world(database->world.get(), false)) {
                if (!is_sim_interrupt_raised()) {
                    error = "the day step was refused";
                    return;
                }
                request_sim_interrupt(false, VOND_STRING(), 0, 0);
            }
        // The pictures show the pages, not a reminder the last day raised
        // (which of the human's players comes off the DL when is the
        // season's, not the page's), and a manager back from vacation.
        if (is_sim_interrupt_raised())
            request_sim_interrupt(false, VOND_STRING(), 0, 0);
        manager->on_vacation = 0;
        made = reached();
        if (!made)
            error = spring_games > 0 ? "spring training did not reach its games" : "the season did not reach ten games";
    }
    ~SCREENSHOT_PLAY()
    {
        if (app_state.database) {
            app_state.database->clear_database();
            delete app_state.database;
            app_state.database = nullptr;
        }
    }
    SCREENSHOT_PLAY(const SCREENSHOT_PLAY &) = delete;
    SCREENSHOT_PLAY &operator=(const SCREENSHOT_PLAY &) = delete;

    bool made = false;
    std::string error;
    DATABASE *database = nullptr;
    HUMAN_MANAGER *manager = nullptr;
    TEAM *team = nullptr;   // the human's top team
};
