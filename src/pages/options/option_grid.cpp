// option_grid.cpp - the option rows and the view-builder table.
#include "pages/options/option_grid.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "model/leagues/league.h"
#include "platform/image.h"
#include "platform/vond_string.h"
#include "ui/game/date_selector.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/hyper_text.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/style_set.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/calendar_date.h"
#include "utilities/number_text.h"

namespace {

// Lays option rows from top to bottom in one WM_GRID and keeps the table that decides which
// function fills the grid for a page kind and view. A row method sets the column split, fills its
// cells at next_row and then moves next_row on, so calls must come in the order the rows appear.
// Widgets report either to the page's callback or to page_owner_callback with a command number,
// and date selectors use the route from set_date_route, which must be set before date_row.
// build_option_view ties the two halves together: it runs the registered builder on the grid, or
// writes plain headers when there is none.
constexpr int16_t FULL_ROW[] = {1};
constexpr int16_t LABEL_ROW[] = {1, 1};
constexpr int LIST_HEIGHT = 19;

// Being a function-local static, the table is constructed on first use, so a registration made
// during static initialization of another source file still finds it ready. Rows for a right-hand
// grid share this table: those of view 4 sit under key 1004.
std::map<std::pair<OPTION_PAGE_KIND, int32_t>, OPTION_VIEW_BUILDER> &view_builders()
{
    static std::map<std::pair<OPTION_PAGE_KIND, int32_t>, OPTION_VIEW_BUILDER> table;
    return table;
}

}  // namespace

// The grid pointer is only stored and nothing here deletes it, so the grid has to outlive this
// object. Rows are counted from 0 by next_row and not read from the grid.
OPTION_GRID::OPTION_GRID(WM_GRID *grid, OPTION_PAGE_KIND page_kind, WM_CALLBACK widget_callback, intptr_t owner,
                         int first, int last)
    : target(grid), kind(page_kind), callback(widget_callback), page(owner), first_year(first), last_year(last)
{
}

void OPTION_GRID::header(const char *text)
{
    VOND_STRING upper(text);
    upper.to_upper();
    target->set_column_widths(1, FULL_ROW);
    target->set_cell_text(0, next_row++, upper.c_str(), skin_style_set("GRID_TITLE_LEFT"));
}

// A text block is as wide as the grid less the scroll bar's room.
constexpr int BLOCK_MARGIN = 20;

void OPTION_GRID::note(const char *text)
{
    // The text is measured in the style's own font; with no style or a null text the test is
    // skipped and a plain cell is used. In a grid 400 wide the limit is 380: a text 381 wide
    // becomes a block, one of exactly 380 stays on a single line.
    const WM_STYLE_SET *style = skin_style_set("GRID_ENTRY_LEFT");
    // A note longer than its row (a narrow window) wraps at its word breaks
    // over a row as high as it needs.
    if (style && text
        && widget_text_width(resolve_widget_font(style->font_id, style->font_x_sz, style->font_y_sz), text)
               > target->width - BLOCK_MARGIN) {
        text_block(text);
        return;
    }
    target->set_column_widths(1, FULL_ROW);
    target->set_cell_text(0, next_row++, text, style);
}

void OPTION_GRID::text_block(const char *text)
{
    target->set_column_widths(1, FULL_ROW);
    // next_row moves only when the block was placed. After a refusal the next row method reuses
    // the same index, so no gap is left.
    if (set_text_block_cell(target, next_row, text, target->width - BLOCK_MARGIN, OPTION_GRID_ROW_HEIGHT))
        ++next_row;
}

bool set_text_block_cell(WM_GRID *grid, int row, const char *text, int width, int row_height, int column)
{
    constexpr int TEXT_GAP = 4;
    // A grid narrower than BLOCK_MARGIN would give a zero or negative width, so the block gets at
    // least 1. The width must be settled before the text is measured, because wrapping decides the
    // content height.
    auto *block = new HYPER_TEXT("BLACK", std::max(1, width), 0);
    block->set_text(text);
    const int needed = block->content_height() + TEXT_GAP;
    // A refused block still belongs to this function and is deleted here; callers see only the
    // false.
    if (!grid->set_cell(column, row, block)) {
        delete block;
        return false;
    }
    // The row grows only past row_height. With a row_height of 20, content 16 high needs 20 and
    // leaves the row alone, while content 46 high needs 50 and sets the row to 50 plus the cell
    // style's vertical spacing. Negative spacing counts as 0.
    if (GRID_ROW *grid_row = grid->get_row(row); grid_row && needed > row_height)
        grid_row->set_height(grid->get_cell_style(), needed + std::max<int>(0, grid->get_cell_style().y_spacing));
    return true;
}

