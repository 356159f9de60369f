// scheduled_game.h - SCHEDULED_GAME, one game of a league's schedule: who
// plays whom, when and of which kind, and its score once it is played.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "platform/vond_string.h"
#include "utilities/calendar_date.h"

class SQLDB_TABLE_OBJECT;

// The kinds of game, as game_type stores them. Every part of the program
// that sorts games by kind uses these.
enum GAME_TYPE : int16_t {
    GT_REGULAR = 0,      // regular season
    GT_EXHIBITION = 1,
    GT_SPRING = 2,       // spring training
    GT_PLAYOFF = 3,
    GT_ALLSTAR = 4,
};

constexpr int SCHEDULED_GAME_INNINGS = 40;   // innings with a line-score entry
constexpr int SCHEDULED_GAME_SIDES = 2;      // 0 away, 1 home, in every per-side field
constexpr uint16_t SCHEDULED_GAME_NIGHT_TIME = 1900;   // HHMM: a game starting then or later is at night

// Stored form, little-endian unless the device swaps: game_id, attendance,
// league_id, away_team, home_team, day, month, year, time, the three
// pitchers of record, game_type, innings, both exhibition flags, played, dh,
// deleted, extra_game; then per side (away first) starter, runs, hits,
// errors, two reserved bytes and the 40 inning runs; then recap (int32
// length and its bytes), has_replay, in_progress and four bytes written as 0
// and never read into the record. With an empty recap it is 155 bytes.
class SCHEDULED_GAME : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE_WITHOUT_RECAP = 155;

    // After a complete read a game without both teams is marked deleted,
    // whatever its stored flag says.
    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Back to a game not yet played: the score, line score, pitchers,
    // innings, played and exhibition flags go to 0; teams, date, time, type,
    // attendance, dh, recap, has_replay and in_progress stay.
    void clear_result();

    // Draws the local start time from the game's weekday with the game's
    // generator: weekday games at 1905 or in the early afternoon, weekend
    // games mostly in the afternoon.
    void assign_start_time();

    // The start time (HHMM) as a clock at utc_offset_hours shows it. The
    // time stays as stored when the home team or its place is unknown.
    int get_start_time_in_zone(float utc_offset_hours) const;

    // The game's day at midnight; unset when day, month or year is 0.
    CALENDAR_DATE get_date() const;

    // The dump's games (type 0) and games_score (type 1) tables
    // (scheduled_game_sql.cpp). The copy fills a games row; the line
    // scores' rows are the dump's own, one per team and inning.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type);
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE_OBJECT *table, int32_t table_type) const;

    int32_t game_id = 0;     // 1-based slot in the world's list of games
    int32_t league_id = 0;
    int32_t home_team = 0;   // 0 = none
    int32_t away_team = 0;   // 0 = none
    int32_t attendance = 0;
    uint8_t day = 0;         // any part 0: no date
    uint8_t month = 0;
    uint16_t year = 0;
    uint16_t time = 0;       // HHMM in the home team's zone; 1900 on is a night game
    int16_t game_type = GT_REGULAR;
    uint8_t played = 0;
    uint8_t exhibition_flag_a = 0;   // both 1 for a game made by the exhibition dialog
    uint8_t exhibition_flag_b = 0;
    uint8_t dh = 0;
    uint8_t deleted = 0;     // a free slot of the world's list
    uint8_t extra_game = 0;  // added outside the schedule (playoff, tie-breaker)
    uint8_t innings = 0;     // the inning being played, the final count after the game
    uint8_t inning_runs[SCHEDULED_GAME_SIDES][SCHEDULED_GAME_INNINGS] = {};
    uint8_t runs0 = 0;
    uint8_t runs1 = 0;
    uint8_t hits0 = 0;
    uint8_t hits1 = 0;
    uint8_t errors0 = 0;
    uint8_t errors1 = 0;
    uint8_t side_reserved[SCHEDULED_GAME_SIDES][2] = {};   // stored, cleared with the result
    int32_t winning_pitcher = 0;   // player ids; 0 = none
    int32_t losing_pitcher = 0;
    int32_t save_pitcher = 0;
    int32_t starter0 = 0;
    int32_t starter1 = 0;
    uint8_t has_replay = 0;
    uint8_t in_progress = 0;   // left unfinished in its game file
    VOND_STRING recap;

private:
    // The stored form is these two lists with the recap between them.
    template <typename MOVE> bool move_before_recap(MOVE &move);
    template <typename MOVE> bool move_after_recap(MOVE &move);
};

// A time of day HHMM in a zone home_offset_hours from UTC, as HHMM on a
// clock at viewer_offset_hours. The day is not told: a time that falls on
// the next day keeps counting (hours of 24 and more, which the time text
// folds), one that falls on the day before comes forward a day. Between
// zones of -14..14 the result is never negative.
int start_time_between_zones(uint16_t time, float home_offset_hours, float viewer_offset_hours);

// True when second is later than first or falls on first's day.
bool CALENDAR_DATE_is_not_before(const CALENDAR_DATE &first, const CALENDAR_DATE &second);
