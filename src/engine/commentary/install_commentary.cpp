// install_commentary.cpp - the commentary's members of the engine's
// commentary link, one line each.
#include "engine/commentary/install_commentary.h"

#include "engine/commentary/crowd.h"
#include "engine/commentary/dispatch.h"
#include "engine/commentary/frame_commentary.h"
#include "engine/commentary/pbp_lines.h"
#include "engine/commentary/play_summaries.h"
#include "engine/commentary/record_commentary.h"
#include "engine/links/commentary.h"

// Copies the engine's current commentary link, points members of the copy at the commentary's own
// routines, and hands the copy back with a single call at the end, so the new set is put in place
// as a whole.
void install_commentary()
{
    // Starting from the link as it stands, not from an empty one, lets a member that is not
    // assigned below keep its value. A new assignment must come before the closing
    // set_commentary_link, which passes the copy on.
    COMMENTARY_LINK link = commentary_link();
    link.update_crowd_excitement = update_crowd_excitement;
    link.start_crowd_loop = start_crowd_loop;
    link.stop_all_game_sounds = stop_all_game_sounds;
    link.write_game_log_event = write_game_log_event;
    link.write_game_log_values = write_game_log_values;
    link.comment_play_event = comment_play_event;
    link.set_log_line_to_display = set_log_line_to_display;
    link.write_commentary_line = write_commentary_line;
    link.append_in_game_txt = append_in_game_txt;
    link.add_play_summary = make_play_summary;
    link.add_game_highlight = add_game_highlight;
    link.comment_inning_over = comment_inning_over;
    link.comment_game_over = comment_game_over;
    link.comment_series_result = comment_series_result;
    link.comment_game_record = comment_game_record;
    link.comment_league_season_record = comment_league_season_record;
    link.comment_season_record = comment_season_record;
    set_commentary_link(link);
}
