// accuracy_view.cpp - a historical league's simulated batting and fielding
// ratios season by season beside how far each lies from the real league's
// of that year (era_stats.txt of the historical database), green within
// the ratio's limit and red beyond it.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_history.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/ratings/loaded_league.h"
#include "model/world/world.h"
#include "pages/league/league_home_page.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/league_stats/league_stats_views.h"
#include "panels/widgets/grid_builders.h"
#include "platform/text_file.h"
#include "setup/historical/era_files.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "utilities/number_text.h"

namespace {

// Builds the grid that sets a league's own season totals against the historical record.
// create_accuracy_view sums each season's batting and fielding lines and hands them to
// add_accuracy_row, which looks up the real line of that year and lets accuracy_ratios turn both
// sides into text and a color style. Simulated and real ratios travel as two vectors of eleven,
// matched purely by position with ACCURACY_RATIOS, so the three lists must keep one order. The
// grid joins the page only after its last row is written.
constexpr int ACCURACY_COLUMNS = 23;
// The running season gets a row only from this many at-bats on; finished seasons are not held to
// it.
constexpr int32_t ACCURACY_MIN_AT_BATS = 100;

// A ratio: its heading, decimals and the limit of its difference in
// percent.
struct ACCURACY_RATIO {
    const char *heading;
    int decimals;
    double limit;
};

// The order here fixes the columns: entry r heads column 1 + 2r and its difference column 2 + 2r.
// Eleven entries end at column 22, which with the year in column 0 makes the 23 of
// ACCURACY_COLUMNS. A new ratio needs the same place in simulated_ratios and real_ratios, and
// every 11 and 23 raised.
const ACCURACY_RATIO ACCURACY_RATIOS[11] = {
    {"AVG", 3, 5},  {"2B/AB", 3, 5}, {"3B/AB", 3, 15}, {"HR/AB", 3, 10}, {"BB/PA", 3, 5},  {"K/AB", 3, 5},
    {"R/G", 2, 10}, {"SB/1B", 2, 10}, {"SB%", 2, 5},   {"FLD%", 3, 5},   {"BABIP", 3, 5},
};

// A ratio's value, absent where its denominator is 0.
struct RATIO {
    double value = 0;
    bool known = false;
};

// A zero denominator yields an unknown ratio, which later prints as a dash instead of an infinity.
RATIO ratio(double numerator, double denominator, double scale = 1)
{
    if (denominator == 0)
        return {};
    return {scale * numerator / denominator, true};
}

// Marks a ready-made ratio as known even when it is 0; a real value of 0 is caught later, before
// the division in accuracy_ratios.
RATIO given(double value)
{
    return {value, true};
}

std::vector<RATIO> simulated_ratios(const BATTING_STATS &b, const FIELDING_STATS &f)
{
    // Hits less doubles, triples and homers leave the singles; walks and hit batters are added.
    // With 150 hits, 30 doubles, 5 triples, 15 homers, 50 walks and 5 hit batters this is 155, the
    // denominator for steal attempts, caught ones included.
    const double singles_and_walks = b.h - b.d - b.t - b.hr + b.bb + b.hp;
    return {ratio(b.h, b.ab),
            ratio(b.d, b.ab),
            ratio(b.t, b.ab),
            ratio(b.hr, b.ab),
            ratio(b.bb, b.ab + b.bb + b.hp),
            ratio(b.k, b.ab),
            ratio(0.5 * b.r, b.g),
            ratio(b.sb + b.cs, singles_and_walks),
            ratio(b.sb, b.sb + b.cs, 100),
            f.tc != 0 ? given(f.pct) : RATIO{},
            ratio(b.h - b.hr, b.ab - b.k - b.hr)};
}

// The counts go through the same formulas as the simulated side, plate appearances again without
// sacrifices, so that a difference comes from play and not from definition. Fields 15, 17 and 18
// are taken as finished ratios.
std::vector<RATIO> real_ratios(const CSV_FIELD_LIST *line)
{
    const auto n = [line](int field) { return static_cast<double>(era_int(line, field)); };
    return {ratio(n(2), n(1)),
            ratio(n(3), n(1)),
            ratio(n(4), n(1)),
            ratio(n(5), n(1)),
            ratio(n(6), n(1) + n(6) + n(7)),
            ratio(n(8), n(1)),
            given(era_double(line, 17)),
            given(era_double(line, 15)),
            ratio(n(9), n(9) + n(10), 100),
            given(era_double(line, 18)),
            ratio(n(2) - n(5), n(1) - n(5) - n(8))};
}

std::string difference_text(double shown)
{
    return std::string(shown > 0 ? "+" : "") + double_to_text_1(shown) + "%";
}

WM_GRID *make_accuracy_grid(WM_SCREEN_OBJECT *content)
{
    const int16_t one_column[1] = {1};
    // The title row is taller than the 16 pixels a smaller title would
    // take: the title style's text needs 24.
    WM_GRID *grid = create_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, 24, 1,
                                                one_column, skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return nullptr;
    // The title is written while the grid still has its single column; the 23 equal columns and
    // the lower row height are set afterwards, for the headings and seasons.
    grid->set_cell_text(0, 0, "Simulation results compared to real life league totals",
                        skin_style_set("GRID_TITLE_LEFT"));
    int16_t widths[ACCURACY_COLUMNS];
    for (int16_t &width : widths)
        width = 1;
    grid->set_column_widths(ACCURACY_COLUMNS, widths);
    grid->set_row_height(20);
    use_narrow_gaps(grid->set_cell_text(0, 1, "Year", skin_style_set("GRID_TITLE_LEFT")));
    for (int r = 0; r < 11; ++r) {
        use_narrow_gaps(
            grid->set_cell_text(1 + 2 * r, 1, ACCURACY_RATIOS[r].heading, skin_style_set("GRID_TITLE_SMALL")));
        use_narrow_gaps(grid->set_cell_text(2 + 2 * r, 1, "+/-", skin_style_set("GRID_TITLE_SMALL")));
    }
    return grid;
}

void add_accuracy_row(WM_GRID *grid, int row, int32_t year, const BATTING_STATS &batting,
                      const FIELDING_STATS &fielding)
{
    const std::unique_ptr<CSV_FIELD_LIST> line = find_era_year_line(ERA_STATS_FILE, nullptr, year, ERA_LINE_LIMIT);
    grid->set_cell_text(0, row, std::to_string(year).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
    // When no line was found for the year, a null pointer goes in: the simulated values still
    // show, each with a dash beside it.
    const std::vector<ACCURACY_CELLS> cells = accuracy_ratios(batting, fielding, line.get());
    for (size_t r = 0; r < cells.size(); ++r) {
        const int column = 1 + 2 * static_cast<int>(r);
        grid->set_cell_text(column, row, cells[r].value.c_str(), skin_style_set("GRID_ENTRY"));
        if (WM_SCRIPT *label = grid->set_cell_text(column + 1, row, cells[r].difference.c_str(),
                                                   skin_style_set(cells[r].difference_style))) {
            set_script_text_flags(label, LABEL_LEFT);
            use_narrow_gaps(label);
        }
    }
}

}  // namespace

std::vector<ACCURACY_CELLS> accuracy_ratios(const BATTING_STATS &batting, const FIELDING_STATS &fielding,
                                            const CSV_FIELD_LIST *real_line)
{
    const std::vector<RATIO> simulated = simulated_ratios(batting, fielding);
    // A missing real line becomes eleven unknown ratios, so the loop below needs no separate case
    // for it.
    const std::vector<RATIO> real = real_line ? real_ratios(real_line) : std::vector<RATIO>(11);
    std::vector<ACCURACY_CELLS> cells(11);
    for (size_t r = 0; r < cells.size(); ++r) {
        const ACCURACY_RATIO &kind = ACCURACY_RATIOS[r];
        ACCURACY_CELLS &cell = cells[r];
        cell.value = simulated[r].known ? double_to_string(simulated[r].value, kind.decimals).c_str() : "-";
        // The real value is the divisor of the percentage, so a zero there gets a dash just like
        // an unknown ratio on either side.
        if (!simulated[r].known || !real[r].known || real[r].value == 0) {
            cell.difference = "-";
            continue;
        }
        // Compared as shown, so a difference that reads 5.0 is within a
        // limit of 5.
        double shown = std::round((simulated[r].value / real[r].value * 100 - 100) * 10) / 10;
        // Rounding a tiny negative difference gives negative zero, which compares equal to 0 and
        // is replaced by a plain zero.
        if (shown == 0)
            shown = 0;   // never "-0.0%"
        cell.difference = difference_text(shown);
        cell.difference_style =
            shown > kind.limit || shown < -kind.limit ? "GRID_ENTRY_RED_RIGHT" : "GRID_ENTRY_GREEN_RIGHT";
    }
    return cells;
}

void LEAGUE_STATS_PAGE::create_accuracy_view()
{
    WORLD *world = get_loaded_world();
    LEAGUE *league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return;
    WM_SCREEN_OBJECT *content = panel_frame->content();
    WM_GRID *grid = make_accuracy_grid(content);
    if (!grid)
        return;
    // Without the folder or the file only the table's background shows.
    {
        // Only tests that the file opens; the rows look up their lines themselves, after this
        // object has gone out of scope. The grid has no parent yet, so it has to be deleted here.
        TEXT_FILE file;
        if (!open_era_file(ERA_STATS_FILE, TEXT_FILE_READ, nullptr, &file)) {
            delete grid;
            return;
        }
    }
    // Rows 0 and 1 hold the title and the headings.
    int row = 2;
    int32_t last_history_year = 0;
    for (int32_t i = 0; i < league->histories.count(); ++i) {
        const LEAGUE_HISTORY *history = league->histories.get(i);
        if (!history)
            continue;
        BATTING_STATS batting;
        FIELDING_STATS fielding;
        // The sub-leagues are added up into one league-wide line, as the real figures are compared
        // with the league as a whole.
        for (int s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
            batting.add_stats(history->batting_stats[s]);
            fielding.add_stats(history->fielding_stats[s]);
        }
        // Each game was counted by both sides.
        batting.g /= 2;
        last_history_year = history->year;
        add_accuracy_row(grid, row++, history->year, batting, fielding);
    }
    // Once the current season is the last one in the history it already has its row, and this test
    // prevents a second. With no history the year compared is 0, so the current season can still
    // appear.
    if (league->season_year != last_history_year) {
        BATTING_STATS batting;
        FIELDING_STATS fielding;
        batting.add_stats(league->league_batting_stats[0]);
        for (const FIELDING_STATS &position : league->league_fielding_stats)
            fielding.add_stats(position);
        if (batting.ab >= ACCURACY_MIN_AT_BATS)
            add_accuracy_row(grid, row, league->season_year, batting, fielding);
    }
    content->add_child(grid, true);
}
