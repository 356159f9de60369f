// standings_page.h - LEAGUE_STANDINGS_PAGE, the current league's standings
// by division (for today or a past date, with leaders boxes beside them),
// the playoff bracket, by sub-league, the expanded standings and the wild
// cards; and the builders its views share with the simulation page's
// panel: the team row, the leaders box and the bracket.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ui/game/page_base.h"
#include "utilities/calendar_date.h"

class DATA_DEVICE;
class DATE_SELECTOR;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class TEAM;
class WM_GRID;
class WM_SCREEN_OBJECT;

constexpr int32_t STANDINGS_TAB_STANDINGS = 1, STANDINGS_TAB_PLAYOFFS = 2, STANDINGS_TAB_BY_SUB_LEAGUE = 3,
                  STANDINGS_TAB_EXPANDED = 4, STANDINGS_TAB_WILD_CARDS = 5;
// The "Show Leaderboards" box's command.
constexpr int32_t STANDINGS_SHOW_LEADERBOARDS = 2;

// "Show Leaderboards": off at start, kept while the program runs.
extern bool show_leaderboards;

class LEAGUE_STANDINGS_PAGE : public PAGE_BASE {
public:
    // Tab 0: the Playoffs in a league's postseason and offseason with
    // playoffs, else the Standings.
    LEAGUE_STANDINGS_PAGE(PAGE_MANAGER *manager, int32_t tab);
    // Restores the league and tab; the league becomes the current one. A
    // link naming a league that no longer exists keeps the current league.
    LEAGUE_STANDINGS_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~LEAGUE_STANDINGS_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    int32_t league_id = 0;
    DATE_SELECTOR *date_selector = nullptr;
    int32_t tab = STANDINGS_TAB_STANDINGS;
    bool date_is_today = true;
    PANEL_FRAME *frame = nullptr;
    CALENDAR_DATE standings_date;
    // What the build shows, for its checks.
    std::vector<std::string> tab_captions;
    int grids_built = 0;
    WM_GRID *first_grid = nullptr;

private:
    void build_standings_view(LEAGUE &league);
    void build_by_sub_league_view(LEAGUE &league, bool wild_cards);
    void build_expanded_view(LEAGUE &league);
};

// The team row's form: the page's ten or seven columns, or the panel's.
struct STANDINGS_FORM {
    bool compact = false;        // the seven columns # to GB
    bool panel = false;          // the simulation panel: 20-pixel rows and logos, small styles, no links
    int columns = 0;             // a table of its own columns (the expanded standings), 0 none
    const int16_t *widths = nullptr;
};

// Header row: "#", an empty cell, the title and the value headers.
void add_standings_header(WM_GRID *grid, int row, const std::string &title, const STANDINGS_FORM &form);
// A team row: place (empty for 0, "-" for -1), logo, name (with its
// standings prefix when asked), wins, losses, percentage and games behind
// as given; Last 10, streak and magic number from the team unless compact.
void add_standings_team_row(WM_GRID *grid, int row, int place, const TEAM &team, bool with_prefix, int wins,
                            int losses, double pct, double games_behind, const STANDINGS_FORM &form);
// The sub-league's leaders box over the rectangle (inclusive edges).
void build_leaders_box(WM_SCREEN_OBJECT *parent, LEAGUE &league, int32_t sub_league, int left, int right,
                       int bottom, bool links);
// The league's playoff bracket from x0 across width; first-round rows of
// row_height pixels and logos of that size; each round's grid reaches down
// to bottom.
void build_playoff_bracket(WM_SCREEN_OBJECT *parent, LEAGUE &league, int x0, int width, int bottom, int row_height,
                           bool links);
// The split-season leaders of one half (1 or 2), one a division, with
// their half's wins and losses in sort_value and sort_value_2.
void half_season_leaders(LEAGUE &league, int32_t sub_league, int half, std::vector<TEAM *> *leaders,
                         std::vector<std::pair<int, int>> *records);
// For PTRARRAY::sort of TEAMs after the spring or as-of pass: fewer games
// behind (left in sort_value_2) first, then the lower id.
int16_t compare_teams_by_alt_games_behind(const void *team_a, const void *team_b, intptr_t user_value);
// The title of a division table.
std::string standings_table_title(const LEAGUE &league, int32_t sub_league, int32_t division);

// The page's number in in-text page links.
constexpr int32_t STANDINGS_PAGE_NUMBER = 34;

WM_PAGE_BASE *make_league_standings_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// The page with the factory and its page number.
void install_standings_page();
int open_league_standings_page(int32_t tab);