// Fills column 0 and leaves next_row where it is. The caller must put its widget in column 1 of
// the same row and then advance next_row, or the next row would overwrite the label.
void OPTION_GRID::label_row(const char *label)
{
    target->set_column_widths(2, LABEL_ROW);
    target->set_cell_text(0, next_row, label, skin_style_set("GRID_ENTRY_LEFT"));
}

// The box is built but not placed; the caller puts it into a cell. This lets full-width rows,
// labelled rows and table cells share one construction.
WM_CHECK_BOX *OPTION_GRID::make_box(const char *caption, int32_t id, bool checked) const
{
    auto *box = new WM_CHECK_BOX(page, callback, 0, 0, skin_style_set("DIALOG_CHECK_BOX"), caption, id);
    box->set_checked(checked);
    return box;
}

WM_CHECK_BOX *OPTION_GRID::check_box(const char *label, int32_t id, bool checked)
{
    target->set_column_widths(1, FULL_ROW);
    WM_CHECK_BOX *box = make_box(label, id, checked);
    target->set_cell(0, next_row++, box);
    return box;
}

WM_CHECK_BOX *OPTION_GRID::labeled_check_box(const char *label, int32_t id, const char *caption, bool checked)
{
    label_row(label);
    WM_CHECK_BOX *box = make_box(caption, id, checked);
    target->set_cell(1, next_row++, box);
    return box;
}

// The receiver and its data are parameters because lists have three kinds of target: the page's
// callback, page_owner_callback with a command, or a callback of the group's own through
// list_cell.
WM_LIST_BOX *OPTION_GRID::make_list(WM_CALLBACK to, intptr_t data, int32_t id, std::span<const OPTION_CHOICE> items,
                                    int32_t value) const
{
    auto *list = new WM_LIST_BOX(skin_style_set("DIALOG_LIST_BOX_ITEM"), skin_style_set("DIALOG_LIST_BOX_POPUP"),
                                 skin_style_set("DIALOG_LIST_BOX_READOUT"), 0, 0, 1, LIST_HEIGHT, to, data, id,
                                 skin_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 skin_style_set("DIALOG_LIST_BOX_SCROLL_UP"),
                                 skin_style_set("DIALOG_LIST_BOX_SCROLL_DOWN"));
    for (const OPTION_CHOICE &item : items) {
        // The picture is copied into the item's own icon, and a picture without pixels is passed
        // over so that the item shows its caption alone.
        WM_BUTTON *shown = list->append_item(item.caption, item.value);
        if (shown && item.picture && item.picture->has_pixels())
            shown->icon.copy(item.picture);
    }
    // A value that matches no item falls back to the first one: items valued 1, 2 and 3 with a
    // value of 7 open on 1.
    if (!list->select_item_by_value(value, true))
        list->select_index(0, true);
    return list;
}

WM_LIST_BOX *OPTION_GRID::list_row(const char *label, WM_CALLBACK to, intptr_t data, int32_t id,
                                   std::span<const OPTION_CHOICE> items, int32_t value)
{
    label_row(label);
    WM_LIST_BOX *list = make_list(to, data, id, items, value);
    target->set_cell(1, next_row++, list);
    return list;
}

WM_LIST_BOX *OPTION_GRID::box_and_drop_down(const char *caption, int32_t box_id, bool checked, int32_t list_id,
                                            std::span<const OPTION_CHOICE> items, int32_t value)
{
    target->set_column_widths(2, LABEL_ROW);
    // Box and list share one row, so next_row is advanced only with the list. The two report
    // separately, the box with box_id and the list with list_id.
    target->set_cell(0, next_row, make_box(caption, box_id, checked));
    WM_LIST_BOX *list = make_list(callback, page, list_id, items, value);
    target->set_cell(1, next_row++, list);
    return list;
}

