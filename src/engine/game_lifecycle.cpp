// game_lifecycle.cpp - preparing, starting and finishing a game, and the
// three drivers that make and play one.
#include "engine/game_lifecycle.h"

#include <vector>

#include "app/app_state.h"
#include "engine/attendance.h"
#include "engine/game.h"
#include "engine/game_file.h"
#include "engine/game_parts.h"
#include "engine/game_scope.h"
#include "engine/game_step.h"
#include "engine/links/ai.h"
#include "engine/links/commentary.h"
#include "engine/links/live_game.h"
#include "engine/play_framework.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"
#include "utilities/performance_profiler.h"

namespace {

// Bounds of the crowd level that prepare_crowd_sound stores, applied after every adjustment.
constexpr int CROWD_MIN = 35;
constexpr int CROWD_MAX = 95;

// A computer side without a pitcher at position 1 cannot play.
bool prepare_side_pitcher(GAME *game, int side)
{
    // A human side passes even with position 1 empty, since only a computer side has its starter
    // chosen here. start_game therefore allows for a null pitcher.
    const GAME_PARTS &parts = game_parts();
    game->pitcher_batting_slot[side] = -1;
    if (!parts.check_game_roster(game, side))
        return false;
    parts.set_starting_pitcher(game, side);
    const bool human = game->options->human_managed[side] != 0;
    if (!human)
        parts.choose_starting_pitcher(game, side);
    return human || (game->teams[side] && game->teams[side]->position_player[1]);
}

void build_side_lineup(GAME *game, int side)
{
    const GAME_PARTS &parts = game_parts();
    parts.build_game_lineup(game, side);
    if (game->options->human_managed[side])
        parts.check_manager_lineup(game, side);
    else
        parts.complete_computer_lineup(game, side);
}

// Null without a team or a loaded database; start_game then leaves the batter-dependent fields
// alone.
PLAYER *batting_order_player(const GAME *game, int side)
{
    const TEAM *team = game->teams[side];
    DATABASE *database = get_loaded_database();
    if (!team || !database)
        return nullptr;
    return database->get_player(team->batting_order[game->batting_order_pos[side]].player_id);
}

// Copies the fatigue window so that the post-game step can put it back.
void save_fatigue_counters(GAME *game)
{
    for (TEAM *team : game->teams) {
        if (!team)
            continue;
        for (int32_t i = 0; i < team->game_players.count(); ++i) {
            PLAYER *player = team->game_players.get_as<PLAYER>(i);
            PLAYER_GAME_BLOCK &block = player->game_block;
            // The flag marks the block as holding a real copy. restore_fatigue_counters does
            // nothing without it, so games that never saved keep the fatigue they caused.
            block.fatigue_saved = 1;
            for (int day = 0; day < FATIGUE_DAYS; ++day)
                block.saved_fatigue_pitches[day] = player->fatigue_pitches[day];
            block.saved_fatigue_points = player->fatigue_points;
            block.saved_fatigue_played_today = player->fatigue_played_today;
        }
    }
}

// A game that must not count for fatigue gives back the window it saved.
void restore_fatigue_counters(PLAYER *player)
{
    const PLAYER_GAME_BLOCK &block = player->game_block;
    if (!block.fatigue_saved)
        return;
    for (int day = 0; day < FATIGUE_DAYS; ++day)
        player->fatigue_pitches[day] = block.saved_fatigue_pitches[day];
    player->fatigue_points = block.saved_fatigue_points;
    player->fatigue_played_today = block.saved_fatigue_played_today;
}

// Frequency 0 and any value outside -2 to 2 share the default 0.9, which is also what a game
// without a loaded world gets.
double injury_factor_for(int32_t frequency)
{
    switch (frequency) {
    case -2:
        return 0.15;
    case -1:
        return 0.6;
    case 1:
        return 1.2;
    case 2:
        return 1.7;
    default:
        return 0.9;
    }
}

// Statistics-only games never keep a log. Interactive games and all-star games always do, and the
// rest depend on the world's save scope, with SAVE_NONE standing in when no world is loaded.
bool game_log_kept(const GAME *game)
{
    if (game->statistics_only)
        return false;
    if (!game->automatic || game->scheduled_game->game_type == GT_ALLSTAR)
        return true;
    const WORLD *world = get_loaded_world();
    return game_in_save_scope(game, world ? world->save_game_logs_from : uint8_t{SAVE_NONE});
}

void advance_rotation(TEAM *team)
{
    PITCHING_STAFF &staff = team->pitching_staff;
    ++staff.next_starter;
    // next_starter counts from 1. With a rotation of 5, starter 5 steps to 6 and wraps to 1; an
    // empty rotation or a negative value also ends at 1.
    if (staff.next_starter > staff.rotation_size || staff.next_starter < 1)
        staff.next_starter = 1;
}

// The list owns its lines, so a line is in it once: the search from the
// newest end stops at it (a player with years of game lines pays for one
// game's, not for all of them, after every game of a test season).
template <typename LINES, typename LINE> void remove_game_line(LINES &lines, const LINE *line)
{
    // Counting down keeps the remaining indexes valid after a removal. A null line does not stop
    // at the first match, so every null entry in the list is removed.
    for (int32_t i = lines.count() - 1; i >= 0; --i) {
        if (lines.get(i) != line)
            continue;
        lines.remove(i);
        if (line)
            return;
    }
}

// The player's game lines and block go; his batting and pitching lines of
// this game too when the league keeps no game statistics.
void end_player_game(PLAYER *player, int32_t stats_detail)
{
    // The current-line pointers are the search keys, so this has to run before the calls below
    // finish with the player's game lines.
    if (stats_detail <= 0) {
        remove_game_line(player->game_batting_lines, player->cur_game_batting_line);
        remove_game_line(player->game_pitching_lines, player->cur_game_pitching_line);
    }
    // The game's plate appearances go with his other game lines, the
    // unkept ones deleted.
    player->end_game_lines();
    player->clear_game_block();
}

// Every player of the team who was not suspended in this game serves one
// game of an earlier suspension.
void serve_suspensions(TEAM *team, const std::vector<int32_t> &suspended_here)
{
    // The walk covers team->players while the suspensions were gathered from game_players, so the
    // two are matched by player id.
    team->get_roster();
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        bool here = false;
        for (int32_t id : suspended_here)
            here = here || id == player->player_id;
        if (here)
            continue;
        // A count of 0 clears the flag, a positive count drops by one, and a negative count leaves
        // both fields as they are.
        if (player->suspension_games == 0)
            player->is_suspended = 0;
        else if (player->suspension_games > 0)
            --player->suspension_games;
    }
    team->get_game_roster();
}

