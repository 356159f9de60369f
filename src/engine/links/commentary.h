// commentary.h - what the engine calls of the play-by-play commentary and
// the game sound: the game-log lines, the commentary at the end of a half
// inning and of the game, the debug dump file and the crowd. The
// commentary installs its own entries at start-up; until then each does
// nothing.
#pragma once

#include <cstdint>

class GAME;
class SCHEDULED_GAME;
class VOND_STRING;

// GAME_LOG_CODE values the driver writes.
constexpr int GLC_GAME_OVER = 32;
constexpr int GLC_INNING_SUMMARY = 33;
constexpr int GLC_INNING_HEADER = 34;

constexpr const char *COMMENTARY_SEPARATOR = "-----------";

struct COMMENTARY_LINK {
    void (*write_game_log_event)(GAME *game, int code) = nullptr;
    void (*append_in_game_txt)(const char *text) = nullptr;
    void (*comment_inning_over)(GAME *game) = nullptr;
    void (*comment_game_over)(GAME *game) = nullptr;
    void (*comment_series_result)(GAME *game) = nullptr;
    void (*update_crowd_excitement)(GAME *game) = nullptr;
    void (*start_crowd_loop)(int loop, int volume) = nullptr;   // nothing while sound is off
    void (*stop_all_game_sounds)() = nullptr;
    void (*set_log_line_to_display)(GAME *game, bool raised) = nullptr;
    // A line of the play-by-play display (and of the replay's lines).
    void (*write_commentary_line)(GAME *game, const char *text) = nullptr;
};

const COMMENTARY_LINK &commentary_link();
void set_commentary_link(const COMMENTARY_LINK &link);

// Appends " regular season" or " playoff" by the game's type (nothing for
// other types), then " extra-inning" when it went 10 innings or more.
void append_game_type_word(VOND_STRING *text, const SCHEDULED_GAME *game);
