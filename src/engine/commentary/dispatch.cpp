// dispatch.cpp - game log events and commentary events to their routines.
#include "engine/commentary/dispatch.h"

#include "engine/commentary/frame_commentary.h"
#include "engine/commentary/game_log_lines.h"
#include "engine/commentary/hit_commentary.h"
#include "engine/commentary/introductions.h"
#include "engine/commentary/out_commentary.h"
#include "engine/commentary/pitch_commentary.h"
#include "engine/commentary/rare_play_commentary.h"
#include "engine/commentary/running_commentary.h"
#include "engine/commentary/summary_commentary.h"
#include "engine/game.h"
#include "engine/game_log.h"

namespace {

// Turns numbered events into calls. Log codes go through game_log_line_routine, apart from the
// catcher's pickoff, which is written here; commentary codes index a table of function pointers by
// code minus COMMENTARY_CODE_BASE. There is one table for all games, so a routine swapped into it
// serves every game until another takes the slot. The end of a half inning or of the game goes on
// to the hooks of commentary_link, which may be unset and are tested before each call.
constexpr int CATCHER_PICKOFF_CODE = CC_CATCHER_THROW - COMMENTARY_CODE_BASE;
constexpr int PITCHER_LINE_CODE = CC_INTRODUCE_PITCHER - COMMENTARY_CODE_BASE;
// The range includes both ends, hence the + 1: 1000 to 1038 makes 39 slots. A new last code needs
// its own row in the table below, because a table with too few rows still compiles and leaves null
// slots at its end.
constexpr int COMMENTARY_CODES = CC_LAST - COMMENTARY_CODE_BASE + 1;
constexpr int DISPATCH_THROW_TO_FIRST = 0;
constexpr int PICKED_OFF = 1, DISPATCH_THROWN_AWAY = 2;

// The catcher's throw behind the runner on first.
void write_catcher_pickoff_line(GAME *game, const PLAY_EVENT &event)
{
    if (event.values[0] != DISPATCH_THROW_TO_FIRST || !game->runner[0])
        return;
    // A throw that brought neither an out nor an error matches neither test and leaves no line.
    if (event.values[1] == PICKED_OFF)
        add_game_log_line(game, "Pickoff Throw by Catcher to First - Out!", GAME_LOG_PLAY);
    else if (event.values[1] == DISPATCH_THROWN_AWAY)
        add_game_log_line(game, "Pickoff Throw by Catcher to First - Error! E2", GAME_LOG_PLAY);
}

// The third out: the end of the game and its series, or of the half inning.
void comment_third_out(GAME *game, const PLAY_EVENT &)
{
    const COMMENTARY_LINK &commentary = commentary_link();
    // The two endings exclude each other, so a deciding out does not get the half inning's lines
    // as well. The final score is told before the series result.
    if (game_is_decided(game)) {
        if (commentary.comment_game_over)
            commentary.comment_game_over(game);
        if (commentary.comment_series_result)
            commentary.comment_series_result(game);
    } else if (commentary.comment_inning_over) {
        commentary.comment_inning_over(game);
    }
}

void comment_game_end(GAME *game, const PLAY_EVENT &)
{
    // Uses the game-over hook alone, without the series result that a deciding third out adds.
    if (commentary_link().comment_game_over)
        commentary_link().comment_game_over(game);
}

// By COMMENTARY_CODE - 1000. Each commentary routine takes its slot as it
// is written; the comment names the routine that belongs there.
COMMENTARY_ROUTINE commentary_routines[COMMENTARY_CODES] = {
    comment_called_strike,          // 1000
    comment_swinging_strike,        // 1001
    comment_ball,                   // 1002
    comment_foul_ball,              // 1003
    comment_strikeout,              // 1004
    comment_walk,                   // 1005
    comment_catcher_interference,   // 1006
    comment_hit_by_pitch,           // 1007
    comment_single,                 // 1008
    comment_double,                 // 1009
    comment_double_arrival,         // 1010
    comment_triple,                 // 1011
    comment_home_run,               // 1012
    comment_grounder,               // 1013
    comment_fly_out,                // 1014
    comment_double_play,            // 1015
    comment_triple_play,            // 1016
    comment_error,                  // 1017
    comment_runner_advances,        // 1018
    comment_runner_advancing,       // 1019
    comment_throw_on_runner,        // 1020
    comment_stolen_base,            // 1021
    comment_balk,                   // 1022
    comment_wild_pitch,             // 1023
    comment_passed_ball,            // 1024
    comment_pickoff,                // 1025
    comment_catcher_pickoff,        // 1026, for a throw to first only
    comment_bunt_play,              // 1027
    comment_batter_up,              // 1028
    comment_pitching_change,        // 1029
    comment_defensive_change,       // 1030
    comment_welcome,                // 1031
    comment_game_end,    // 1032
    comment_third_out,   // 1033
    nullptr,             // 1034 the half inning's start is not spoken
    comment_plate_appearance_summary,   // 1035
    comment_rare_play,              // 1036
    nullptr,             // 1037 comment_game_record
    nullptr,             // 1038 comment_league_season_record
};

}   // namespace

void write_game_log_values(GAME *game, int code, const PLAY_EVENT &event)
{
    // Caught before the lookup, so game_log_line_routine is not asked for this code even when the
    // throw went to another base and nothing is written.
    if (code == CATCHER_PICKOFF_CODE) {
        write_catcher_pickoff_line(game, event);
        return;
    }
    // Only this code depends on a kept log here; the others are passed on either way.
    if (code == PITCHER_LINE_CODE && !game->keep_game_log)
        return;
    if (const GAME_LOG_LINE_ROUTINE routine = game_log_line_routine(code))
        routine(game, event);
}

void write_game_log_event(GAME *game, int code)
{
    write_game_log_values(game, code, PLAY_EVENT());
}

COMMENTARY_ROUTINE commentary_routine(int commentary_code)
{
    const int slot = commentary_code - COMMENTARY_CODE_BASE;
    // Code 1008 gives slot 8. Code 999 gives -1 and 1039 gives 39, and both are turned away before
    // the table is read.
    return slot >= 0 && slot < COMMENTARY_CODES ? commentary_routines[slot] : nullptr;
}

COMMENTARY_ROUTINE replace_commentary_routine(int commentary_code, COMMENTARY_ROUTINE routine)
{
    const int slot = commentary_code - COMMENTARY_CODE_BASE;
    if (slot < 0 || slot >= COMMENTARY_CODES)
        return nullptr;
    // A null result can mean an empty slot as well as a code outside the table. Handing the
    // returned routine back in a second call restores the slot, and passing null empties it.
    const COMMENTARY_ROUTINE previous = commentary_routines[slot];
    commentary_routines[slot] = routine;
    return previous;
}

void comment_play_event(GAME *game, int commentary_code, const PLAY_EVENT &event)
{
    // Tested before the lookup, so the rule also holds for a routine put in by
    // replace_commentary_routine.
    if (commentary_code == CC_CATCHER_THROW && event.values[0] != DISPATCH_THROW_TO_FIRST)
        return;
    if (const COMMENTARY_ROUTINE routine = commentary_routine(commentary_code))
        routine(game, event);
}

void set_log_line_to_display(GAME *game, bool raised)
{
    game->log_line_to_display = raised ? 1 : 0;
}
