// stat_split_rows.cpp - the seven statistics row builders.
#include "pages/player_views/stat_split_rows.h"

#include <cmath>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/stat_splits.h"
#include "model/world/database.h"
#include "platform/vond_string.h"
#include "reports/league/league_page_values.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// One row being written: the grid and the two counters of its caller.
class ROW_WRITER {
public:
    // The counters are references to the caller's own variables, so every cell written moves the
    // caller's position too, and the next builder can carry on from there.
    ROW_WRITER(WM_GRID *grid, uint16_t &row, uint16_t &column) : grid(grid), row(row), column(column) {}

    // Left to the entry style for words; number() below uses the right-aligned one, so figures
    // line up under their headings.
    void text(const std::string &value) { cell(value, "GRID_ENTRY_SMALL"); }
    void number(const std::string &value) { cell(value, "GRID_ENTRY_SMALL_RIGHT"); }
    void integer(int32_t value) { number(std::to_string(value)); }
    void decimals(double value, int precision) { number(double_to_string(value, precision).c_str()); }
    // Passes over cells without writing, so whatever they hold stays.
    void skip(int cells) { column = static_cast<uint16_t>(column + cells); }
    // Goes back to column 0, not to the column the row started in; a caller with another starting
    // column sets it again before each row.
    void end()
    {
        column = 0;
        ++row;
    }

private:
    // The one place where a cell is written. The column advances even with a null grid, so the
    // counters end up the same either way.
    void cell(const std::string &value, const char *style)
    {
        // A label that cannot be made leaves its cell empty; the row goes on.
        if (grid)
            grid->set_cell_text(column, row, value.c_str(), get_style_set(nullptr, style));
        ++column;
    }

    WM_GRID *grid;
    uint16_t &row;
    uint16_t &column;
};

// Without a database the abbreviation reads "-". The result is copied into a std::string before
// any temporary behind c_str() goes away.
std::string team_abbr(int32_t team_id, int32_t year)
{
    const DATABASE *database = app_state.database;
    return database ? database->get_team_abbr_in_year(team_id, year).c_str() : "-";
}

// Starts with a space so that it can be appended directly to an abbreviation.
std::string level_suffix(int32_t level_id)
{
    return std::string(" (") + get_league_level_name(level_id, false).c_str() + ")";
}

// The team column of batting and pitching rows: a major-league line shows
// the abbreviation alone; a line without a team shows "-" when it has a
// level.
std::string split_team_text(int32_t team_id, int32_t level_id, int32_t year)
{
    // With neither team nor level the cell is empty rather than "-".
    if (team_id == 0)
        return level_id != 0 ? "-" : "";
    std::string text = team_abbr(team_id, year);
    if (level_id != 1)
        text += level_suffix(level_id);
    return text;
}

// The first cell of a batting or pitching row; other_split is what a split
// beyond the season and the two hands reads.
std::string split_label(const char *label, int32_t split_id, int32_t year, const char *other_split)
{
    // A label replaces the whole text; year and split are then not looked at.
    if (label)
        return label;
    std::string name = split_id == 1 ? "Season" : split_id == 2 ? "vs. Left" : split_id == 3 ? "vs. Right" : other_split;
    // Split 2 of 2024 reads "2024 vs. Left"; with year 0 it is just "vs. Left".
    if (year > 0)
        name = std::to_string(year) + " " + name;
    return name;
}

// Serves batting and pitching lines alike, as both have split_id, year, team_id and level_id.
// Without show_team no cell is written at all, so all later figures move one column to the left
// and the headings must leave out the team as well.
template <typename LINE>
void first_cells(ROW_WRITER &cells, const char *label, const LINE &line, bool show_team, const char *other_split)
{
    cells.text(split_label(label, line.split_id, line.year, other_split));
    if (show_team)
        cells.text(split_team_text(line.team_id, line.level_id, line.year));
}

// A spring line's VORP reads "-": spring games set none, since the
// replacement line it is measured against gathers regular-season games
// alone, and a 0.0 would read as a replacement player's value.
template <typename LINE> std::string vorp_text(const LINE &line)
{
    return line.split_id == SPLIT_SPRING_TRAINING ? std::string("-") : double_to_string(line.vorp, 1).c_str();
}

const char *position_abbreviation(int32_t position)
{
    // Positions count from 1, hence the - 1: 2 gives "C" and 13 gives "CL". The range test must
    // follow the table's length; anything outside reads "-".
    static const char *const NAMES[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return position >= 1 && position <= 13 ? NAMES[position - 1] : "-";
}

}   // namespace

