// game_engine_link.cpp - the engine link's defaults and its installation.
#include "model/world/game_engine_link.h"

#include "model/links/link_choice.h"
#include "model/world/game_in_progress.h"

namespace {

// The defaults let callers go through the link without testing its members for null, even before
// an engine is installed.
void no_sim_a_game(SCHEDULED_GAME *) {}
GAME *no_real_time_game(SCHEDULED_GAME *) { return nullptr; }
GAME *no_constructed_game(SCHEDULED_GAME *, int32_t, uint8_t) { return nullptr; }
// Nothing to free here: both default makers return null, so no game comes from them.
void no_delete_game(GAME *) {}
bool no_step_game(GAME *, int) { return false; }
void no_finish_game(GAME *) {}
bool no_game_file(GAME *) { return false; }
bool no_game_record(GAME *, DATA_DEVICE *) { return false; }
void no_clean_up(GAME *) {}
void no_league_rates(GAME *) {}
SCHEDULED_GAME *no_scheduled_game(const GAME *) { return nullptr; }
TEAM *no_team(const GAME *, int) { return nullptr; }
// Serves three queries of the same signature: start seconds, elapsed seconds and the park id,
// which is therefore 0 by default.
int32_t no_seconds(const GAME *) { return 0; }
void no_set_seconds(GAME *, int32_t) {}
// True, because the default step moves nothing on: a loop that steps a game until it is over would
// otherwise never end.
bool always_over(const GAME *) { return true; }
uint8_t no_dh(const GAME *) { return 0; }

// Filled by position, so the order must follow the members of GAME_ENGINE_LINK. Neighbours such as
// read_game and write_game share a type, and a swap there would compile unnoticed.
constexpr GAME_ENGINE_LINK GAME_ENGINE_LINK_DEFAULT_LINK = {
    no_sim_a_game,    no_real_time_game, no_constructed_game, no_delete_game,
    no_step_game,     no_finish_game,    no_game_file,        no_game_file,
    no_game_record,   no_game_record,    no_clean_up,         no_league_rates,
    no_scheduled_game, no_team,          no_seconds,          no_set_seconds,
    no_seconds,       always_over,       no_seconds,          no_dh,
};

} // namespace

// Copied from a constant, so the link is usable even by constructors of globals in other source
// files.
GAME_ENGINE_LINK game_engine_link = GAME_ENGINE_LINK_DEFAULT_LINK;

// Each call replaces the whole link: a member left null goes back to its default, not to the
// function installed before. A null link becomes one whose members are all null, so the same lines
// restore every default.
void install_game_engine_link(const GAME_ENGINE_LINK *link)
{
    const GAME_ENGINE_LINK given = link ? *link : GAME_ENGINE_LINK{};
    GAME_ENGINE_LINK &to = game_engine_link;
    const GAME_ENGINE_LINK &d = GAME_ENGINE_LINK_DEFAULT_LINK;
    // A member added to the link needs its own line here, or installing an engine leaves it as it
    // was.
    to.sim_a_game = installed_or(given.sim_a_game, d.sim_a_game);
    to.create_real_time_game = installed_or(given.create_real_time_game, d.create_real_time_game);
    to.construct_game = installed_or(given.construct_game, d.construct_game);
    to.delete_game = installed_or(given.delete_game, d.delete_game);
    to.step_game = installed_or(given.step_game, d.step_game);
    to.finish_game = installed_or(given.finish_game, d.finish_game);
    to.write_box_score = installed_or(given.write_box_score, d.write_box_score);
    to.write_game_log_file = installed_or(given.write_game_log_file, d.write_game_log_file);
    to.read_game = installed_or(given.read_game, d.read_game);
    to.write_game = installed_or(given.write_game, d.write_game);
    to.clean_up_after_save = installed_or(given.clean_up_after_save, d.clean_up_after_save);
    to.set_up_league_rates = installed_or(given.set_up_league_rates, d.set_up_league_rates);
    to.get_scheduled_game = installed_or(given.get_scheduled_game, d.get_scheduled_game);
    to.get_team = installed_or(given.get_team, d.get_team);
    to.get_start_seconds = installed_or(given.get_start_seconds, d.get_start_seconds);
    to.set_start_seconds = installed_or(given.set_start_seconds, d.set_start_seconds);
    to.get_elapsed_seconds = installed_or(given.get_elapsed_seconds, d.get_elapsed_seconds);
    to.is_game_over = installed_or(given.is_game_over, d.is_game_over);
    to.get_park_id = installed_or(given.get_park_id, d.get_park_id);
    to.get_uses_dh = installed_or(given.get_uses_dh, d.get_uses_dh);
}

// Uses the link as it stands at destruction, so entries must go before the defaults are put back,
// or their games are never deleted.
GAME_IN_PROGRESS::~GAME_IN_PROGRESS()
{
    game_engine_link.delete_game(game);
}
