// league_schedule_page.h - LEAGUE_SCHEDULE_PAGE, the games of the current
// league day by day: the "Scores" of a selected day with its best
// performances, the "Upcoming Schedule" of the next seven days with the
// probable starters, and "Live Coverage!" while a day runs in real time; and
// on each tab the Auto-Play menus that start a simulation.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/ptr_array.h"
#include "ui/game/page_base.h"
#include "utilities/calendar_date.h"

class DATA_DEVICE;
class GAME;
class LEAGUE;
class LEAGUE_EVENT;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER;
class SCHEDULED_GAME;
class TEAM;
class WM_GRID;
class WM_MENU;
class DATE_SELECTOR;
class WM_SCRIPT;
class WORLD;

constexpr int32_t LEAGUE_SCHEDULE_PAGE_ID = 16;
constexpr int32_t SCHEDULE_TAB_SCORES = 1, SCHEDULE_TAB_UPCOMING = 2, SCHEDULE_TAB_LIVE = 3;

// The widgets' commands (the actions are the page's handler's).
constexpr intptr_t SCHEDULE_HIDE_SCORES = 4, SCHEDULE_NEXT_DAY = 10, SCHEDULE_PREVIOUS_DAY = 11,
                   SCHEDULE_JUMP_TO_TODAY = 13, SCHEDULE_PAUSE = 15, SCHEDULE_SPEED = 16,
                   SCHEDULE_BROADCAST = 17, SCHEDULE_FINISH_SIM = 138, SCHEDULE_PLAY_TODAY = -1017,
                   SCHEDULE_PLAY_TO_SELECTED_DATE = 3, SCHEDULE_BOX_SCORE_BASE = 600000;
// A team shows probable starters for this many of its listed games.
constexpr int32_t SCHEDULE_STARTER_LOOK_AHEAD = 5;

// One player's day on the "Scores" tab.
struct DAY_PERFORMANCE {
    PLAYER *player = nullptr;
    double score = 0;
    bool is_pitcher = false;
    SCHEDULED_GAME *game = nullptr;   // of the first line of the day; null when not in the schedule
    int32_t team_id = 0;
    std::string line;                 // "2 for 4, 2B, 2 RBI, R" or "7.0 IP, 3 H, ..."
};

class LEAGUE_SCHEDULE_PAGE : public PAGE_BASE {
public:
    LEAGUE_SCHEDULE_PAGE(PAGE_MANAGER *manager, int32_t tab);
    LEAGUE_SCHEDULE_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    int monitor() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    void load_games();
    void update_clock_text();
    // One game's box: the final face once played, else the preview face,
    // which hands out the next probable starter of both teams.
    WM_SCRIPT *create_game_box(const SCHEDULED_GAME &game);
    // The live coverage: the scoreboard built into live_holder from
    // scratch, and its items of a running and of a played game.
    void create_live_scoreboard();
    WM_SCRIPT *create_live_game_item(GAME *game);
    WM_SCRIPT *create_final_game_item(SCHEDULED_GAME *game);

    int32_t league_id = 1;
    int32_t clock_seconds = 0;
    CALENDAR_DATE selected_date;
    DATE_SELECTOR *date_selector = nullptr;
    bool has_date = true;
    int32_t tab = SCHEDULE_TAB_SCORES;
    int32_t games_grid_scroll = -1, updates_grid_scroll = -1;
    PANEL_FRAME *panel_frame = nullptr;
    PTRARRAY games;   // the world's; not owned
    WM_GRID *games_grid = nullptr, *updates_grid = nullptr;
    WM_SCRIPT *live_holder = nullptr;
    WM_SCRIPT *clock_label = nullptr;

    // What the last build shows, for its callers and checks.
    std::vector<SCHEDULED_GAME *> left_games, right_games;
    std::vector<DAY_PERFORMANCE> performances;   // the boxes shown, best first
    WM_GRID *scores_grid = nullptr, *upcoming_grid = nullptr;
    WM_MENU *auto_play_menu = nullptr, *event_menu = nullptr;
    std::string page_caption;
    // The probable-starter look-ahead by team id, for one build.
    std::map<int32_t, int32_t> starter_look_ahead;

private:
    bool build_title(LEAGUE &league);
    void split_games();
    void create_live_tab();
    void create_live_controls(const WORLD &world);
    void create_upcoming_tab(LEAGUE &league);
    void add_upcoming_day(const CALENDAR_DATE &day, int day_index);
    void add_upcoming_game(const SCHEDULED_GAME &game, int day_index);
    void add_starter_cell(int column, int row, TEAM *team);
    bool create_scores_tab();
    void create_performance_boxes();
    void add_scores_holder_objects();
    void create_auto_play_menus(LEAGUE &league);
    void create_preview_face(WM_SCRIPT *box, const SCHEDULED_GAME &game);
    // The actions of handle_page (schedule_actions.cpp).
    SCHEDULED_GAME *listed_game(int32_t game_id) const;
    int play_listed_games(int32_t only_game_id);
    int show_game(int32_t game_id, bool resume);
    int play_to_selected_date(intptr_t extra);
    int change_speed(int32_t speed, bool toggle);
    int open_game_log(int32_t game_id);
};

// The day's performers of the league in the page's order, best first: every
// player with a game line of the league on the date, a pitcher (position 1)
// by his pitching lines, anyone else by his batting lines.
std::vector<DAY_PERFORMANCE> rank_day_performances(int32_t league_id, const CALENDAR_DATE &date);
// The league's events the Auto-Play menus play on to: pending, after today,
// of a type below 27, the latest first; and an entry's caption, the event's
// date and name.
std::vector<const LEAGUE_EVENT *> auto_play_events(const WORLD &world, const LEAGUE &league);
std::string auto_play_event_caption(const LEAGUE_EVENT &event);
// The clock of the simulated day in the manager's zone: "7:05:00  PM EST";
// no zone without a manager.
std::string schedule_clock_text(int32_t seconds, const float *manager_utc_offset);

WM_PAGE_BASE *make_league_schedule_page(PAGE_MANAGER *manager, PAGE_LINK &link);
// The text of a played game's live item: the pitchers of record and the
// home runs, as far as the game's league tracks them, with the page
// league's totals.
std::string live_final_item_text(const SCHEDULED_GAME &game, int32_t page_league_id);
// The live scoreboard's link: the real-time step rebuilds a shown one.
void install_live_scoreboard();
// Page 16 in the page factory, the dialog's simulation page, the
// simulation commands of the link dispatcher and the live scoreboard.
void install_schedule_pages();
