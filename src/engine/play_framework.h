// play_framework.h - the steps every play is built from: the announcement of
// an event in the game log and the commentary, the plate appearance's
// record and lines, and its finish; and the output switches they share.
#pragma once

#include <cstdint>

#include "engine/game.h"
#include "engine/links/commentary.h"

class PLAYER;

// ---- Announcements
// An automatic game that is not recorded announces nothing beyond its log
// unless the commentary is dumped.
inline bool announcement_runs(const GAME *game)
{
    return !(game->automatic && !game->detailed) || game->commentary_dump;
}
bool commentary_dump_on();
bool live_short_pbp();
// The separator line of the dump before an announcement, the queues flushed
// after it.
void begin_announcement(GAME *game);
void end_announcement(GAME *game);
// A COMMENTARY_CODE 1000..1038: the log line when the game keeps one
// (none for 1028..1031 and from 1037), then, when announcements run, the
// dump's separator, the event's commentary (in "Short PbP" mode its log
// line on the live display, except for 1028..1035, which keep their
// commentary), and with the dump on the queues flushed. Other codes do
// nothing. 1033 first adds the play's runs to the half inning's.
// A background game that keeps no log hears none of it, and most events of
// the year come to such a game: that is found in line, before the event is
// made, and the rest is apart (write_heard_or_logged_event). QUIET: the
// event of a quiet step (game_step.cpp), in which nothing is announced.
void write_heard_or_logged_event(GAME *game, int commentary_code, const PLAY_EVENT &event);
template <bool QUIET = false>
[[gnu::always_inline]] inline void write_commentary_event(GAME *game, int commentary_code,
                                                          const PLAY_EVENT &event = PLAY_EVENT())
{
    if ((!QUIET && announcement_runs(game)) || game->keep_game_log || commentary_code == CC_HALF_INNING_OVER)
        write_heard_or_logged_event(game, commentary_code, event);
}
// The same for the event of GAME_LOG_CODE 0..36.
[[gnu::always_inline]] inline void announce_play_event(GAME *game, int code, const PLAY_EVENT &event = PLAY_EVENT())
{
    write_commentary_event(game, COMMENTARY_CODE_BASE + code, event);
}
inline PLAY_EVENT play_event(int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0, int32_t e = 0)
{
    return PLAY_EVENT{{a, b, c, d, e}};
}

// ---- The plate appearance
struct PLATE_APPEARANCE_CLOSE {
    int32_t outcome = 0;
    bool sacrifice = false;
    bool sacrifice_fly = false;
    bool no_at_bat = false;            // the play counts no at bat
    bool grounded_into_double_play = false;
    bool ground_ball_out = false;
    int balls = -1;                    // the balls recorded; -1 for the count's
    int record_kind = -2;              // the game-record kind of an appearance with an at bat; 0 none
};
// The record of the appearance, the batter's and pitcher's lines, the
// league's totals of a regular-season game and the at-bat record check.
void close_plate_appearance(GAME *game, const PLATE_APPEARANCE_CLOSE &close);
// Which of a plate appearance's close and its outcome's own counts the
// league's totals take first, where both go in together.
enum class COUNTS_FIRST : uint8_t { OUTCOME, CLOSE };
// credit_outcome_counts(game, outcome) and close_plate_appearance(game,
// close) in the order first names, as one: the batter's and the pitcher's
// lines take the two as one add.
void close_plate_appearance_counting(GAME *game, const PLATE_APPEARANCE_CLOSE &close, int32_t outcome,
                                     COUNTS_FIRST first);
// The outcome stands, runners left on base are counted, and the plate
// appearance ends; true.
bool finish_plate_appearance(GAME *game, int32_t outcome);
// The outcome's own counts in the batter's and the pitcher's lines (hits
// and their kinds, strikeouts, walks, hit batters, interference, fly
// balls, the batters faced of a plate appearance without an at bat), with
// the league's totals; close_plate_appearance adds the appearance and the
// at bat. intentional: a walk's ibb and iw.
void credit_outcome_counts(GAME *game, int32_t outcome, bool intentional = false);
// One more hit for the batting side and the half inning.
void count_hit(GAME *game);
// The one-line summary of the play for the real-time scoreboard. event: a
// plate appearance's outcome 1..11 or a COMMENTARY_CODE.
void add_play_summary(GAME *game, int32_t event, int detail, int sacrifice = 0, int alternative = 0);
