// player_list_report.cpp - the page of a player list on screen, copied
// for the report engine's HTML list.
#include <string>

#include "panels/player_list/player_list_panel.h"
#include "panels/widgets/star_panel.h"
#include "reports/engine/error_pages.h"
#include "tables/records/table_view.h"
#include "tables/records/table_view_column.h"
#include "tables/table/table.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/script.h"

namespace {

// A dynamic_cast of a null pointer gives null, so a missing cell falls through all three tests and
// is returned as a default cell, as is an object of any other type.
REPORT_TABLE_CELL copy_cell(WM_SCREEN_OBJECT *object)
{
    REPORT_TABLE_CELL cell;
    if (const auto *stars = dynamic_cast<const STAR_PANEL *>(object)) {
        cell.kind = REPORT_CELL_KIND::STARS;
        cell.stars = stars->stars;
    } else if (const auto *script = dynamic_cast<const WM_SCRIPT *>(object)) {
        cell.text = script->get_text();
    } else if (const auto *button = dynamic_cast<const WM_BUTTON *>(object)) {
        cell.text = button->get_caption();
    }
    return cell;
}

REPORT_TABLE_COPY copy_table(const TABLE &table)
{
    REPORT_TABLE_COPY copy;
    const TABLE_VIEW &view = table.current_view;
    const int32_t column_count = view.shown_count();
    for (int32_t i = 0; i < column_count; ++i) {
        const TABLE_VIEW_COLUMN *column = view.get_shown_column(i);
        REPORT_TABLE_COLUMN heading;
        // A null column still adds a blank heading. Skipping it would shift the later headings
        // against the cells, which are matched to them by index alone.
        if (column) {
            heading.title = column->code;
            heading.short_code = column->name;
            heading.tooltip = column->title;
        }
        copy.columns.push_back(heading);
    }
    // This starting range is empty, so no rows are copied unless get_shown_rows reports some.
    int32_t first = 0, last = -1;
    table.get_shown_rows(&first, &last);
    copy.first_row = first;
    copy.last_row = last;
    if (last >= first) {
        // Rows keep their index in the whole table: a page showing rows 200 to 399 gives 400
        // entries, the first 200 without cells, so first_row and last_row index the copy directly.
        copy.rows.resize(static_cast<size_t>(last) + 1);
        for (int32_t row = first; row <= last; ++row)
            for (int32_t i = 0; i < column_count; ++i)
                copy.rows[static_cast<size_t>(row)].push_back(
                    copy_cell(table.get_cell(row, static_cast<int16_t>(i))));
    }
    return copy;
}

}   // namespace

bool write_player_list_report(FOLDER *folder, VOND_STRING *file_name, const char *title,
                              const char *filter_line, TABLE *table)
{
    // The null test must come first because copy_table takes a reference. The temporary copy lives
    // until the writer returns.
    return table && write_player_list_from_table(folder, file_name, title, filter_line, copy_table(*table));
}