// Works on the texts already in the grid, so it has to run after the row is written. The row is
// passed by value and the caller's counter does not move; a caller that has just finished a
// builder must pass the row before the counter.
void dash_unreached_highs(WM_GRID *grid, uint16_t row)
{
    if (!grid)
        return;
    for (int column = 0; column < grid->get_column_count(); ++column) {
        // An empty cell or one holding another kind of object gives null and is passed over.
        auto *cell = dynamic_cast<WM_SCRIPT *>(grid->get_cell_object(row, column));
        const char *text = cell ? cell->get_text() : nullptr;
        // The decimal point separates averages from counters: "0" has none and stays, while "0.00"
        // goes on to the test below. There "0.05" is kept, because its 5 ends the run of permitted
        // characters after three of four.
        if (!text || !std::strchr(text, '.'))
            continue;
        // Only digits 0, the point and a sign: a zero written with decimals.
        if (std::strspn(text, "+-0.") == std::strlen(text))
            cell->set_text("-");
    }
}

// The builders turn the returned pointer into a std::string at once, before the next number is
// formatted.
const char *nearest_or_dash_text(double value)
{
    // Only an exact zero becomes a dash; 0.3 goes on and reads "0".
    if (value == 0)
        return "-";
    // The cast below cuts towards zero, so the half is added away from zero: 2.5 becomes 3.0 and
    // reads 3, 2.4 becomes 2.9 and reads 2, -1.5 becomes -2.0 and reads -2.
    const double shifted = value > 0 ? value + 0.5 : value - 0.5;
    return long_to_text(static_cast<int32_t>(shifted));
}

// Writes 19 cells in every case, counting the skipped ones: three leading cells, twelve figures
// and four for catchers.
void add_fielding_stat_rows(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                            const FIELDING_STATS &line)
{
    ROW_WRITER cells(grid, row, column);
    if (label) {
        // A summary row has no year or position, so its label lands in the team column: from
        // column 0, cells 0 and 1 are passed over and the label goes into 2.
        cells.skip(2);
        cells.text(label);
    } else {
        cells.text(std::to_string(line.year));
        cells.text(position_abbreviation(line.position & 0xFF));
        std::string team;
        if (line.team_id != 0) {
            team = team_abbr(line.team_id, line.year);
            // Unlike the batting and pitching rows, a major-league line carries its level here
            // too; only level 0 goes without.
            if (line.level_id != 0)
                team += level_suffix(line.level_id);
        }
        cells.text(team);
    }
    cells.integer(line.g);
    cells.integer(line.gs);
    cells.number(::innings_text(line.ip, line.ipf));
    cells.integer(line.tc);
    cells.integer(line.po);
    cells.integer(line.a);
    cells.integer(line.e);
    cells.integer(line.dp);
    cells.decimals(line.pct, 3);
    cells.decimals(line.range, 2);
    // A rating that rounds to zero reads "0.0", with neither sign.
    const std::string zone = double_to_string(line.zr, 1).c_str();
    cells.number(line.zr > 0 && zone != "0.0" ? "+" + zone : zone);
    cells.decimals(line.eff, 3);
    // Position 2 is the catcher. rtop is a fraction shown as a percentage: 0.312 reads 31.2.
    if (line.position == 2) {
        cells.integer(line.pb);
        cells.integer(line.rto);
        cells.decimals(line.rtop * 100, 1);
        cells.decimals(line.cera, 2);
    } else {
        // Every fielding row has as many cells as a catcher's.
        for (int i = 0; i < 4; ++i)
            cells.number(" ");
    }
    cells.end();
}

// Writes 18 cells, plus one each for show_team and show_vorp, so the caller's headings must be
// chosen with the same two flags.
void add_batting_split_rows(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                            const BATTING_STATS &line, bool show_team, bool show_vorp)
{
    ROW_WRITER cells(grid, row, column);
    first_cells(cells, label, line, show_team, "");
    // No games reads as a blank, while the counters after it keep their zeros.
    cells.number(line.g == 0 ? " " : std::to_string(line.g));
    for (int32_t value : {line.ab, line.r, line.h, line.d, line.t, line.hr, line.rbi, line.bb, line.k, line.sb, line.cs})
        cells.integer(value);
    for (double value : {line.avg, line.obp, line.slg, line.ops})
        cells.decimals(value, 3);
    cells.number(nearest_or_dash_text(line.ops_plus));
    // An exact zero reads "-" here; a small value that only rounds to zero still shows its
    // decimals.
    if (show_vorp)
        cells.number(line.vorp == 0 ? std::string("-") : double_to_string(line.vorp, 1).c_str());
    cells.end();
}

