// league_stats_views.h - what the league statistics page's streak, form,
// team, finance and accuracy views share or compute apart from the
// screen: box places, the sub-league the team tables show and their menu,
// the tables' team order and figures, the finance value classes and the
// accuracy table's ratios.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/league_stats/leaders_boxes.h"
#include "utilities/text_routines.h"

class BATTING_STATS;
class FIELDING_STATS;
class LEAGUE;
class LEAGUE_STATS_PAGE;
class PITCHING_STATS;
class TEAM;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;

// The streak boxes: three rows of four from (0, 0), each a quarter of the
// width less 8 wide and a third of the height less 4 high, 2 pixels apart.
LEADERS_RECT streak_box_rect(int content_width, int content_height, int box_index);

// "5/14/2024": the date of the world's game of that id; "" without one.
std::string form_since_text(int32_t game_id);

// A label of a narrow column or a 20-pixel row keeps one pixel beside its
// text and none above or below in place of its style's gaps, so short
// headings and figures fit columns of 35 to 45 pixels and bold titles
// their rows. Null is ignored.
void use_narrow_gaps(WM_SCRIPT *label);

// The sub-league the team tables show: the shared league scope when it
// names one of the league's, else the first. The scope is left as it is.
int32_t team_views_sub_league(const LEAGUE &league);
// The division's teams in the order of the last standings computation.
std::vector<TEAM *> division_teams_in_standings_order(const LEAGUE &league, int32_t sub_league, int32_t division);
// The fixed width of the team name column: at least at_least, and wide
// enough for each division title and team name of the sub-league.
int team_name_column_width(const LEAGUE &league, int32_t sub_league, int at_least);
// "Select Sub-League" at (0, 0) of the page's content, one item per
// sub-league (index + 1); it becomes the page's scope menu.
WM_MENU *add_sub_league_menu(LEAGUE_STATS_PAGE &page, const LEAGUE &league);

// A team table's cells after the logo and name: a team's (its lines added
// into the sums) and the TOTAL row's.
class TEAM_TABLE_LINES {
public:
    virtual ~TEAM_TABLE_LINES() = default;
    virtual std::vector<std::string> add_team(TEAM &team) = 0;
    virtual std::vector<std::string> total() const = 0;
};
// The table from y 28 of the page's content: each division of the shown
// sub-league under its title row, a blank row, then TOTAL. headings name
// the columns from 2 on.
WM_GRID *add_team_table(LEAGUE_STATS_PAGE &page, const LEAGUE &league, int column_count, const int16_t *widths,
                        const char *const *headings, TEAM_TABLE_LINES &lines);

// Defensive efficiency: 1 - (roe + ha - hra) / (bf - hp - bb - k - hra),
// 0 when that denominator is below 1.
double team_defensive_efficiency(const PITCHING_STATS &pitching, const FIELDING_STATS &fielding);

// The value style of a 0 to 10 figure: 2 or less very low, up to 4 low, up
// to 6 medium, up to 8 high, else very high.
const char *finance_value_class(int value);
// Fan interest and its modifier, kept to 1 to 100.
int finance_fan_interest(const TEAM &team);

// One ratio of the accuracy table: the simulated value's text and, beside
// it, its difference from the real-life value with its style.
struct ACCURACY_CELLS {
    std::string value;
    std::string difference;
    const char *difference_style = "GRID_ENTRY_GREEN_RIGHT";
};
// The eleven ratios of one season's totals against the real-life line of
// era_stats.txt. A zero denominator shows "-"; without a line (null) the
// differences show "-".
std::vector<ACCURACY_CELLS> accuracy_ratios(const BATTING_STATS &batting, const FIELDING_STATS &fielding,
                                            const CSV_FIELD_LIST *real_line);
