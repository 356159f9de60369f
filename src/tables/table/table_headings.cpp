// table_headings.cpp - row 0 of the grid: one heading per grid column, its
// style telling its place in the row and whether its column is a sort key,
// with the short text where the name does not fit.
#include "tables/table/table.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Makes the heading row from left to right, choosing each heading's class, style and text from its
// column's flags. The grid sets the final width when it takes a heading, so build_headings
// compares widths before and after to learn whether the name fits. A heading that was narrowed
// changes to its column's code, and with TABLE_FLAG_SHORTEN_GROUPS it takes the other headings of
// its category along. Headings already placed are changed through the grid, while those still to
// come are marked in short_marks.
const char *heading_position(int32_t index, int32_t count)
{
    if (count == 1)
        return "ONLY";
    if (index == 0)
        return "FIRST";
    return index == count - 1 ? "LAST" : "MIDDLE";
}

// is_label must come from the flag that chose the heading's class, because the casts are
// unchecked.
void set_heading_text(WM_SCREEN_OBJECT *heading, bool is_label, const char *text)
{
    if (is_label)
        static_cast<WM_SCRIPT *>(heading)->set_text(text);
    else
        static_cast<WM_BUTTON *>(heading)->set_caption(text);
}

bool joins_group(const TABLE_VIEW_COLUMN &column, int16_t category)
{
    // Columns flagged for a blank heading stay out, so a neighbour's shortening gives them no
    // text. Category -1 is compared like any other value.
    return column.category == category && !(column.flags & TABLE_COLUMN_BLANK_HEADING);
}

}   // namespace

void TABLE::build_headings()
{
    // Needs the new grid and at least one shown column, both of which build_grid ensures before
    // its call.
    const int32_t shown = current_view.shown_count();
    const int32_t cell_count = shown * repeat();
    const bool is_small = table_flags & TABLE_FLAG_SMALL_HEADINGS;
    std::vector<bool> short_marks(static_cast<size_t>(cell_count), false);
    for (int32_t i = 0; i < cell_count; ++i) {
        const int32_t position = i % shown;
        TABLE_VIEW_COLUMN *column = current_view.get_shown_column(position);
        // With repeated groups each column is met several times and its pointers end on the last
        // group's heading: with 3 columns repeated twice, cells 1 and 4 both serve column 1 and
        // cell 4 stays.
        column->heading_button = nullptr;
        column->heading_label = nullptr;
        const bool is_label = column->flags & TABLE_COLUMN_LABEL_HEADING;
        const char *text = column->name;
        if (column->flags & TABLE_COLUMN_BLANK_HEADING)
            text = "";
        else if (short_marks[static_cast<size_t>(i)] && column->code[0])
            text = column->code;

        char style_name[64];
        // The place is counted over the whole row, so FIRST and LAST occur once however many
        // groups repeat. The longest name, TABLE_HEADING_MIDDLE_SMALL_NON_SORTABLE, has 39
        // characters and fits the buffer.
        std::snprintf(style_name, sizeof style_name, "TABLE_HEADING_%s%s%s",
                      heading_position(i, cell_count), is_small ? "_SMALL" : "",
                      is_label                 ? "_NON_SORTABLE"
                      : column->is_sort_key()  ? "_SORTING"
                                               : "");
        const WM_STYLE_SET *style = get_style_set(nullptr, style_name, skin);
        WM_SCREEN_OBJECT *heading = nullptr;
        if (is_label) {
            heading = new WM_SCRIPT(style, 0, 0, -1, -1, text);
        } else {
            const char *tooltip = nullptr;
            if (table_flags & TABLE_FLAG_HEADING_TOOLTIPS)
                tooltip = column->title[0] ? column->title : column->name;
            // The callback code is the display position, not the grid column, so a click in any
            // repeated group sorts by the same column.
            heading = new WM_BUTTON(reinterpret_cast<intptr_t>(this), handle_callback, 0, 0, -1,
                                    -1, style, text, tooltip, position);
        }
        const int width_before = heading->width;
        if (!grid->set_cell(static_cast<int>(i), 0, heading)) {
            // A refused heading still belongs to this method, and the column's pointers stay null.
            delete heading;
            continue;
        }
        const bool is_shortened = heading->width < width_before;
        // A column without a code keeps its name, and a text that already is the code is not set
        // again.
        if (is_shortened && column->code[0] && std::strcmp(text, column->code) != 0)
            set_heading_text(heading, is_label, column->code);
        if (is_label) {
            column->heading_label = static_cast<WM_SCRIPT *>(heading);
        } else {
            column->heading_button = static_cast<WM_BUTTON *>(heading);
        }
        if (column->flags & TABLE_COLUMN_OWN_JUSTIFICATION) {
            if (is_label)
                column->heading_label->label_flags &= ~(LABEL_LEFT | LABEL_RIGHT);
            else
                column->heading_button->set_draw_flags(column->heading_button->button_flags &
                                                       ~(BUTTON_CAPTION_LEFT | BUTTON_CAPTION_RIGHT));
        }
        if (!is_shortened || !(table_flags & TABLE_FLAG_SHORTEN_GROUPS))
            continue;
        // The whole category falls back to its short texts together.
        for (int32_t j = 0; j < cell_count; ++j) {
            const TABLE_VIEW_COLUMN *other = current_view.get_shown_column(j % shown);
            if (j == i || !joins_group(*other, column->category))
                continue;
            // If cells 2, 3 and 4 share a category and cell 3 is narrowed, cell 2 gets its code
            // here at once, while cell 4 is marked and picks its code when its turn comes.
            if (j > i) {
                short_marks[static_cast<size_t>(j)] = true;
            } else if (other->code[0]) {
                WM_SCREEN_OBJECT *earlier = grid->get_cell_object(0, static_cast<int>(j));
                if (earlier)
                    set_heading_text(earlier, other->flags & TABLE_COLUMN_LABEL_HEADING,
                                     other->code);
            }
        }
    }
}
