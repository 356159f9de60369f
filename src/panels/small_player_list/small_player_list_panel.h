// small_player_list_panel.h - SMALL_PLAYER_LIST_PANEL, a compact list of
// one organisation's players for roster tabs and trade screens: a box that
// picks the list (active roster, 40-man roster, disabled list, affiliates,
// waivers, trading block ...), a grid of one row per player with a
// draggable name, and a box for statistics or ratings. Any change of a
// control rebuilds the whole panel on the next frame.
#pragma once

#include <cstdint>

#include "platform/ptr_array.h"
#include "ui/toolkit/screen_object.h"

class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;

// The list kinds, also the values of the list box's items.
enum SMALL_PLAYER_LIST_KIND : int16_t {
    SMALL_LIST_SEPARATOR = 0,
    SMALL_LIST_ACTIVE_ROSTER = 1,
    SMALL_LIST_40_MAN_ROSTER = 2,
    SMALL_LIST_DISABLED_LIST = 3,
    SMALL_LIST_RESERVE_ROSTER = 4,
    SMALL_LIST_WAIVERS = 5,
    SMALL_LIST_DESIGNATED = 6,
    SMALL_LIST_TRADING_BLOCK = 7,
    SMALL_LIST_UNTOUCHABLE = 8,
    SMALL_LIST_PLAYOFF_ROSTER = 9,
    SMALL_LIST_PLAYOFF_ELIGIBLE = 10,
    SMALL_LIST_PROSPECTS = 11,
    SMALL_LIST_FIRST_AFFILIATE = 12,   // 12 + the affiliate slot, to 31
    SMALL_LIST_LAST_AFFILIATE = 31,
};

// The page's choices, kept by the page (one record per place of use, zero
// at the start) across rebuilds of the panel.
struct SMALL_PLAYER_LIST_STATE {
    int16_t kind = 0;              // 0 becomes the active roster
    uint8_t show_statistics = 0;   // 1 statistics, 0 ratings
    int16_t scroll_row = 0;        // pixels scrolled from the top, kept by the panel
    // Set by the team page's 7-day lineups tab for its record: its names
    // are dragged with the source value 0.
    uint8_t is_lineups_tab = 0;
};

// The controls' extra words.
constexpr intptr_t SMALL_LIST_KIND_BOX = 1, SMALL_LIST_VIEW_BOX = 2, SMALL_LIST_TITLE_BOX = 3,
                   SMALL_LIST_ROW_BOX = 1000;   // + the row's player id

class SMALL_PLAYER_LIST_PANEL : public WM_SCREEN_OBJECT {
public:
    // Inclusive corners in the parent; scout_id -1 the scouting agency,
    // else the scout whose reports the ratings view shows. With selectable
    // a first column of shortlist boxes is shown.
    SMALL_PLAYER_LIST_PANEL(int left, int top, int right, int bottom, TEAM *team, int32_t scout_id,
                            SMALL_PLAYER_LIST_STATE *state, bool selectable);
    ~SMALL_PLAYER_LIST_PANEL() override;

    int monitor() override;
    bool create_objects();
    void gather_players();
    // The owner callback of the list boxes and check boxes (panel as data).
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t panel, intptr_t extra);

    TEAM *team = nullptr;
    int32_t scout_id = -1;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    int16_t height = 0, width = 0;
    SMALL_PLAYER_LIST_STATE *state = nullptr;
    // The kind the panel lists: the state's, or the active roster when the
    // team does not offer the state's.
    int16_t shown_kind() const { return listed_kind; }
    uint8_t rebuild_requested = 0;
    uint8_t mass_selected = 0;
    uint8_t selectable = 0;
    WM_SCRIPT *background = nullptr;
    PTRARRAY players;
    TEAM *affiliate = nullptr;
    WM_LIST_BOX *list_menu = nullptr;
    WM_GRID *grid = nullptr;

    // The skin image of a roster row's mark, at most one: "LOCK",
    // "PLAYER_STATUS_INJURED", "MINORS_UP", "MINORS_DOWN" or none.
    const char *row_mark_name(PLAYER *player) const;

private:
    int16_t listed_kind = SMALL_LIST_ACTIVE_ROSTER;
    int handle(WM_SCREEN_OBJECT *source, intptr_t extra);
    void add_list_items();
    void add_view_box();
    void sort_players();
    void build_grid();
    void fill_row(int row, PLAYER *player, intptr_t drag_source);
    WM_SCREEN_OBJECT *make_name_button(PLAYER *player, intptr_t drag_source);
    void add_row_mark(WM_BUTTON *name, PLAYER *player);
};

// The hint of the promotion arrows: 1 promote, -1 demote, 0 neither, from
// the level the team AI would give the player and his season so far.
int suggest_roster_level_change(PLAYER *player);