WM_LIST_BOX *OPTION_GRID::drop_down(const char *label, int32_t id, std::span<const OPTION_CHOICE> items, int32_t value)
{
    return list_row(label, callback, page, id, items, value);
}

WM_LIST_BOX *OPTION_GRID::command_drop_down(const char *label, int32_t command, std::span<const OPTION_CHOICE> items,
                                            int32_t value)
{
    // The command takes the place where other lists carry the page, and the widget id is 0, so the
    // receiver tells such lists apart by command alone.
    return list_row(label, page_owner_callback, command, 0, items, value);
}

void OPTION_GRID::value_row(const char *label, const char *text)
{
    label_row(label);
    target->set_cell_text(1, next_row++, text, skin_style_set("GRID_ENTRY_LEFT"));
}

WM_BUTTON *OPTION_GRID::command_button(const char *caption, int32_t command)
{
    target->set_column_widths(1, FULL_ROW);
    return target->set_cell_button(0, next_row++, caption, skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                                   command, 0, BUTTON_ON_RELEASE);
}

WM_TEXT_EDIT *OPTION_GRID::make_edit(const OPTION_EDIT &made)
{
    // The command decides the route. {12, text, 0} reports to the page's callback as widget 12;
    // {12, text, 40} reports to page_owner_callback as command 40 with 12 beside it.
    auto *edit = made.command != 0
                     ? new WM_TEXT_EDIT(made.command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0,
                                        100, OPTION_NUMBER_EDIT_LENGTH, made.text, made.id)
                     : new WM_TEXT_EDIT(page, callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 100,
                                        OPTION_NUMBER_EDIT_LENGTH, made.text, made.id);
    edit->notify_on_change = true;
    return edit;
}

WM_TEXT_EDIT *OPTION_GRID::number_edit(const char *label, int32_t id, const char *text)
{
    label_row(label);
    WM_TEXT_EDIT *edit = make_edit({id, text, 0});
    target->set_cell(1, next_row++, edit);
    return edit;
}

WM_TEXT_EDIT *OPTION_GRID::edits_row(const char *label, std::initializer_list<OPTION_EDIT> edits)
{
    // One equal weight for the label and one for each edit: two edits give three columns.
    const std::vector<int16_t> weights(edits.size() + 1, 1);
    target->set_column_widths(static_cast<int>(weights.size()), weights.data());
    target->set_cell_text(0, next_row, label, skin_style_set("GRID_ENTRY_LEFT"));
    WM_TEXT_EDIT *first = nullptr;
    int column = 1;
    for (const OPTION_EDIT &each : edits) {
        // An entry is skipped only when both id and command are 0, and its column is still
        // counted. Entries with ids 5, 0, 6 and no commands fill columns 1 and 3 and leave column
        // 2 empty. If all are skipped, the result is null.
        if (each.id != 0 || each.command != 0) {
            WM_TEXT_EDIT *edit = make_edit(each);
            target->set_cell(column, next_row, edit);
            if (!first)
                first = edit;
        }
        ++column;
    }
    ++next_row;
    return first;
}

void OPTION_GRID::headings(std::initializer_list<const char *> texts)
{
    const std::vector<int16_t> weights(texts.size(), 1);
    target->set_column_widths(static_cast<int>(weights.size()), weights.data());
    int column = 0;
    for (const char *text : texts) {
        VOND_STRING upper(text);
        upper.to_upper();
        target->set_cell_text(column++, next_row, upper.c_str(), skin_style_set("GRID_TITLE_LEFT"));
    }
    ++next_row;
}

void OPTION_GRID::add_to_last_row(int column, WM_SCREEN_OBJECT *object)
{
    // Takes over the object: when no row exists yet or the cell refuses it, it is deleted. Nothing
    // is returned, so a caller should not use its pointer afterwards unless it knows the column
    // exists. Testing next_row first keeps row -1 from being asked for.
    if (next_row == 0 || !target->set_cell(column, next_row - 1, object))
        delete object;
}

