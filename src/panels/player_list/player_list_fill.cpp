// player_list_fill.cpp - filling the rows of a player list: statistics,
// filter, sort, one cell per shown column, the title line and the
// mass-select box.
#include <string>

#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "panels/player_list/player_list_panel.h"
#include "panels/sorting/list_sort_dispatch.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_view.h"
#include "tables/table/table.h"
#include "ui/game/skin_loader.h"
#include "tables/records/table_view_column.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/grid_values.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Fills the table with the listed players and gives cells their styles. create_player_list narrows
// the shared listed_players by the filter, sorts it, makes a cell for each row and shown column
// through create_cell, and then writes the titles and the mass-select box. The list has to be
// complete and sorted before a row is built, because a row number is an index into it. Cell
// colours come down to a grade of 1 to 5 that picks a skin style, with a plain and a highlighted
// set in the same order; any other grade gets the style for no value.
WM_STYLE_SET *grade_style(int grade, bool highlighted)
{
    static const char *const PLAIN[6] = {"TABLE_CELL_NO_VALUE",     "TABLE_CELL_VERY_LOW_VALUE",
                                         "TABLE_CELL_LOW_VALUE",    "TABLE_CELL_MEDIUM_VALUE",
                                         "TABLE_CELL_HIGH_VALUE",   "TABLE_CELL_VERY_HIGH_VALUE"};
    static const char *const LIT[6] = {
        "TABLE_CELL_HIGHLIGHTED_NO_VALUE",     "TABLE_CELL_HIGHLIGHTED_VERY_LOW_VALUE",
        "TABLE_CELL_HIGHLIGHTED_LOW_VALUE",    "TABLE_CELL_HIGHLIGHTED_MEDIUM_VALUE",
        "TABLE_CELL_HIGHLIGHTED_HIGH_VALUE",   "TABLE_CELL_HIGHLIGHTED_VERY_HIGH_VALUE"};
    const int index = grade >= 1 && grade <= 5 ? grade : 0;
    return skin_style_set(highlighted ? LIT[index] : PLAIN[index]);
}

const char *scope_text(int32_t level)
{
    static const char *const TEXTS[11] = {
        "Stats Scope: All Levels", "Stats Scope: Majors",        "Stats Scope: Triple-A",
        "Stats Scope: Double-A",   "Stats Scope: Single-A",      "Stats Scope: Short Season Single-A",
        "Rookie League",           "Stats Scope: International", "Stats Scope: Winter Leagues",
        "Stats Scope: College Leagues", "Stats Scope: High School Leagues"};
    // Levels outside the table get a text of their own, so a bad setting cannot read past the
    // array.
    return level >= 0 && level <= 10 ? TEXTS[level] : "No Stats Scope";
}

// How a cell's text lines up: 1 right, 0 centred, -1 left (and any cell
// that is not text).
int cell_alignment(const WM_SCREEN_OBJECT *cell)
{
    if (const auto *script = dynamic_cast<const WM_SCRIPT *>(cell)) {
        // Right is tested first, so it wins if both flags are set.
        if (script->label_flags & LABEL_RIGHT)
            return 1;
        return (script->label_flags & LABEL_LEFT) ? -1 : 0;
    }
    if (const auto *button = dynamic_cast<const WM_BUTTON *>(cell)) {
        if (button->button_flags & BUTTON_CAPTION_RIGHT)
            return 1;
        return (button->button_flags & BUTTON_CAPTION_LEFT) ? -1 : 0;
    }
    return -1;
}

// A heading lines up with its column's numbers or texts; a centred cell
// leaves it as it is.
void align_heading(const TABLE_VIEW_COLUMN *column, int alignment)
{
    if (!column || alignment == 0)
        return;
    // A column may have a button or a label as its heading, and whichever exists is changed. Both
    // side flags are cleared first, or an earlier fill's side would stay set beside the new one.
    if (WM_BUTTON *button = column->heading_button)
        button->button_flags = (button->button_flags & ~(BUTTON_CAPTION_LEFT | BUTTON_CAPTION_RIGHT)) |
                               (alignment > 0 ? BUTTON_CAPTION_RIGHT : BUTTON_CAPTION_LEFT);
    if (WM_SCRIPT *label = column->heading_label)
        label->label_flags = (label->label_flags & ~(LABEL_LEFT | LABEL_RIGHT)) |
                             (alignment > 0 ? LABEL_RIGHT : LABEL_LEFT);
}

}   // namespace

