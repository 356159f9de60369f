// history_page.h - LEAGUE_HISTORY_PAGE, the current league's history: its
// History and Season & Career Records reports, the Champions of a season,
// the Milestone Watch, the Hall of Fame, the player lists, the Recently
// Retired, the Single Game Records and the League Evolution notes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ptr_array.h"
#include "ui/game/page_base.h"

class COACH;
class DATA_DEVICE;
class HUMAN_MANAGER;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER;
class RECORD_BOOK;
class WM_SCREEN_OBJECT;

// The tab item ids.
constexpr int32_t HISTORY_TAB_HISTORY = 1, HISTORY_TAB_CHAMPIONS = 2, HISTORY_TAB_MILESTONE_HITTERS = 3,
                  HISTORY_TAB_MILESTONE_PITCHERS = 4, HISTORY_TAB_HOF_PLAYERS = 5, HISTORY_TAB_HOF_PITCHERS = 6,
                  HISTORY_TAB_SORTABLE_HOF = 7, HISTORY_TAB_RETIRED = 8, HISTORY_TAB_ALL_PLAYERS = 9,
                  HISTORY_TAB_SINGLE_GAME_RECORDS = 10, HISTORY_TAB_RECORDS_REPORT = 11, HISTORY_TAB_EVOLUTION = 12,
                  HISTORY_TAB_RECENTLY_RETIRED = 13;
constexpr int HISTORY_TAB_COUNT = 16;

// The commands of the page's widgets.
constexpr int32_t HISTORY_RECORDS_SCOPE = 1, HISTORY_RECORDS_GAME_TYPE = 2, HISTORY_CLEAR_RECORDS = 3,
                  HISTORY_CLEAR_RECORDS_OK = 4, HISTORY_NOTE_DATE = 5, HISTORY_NOTE_TEXT = 6,
                  HISTORY_NOTE_DELETE = 7, HISTORY_NOTE_ADD = 8, HISTORY_CHAMPIONS_YEAR = 10;
// The frame's tab clicks.
constexpr int32_t HISTORY_TAB_COMMAND = 19000;

class LEAGUE_HISTORY_PAGE : public PAGE_BASE {
public:
    LEAGUE_HISTORY_PAGE(PAGE_MANAGER *manager, int32_t tab_item_id);
    // Restores the five values; the league becomes the current one. A link
    // naming a league that no longer exists keeps the current league.
    LEAGUE_HISTORY_PAGE(PAGE_MANAGER *manager, PAGE_LINK &link);
    ~LEAGUE_HISTORY_PAGE() override;

    bool write_to_page_link(DATA_DEVICE *device) const override;
    bool equal_values(const WM_PAGE_BASE *other) override;
    bool create_page(PAGE_MANAGER *manager) override;
    void create(PAGE_MANAGER *) override {}
    void open_page_help() override;
    int handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra) override;
    int handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra);

    // The views the page builds through the page's fields.
    void create_single_game_records_view();
    void create_hall_of_fame_view(bool pitchers);
    void create_recently_retired_view();
    void create_milestone_watch_view(bool pitchers);
    void create_league_evolution_view();
    void create_champions_view();
    WM_SCREEN_OBJECT *create_player_card(PLAYER &player, int32_t year, int32_t team_id);
    WM_SCREEN_OBJECT *create_manager_card(COACH *coach, HUMAN_MANAGER *manager);

    int32_t league_id = 1;
    int32_t tab_item_id = HISTORY_TAB_HISTORY;
    int32_t champions_year = 0;
    PANEL_FRAME *panel_frame = nullptr;
    PTRARRAY player_list;   // not owned
    int32_t records_scope = 0;       // 0, 1 a sub league's book; a team id + 10 a team's
    int32_t records_game_type = 0;   // the book's slot 0..3
    // What the build shows, for its checks.
    std::string report_file;
    int records_grids = 0;

    // Offline every user; in an online league, whose owners share the
    // books, only a commissioner.
    bool may_clear_records() const;

private:
    int handle_note_command(WM_SCREEN_OBJECT *source, int32_t command, intptr_t index);
    void create_report_view(int32_t history_type);
    void create_player_list_view();
};

// The record book a scope names, null when it names none.
RECORD_BOOK *history_records_book(LEAGUE &league, int32_t scope);
// The ranks of a list of values, best first: equal values share a number,
// the next value takes the next one.
int history_record_rank(int32_t value, int32_t *previous, int *rank);
// The position shown on a champion's card: a hitter's fielding position of
// the year with that team with the most games (the first of equals), else
// his listed position.
int16_t champion_card_position(const PLAYER &player, int32_t year, int32_t team_id);

// The milestone test: a total above the threshold whose need to the next
// multiple of the step is below the distance; the milestone and the need.
bool history_milestone_due(int32_t total, int32_t threshold, int32_t step, int32_t distance, int32_t *milestone,
                           int32_t *needs);
// The league's evolution notes by day, the latest first.
void sort_league_notes_newest_first(LEAGUE &league);

WM_PAGE_BASE *make_league_history_page(PAGE_MANAGER *manager, PAGE_LINK &link);
void install_history_page();
int open_league_history_page(int32_t tab_item_id);