void OPTION_GRID::set_date_route(WM_CALLBACK callback_of_dates, intptr_t data, DATE_SELECTOR **slots,
                                 int slot_count)
{
    // The slot array is borrowed, not copied. It must stay valid for as long as date_row is
    // called, since each call writes into it.
    date_callback = callback_of_dates;
    date_data = data;
    date_slots = slots;
    date_slot_count = slot_count;
}

DATE_SELECTOR *OPTION_GRID::date_row(const char *label, int slot, const CALENDAR_DATE &date)
{
    // Tested before the label is written, so a refused slot leaves no half-filled row and next_row
    // stays put.
    if (!date_slots || slot < 0 || slot >= date_slot_count)
        return nullptr;
    label_row(label);
    auto *selector = new DATE_SELECTOR(date_callback, date_data, 200, LIST_HEIGHT, date, first_year, last_year,
                                       "DIALOG", slot);
    target->set_cell(1, next_row++, selector);
    // The page's array gets the same pointer the grid cell was given, which lets the page reach
    // the selector by slot later.
    date_slots[slot] = selector;
    return selector;
}

WM_BUTTON *OPTION_GRID::first_column_button(const char *caption, int32_t command)
{
    target->set_column_widths(2, LABEL_ROW);
    return target->set_cell_button(0, next_row++, caption, skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                                   command, 0, BUTTON_ON_RELEASE);
}

WM_TEXT_EDIT *OPTION_GRID::command_edit(const char *label, int32_t command, const char *text, int maximum_length)
{
    label_row(label);
    auto *edit = new WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 100,
                                  maximum_length, text, 0);
    target->set_cell(1, next_row++, edit);
    return edit;
}

std::string option_decimal_text(double value)
{
    return double_to_string(value, 3).c_str();
}

int OPTION_GRID::table_row(int columns, const int16_t *weights)
{
    // Unlike the label rows, this leaves its cells empty. next_row has already moved on, so the
    // caller must keep the returned index for list_cell, edit_cell and check_cell.
    target->set_column_widths(columns, weights);
    return next_row++;
}

WM_LIST_BOX *OPTION_GRID::list_cell(int column, int row, int32_t id, std::span<const OPTION_CHOICE> items,
                                    int32_t value, WM_CALLBACK list_callback, intptr_t list_data)
{
    // Callback and data switch together: without a list_callback, list_data is ignored and the
    // page is passed.
    WM_LIST_BOX *list = make_list(list_callback ? list_callback : callback, list_callback ? list_data : page, id,
                                  items, value);
    target->set_cell(column, row, list);
    return list;
}

WM_TEXT_EDIT *OPTION_GRID::edit_cell(int column, int row, int32_t id, const char *text)
{
    WM_TEXT_EDIT *edit = make_edit({id, text, 0});
    target->set_cell(column, row, edit);
    return edit;
}

WM_CHECK_BOX *OPTION_GRID::check_cell(int column, int row, const char *caption, int32_t id, bool checked)
{
    WM_CHECK_BOX *box = make_box(caption, id, checked);
    target->set_cell(column, row, box);
    return box;
}

int OPTION_GRID::take_row(int columns)
{
    static constexpr int16_t EQUAL[] = {1, 1, 1, 1};
    // EQUAL holds four weights, so the clamp keeps the grid from reading past it. A request for 6
    // columns gives 4, and one for 0 gives 1.
    target->set_column_widths(std::clamp(columns, 1, 4), EQUAL);
    return next_row++;
}

void register_option_view_builder(OPTION_PAGE_KIND kind, int32_t view, OPTION_VIEW_BUILDER builder)
{
    // A null builder is erased, not stored, because build_option_view calls what it finds without
    // testing it, and has_option_view_builder tests only that the key is present. Removing a key
    // that was never there does nothing.
    if (builder)
        view_builders()[{kind, view}] = builder;
    else
        view_builders().erase({kind, view});
}

bool has_option_view_builder(OPTION_PAGE_KIND kind, int32_t view)
{
    return view_builders().contains({kind, view});
}