WM_STYLE_SET *get_graded_cell_style(int32_t grade, bool highlighted)
{
    return grade_style(grade, highlighted);
}

WM_STYLE_SET *get_potential_rating_cell_style(int32_t value, bool highlighted)
{
    return grade_style(UTILITY_FUNCTIONS::get_rating_grade(value, rating_scales.potential), highlighted);
}

WM_STYLE_SET *get_other_rating_cell_style(int32_t value, bool highlighted)
{
    return grade_style(UTILITY_FUNCTIONS::get_rating_grade(value, rating_scales.other), highlighted);
}

WM_STYLE_SET *get_20_80_cell_style(int32_t value, bool highlighted)
{
    // The bounds belong to the lower grade: 30 is grade 1, 31 to 45 grade 2, 46 to 60 grade 3, 61
    // to 75 grade 4, and 76 or more grade 5. The style for no value cannot come from here.
    const int grade = value <= 30 ? 1 : value <= 45 ? 2 : value <= 60 ? 3 : value <= 75 ? 4 : 5;
    return grade_style(grade, highlighted);
}

// The first condition that holds decides. An injured player in the lineup stays red, for instance,
// while a tired one in the lineup is green, because the lineup is tested between the two.
WM_STYLE_SET *get_player_name_style(const PLAYER &player, bool highlighted)
{
    const char *colour = nullptr;
    if (player.game_used)
        colour = "RED";
    else if (player.is_suspended)
        return grade_style(5, highlighted);
    else if (player.status_code == 6)
        colour = "ORANGE";
    else if (player.status_code == 5)
        colour = "RED";
    else if (player.in_lineup)
        colour = "GREEN";
    else if (player.status_code == 3 || player.status_code == 4)
        colour = "YELLOW";
    if (!colour)
        return skin_style_set(highlighted ? "TABLE_CELL_HIGHLIGHTED_BUTTON" : "TABLE_CELL_BUTTON");
    return skin_style_set((std::string(highlighted ? "TABLE_CELL_HIGHLIGHTED_" : "TABLE_CELL_") + colour).c_str());
}

// Needs table to be set, which create_player_list has done before it calls. Each part ends with a
// dash, so the count of players can be added directly behind the result.
std::string PLAYER_LIST_PANEL::build_title_parts()
{
    const PLAYER_LIST_SETTINGS &s = player_list_settings;
    std::string line;
    const TABLE_VIEW &view = table->current_view;
    line += view.name[0] ? std::string(view.name) + " View" : std::string("Default View");
    if (!table->is_view_listed())
        line += " (not saved)";
    line += " - ";
    const TABLE_FILTER &filter = table->current_filter;
    if (filter.conditions.count() == 0) {
        line += "No Filter";
    } else {
        line += filter.name[0] ? filter.name : "Custom Filter";
        if (!table->is_filter_listed())
            line += " (not saved)";
    }
    line += " - ";
    line += std::string("Position: ") + get_position_filter_caption(s.position_filter) + " - ";
    // Scope and splits are named only when a statistic column is shown, and the scout further down
    // only when a rating is; otherwise they would describe nothing on the screen.
    if (stats_are_displayed()) {
        line += list_kind == PLAYER_LIST_DRAFT_POOL ? "HS / College" : scope_text(s.stats_scope_level);
        line += " - ";
        // Values 0 and 1 add no text, so a split is named from 2 upwards.
        if (s.split > 1)
            line += std::string("Split: ") + get_split_name(s.split).c_str() + " - ";
        if (s.double_split > 1)
            line += std::string("Double Split: ") + get_split_name(s.double_split).c_str() + " - ";
    }
    if (ratings_are_displayed()) {
        line += "Scouting by: ";
        if (s.scouting_source == -1) {
            line += "KSA";
        } else if (const DATABASE *base = app_state.database) {
            if (const COACH *coach = base->get_coach(s.scouting_source))
                line += coach->get_full_name().c_str();
        }
        line += " - ";
    }
    return line;
}

