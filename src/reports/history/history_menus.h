// history_menus.h - the pieces history content writers put into their open
// page: a hint line under a table, the menus of a sub-league season's pages
// and of the leaderboards, and the team menus of the team history pages.
#pragma once

#include <cstdint>
#include <string>

class DATA_FILE;
class LEAGUE;
class SUB_LEAGUE;
class TEAM;

// The page codes of the sub-league season menu: 1 to 7 the season pages
// (types 64 to 70), 8 and 9 the league's transaction and injury logs.
constexpr int16_t SL_PAGE_STATS = 1;
constexpr int16_t SL_PAGE_BATTERS = 2;
constexpr int16_t SL_PAGE_PITCHERS = 3;
constexpr int16_t SL_PAGE_FIELDERS = 4;
constexpr int16_t SL_PAGE_POSLEADERS = 5;
constexpr int16_t SL_PAGE_ROOKIES = 6;
constexpr int16_t SL_PAGE_DRAFT = 7;
constexpr int16_t SL_PAGE_TRANSACTIONS = 8;
constexpr int16_t SL_PAGE_INJURIES = 9;

// The team history page codes of both team menus; 0 is the team year page.
constexpr int16_t TEAM_PAGE_YEAR = 0;
constexpr int16_t TEAM_PAGE_INDEX = 1;
constexpr int16_t TEAM_PAGE_DRAFT_HISTORY = 2;
constexpr int16_t TEAM_PAGE_STARTERS_POSITIONAL = 3;
constexpr int16_t TEAM_PAGE_STARTERS_PITCHERS = 4;
constexpr int16_t TEAM_PAGE_BATTING_REGISTER = 5;
constexpr int16_t TEAM_PAGE_PITCHING_REGISTER = 6;
constexpr int16_t TEAM_PAGE_BATTING_LEADERS = 7;
constexpr int16_t TEAM_PAGE_PITCHING_LEADERS = 8;
constexpr int16_t TEAM_PAGE_TRANSACTION_LOG = 9;
constexpr int16_t TEAM_PAGE_INJURY_LOG = 10;

// Each writes its filled template at the end of the open file; a template
// that cannot be had shows its error box and writes nothing.
void add_history_hint(DATA_FILE *file, const std::string &hint);
// Links to the same page of the season for the other sub leagues (a sub
// league without an abbreviation takes the league's, and keeps it), and to
// the season's other pages; the current ones plain.
void add_sl_page_sub_menu(DATA_FILE *file, LEAGUE *league, int32_t sub_league_index, int32_t year,
                          int16_t page_code);
// The regular-season, team, sub-league and positional leaderboard links;
// nothing for a group outside 0 to 9, or of group 1 without a sub league.
void add_leaderboard_sub_menu(DATA_FILE *file, const LEAGUE *league, const SUB_LEAGUE *sub_league,
                              int32_t sub_league_index, int16_t group);
// Every team of the league in name order, in rows of at most 20, linked to
// its page of the code (year above 0: its team year page of that year);
// the current team plain, by abbreviation.
void add_team_menu(DATA_FILE *file, const LEAGUE *league, const TEAM *current, int16_t page_code, int16_t year);
// The team's history pages, the current one plain; with logs also its
// transaction and injury logs, whose report names end in the suffix.
void add_team_sub_menu(DATA_FILE *file, const TEAM *team, int16_t page_code, bool logs, const std::string &suffix);

// For PTRARRAY::sort of TEAMs: the name without nickname byte by byte (a
// team without one first), equal names by ascending id.
int16_t compare_teams_by_plain_name(const void *team_a, const void *team_b, intptr_t user_value);

// The report name of a team page code in the team menu, "" for others.
const char *team_menu_report_name(int16_t page_code);
