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

// COMMENTARY_CODE values are the GAME_LOG_CODE + 1000; 1037 and 1038 have
// no game log line.
constexpr int COMMENTARY_CODE_BASE = 1000;
constexpr int CC_CALLED_STRIKE = 1000;
constexpr int CC_SWINGING_STRIKE = 1001;
constexpr int CC_BALL = 1002;
constexpr int CC_FOUL_BALL = 1003;
constexpr int CC_STRIKEOUT = 1004;
constexpr int CC_WALK = 1005;
constexpr int CC_CATCHER_INTERFERENCE = 1006;
constexpr int CC_HIT_BY_PITCH = 1007;
constexpr int CC_SINGLE = 1008;
constexpr int CC_DOUBLE = 1009;
constexpr int CC_BATTER_ON_SECOND = 1010;      // the batter reaches second on his double
constexpr int CC_TRIPLE = 1011;
constexpr int CC_HOME_RUN = 1012;
constexpr int CC_GROUND_OUT = 1013;            // also a fielder's choice
constexpr int CC_FLY_OUT = 1014;
constexpr int CC_DOUBLE_PLAY = 1015;
constexpr int CC_TRIPLE_PLAY_TRY = 1016;
constexpr int CC_ERROR = 1017;
constexpr int CC_RUNNER_ADVANCES = 1018;
constexpr int CC_RUNNER_GOES = 1019;           // for the next base, or tagging up
constexpr int CC_THROW_ON_RUNNER = 1020;
constexpr int CC_STEAL = 1021;
constexpr int CC_BALK = 1022;
constexpr int CC_WILD_PITCH = 1023;
constexpr int CC_PASSED_BALL = 1024;
constexpr int CC_PICKOFF = 1025;               // the pitcher's throw
constexpr int CC_CATCHER_THROW = 1026;         // the catcher's throw behind a runner
constexpr int CC_BUNT = 1027;
constexpr int CC_INTRODUCE_PLAYER = 1028;      // batter, pinch hitter or pinch runner
constexpr int CC_INTRODUCE_PITCHER = 1029;
constexpr int CC_INTRODUCE_FIELDER = 1030;
constexpr int CC_WELCOME = 1031;
constexpr int CC_GAME_OVER = 1032;
constexpr int CC_HALF_INNING_OVER = 1033;
constexpr int CC_HALF_INNING_BEGINS = 1034;
constexpr int CC_RUNS_SCORE = 1035;            // the plate appearance's summary
constexpr int CC_RARE_PLAY = 1036;
constexpr int CC_GAME_RECORD = 1037;
constexpr int CC_LEAGUE_SEASON_RECORD = 1038;
constexpr int CC_LAST = CC_LEAGUE_SEASON_RECORD;
constexpr int GLC_LAST = CC_RARE_PLAY - COMMENTARY_CODE_BASE;   // the last GAME_LOG_CODE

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
    // event: an outcome 1..11 of the plate appearance, or a COMMENTARY_CODE.
    void (*add_play_summary)(GAME *game, int32_t event, int detail, int sacrifice, int alternative) = nullptr;
};

const COMMENTARY_LINK &commentary_link();
void set_commentary_link(const COMMENTARY_LINK &link);

// Appends " regular season" for a regular-season game and " playoff" for
// any other kind, then " extra-inning" when it went past the ninth.
void append_game_type_word(VOND_STRING *text, const SCHEDULED_GAME *game);
