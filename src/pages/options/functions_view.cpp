// functions_view.cpp - the league options page's functions tab: the league
// functions as buttons with explanations in three columns, each button
// sending its command to the page's command handler.
#include "pages/options/league_options_page.h"

#include <algorithm>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/league_options_menus.h"
#include "pages/options/option_grid.h"
#include "platform/vond_string.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"

namespace {

// The functions tab is filled in one pass: functions_view_columns supplies three lists of rows,
// add_rows turns each list into one single-column grid, and the page keeps the grids in
// function_columns. The row height also sets how many rows a grid starts with: content 600 high
// asks option_sized_grid for 600 / 24 = 25 rows.
constexpr int FUNCTION_ROW_HEIGHT = 24;
constexpr int COLUMN_GAP = 4;
constexpr int16_t FUNCTION_GRID_COLUMN[] = {1};

// The row counter moves on for headers, notes and blanks as well as buttons, so an entry's place
// in the list is also its grid row.
void add_rows(WM_GRID *grid, const std::vector<FUNCTION_ROW> &rows)
{
    int row = 0;
    for (const FUNCTION_ROW &each : rows) {
        switch (each.kind) {
        case FUNCTION_ROW_KIND::HEADER: {
            VOND_STRING upper(each.text.c_str());
            upper.to_upper();
            grid->set_cell_text(0, row, upper.c_str(), skin_style_set("GRID_TITLE_LEFT"));
            break;
        }
        case FUNCTION_ROW_KIND::BUTTON:
            // The cell may yield no button, so the enabled state is set only when one came back.
            // The press is reported through page_owner_callback with the row's command.
            if (WM_BUTTON *button = grid->set_cell_button(0, row, each.text.c_str(), skin_style_set("PANEL_BUTTON"),
                                                          page_owner_callback, each.command, 0, BUTTON_ON_RELEASE))
                button->set_enabled(each.enabled);
            break;
        case FUNCTION_ROW_KIND::NOTE:
            // The explanation's row takes the height its text needs.
            set_text_block_cell(grid, row, each.text.c_str(), grid->width - 8, FUNCTION_ROW_HEIGHT);
            break;
        case FUNCTION_ROW_KIND::BLANK:
            grid->set_cell_text(0, row, " ", skin_style_set("GRID_ENTRY_LEFT"));
            break;
        }
        ++row;
    }
}

}  // namespace

void GAME_SETUP_PAGE::create_popular_functions_view()
{
    const DATABASE *database = app_state.database;
    const LEAGUE *league = selected_league();
    // Without a league or a frame, or with a locked world, the method leaves before touching the
    // page, and function_columns keeps what it held.
    if (is_locked(database ? database->world.get() : nullptr) || !league || !frame)
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const std::array<std::vector<FUNCTION_ROW>, 3> columns = functions_view_columns(*league, menu_context());
    const int third = content->width / 3;
    for (int i = 0; i < 3; ++i) {
        const int left = i * third;
        // The last column ends at the content's own width, so it takes up what the division drops.
        // Content 1000 wide gives thirds of 333 and columns from 0 to 328, 333 to 661 and 666 to
        // 995.
        const int right = (i == 2 ? content->width : left + third) - COLUMN_GAP - 1;
        WM_GRID *grid = option_sized_grid(left, 0, right, content->height - 1, 1, FUNCTION_GRID_COLUMN,
                                          content->height / FUNCTION_ROW_HEIGHT);
        add_rows(grid, columns[static_cast<size_t>(i)]);
        // The explanations' heights changed the range: start at the top.
        grid->set_parameter(grid->scroll_range());
        content->add_child(grid, true);
        function_columns[i] = grid;
    }
}