std::vector<const char *> option_view_headers(OPTION_PAGE_KIND kind, int32_t view, const LEAGUE *league)
{
    // Matters only for view 3. A null league counts as not minor and gets the full list of rules
    // groups.
    const bool minor = league && league->parent_league_id != 0;
    switch (view) {
    case 1:
        return {"League Overview"};
    case 2:
        return {"League Name Setup", "Award Names Setup"};
    case 3:
        if (minor)
            return {"Designated Hitter Rule", "Roster Rules"};
        return {"League Rules", "Roster Rules", "Trade Rules", "Amateur Draft Rules",
                "2012 Collective Bargaining Agreement Rules", "Feeding into Draft Pool of another League"};
    case 4:
        return {"Team Rosters / Draft", "Dynamically Evolving League", "Player Options", "Tracked Statistics Detail",
                "Spring Training Options", "Schedule Options", "All-Star Game Options", "Playoff Options",
                "League Progressing Options", "Hall of Fame Requirements for automatic Induction"};
    case 5:
        return {"League Strategy, AI and Modifier Settings", "General Strategic Tendencies",
                "Historical Modifier & Totals Options", "Sabermetric Player Creation Modifiers", "League Totals",
                "Modifiers", "Position Modifiers", "Range", "Errors"};
    case 13:
        return {"Historical Transactions / Lineups", "Historical Progressing Options", "Historical Rookies Options",
                "Player Ratings", "Statistical Accuracy"};
    case 14:
        return {"Financial Options & Rules", "Attendance Settings", "Financial Settings",
                "Financial & Free Agency Settings", "Team Revenue Settings", "Team Expenses & Salary Settings",
                "Financial Setup Summary & Projections"};
    case GAME_OPTIONS_VIEW:
        if (kind == OPTION_PAGE_KIND::NEW_GAME)
            return {"Game Options", "Fictional Picture Options", "Player Options", "Retiring Players Options",
                    "Financial Modifiers", "AI Options", "AI Player Evaluation Options", "Trading Options",
                    "Suspensions, Injury & Fatigue", "Rating Scales", "Auto-Save & Log Options"};
        return {"Game Options", "Financial Modifiers", "Suspensions, Injury & Fatigue", "Rating Scales",
                "Auto-Save & Log Options", "Report Options", "Misc. Options", "Global Database Functions"};
    default:
        return {};
    }
}

void build_option_view(OPTION_GRID &grid, int32_t view, LEAGUE *league, WORLD *world)
{
    // Headers stand in only when no builder is found. Keys of right-hand grids such as 1004 have
    // no case in option_view_headers, so without a builder they add no rows at all.
    const auto found = view_builders().find({grid.page_kind(), view});
    if (found != view_builders().end())
        found->second(grid, league, world);
    else
        for (const char *text : option_view_headers(grid.page_kind(), view, league))
            grid.header(text);
    // Text blocks taller than a row moved the view down (the scroll value
    // counts from the bottom): the view starts at the top.
    grid.grid()->set_parameter(grid.grid()->scroll_range());
}

NEW_GAME_VALUE option_widget_value(WM_SCREEN_OBJECT *source)
{
    // At most one member is filled and the others keep their defaults. A null source fails every
    // cast and also yields the default value.
    NEW_GAME_VALUE value;
    if (const auto *box = dynamic_cast<const WM_CHECK_BOX *>(source))
        value.checked = box->is_checked();
    else if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source))
        value.item = static_cast<int32_t>(list->get_selected_value());
    else if (const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source))
        value.text = edit->get_text();
    return value;
}

WM_MENU *option_holder_menu(const char *caption)
{
    return new WM_MENU(0, 0, 139, 19, skin_style_set("PANEL_BUTTON_MENU"), caption, MENU_BELOW,
                       skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                       skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                       nullptr, nullptr);
}

WM_GRID *option_sized_grid(int left, int top, int right, int bottom, int columns, const int16_t *weights,
                           int rows_per_view)
{
    // Guards against degenerate sizes: with top 50 and bottom 40 the bottom becomes 51, and at
    // least one row is shown per view. release() hands the grid over as a raw pointer, so the
    // caller has to give it an owner.
    WM_GRID *grid = WM_GRID::WM_GRID_simple(skin_style_set("GRID"), left, top, right, std::max(top + 1, bottom),
                                            columns, weights, std::max(1, rows_per_view),
                                            skin_style_set("TABLE_SCROLLBAR"))
                        .release();
    grid->maximum_row_count = -1;
    return grid;
}
