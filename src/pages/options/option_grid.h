// option_grid.h - the option catalogue's frame, shared by the league
// options page and the new-game page: one grid of option rows (upper-cased
// group headers, a label and its widget, full-width check boxes and notes)
// whose widgets all call the page's widget callback with the page and the
// row's widget id, and the table of view builders by tab item that the
// catalogue's groups fill.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "setup/new_game/new_game_state.h"
#include "ui/toolkit/screen_object.h"

class CALENDAR_DATE;
class DATE_SELECTOR;
class LEAGUE;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_TEXT_EDIT;
class WORLD;

// Which page builds the grid: the running league's options or a new game.
enum class OPTION_PAGE_KIND : uint8_t { SETUP, NEW_GAME };

// The left panel's "Game Options" view takes the view key 7, which no
// league tab uses.
constexpr int32_t GAME_OPTIONS_VIEW = 7;
constexpr int OPTION_GRID_ROW_HEIGHT = 20;
constexpr int OPTION_NUMBER_EDIT_LENGTH = 50;

struct OPTION_ITEM {
    const char *caption = "";
    int32_t value = 0;
};

class OPTION_GRID {
public:
    // grid: empty, its rows still to come; the callback gets (widget, page,
    // widget id). first_year..last_year: the years its date rows offer.
    OPTION_GRID(WM_GRID *grid, OPTION_PAGE_KIND kind, WM_CALLBACK callback, intptr_t page, int first_year,
                int last_year);

    void header(const char *text);
    void note(const char *text);
    WM_CHECK_BOX *check_box(const char *label, int32_t id, bool checked);
    // Opens on the item whose value equals value (none: the first).
    WM_LIST_BOX *drop_down(const char *label, int32_t id, std::span<const OPTION_ITEM> items, int32_t value);
    // A number or money edit that reports every change, not only Enter.
    WM_TEXT_EDIT *number_edit(const char *label, int32_t id, const char *text);
    // Where the date rows' selectors go: each into its slot of the page's
    // (slot_count of them), calling date_callback with (selector,
    // date_data, slot) after a choice.
    void set_date_route(WM_CALLBACK date_callback, intptr_t date_data, DATE_SELECTOR **slots, int slot_count);
    // Null for a slot outside the route.
    DATE_SELECTOR *date_row(const char *label, int slot, const CALENDAR_DATE &date);

    // A row of its own columns for a group's table rows (team rows, the
    // structure preview): its index, the rows after it coming below.
    int table_row(int columns, const int16_t *weights);
    // A drop-down or an edit in a cell of such a row; the drop-down calls
    // list_callback with (list, list_data, id) when given one, else the
    // rows' callback.
    WM_LIST_BOX *list_cell(int column, int row, int32_t id, std::span<const OPTION_ITEM> items, int32_t value,
                           WM_CALLBACK list_callback = nullptr, intptr_t list_data = 0);
    WM_TEXT_EDIT *edit_cell(int column, int row, int32_t id, const char *text);
    WM_CHECK_BOX *check_cell(int column, int row, const char *caption, int32_t id, bool checked);

    OPTION_PAGE_KIND page_kind() const { return kind; }
    WM_GRID *grid() const { return target; }
    int row_count() const { return next_row; }

private:
    void label_row(const char *label);

    WM_GRID *target;
    OPTION_PAGE_KIND kind;
    WM_CALLBACK callback;
    intptr_t page;
    int first_year, last_year;
    int next_row = 0;
    WM_CALLBACK date_callback = nullptr;
    intptr_t date_data = 0;
    DATE_SELECTOR **date_slots = nullptr;
    int date_slot_count = 0;
};

// A catalogue group's rows for one view; league is null in the game
// options view.
using OPTION_VIEW_BUILDER = void (*)(OPTION_GRID &grid, LEAGUE *league, WORLD *world);

// A second registration of a view replaces the first; null removes it.
void register_option_view_builder(OPTION_PAGE_KIND kind, int32_t view, OPTION_VIEW_BUILDER builder);
// The view's rows: the registered builder's, else the view's group
// headers alone (a minor league's rules view has groups of its own).
void build_option_view(OPTION_GRID &grid, int32_t view, LEAGUE *league, WORLD *world);
// The group headers of a view, in order; empty for a view not known.
std::vector<const char *> option_view_headers(OPTION_PAGE_KIND kind, int32_t view, const LEAGUE *league);

// What an option widget gives the option table: a check box's state, a
// list's chosen value, an edit's text (nothing for another widget).
NEW_GAME_VALUE option_widget_value(WM_SCREEN_OBJECT *source);

// A grid of rows that fill its height: rows_per_view to a view, no limit
// to their number, scrolled past the view.
WM_GRID *option_sized_grid(int left, int top, int right, int bottom, int columns, const int16_t *weights,
                           int rows_per_view);

// A holder menu of an option page's frame, opening below its button.
WM_MENU *option_holder_menu(const char *caption);
