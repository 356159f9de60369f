// game_parts.cpp - the engine's table of its Parts: each entry the
// engine's own operation.
#include "engine/game_parts.h"

#include <cstring>

#include "engine/attendance.h"
#include "engine/between_pitch.h"
#include "engine/box_score.h"
#include "engine/game.h"
#include "engine/game_batted_ball.h"
#include "engine/game_log.h"
#include "engine/manager.h"
#include "engine/manager/game_lineups.h"
#include "engine/manager/game_roster.h"
#include "engine/manager/post_game.h"
#include "engine/play_processing.h"
#include "engine/replay_recording.h"
#include "engine/weather.h"
#include "engine/model/pa_outcome.h"
#include "engine/model/pitch_sequence.h"
#include "model/leagues/schedule/scheduled_game.h"

namespace {

// Table entries take the game alone, so an operation with further arguments gets a small adapter
// that fixes them. The table holds the adapter's address, so the comparisons with the engine's own
// entries compare adapters: installing the same behaviour through another function counts as a
// part that is not the engine's own.
void draw_ball_in_play(GAME *game) { draw_batted_ball(0, game, false); }
void place_ball(GAME *game) { compute_ball_coordinates(game, false, 0); }
void credit_outcome_earned_runs(GAME *game) { credit_delayed_earned_runs(game, 0); }
bool wind_out(GAME *game) { return wind_blows_out(game); }
bool wind_in(GAME *game) { return wind_blows_in(game); }
void warm_up_step(GAME *game) { warm_up_tick(game, false); }

// The game's end: the box score within its scope, the replay under its
// own name.
bool box_score_at_end(GAME *game) { return write_box_score(game, false); }
// The file name only has to last through the call: a temporary string lives to the end of the full
// expression, so its c_str() stays valid until save_replay_file returns. Keeping that pointer in a
// variable for a later statement would leave it dangling.
void write_game_replay(GAME *game) { save_replay_file(game, true, replay_file_name(*game->scheduled_game).c_str()); }

GAME_PARTS make_default_parts()
{
    // The braces set every entry to null first, so an entry added to GAME_PARTS but not assigned
    // below is a null pointer, not garbage, and calling it through the table fails.
    GAME_PARTS parts{};
    parts.draw_weather = draw_game_weather;
    parts.set_up_game_roster = set_up_game_roster;
    parts.mark_league_leaders = mark_league_leaders;
    parts.write_replay_file = write_game_replay;
    parts.check_game_roster = check_game_roster;
    parts.set_starting_pitcher = set_starting_pitcher;
    parts.choose_starting_pitcher = choose_starting_pitcher;
    parts.build_game_lineup = build_game_lineup;
    parts.check_manager_lineup = check_manager_lineup;
    parts.complete_computer_lineup = complete_computer_lineup;
    parts.register_starting_pitchers = register_starting_pitchers;
    parts.register_starting_lineups = register_starting_lineups;
    parts.compute_attendance_and_gate = compute_attendance_and_gate;
    parts.write_box_score = box_score_at_end;
    parts.write_game_log_file = write_game_log_file;
    parts.fielding_side_substitutions = fielding_side_substitutions;
    parts.batting_side_substitutions = batting_side_substitutions;
    parts.decide_pitching_order = decide_pitching_order;
    parts.decide_alignment = decide_alignment;
    parts.decide_pa_outcome = decide_pa_outcome;
    parts.draw_batted_ball = draw_ball_in_play;
    parts.choose_fielder = choose_fielder;
    parts.set_ball_speed = set_ball_speed;
    parts.set_fielder_range = set_fielder_range;
    parts.assign_outfield_backup = assign_outfield_backup;
    parts.decide_batting_order = decide_batting_order;
    parts.introduce_players = introduce_players;
    parts.introduce_players_in_log = introduce_players_in_log;
    parts.check_balk_and_pickoff = check_balk_and_pickoff;
    parts.build_next_pitch = build_next_pitch;
    parts.process_play = process_play;
    parts.check_weather = check_weather_delay;
    parts.count_pitch = count_pitch;
    parts.record_replay_frame = record_replay_frame;
    parts.credit_delayed_earned_runs = credit_outcome_earned_runs;
    parts.score_runners = score_runners;
    parts.next_batter = next_batter;
    parts.change_sides = change_sides;
    parts.warm_up_tick = warm_up_step;
    parts.compute_ball_coordinates = place_ball;
    parts.post_game_result = post_game_result;
    parts.post_game_statistics = post_game_statistics;
    parts.flush_play_queues = flush_play_queues;
    parts.wind_blows_out = wind_out;
    parts.wind_blows_in = wind_in;
    return parts;
}

// Must stay above installed_parts, which copies it: objects of one source file are initialised in
// the order they are defined.
const GAME_PARTS engine_parts = make_default_parts();

// Compares the nine entries from batting_side_substitutions to assign_outfield_backup in the step
// driver's order. Other entries don't count: a table that replaces only process_play still gives
// true here, while own_game_parts becomes false. A part added to that stretch of the step needs
// its comparison here too.
bool up_to_batting_call_own(const GAME_PARTS &parts)
{
    const GAME_PARTS &own = engine_parts;
    return parts.batting_side_substitutions == own.batting_side_substitutions
           && parts.decide_pitching_order == own.decide_pitching_order
           && parts.decide_alignment == own.decide_alignment && parts.decide_pa_outcome == own.decide_pa_outcome
           && parts.draw_batted_ball == own.draw_batted_ball && parts.choose_fielder == own.choose_fielder
           && parts.set_ball_speed == own.set_ball_speed && parts.set_fielder_range == own.set_fielder_range
           && parts.assign_outfield_backup == own.assign_outfield_backup;
}

}   // namespace

// The one object game_parts() refers to. set_game_parts overwrites its contents, so a reference
// taken earlier sees the new entries.
GAME_PARTS game_parts_detail::installed_parts = engine_parts;
// The flags start true to match the initial copy of the engine's table. They are kept answers, so
// code that wrote to installed_parts directly would leave them stale.
bool game_parts_detail::own_parts_up_to_batting_call = true;
bool game_parts_detail::own_game_parts = true;
bool game_parts_detail::own_play_parts = true;

const GAME_PARTS &default_game_parts()
{
    return engine_parts;
}

// Copies the caller's table, so the caller need not keep it, and recomputes both flags of this
// table; own_play_parts is left alone. Passing default_game_parts() puts the engine's operations
// back and makes both flags true.
void set_game_parts(const GAME_PARTS &parts)
{
    game_parts_detail::installed_parts = parts;
    game_parts_detail::own_parts_up_to_batting_call = up_to_batting_call_own(parts);
    // A table holds only pointers: equal bytes are equal entries.
    game_parts_detail::own_game_parts = std::memcmp(&parts, &engine_parts, sizeof parts) == 0;
}