void finish_side(GAME *game, TEAM *team)
{
    advance_rotation(team);
    std::vector<int32_t> suspended_here;
    for (int32_t i = 0; i < team->game_players.count(); ++i) {
        PLAYER *player = team->game_players.get_as<PLAYER>(i);
        // The suspension mark and the saved fatigue both live in the game block, so they are read
        // before end_player_game clears it.
        if (player->game_block.suspended_this_game)
            suspended_here.push_back(player->player_id);
        restore_fatigue_counters(player);
        end_player_game(player, game->stats_detail);
    }
    if (engine_ai_link().remove_ghost_players)
        engine_ai_link().remove_ghost_players(team);
    // Spring and exhibition games do not count towards serving a suspension.
    const int16_t type = game->scheduled_game->game_type;
    if (type != GT_SPRING && type != GT_EXHIBITION)
        serve_suspensions(team, suspended_here);
}

// The caller owns the returned options. They describe an automatic game; create_interactive_game
// overrides that before it builds its GAME.
GAME_OPTIONS *make_background_options(const SCHEDULED_GAME *scheduled)
{
    auto *options = new GAME_OPTIONS;
    const TEAM *home = get_loaded_team(scheduled->home_team);
    const LEAGUE *league = get_loaded_league(scheduled->league_id);
    options->park_id = home ? home->park_id : 0;
    // The designated hitter follows the home team's sub-league, and is off when the home team or
    // the league is not loaded.
    options->uses_dh = home && league && league->sub_league_uses_dh(home->sub_league_id) ? 1 : 0;
    options->automatic = 1;
    options->pitcher_warmup = 0;
    return options;
}

// A game left in progress whose file does not load is played afresh.
GAME *resume_or_replace(GAME *game, SCHEDULED_GAME *scheduled, GAME_OPTIONS *options, bool *resumed)
{
    *resumed = false;
    // The caller must go on with the returned pointer, because the game passed in may have been
    // deleted. The options are reused for the replacement and stay the caller's.
    if (!scheduled->in_progress)
        return game;
    if (game->load_game_file()) {
        // Set in both places after loading, so the resumed game runs as a background game.
        game->automatic = options->automatic = 1;
        *resumed = true;
        return game;
    }
    // The unfinished game is taken back before its mark is cleared, and a new GAME is built so
    // that nothing from the failed load carries over.
    take_back_unfinished_game(*scheduled);
    scheduled->in_progress = 0;
    delete game;
    return new GAME(scheduled, options);
}

}   // namespace

void play_to_the_end(GAME *game)
{
    // The flag is up only while the game is being stepped. The league's total rates are settled
    // once afterwards, not after each step.
    game->playing_to_the_end = 1;
    step_to_the_end(game);
    game->playing_to_the_end = 0;
    if (game->league)
        game->league->settle_total_rates();
}

