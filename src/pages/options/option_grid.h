// option_grid.h - the option catalogue's frame, shared by the league
// options page and the new-game page: one grid of option rows (upper-cased
// group headers, a label and its widget, full-width check boxes and notes)
// whose widgets all call the page's widget callback with the page and the
// row's widget id, and the table of view builders by tab item that the
// catalogue's groups fill.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "setup/new_game/new_game_state.h"
#include "ui/toolkit/screen_object.h"

class CALENDAR_DATE;
class DATE_SELECTOR;
class IMAGE;
class LEAGUE;
class WM_BUTTON;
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

// One edit of a row of several; command 0: the widget callback with id,
// else the page's command handler with command and id as its extra word.
struct OPTION_EDIT {
    int32_t id = 0;
    const char *text = "";
    int32_t command = 0;
};

struct OPTION_CHOICE {
    const char *caption = "";
    int32_t value = 0;
    const IMAGE *picture = nullptr;   // shown before the caption (a nation's flag)
};

class OPTION_GRID {
public:
    // grid: empty, its rows still to come; the callback gets (widget, page,
    // widget id). first_year..last_year: the years its date rows offer.
    OPTION_GRID(WM_GRID *grid, OPTION_PAGE_KIND kind, WM_CALLBACK callback, intptr_t page, int first_year,
                int last_year);

    void header(const char *text);
    void note(const char *text);
    // A block of wrapping text across the grid, its row as high as the text.
    void text_block(const char *text);
    WM_CHECK_BOX *check_box(const char *label, int32_t id, bool checked);
    // A label and, in the second column, a box with its own caption.
    WM_CHECK_BOX *labeled_check_box(const char *label, int32_t id, const char *caption, bool checked);
    // Opens on the item whose value equals value (none: the first).
    WM_LIST_BOX *drop_down(const char *label, int32_t id, std::span<const OPTION_CHOICE> items, int32_t value);
    // A check box in the label column and a list beside it (the list's
    // enabling is the caller's).
    WM_LIST_BOX *box_and_drop_down(const char *caption, int32_t box_id, bool checked, int32_t list_id,
                                   std::span<const OPTION_CHOICE> items, int32_t value);
    // A number or money edit that reports every change, not only Enter.
    WM_TEXT_EDIT *number_edit(const char *label, int32_t id, const char *text);
    // Where the date rows' selectors go: each into its slot of the page's
    // (slot_count of them), calling date_callback with (selector,
    // date_data, slot) after a choice.
    void set_date_route(WM_CALLBACK date_callback, intptr_t date_data, DATE_SELECTOR **slots, int slot_count);
    // Null for a slot outside the route.
    DATE_SELECTOR *date_row(const char *label, int slot, const CALENDAR_DATE &date);
    // A label and a shown value (a projection, a total), nothing to edit.
    void value_row(const char *label, const char *text);
    // A full-width button, and a drop-down, whose choice reaches the page's
    // command handler as command (not the widget callback).
    WM_BUTTON *command_button(const char *caption, int32_t command);
    WM_LIST_BOX *command_drop_down(const char *label, int32_t command, std::span<const OPTION_CHOICE> items,
                                   int32_t value);
    // A label and its edits side by side (a total and its modifier); an
    // edit of id 0 leaves its cell empty. Answers the first edit.
    WM_TEXT_EDIT *edits_row(const char *label, std::initializer_list<OPTION_EDIT> edits);
    // Upper-cased headings side by side, one to a column.
    void headings(std::initializer_list<const char *> texts);
    // An object into a further column of the row last made (deleted when
    // the row has no such column).
    void add_to_last_row(int column, WM_SCREEN_OBJECT *object);
    // A button in the first column, or a label with an edit that reports
    // only Enter, sending command to the page's command handler (the page
    // manager's default callback) instead of the widget callback.
    WM_BUTTON *first_column_button(const char *caption, int32_t command);
    WM_TEXT_EDIT *command_edit(const char *label, int32_t command, const char *text, int maximum_length);
    // The next row split into columns equal cells, for a group's own
    // widgets (three boxes to a row, a box beside a list); its index.
    int take_row(int columns);

    // A row of its own columns for a group's table rows (team rows, the
    // structure preview): its index, the rows after it coming below.
    int table_row(int columns, const int16_t *weights);
    // A drop-down or an edit in a cell of such a row; the drop-down calls
    // list_callback with (list, list_data, id) when given one, else the
    // rows' callback.
    WM_LIST_BOX *list_cell(int column, int row, int32_t id, std::span<const OPTION_CHOICE> items, int32_t value,
                           WM_CALLBACK list_callback = nullptr, intptr_t list_data = 0);
    WM_TEXT_EDIT *edit_cell(int column, int row, int32_t id, const char *text);
    WM_CHECK_BOX *check_cell(int column, int row, const char *caption, int32_t id, bool checked);

    OPTION_PAGE_KIND page_kind() const { return kind; }
    WM_GRID *grid() const { return target; }
    int row_count() const { return next_row; }
    intptr_t owner() const { return page; }

private:
    void label_row(const char *label);
    WM_TEXT_EDIT *make_edit(const OPTION_EDIT &edit);
    WM_CHECK_BOX *make_box(const char *caption, int32_t id, bool checked) const;
    WM_LIST_BOX *make_list(WM_CALLBACK to, intptr_t data, int32_t id, std::span<const OPTION_CHOICE> items,
                           int32_t value) const;
    WM_LIST_BOX *list_row(const char *label, WM_CALLBACK to, intptr_t data, int32_t id,
                          std::span<const OPTION_CHOICE> items, int32_t value);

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
// Drop-down items made while a group is built, whose texts live as long as
// the list.
class OPTION_ITEM_LIST {
public:
    void add(std::string text, int32_t value, const IMAGE *picture = nullptr)
    {
        texts.push_back(std::move(text));
        items.push_back({texts.back().c_str(), value, picture});
    }
    void add_counts(int first, int last, const char *suffix, int step = 1)
    {
        for (int n = first; n <= last; n += step)
            add(std::to_string(n) + suffix, n);
    }
    std::span<const OPTION_CHOICE> view() const { return items; }

private:
    std::deque<std::string> texts;
    std::vector<OPTION_CHOICE> items;
};

// A decimal option as its edit shows it: three places (".500", "1.500").
std::string option_decimal_text(double value);

// The league options page shows a view with a builder registered under
// view + OPTION_RIGHT_GRID in two grids side by side: the view's own rows
// on the left, these on the right.
constexpr int32_t OPTION_RIGHT_GRID = 1000;
bool has_option_view_builder(OPTION_PAGE_KIND kind, int32_t view);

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

// A wrapping text block of the skin's "BLACK" style in the grid's cell of
// the row (its first column unless told), width wide; the row grows to the
// text's height when it needs more than row_height. False, with nothing
// placed, when the cell cannot take it.
bool set_text_block_cell(WM_GRID *grid, int row, const char *text, int width, int row_height, int column = 0);

// A holder menu of an option page's frame, opening below its button.
WM_MENU *option_holder_menu(const char *caption);
