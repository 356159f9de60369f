// engine_link.cpp - the engine's functions, installed into the world's
// game-engine link.
#include "engine/engine_link.h"

#include <cstdint>
#include <memory>

#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "engine/game_parts.h"
#include "engine/game_step.h"
#include "engine/links/finances.h"
#include "engine/links/live_game.h"
#include "engine/links/roster.h"
#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/game_engine_link.h"
#include "model/world/game_options.h"

namespace {

GAME *construct_game(SCHEDULED_GAME *scheduled, int32_t park_id, uint8_t uses_dh)
{
    auto options = std::make_unique<GAME_OPTIONS>();
    options->park_id = park_id;
    options->uses_dh = uses_dh;
    options->automatic = 1;
    options->pitcher_warmup = live_game_link().pitcher_warmup();
    return new GAME(scheduled, options.release());
}

void delete_game(GAME *game)
{
    if (game)
        delete_game_and_options(game);
}

bool write_box_score(GAME *game)
{
    return game_parts().write_box_score(game);
}

bool forward_write_game_log_file(GAME *game)
{
    return game_parts().write_game_log_file(game);
}

bool read_game(GAME *game, DATA_DEVICE *device)
{
    return game->get_from_data_device(device);
}

bool write_game(GAME *game, DATA_DEVICE *device)
{
    return game->put_to_data_device(device);
}

void clean_up_after_save(GAME *game)
{
    game->release_after_save();
}

void set_up_league_rates(GAME *game)
{
    game->set_up_league_rates();
}

SCHEDULED_GAME *get_scheduled_game(const GAME *game)
{
    return game->scheduled_game;
}

TEAM *get_team(const GAME *game, int side)
{
    return side == 0 || side == 1 ? game->teams[side] : nullptr;
}

int32_t get_start_seconds(const GAME *game)
{
    return game->start_seconds;
}

void set_start_seconds(GAME *game, int32_t seconds)
{
    game->start_seconds = seconds;
}

int32_t get_elapsed_seconds(const GAME *game)
{
    return game->elapsed_seconds;
}

bool is_game_over(const GAME *game)
{
    return game->game_over != 0;
}

int32_t get_park_id(const GAME *game)
{
    return game->options->park_id;
}

uint8_t get_uses_dh(const GAME *game)
{
    return game->options->uses_dh;
}

// What a game books is what the players are paid: no open offers, and only
// the minor-league share of a minimum-salary major-leaguer in the minors.
// The payroll refills only the team's run-time player list.
int64_t organization_payroll(const TEAM *team)
{
    return const_cast<TEAM *>(team)->get_payroll(false, true);
}

// The staff payroll already counts the affiliates' staff.
int64_t organization_staff_payroll(const TEAM *team)
{
    return team->get_staff_payroll();
}

// A team's merchandise sells by the size of its market, as the season's
// projection of merchandising reckons it.
double team_merchandise_value(const TEAM *team)
{
    return team->finances.market;
}

// The league's average merchandising revenue is the base every club's
// sales are scaled by.
double league_merchandising_base(const LEAGUE *league)
{
    return league->average_merchandising_revenue;
}

// Before a game the league's free agents are listed afresh, as its signing
// pass lists them, so an emergency signing sees today's pool.
void refresh_free_agents(LEAGUE *league)
{
    league->list_free_agents_for_signings();
}

// An All-Star side found empty is chosen again, without a new announcement.
void reselect_allstar_teams(LEAGUE *league)
{
    league->select_allstar_teams(false);
}

}   // namespace

void install_game_engine()
{
    GAME_FINANCES_LINK finances = game_finances_link();
    finances.payroll = organization_payroll;
    finances.staff_payroll = organization_staff_payroll;
    finances.merchandise_value = team_merchandise_value;
    finances.merchandising_base = league_merchandising_base;
    set_game_finances_link(finances);
    ENGINE_ROSTER_LINK roster = engine_roster_link();
    roster.get_free_agents = refresh_free_agents;
    roster.select_allstar_teams = reselect_allstar_teams;
    set_engine_roster_link(roster);
    GAME_ENGINE_LINK link{};
    link.sim_a_game = sim_a_game;
    link.create_real_time_game = create_real_time_game;
    link.construct_game = construct_game;
    link.delete_game = delete_game;
    link.step_game = step_game;
    link.finish_game = finish_game;
    link.write_box_score = write_box_score;
    link.write_game_log_file = forward_write_game_log_file;
    link.read_game = read_game;
    link.write_game = write_game;
    link.clean_up_after_save = clean_up_after_save;
    link.set_up_league_rates = set_up_league_rates;
    link.get_scheduled_game = get_scheduled_game;
    link.get_team = get_team;
    link.get_start_seconds = get_start_seconds;
    link.set_start_seconds = set_start_seconds;
    link.get_elapsed_seconds = get_elapsed_seconds;
    link.is_game_over = is_game_over;
    link.get_park_id = get_park_id;
    link.get_uses_dh = get_uses_dh;
    install_game_engine_link(&link);
}
