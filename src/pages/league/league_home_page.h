// league_home_page.h - LEAGUE_HOME_PAGE, the front page of one league: its
// news and headlines, the tab panel with the standings, and a scrolling
// strip of yesterday's and today's scores.
#pragma once

#include <cstdint>
#include <string>

#include "ui/game/page_base.h"
#include "ui/toolkit/page_ids.h"

class DATA_DEVICE;
class LEAGUE;
class LEAGUE_TRANS;
class PLAYER;
class WM_BUTTON;
class WM_STYLE_SET;
class PAGE_LINK;
class PTRARRAY;
class PANEL_FRAME;
class SCHEDULED_GAME;
class WM_GRID;
class WM_SCRIPT;

// The page's own actions (the widget's user data; the extra word carries
// the value).
enum LEAGUE_HOME_ACTION : int32_t {
    LH_SELECT_HEADLINE = 1,
    LH_SELECT_TAB = 2,
    LH_SELECT_STANDINGS_GROUP = 3,
    LH_SELECT_LEADERBOARD_SCOPE = 4,
    LH_OPEN_BOX_SCORE = 100,
    LH_READ_MORE = -1009,
};

// Shared by every league home page until the program ends; never saved.
struct LEAGUE_HOME_SETTINGS {
    int32_t home_page_tab = 0;         // 0 STANDINGS .. 4 MILESTONES
    int32_t leaderboard_scope = -1;    // -1 COMBINED, else a sub league
};
extern LEAGUE_HOME_SETTINGS league_home_settings;

// The strip's rest at both ends and its step, in milliseconds.
constexpr uint64_t SCORES_STRIP_REST_MS = 4000;
constexpr uint64_t SCORES_STRIP_STEP_MS = 25;

// The standings the tab shows: the group -1 picks the human manager's
// division in his own league, else sub league 0, division 0; a sub league
// the league lacks becomes 0.
struct STANDINGS_CHOICE {
    int32_t sub_league = 0;
    int32_t division = 0;
};
STANDINGS_CHOICE choose_standings_group(const LEAGUE &league, int32_t group);
// The division view's caption, "DIVISION" shortened to "DIV.".
std::string standings_division_caption(const LEAGUE &league, int32_t sub_league, int32_t division);
// "W3", "L3", or a blank for no streak.
std::string standings_streak_text(int streak);
// A blank while undecided (1000), "X" at 0 or below, else the number.
std::string standings_magic_text(int magic_number);
// Wild cards are shown when the league has some and plays playoffs.
bool league_shows_wild_cards(const LEAGUE &league);

// The TRANS. tab's description of a transaction kind (0 to 9).
std::string transaction_description(const LEAGUE_TRANS &transaction);
// "SP John Smith": the position, a pitcher's by his role, and the name.
std::string player_position_and_name(const PLAYER &player);
// The INJURIES tab's text: empty for a player who is not hurt.
std::string injury_description(const PLAYER &player);
// The active human manager's team, 0 without one.
int32_t human_manager_team_id();
// A player button of the page's lists: left click his page, right click
// his action menu.
WM_BUTTON *set_player_link_cell(WM_GRID *grid, int column, int row, const PLAYER &player, const char *caption,
                                const WM_STYLE_SET *style);

// One statistic of the MILESTONES tab: listed from a career total of
// minimum on, when the total's remainder by step is at least
// least_remainder.
struct MILESTONE_STATISTIC {
    int code;
    const char *label;
    int32_t minimum;
    int32_t step;
    int32_t least_remainder;
};
constexpr int MILESTONE_STATISTIC_COUNT = 8;
extern const MILESTONE_STATISTIC MILESTONE_STATISTICS[MILESTONE_STATISTIC_COUNT];
// The next round total and what is missing to it, when the total is near.
bool near_milestone(const MILESTONE_STATISTIC &statistic, int32_t total, int32_t *next, int32_t *needs);

// A leaderboard's category rows: counted from one grid's height (at least
// three), at most the seven categories shown, and the filler row's height
// left in the board's own grid.
constexpr int LEADERBOARD_CATEGORY_LIMIT = 7;
struct LEADERBOARD_ROWS {
    int computed = 0;
    int shown = 0;
    int filler_height = 0;
};
LEADERBOARD_ROWS leaderboard_rows(int counted_height, int own_height, int row_height);
// A leaderboard figure: a count with 0 decimals, else that many (".312").
std::string leaderboard_figure_text(double value, int decimals);

class LEAGUE_HOME_PAGE : public PAGE_BASE {
public:
    explicit LEAGUE_HOME_PAGE(PAGE_MANAGER *manager);
    // The link's league becomes the current one; a league the world no
    // longer holds keeps the current league (with an error box).
    LEAGUE_HOME_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int monitor() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    // Builds the strip into the scores box (only right after the box).
    void create_scores_strip();
    // One frame's move of the strip.
    void scroll_scores_strip();

    int32_t user_id = 1;
    int32_t standings_group = -1;
    int32_t selected_headline = 0;
    WM_SCRIPT *scores_box = nullptr;
    WM_SCRIPT *scores_strip = nullptr;
    uint64_t last_scroll_time = 0;
    int32_t scroll_offset = 0;
    bool scroll_paused = true;

    // What the last build shows, for its callers and checks.
    PANEL_FRAME *frame = nullptr;
    WM_GRID *tab_grid = nullptr;
    WM_GRID *headline_grid = nullptr;
    std::string main_title, sub_title;
    std::string standings_caption;   // the group menu's caption; empty without one
    // Batting, team batting, pitching and team pitching leaders.
    WM_GRID *leaderboard_grids[4] = {};

private:
    bool build_title(LEAGUE &league);
    void create_leaderboards_menu(LEAGUE &league);
    void create_news_box(int right, int bottom);
    void create_tab_panel(int top, int right, int bottom);
    void create_standings_tab(LEAGUE &league);
    void add_standings_menu(LEAGUE &league, const std::string &caption);
    void add_standings_rows(PTRARRAY &teams, int first_row);
    void create_events_tab(LEAGUE &league);
    void create_transactions_tab(LEAGUE &league);
    void create_injuries_tab(LEAGUE &league);
    void create_milestones_tab(LEAGUE &league);
    void create_leaderboards(LEAGUE &league, int left_column, int bottom);
    int read_more(int32_t message_id);
};

// A text's place in its rectangle: 0 centred, LABEL_LEFT or LABEL_RIGHT.
void set_script_text_flags(WM_SCRIPT *script, uint32_t flags);

// The headlines the list holds: every message up to a limit that keeps the
// page's build quick; the list scrolls through them (one 18-pixel row
// each), so the stories of a busy month are all read there.
constexpr int HEADLINE_LIST_LIMIT = 250;
int headline_row_count(int message_count);

// The games of a day in the strip's order: the human organisations' games
// first, then by date and start time in zone 0.
void sort_scores_strip_games(PTRARRAY *games);

WM_PAGE_BASE *make_league_home_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// The page constructor of id 13 and the command that opens a league's page.
void install_league_pages();