void PLAYER_LIST_PANEL::create_player_list(TABLE *list_table, int32_t first, int32_t last)
{
    table = list_table;
    if (!table) {
        error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid table");
        return;
    }
    // Conditions with a negative id do not count. A filter made up of nothing else is cleared
    // before it is copied, so it takes no part in the filtering below.
    bool real_condition = false;
    for (int32_t i = 0; i < table->current_filter.conditions.count(); ++i)
        real_condition |= table->current_filter.get_condition(i)->id >= 0;
    if (!real_condition)
        table->clear_filter();
    TABLE_FILTER filter;
    filter.copy_from(table->current_filter);
    if (needs_stats)
        populate_player_stats();
    filter_players(filter);
    PTRARRAY &listed = player_list_settings.listed_players;
    const int32_t count = listed.count();
    // The table may ask for more rows than there are: with 12 players and rows 0 to 49 wanted,
    // last becomes 11. With no players it becomes -1, and the row loop does not run.
    if (last >= count)
        last = count - 1;
    table->set_row_count(count, first, last);
    if (!panel_frame) {
        error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid panel frame");
        return;
    }
    TABLE_VIEW view;
    view.copy_from(table->current_view);
    int sort_id = 0;
    uint8_t direction = 0;
    if (const TABLE_VIEW_COLUMN *sort = view.get_sort_column(0)) {
        sort_id = sort->id;
        direction = sort->sort_direction;
    }
    // Sorts the whole list and not just the wanted rows, so that row numbers mean the same in each
    // request. Column ids start at 1 and the sort's index at 0, hence the subtraction; a sort
    // column outside the range leaves the order alone.
    if (!keep_order && sort_id >= 1 && sort_id <= PLAYER_SORT_COLUMN_COUNT)
        sort_player_list(&listed, direction, sort_id - 1);
    // Holds for one fill; the next one sorts again unless the flag is set anew.
    keep_order = 0;

    bool stopped = false;
    for (int32_t row = first; row <= last && !stopped; ++row) {
        const auto *player = listed.get_as<PLAYER>(row);
        if (!player) {
            error_msgbox("PLAYER_LIST_PANEL:: create_player_list - unable to get current player");
            return;
        }
        for (int16_t position = 0; position < view.shown_count(); ++position) {
            const TABLE_VIEW_COLUMN *column = view.get_shown_column(position);
            // A missing column becomes -1, an id that create_cell has no case for.
            const int id = column ? column->id : -1;
            const bool lit = id == sort_id;
            const WM_STYLE_SET *name_style =
                id >= 1 && id <= 5 ? get_player_name_style(*player, lit) : nullptr;
            bool no_cell = false;
            WM_SCREEN_OBJECT *cell = create_cell(*player, id, lit, name_style, &no_cell);
            if (no_cell) {
                error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid column id");
                // The break leaves only the column loop; this flag ends the row loop too. The
                // titles below are still written.
                stopped = true;
                break;
            }
            // The first row speaks for its column. The column is taken from the table's own view
            // and not from the local copy, so that the table's heading is the one changed.
            if (cell && row == first)
                align_heading(table->current_view.get_shown_column(position), cell_alignment(cell));
            // When the table refuses the cell it is still owned here and has to be freed.
            if (cell && !table->set_cell(row, position, cell))
                delete cell;
        }
    }

    const std::string parts = build_title_parts();
    std::string found;
    if (count == 0)
        found = "No Players found";
    else if (count == 1)
        found = "1 Player found";
    else
        found = std::to_string(count) + " Players found";
    if (list_kind == PLAYER_LIST_DRAFT_POOL)
        found += "... (* High-School Player)";
    title_line = parts + found;
    table->set_lower_title(title_line.c_str());
    // The upper title leaves out the number of players, which only the lower one carries.
    table->set_upper_title(parts.c_str());
    // A list opens at its top; a kept position stays while it is valid.
    table->reset_scroll_if_invalid();

    // Cleared first, because the children of the heading are removed below and the old box may be
    // among them. It also stays null when the tag column is not shown.
    tag_all_check_box = nullptr;
    if (tag_column_is_displayed() && table->grid && table->grid->get_column_count() > 0) {
        if (WM_SCREEN_OBJECT *heading = table->grid->get_cell_object(0, 0)) {
            remove_all_children(heading, false, true);
            tag_all_check_box = new WM_CHECK_BOX(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                                                 skin_style_set("MASS_SELECT_CHECK_BOX"), "", 52);
            // The new box takes its state from tag_all, so a rebuild does not lose the user's
            // choice.
            tag_all_check_box->set_checked(tag_all != 0);
            heading->add_child(tag_all_check_box, true);
        }
    }
}
