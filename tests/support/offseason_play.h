// offseason_play.h - the standard setup with its minor leagues, the human
// manager on "BOS", played by the day step through a short season and its
// playoffs into the offseason's first days after the players filed for free
// agency, so the league's own passes have made free agents, signings,
// trades and news. The offseason league of the tests (offseason_league.h)
// is saved from it; the benches build their offseason pages over it.
#pragma once

#include <cstdint>
#include <string>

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
#include "platform/vond_string.h"
#include "setup/new_game/headless_new_game.h"
#include "utilities/game_random.h"

struct OFFSEASON_PLAY {
    static constexpr const char *HUMAN_TEAM = "BOS";
    static constexpr int SEED = 6020;
    static constexpr int GAMES_PER_TEAM = 20;
    // Days played after the filing for free agency: the market's first
    // signings and their news.
    static constexpr int DAYS_AFTER_FILING = 12;
    static constexpr int MAX_DAYS = 400;
};

// Makes the league as the game named game_name and plays it; it is the
// current database (app_state.database) afterwards, even on failure when it
// was made, with its human manager back from vacation. False with why set
// when the league could not be made or did not reach the offseason's days.
inline bool play_into_offseason(const char *game_name, std::string *why)
{
    install_all_links();
    set_game_random_seed(OFFSEASON_PLAY::SEED);
    NEW_GAME_REQUEST request;
    request.game_name = game_name;
    request.team_abbr = OFFSEASON_PLAY::HUMAN_TEAM;
    request.options.push_back({2003, 0, false, std::to_string(OFFSEASON_PLAY::GAMES_PER_TEAM)});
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
    for (int day = 0; day < OFFSEASON_PLAY::MAX_DAYS && after_filing < OFFSEASON_PLAY::DAYS_AFTER_FILING; ++day) {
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
    // The league is looked at by a manager back from vacation.
    manager->on_vacation = 0;
    if (after_filing < OFFSEASON_PLAY::DAYS_AFTER_FILING) {
        *why = "the season did not reach its offseason's free agency";
        return false;
    }
    return true;
}
