// game_parts.h - the operations of the engine's other Parts that the game's
// lifecycle and its step driver call, as one table. Each entry holds the
// engine's own operation (game_parts.cpp); tests install scripted entries.
#pragma once

class GAME;
class TEAM;

struct GAME_PARTS {
    // Construction, preparation, start and finish.
    void (*draw_weather)(GAME *game);
    void (*set_up_game_roster)(TEAM *team);
    void (*mark_league_leaders)(GAME *game);
    void (*write_replay_file)(GAME *game);
    bool (*check_game_roster)(GAME *game, int side);
    void (*set_starting_pitcher)(GAME *game, int side);
    void (*choose_starting_pitcher)(GAME *game, int side);
    void (*build_game_lineup)(GAME *game, int side);
    void (*check_manager_lineup)(GAME *game, int side);
    void (*complete_computer_lineup)(GAME *game, int side);
    void (*register_starting_pitchers)(GAME *game);
    void (*register_starting_lineups)(GAME *game);
    void (*compute_attendance_and_gate)(GAME *game);
    bool (*write_box_score)(GAME *game);       // true when the page was written
    bool (*write_game_log_file)(GAME *game);

    // The step driver, in the order it calls them.
    void (*fielding_side_substitutions)(GAME *game);
    void (*batting_side_substitutions)(GAME *game);
    void (*decide_pitching_order)(GAME *game);
    void (*decide_alignment)(GAME *game);
    void (*decide_pa_outcome)(GAME *game);
    void (*draw_batted_ball)(GAME *game);
    void (*choose_fielder)(GAME *game);
    void (*set_ball_speed)(GAME *game);
    void (*set_fielder_range)(GAME *game);
    void (*assign_outfield_backup)(GAME *game);
    void (*decide_batting_order)(GAME *game);
    void (*introduce_players)(GAME *game);
    void (*introduce_players_in_log)(GAME *game);
    bool (*check_balk_and_pickoff)(GAME *game);   // true: a balk or pick-off throw, no pitch
    void (*build_next_pitch)(GAME *game);
    bool (*process_play)(GAME *game);             // true: something to show
    bool (*check_weather)(GAME *game);            // true: a weather event
    void (*count_pitch)(GAME *game);
    void (*record_replay_frame)(GAME *game);
    void (*credit_delayed_earned_runs)(GAME *game);
    void (*score_runners)(GAME *game);
    void (*next_batter)(GAME *game);
    void (*change_sides)(GAME *game);
    void (*warm_up_tick)(GAME *game);
    void (*compute_ball_coordinates)(GAME *game);
    void (*post_game_result)(GAME *game);
    void (*post_game_statistics)(GAME *game);
    void (*flush_play_queues)(GAME *game);

    // Conditions the plays read.
    bool (*wind_blows_out)(GAME *game);   // toward the ball's direction
    bool (*wind_blows_in)(GAME *game);
};

namespace game_parts_detail {
extern GAME_PARTS installed_parts;
}

// The table in use, and the engine's own operations. The table in use is always the same one, filled anew by
// set_game_parts: a step asks for it once however often its parts do, in line.
inline const GAME_PARTS &game_parts()
{
    return game_parts_detail::installed_parts;
}
const GAME_PARTS &default_game_parts();
void set_game_parts(const GAME_PARTS &parts);

namespace game_parts_detail {
extern bool own_parts_up_to_batting_call;
// Whether every entry of this table, and of the plays' (play_parts.h), is
// the engine's own: each set with its table.
extern bool own_game_parts;
extern bool own_play_parts;
}

// Whether the table's parts from the batting side's substitutions up to the
// step's batting call are the engine's own: between the bench search's call
// and the step's they move nothing a batting call reads but the infield's
// alignment (manager_orders.cpp). Asked on every pitch, so kept with the
// table.
inline bool own_parts_up_to_batting_call()
{
    return game_parts_detail::own_parts_up_to_batting_call;
}

// Whether both tables hold only the engine's own parts: then an order in a
// game changes only through the manager's edits (manager.h).
inline bool own_parts_throughout()
{
    return game_parts_detail::own_game_parts && game_parts_detail::own_play_parts;
}

// The operation a caller calls: with OWN, known where own_parts_throughout
// holds, the engine's own by name, so that the compiler sees what it calls;
// otherwise the table's entry.
template <bool OWN, typename OPERATION>
[[gnu::always_inline]] inline OPERATION *part_to_call(OPERATION *installed, OPERATION *own)
{
    return OWN ? own : installed;
}