bool prepare_game(GAME *game)
{
    if (!game->league)
        return false;
    // Both sides must pass before either lineup is built, so a failure on the second side leaves
    // the first without a lineup from here.
    for (int side = 0; side < GAME_SIDES; ++side)
        if (!prepare_side_pitcher(game, side))
            return false;
    for (int side = 0; side < GAME_SIDES; ++side)
        build_side_lineup(game, side);
    game_parts().draw_weather(game);
    return true;
}

void start_game(GAME *game)
{
    const GAME_PARTS &parts = game_parts();
    game->pregame = 0;
    // Saved before the first pitch, so the copy holds the fatigue from before this game;
    // finish_side puts it back.
    if (game->restore_fatigue)
        save_fatigue_counters(game);
    // In an interactive game each side whose substitutions are left to the computer gets a fresh
    // lineup here, even when a human manages the team. This precedes the registration below, which
    // must see the final starters.
    if (!game->automatic) {
        for (int side = 0; side < GAME_SIDES; ++side) {
            if (game->human_substitutions[side])
                continue;
            parts.build_game_lineup(game, side);
            parts.complete_computer_lineup(game, side);
        }
    }
    parts.register_starting_pitchers(game);
    parts.register_starting_lineups(game);
    TEAM *fielding = game->teams[game->fielding_side];
    game->pitcher = fielding ? fielding->position_player[1] : nullptr;
    game->batter = batting_order_player(game, game->batting_side);
    if (game->batter) {
        game->batter->game_block.responsible_pitcher = game->pitcher;
        const bool pitcher_left = game->pitcher && game->pitcher->throws == 2;
        // Handedness 2 is left and 3 is a switch hitter, who takes the side opposite the pitcher.
        // With no pitcher he counts as batting left.
        game->batter_bats_left = game->batter->bats == 2 || (game->batter->bats == 3 && !pitcher_left);
    }
    game->set_up_league_rates();
    game->outcome_pending = 1;
    // prepare_crowd_sound reads the attendance, so it has to be computed first.
    parts.compute_attendance_and_gate(game);
    prepare_crowd_sound(game);
    const WORLD *world = get_loaded_world();
    game->injury_factor = injury_factor_for(world ? world->injury_frequency : 0);
    // finish_game relies on this decision to write the log file and empty the stored lines.
    game->keep_game_log = game_log_kept(game);
    write_commentary_event(game, CC_HALF_INNING_BEGINS);
}

// Sets the crowd level from the kind of game, the home team's record and the attendance. It needs
// the attendance to be set, and starts sound loops only for an interactive game.
void prepare_crowd_sound(GAME *game)
{
    const SCHEDULED_GAME *scheduled = game->scheduled_game;
    int base = 30;
    if (scheduled->game_type == GT_SPRING) {
        base = 10;
    } else if (scheduled->game_type == GT_ALLSTAR) {
        base = 40;
    } else if (scheduled->game_type == GT_PLAYOFF) {
        base = 50;
    } else if (const TEAM *home = game->teams[1]) {
        const int32_t per_team = game->league ? game->league->rules_schedule_games_per_team : 0;
        // The record counts only after a third of the schedule: with 162 games per team, from the
        // 55th game on. Without a league the limit is 0, so one game is enough.
        if (home->g > per_team / 3.0) {
            // A percentage from 0.45 to 0.6 keeps the base of 30, and exactly 0.4 falls in the 25
            // band.
            if (home->pct > 0.6)
                base = 35;
            else if (home->pct < 0.4)
                base = 20;
            else if (home->pct < 0.45)
                base = 25;
        }
        // A calibration game's exhibition type has no home game to find: it
        // takes the first-game value without walking the whole schedule.
        if (game->statistics_only || !home_game_played_before(game))
            base += 5;
    }
    // Each full 1000 spectators above 5000 adds one. A winning home team with 25000 present gets
    // 35 + 10 + 20 = 65; a spring game with 5000 gets 10 + 10 = 20, which the next line raises to
    // 35.
    base += 10 + (game->attendance - 5000) / 1000;
    base = base < CROWD_MIN ? CROWD_MIN : (base > CROWD_MAX ? CROWD_MAX : base);
    game->crowd_base = game->crowd_level = base;
    game->crowd_excitement = game->crowd_excitement_2 = 0;
    const COMMENTARY_LINK &commentary = commentary_link();
    if (!game->automatic && commentary.start_crowd_loop) {
        // With the level held to 35 to 95, the first loop gets 61 to 81 and the second 30 to 90. A
        // level of 65 gives 71 and 60.
        commentary.start_crowd_loop(1, game->crowd_level / 3 + 50);
        commentary.start_crowd_loop(2, game->crowd_level - 5);
    }
}

