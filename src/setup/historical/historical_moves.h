// historical_moves.h - a historical league's real player moves and starting
// lineups of its year, read from the packed files of its historical
// database folder, and the moves carried out on their days.
#pragma once

#include <cstdint>

#include "utilities/calendar_date.h"

class LEAGUE;

constexpr const char *HISTORICAL_TRANSACTIONS_FILE = "historical_transactions.odb";
constexpr const char *HISTORICAL_LINEUPS_FILE = "historical_lineups.odb";

// The move types of a transaction record.
enum HISTORICAL_MOVE_TYPE : uint8_t {
    HISTORICAL_MOVE_SIGNING = 0,
    HISTORICAL_MOVE_GRANTED_FREE_AGENCY = 1,
    HISTORICAL_MOVE_OBTAINED = 2,
    HISTORICAL_MOVE_RETURNED = 3,
    HISTORICAL_MOVE_TRADE = 4,
    HISTORICAL_MOVE_TRADE_RETURNED = 5,
    HISTORICAL_MOVE_EXPANSION_PICK = 6,
    HISTORICAL_MOVE_RELEASED = 7,
    HISTORICAL_MOVE_RETIRED = 8,
    HISTORICAL_MOVE_WAIVER_PICK = 9,
    HISTORICAL_MOVE_RETURNED_WAIVER_PICK = 10,
    HISTORICAL_MOVE_RULE_5_PICK = 11,
    HISTORICAL_MOVE_RETURNED_RULE_5_PICK = 12,
    HISTORICAL_MOVE_UNKNOWN = 13,
    HISTORICAL_MOVE_UNKNOWN_RETURN = 14,
};

// The outcome kept in a record's `applied`.
enum HISTORICAL_MOVE_RESULT : uint8_t {
    HISTORICAL_RESULT_NOT_DONE = 0,
    HISTORICAL_RESULT_OK = 1,
    HISTORICAL_RESULT_NO_PLAYER = 2,
    HISTORICAL_RESULT_NO_DESTINATION = 3,
    HISTORICAL_RESULT_NO_ORIGIN = 4,
    HISTORICAL_RESULT_FAILED = 5,
    HISTORICAL_RESULT_RETIRED = 6,
};

// The type of a move code (any case), -1 for an unknown or empty one.
int historical_move_type(const char *code);
// "Free Agent Signing" .. "Unknown"; "" outside 0..14.
const char *historical_move_type_text(int type);
// "Executed OK" .. "Player already retired"; "" for 0 and unknown values.
const char *historical_move_result_text(int result);

// A month/day/year text: a month outside 1..12, a negative year and a day
// outside the month each read as 0.
CALENDAR_DATE read_historical_date(const char *text);

// The moves of historical_year replace the league's list, sorted by date;
// with from_start the ones before the league's start date stay out, and
// without it today's moves are carried out at once.
void load_historical_transactions(LEAGUE *league, bool from_start);
void clear_historical_transactions(LEAGUE *league);
// Carries out the moves dated today, in list order, whatever their outcome
// was; then the human teams are told the day's moves.
void apply_historical_transactions(LEAGUE *league);

// The lineups of historical_year dated after today replace the league's list.
void load_historical_lineups(LEAGUE *league);
void clear_historical_lineups(LEAGUE *league);
