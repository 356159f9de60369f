// report_keys.h - the report keys of a report set: option 0 includes the
// retired players' pages, options 1 to 112 each switch one kind of page.
#pragma once

#include <cstdint>

class OPTION_LIST;

constexpr int32_t REPORT_KEY_COUNT = 113;

// The keys the driver and its sections test by name.
enum REPORT_KEY : int32_t {
    REPORT_KEY_RETIRED_PLAYERS = 0,
    REPORT_KEY_COACH_REPORT = 1,
    REPORT_KEY_EVALUATE_SCHEDULE = 2,
    REPORT_KEY_BOX_SCORE_FILE = 3,
    REPORT_KEY_GAME_LOG_FILE = 4,
    REPORT_KEY_HUMAN_MANAGER_REPORT = 12,
    REPORT_KEY_LEAGUE_BATTING_REPORT = 13,
    REPORT_KEY_LEAGUE_FIELDING_REPORT = 14,
    REPORT_KEY_LEAGUE_FINANCIAL_REPORT = 15,
    REPORT_KEY_LEAGUE_FREE_AGENTS = 16,
    REPORT_KEY_LEAGUE_HISTORY_PAGE = 17,
    REPORT_KEY_LEAGUE_HOME_PAGE = 18,
    REPORT_KEY_LEAGUE_INJURIES_REPORT = 19,
    REPORT_KEY_LEAGUE_NEWS_ARTICLE = 20,
    REPORT_KEY_LEAGUE_PITCHING_REPORT = 21,
    REPORT_KEY_LEAGUE_PLAYERS_PAGE = 22,
    REPORT_KEY_LEAGUE_PLAYERS_LETTER = 23,
    REPORT_KEY_LEAGUE_POSITIONAL_STRENGTH_POSITIONS = 24,
    REPORT_KEY_LEAGUE_POSITIONAL_STRENGTH_TEAMS = 25,
    REPORT_KEY_LEAGUE_ROOKIE_DRAFT_POOL = 26,
    REPORT_KEY_LEAGUE_SCORES_PAGE = 27,
    REPORT_KEY_LEAGUE_STANDINGS_PAGE = 28,
    REPORT_KEY_LEAGUE_STATS_PAGE = 29,
    REPORT_KEY_LEAGUE_POWER_RANKINGS = 30,
    REPORT_KEY_LEAGUE_AVAILABLE_COACHES = 31,
    REPORT_KEY_LEAGUE_TEAM_VS_TEAM = 32,
    REPORT_KEY_LEAGUE_TEAMS_PAGE = 33,
    REPORT_KEY_LEAGUE_TOP_GAME_PERFORMANCES = 34,
    REPORT_KEY_LEAGUE_TOP_SYSTEMS = 35,
    REPORT_KEY_LEAGUE_TOP_PLAYERS = 36,
    REPORT_KEY_LEAGUE_TOP_PROSPECTS = 37,
    REPORT_KEY_LEAGUE_TRADING_BLOCK = 38,
    REPORT_KEY_LEAGUE_WAIVER_WIRE = 39,
    REPORT_KEY_PLAYER_REPORT = 40,
    REPORT_KEY_SCHEDULE_GRID = 41,
    REPORT_KEY_HOME_PAGE = 42,
    REPORT_KEY_TEAM_BATTING_STATS = 43,
    REPORT_KEY_TEAM_FIELDING_STATS = 44,
    REPORT_KEY_TEAM_PITCHING_STATS = 48,
    REPORT_KEY_TEAM_POTENTIAL_RATINGS = 50,
    REPORT_KEY_TEAM_RATINGS = 51,
    REPORT_KEY_TEAM_REPORT = 52,
    REPORT_KEY_TEAM_ROSTER = 53,
    REPORT_KEY_TEAM_SCHEDULE = 54,
    REPORT_KEY_TEAM_STATS = 55,
    REPORT_KEY_TEAM_LEADERBOARDS = 81,
    REPORT_KEY_PRESEASON_PREDICTION = 112,
};

// The key's name as the report set file shows it; null outside the keys.
const char *report_key_name(int32_t key);
// The history keys (5 to 11 and 68 to 111) and option 0 take the history
// argument; "evaluate_schedule" is off; every other key is on.
bool is_history_report_key(int32_t key);
int16_t report_key_default(int32_t key, bool history);
// The keys in the order a new report set file lists them.
int32_t report_key_in_file_order(int32_t position);

// add_option for every key in file order; false for a null list.
bool add_report_keys(OPTION_LIST *options, bool history);