// Writes 17 cells with the team and 16 without. The first figure is games started, blank at 0,
// where the basic row has games played.
void add_expanded_batting_split_rows(const char *label, WM_GRID *grid, uint16_t &row,
                                     uint16_t &column, const BATTING_STATS &line, bool show_team)
{
    ROW_WRITER cells(grid, row, column);
    first_cells(cells, label, line, show_team, "-");
    cells.number(line.gs == 0 ? " " : std::to_string(line.gs));
    // The order inside the braces is the order of the columns, so a change here needs the same
    // change in the headings.
    for (int32_t value : {line.sf, line.sh, line.hp, line.ibb, line.gdp, line.pa, line.pitches_seen, line.tb, line.ebh})
        cells.integer(value);
    cells.decimals(line.sbp, 1);
    cells.decimals(line.woba, 3);
    cells.decimals(line.iso, 3);
    cells.decimals(line.rc27, 2);
    // Only a spring line gets the dash here; a zero in other splits is written as a number, unlike
    // in the basic row.
    cells.number(vorp_text(line));
    cells.decimals(line.war, 1);
    cells.end();
}

// Writes 18 cells with the team. Wins, losses and saves come before the ERA, and a split other
// than 1, 2 or 3 without a label reads "-" in the first cell.
void add_pitching_split_rows(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                             const PITCHING_STATS &line, bool show_team)
{
    ROW_WRITER cells(grid, row, column);
    first_cells(cells, label, line, show_team, "-");
    cells.integer(line.w);
    cells.integer(line.l);
    cells.integer(line.s);
    cells.decimals(line.era, 2);
    cells.integer(line.g);
    cells.integer(line.gs);
    cells.number(::innings_text(line.ip, line.ipf));
    for (int32_t value : {line.ha, line.er, line.hra, line.bb, line.k})
        cells.integer(value);
    cells.decimals(line.whip, 2);
    cells.decimals(line.avg, 3);
    cells.decimals(line.babip, 3);
    // ERA+ is shown as a whole number, with "-" for exactly 0.
    cells.number(nearest_or_dash_text(line.era_plus));
    cells.end();
}

// Also 18 cells with the team, twelve counters and then four averages, all taken from the pitching
// line, so no batting line is needed for the opponents' figures.
void add_pitching_split_rows_2(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                               const PITCHING_STATS &line, bool show_team)
{
    ROW_WRITER cells(grid, row, column);
    first_cells(cells, label, line, show_team, "-");
    for (int32_t value : {line.bf, line.ab, line.r, line.ha, line.da, line.ta, line.hra, line.bb, line.hp, line.k, line.sb, line.cs})
        cells.integer(value);
    for (double value : {line.avg, line.obp, line.slg, line.ops})
        cells.decimals(value, 3);
    cells.end();
}

// Again 18 cells with the team. The shares qsp and cgp stand directly after the counts they belong
// to, which is why these are written singly and not in the loop.
void add_pitching_split_rows_3(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                               const PITCHING_STATS &line, bool show_team)
{
    ROW_WRITER cells(grid, row, column);
    first_cells(cells, label, line, show_team, "-");
    cells.integer(line.g);
    cells.integer(line.gs);
    cells.integer(line.qs);
    cells.decimals(line.qsp, 3);
    cells.integer(line.cg);
    cells.decimals(line.cgp, 3);
    for (int32_t value : {line.sho, line.ra, line.gf, line.hld, line.svo, line.s, line.bs})
        cells.integer(value);
    cells.decimals(line.svp, 3);
    cells.decimals(line.winp, 3);
    cells.decimals(line.rsg, 2);
    cells.end();
}

// One cell more than the other pitching rows, 19 with the team, so it cannot share their column
// count.
void add_pitching_split_rows_4(const char *label, WM_GRID *grid, uint16_t &row, uint16_t &column,
                               const PITCHING_STATS &line, bool show_team)
{
    ROW_WRITER cells(grid, row, column);
    first_cells(cells, label, line, show_team, "-");
    for (int32_t value : {line.sh, line.sf, line.dp, line.wp, line.bk, line.iw})
        cells.integer(value);
    cells.decimals(line.gbfbp, 2);
    // The cast drops any fraction instead of rounding.
    cells.integer(static_cast<int32_t>(line.pig));
    cells.decimals(line.kbb, 2);
    for (double value : {line.r9, line.h9, line.hr9, line.bb9, line.k9, line.fip})
        cells.decimals(value, 2);
    cells.number(vorp_text(line));
    cells.decimals(line.war, 1);
    cells.end();
}
