// stats_table.cpp - the statistics views' table.
#include "pages/player_views/stats_table.h"

#include <cstring>

#include "panels/widgets/grid_builders.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/widget_drawing.h"

namespace {

// Makes the grid of a statistics view with its heading row filled in, ready for rows from row 1
// on. Widths are first raised to fit the measured headings, then the grid is built and the
// headings written in matching styles.
constexpr int STATS_TABLE_ROW_HEIGHT = 20;
constexpr int STATS_HEADING_PADDING = 8;   // the cell's gaps around its text

// The match is exact, capitals included; any other heading is styled as a right-aligned figure.
bool stats_is_text_heading(const char *heading)
{
    for (const char *text : {"Split", "Team", "Year", "Pos"})
        if (std::strcmp(heading, text) == 0)
            return true;
    return false;
}

}   // namespace

WM_GRID *create_stats_table(WM_SCREEN_OBJECT *holder, int x, int top, const std::vector<STATS_COLUMN> &columns,
                            size_t columns_shown)
{
    // Keeps the loops below inside the vector when more columns are asked for than exist.
    if (columns_shown > columns.size())
        columns_shown = columns.size();
    // A share is never below its heading's width, so every heading reads
    // whole while the grid has the room.
    const WM_STYLE_SET *heading_style = get_style_set(nullptr, "GRID_TITLE_BEIGE_SMALL_RIGHT");
    std::vector<int16_t> widths;
    for (size_t i = 0; i < columns_shown; ++i) {
        int16_t width = columns[i].width;
        // Only positive widths, the shares, are widened; zero and negative ones pass through
        // unchanged.
        if (width > 0 && heading_style) {
            int text_width = 0, text_height = 0;
            measure_text(heading_style, columns[i].heading, &text_width, &text_height);
            // A heading 40 wide needs 48, so a share of 30 becomes 48 and one of 60 stays.
            if (text_width + STATS_HEADING_PADDING > width)
                width = static_cast<int16_t>(text_width + STATS_HEADING_PADDING);
        }
        widths.push_back(width);
    }
    const int width = holder->width, height = holder->height;
    // A height of 400 with top at 21 gives 379 / 20 = 18 rows, heading included.
    const auto visible = static_cast<int16_t>((height - top) / STATS_TABLE_ROW_HEIGHT);
    WM_GRID *grid = create_simple_grid_with_beige_background(
        holder, x, top, width, height - 1, static_cast<int>(widths.size()), widths.data(), visible,
        get_style_set(nullptr, "GRID_DEFAULT_ROW_HIGHLIGHT"), get_style_set(nullptr, "TABLE_SCROLLBAR"));
    if (!grid)
        return nullptr;
    for (size_t i = 0; i < columns_shown; ++i)
        grid->set_cell_text(static_cast<int>(i), 0, columns[i].heading,
                            get_style_set(nullptr, stats_is_text_heading(columns[i].heading)
                                                       ? "GRID_TITLE_BEIGE"
                                                       : "GRID_TITLE_BEIGE_SMALL_RIGHT"));
    return grid;
}
