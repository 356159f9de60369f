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

// The values of a play's event as the log and the commentary take them:
// (a; b, c, d, e).
struct PLAY_EVENT {
    int32_t values[5] = {};
};

// COMMENTARY_CODE values are the GAME_LOG_CODE + 1000.
constexpr int COMMENTARY_CODE_BASE = 1000;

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

    // The plays' events and the records they set.
    void (*write_game_log_values)(GAME *game, int code, const PLAY_EVENT &event) = nullptr;
    void (*comment_play_event)(GAME *game, int commentary_code, const PLAY_EVENT &event) = nullptr;
    void (*comment_game_record)(GAME *game, int32_t player_id, int statistic, int book_kind, bool tied,
                                int value) = nullptr;
    // place_code: 10 x place, plus 1 when shared.
    void (*comment_league_season_record)(GAME *game, int32_t player_id, int list, int place_code, int32_t total,
                                         int32_t next_player_id) = nullptr;
    void (*comment_season_record)(GAME *game, int list, int place_code, int32_t total, int32_t player_id,
                                  int32_t next_player_id) = nullptr;
    void (*add_game_highlight)(GAME *game, int side, const char *text) = nullptr;
    void (*add_play_summary)(GAME *game, int32_t outcome_or_event, int variant, int flag) = nullptr;
    void (*post_record_news)(GAME *game, int32_t player_id, int list, int32_t next_player_id) = nullptr;
};

const COMMENTARY_LINK &commentary_link();
void set_commentary_link(const COMMENTARY_LINK &link);

// Appends " regular season" or " playoff" by the game's type (nothing for
// other types), then " extra-inning" when it went 10 innings or more.
void append_game_type_word(VOND_STRING *text, const SCHEDULED_GAME *game);
