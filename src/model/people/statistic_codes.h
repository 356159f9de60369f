// statistic_codes.h - the three-digit codes by which every leader,
// statistics and team list names one field of a batting (501..538),
// pitching (601..670) or fielding (701..720) line, with their directions
// and the rate codes that need a minimum of playing time.
#pragma once

class BATTING_STATS;
class FIELDING_STATS;
class PITCHING_STATS;

constexpr int FIRST_BATTING_CODE = 501;
constexpr int LAST_BATTING_CODE = 538;
constexpr int FIRST_PITCHING_CODE = 601;
constexpr int LAST_PITCHING_CODE = 670;
constexpr int FIRST_FIELDING_CODE = 701;
constexpr int LAST_FIELDING_CODE = 720;

// Codes the lists treat apart.
constexpr int BATTING_WAR_CODE = 538;
constexpr int PITCHING_WAR_CODE = 670;
constexpr int BATTING_WS_CODE = 535;
constexpr int INNINGS_PITCHED_CODE = 612;
constexpr int INNINGS_PLAYED_CODE = 714;

inline bool is_batting_code(int code) { return code >= FIRST_BATTING_CODE && code <= LAST_BATTING_CODE; }
inline bool is_pitching_code(int code) { return code >= FIRST_PITCHING_CODE && code <= LAST_PITCHING_CODE; }
inline bool is_fielding_code(int code) { return code >= FIRST_FIELDING_CODE && code <= LAST_FIELDING_CODE; }

// The field a code names in a player's line; false, leaving *value alone,
// for a code of another line or one that names nothing there (523, 537,
// 621, 669, and the team-only 635, 636 and 718).
bool get_batting_statistic(const BATTING_STATS &line, int code, double *value);
bool get_pitching_statistic(const PITCHING_STATS &line, int code, double *value);
bool get_fielding_statistic(const FIELDING_STATS &line, int code, double *value);
// Whether the code names a field of a player's line.
bool is_player_statistic_code(int code);

// Smaller values first: 634, 637 to 642, 644 to 647, 649 and 717.
bool is_ascending_statistic_code(int code);

// Rate codes, ranked only with enough playing time: batting by plate
// appearances, pitching by innings, fielding by fielding games (the career
// lists leave 719 out).
bool is_batting_rate_code(int code);
bool is_pitching_rate_code(int code);
bool is_fielding_rate_code(int code, bool career_list);