void finish_game(GAME *game)
{
    const GAME_PARTS &parts = game_parts();
    game->pitch = nullptr;
    SCHEDULED_GAME *scheduled = game->scheduled_game;
    DATABASE *database = get_loaded_database();
    // Games scheduled for more than 9 innings stay out of both counters, so minutes and games
    // describe the same set. 10500 seconds add 175 minutes.
    if (scheduled->innings <= 9 && database) {
        database->engine_counters.game_minutes += round_to_int(game->elapsed_seconds / 60.0);
        ++database->engine_counters.timed_games;
    }
    // The box score and log are written before finish_side, which ends the players' game lines and
    // clears their game blocks.
    parts.write_box_score(game);
    if (game->keep_game_log) {
        parts.write_game_log_file(game);
        // The lines are dropped whether or not the file was written.
        game->game_log_lines.clear();
    }
    for (TEAM *team : game->teams)
        if (team)
            finish_side(game, team);
    scheduled->played = 1;
    scheduled->in_progress = 0;
    // An empty recap leaves the schedule's existing text in place.
    if (!game->recap_text.is_empty())
        scheduled->recap.set(game->recap_text.c_str());
    scheduled->has_replay = game->detailed;
    if (!game->automatic && commentary_link().stop_all_game_sounds)
        commentary_link().stop_all_game_sounds();
}

void sim_a_game(SCHEDULED_GAME *scheduled)
{
    start_performance_timer("sim_a_game");
    GAME_OPTIONS *options = make_background_options(scheduled);
    bool resumed = false;
    GAME *game = resume_or_replace(new GAME(scheduled, options), scheduled, options, &resumed);
    // A resumed game has already been prepared and started, so it goes straight to stepping. A
    // game that fails preparation is only deleted, and finish_game never marks it played.
    if (resumed) {
        play_to_the_end(game);
        finish_game(game);
    } else if (prepare_game(game)) {
        start_game(game);
        play_to_the_end(game);
        finish_game(game);
    }
    delete game;
    delete options;
    stop_performance_timer(1, "sim_a_game");
}

GAME *create_interactive_game(SCHEDULED_GAME *scheduled)
{
    GAME_OPTIONS *options = make_background_options(scheduled);
    const LIVE_GAME_LINK &live = live_game_link();
    options->automatic = 0;
    // These overrides precede the GAME constructor, which receives the options.
    options->pitcher_warmup = live.pitcher_warmup();
    for (int side = 0; side < GAME_SIDES; ++side) {
        const TEAM *team = get_loaded_team(side == 0 ? scheduled->away_team : scheduled->home_team);
        // Side 0 is the away team and side 1 the home team. A team without a human manager keeps
        // the control values the options were created with.
        if (!team || !team->human_team)
            continue;
        options->human_managed[side] = 1;
        options->human_offense[side] = live.control(side, LIVE_OFFENSE);
        options->human_defense[side] = live.control(side, LIVE_DEFENSE);
        options->human_pitching[side] = live.control(side, LIVE_PITCHING);
        options->human_substitutions[side] = live.control(side, LIVE_SUBSTITUTIONS);
        options->human_baserunning[side] = live.control(side, LIVE_BASERUNNING);
    }
    GAME *game = new GAME(scheduled, options);
    if (scheduled->in_progress) {
        if (game->load_game_file()) {
            // A resumed game does not go through start_game again, so its crowd level and loops
            // are set up here.
            prepare_crowd_sound(game);
            return game;
        }
        // Unlike resume_or_replace, this path returns null after a failed load. With the mark
        // cleared, a later call prepares the game from the beginning.
        take_back_unfinished_game(*scheduled);
        scheduled->in_progress = 0;
    } else if (prepare_game(game)) {
        return game;
    }
    delete game;
    delete options;
    return nullptr;
}

GAME *create_real_time_game(SCHEDULED_GAME *scheduled)
{
    GAME_OPTIONS *options = make_background_options(scheduled);
    bool resumed = false;
    GAME *game = resume_or_replace(new GAME(scheduled, options), scheduled, options, &resumed);
    // On success the options stay alive with the game, and the caller releases both through
    // delete_game_and_options.
    if (resumed)
        return game;
    if (!prepare_game(game)) {
        delete game;
        delete options;
        return nullptr;
    }
    start_game(game);
    return game;
}

void delete_game_and_options(GAME *game)
{
    // The pointer is read first because it cannot be fetched from the game once that is deleted.
    GAME_OPTIONS *options = game->options;
    delete game;
    delete options;
}

void start_real_time_games(GAME *game)
{
    if (game->scheduled_game->game_type == GT_ALLSTAR)
        return;
    // The world's real-time simulation joins here once it exists.
}
