// streaks_view.cpp - the "ACTIVE STREAKS" and "ENDED STREAKS" grid.
#include "pages/player_views/streaks_view.h"

#include <algorithm>

#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/world/database.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "utilities/date_text.h"

namespace {

// Fills one grid with a player's streaks, a running section above an ended one, for either batting
// or pitching. The builder makes the grid, sorts the player's list once and walks it twice, each
// pass keeping the entries that match its section and the view. A small row writer holds the
// current row and puts titles, headings and entries beneath each other. The kind number ties
// everything together: it decides the view, the label and the unit in which the length is counted.
constexpr int STREAK_KINDS = 8, FIRST_PITCHING_STREAK = 4;

const WM_STYLE_SET *streak_style(const char *name)
{
    return get_style_set(nullptr, name);
}

const int16_t STREAK_TITLE_WIDTHS[] = {1};
// Shares for type, streak, league, start and end; the league name gets twice the room of the
// others.
const int16_t STREAK_ROW_WIDTHS[] = {1, 1, 2, 1, 1};

// Compares two truth values, so one test serves both views: kind 5 gives true for pitching and
// false for batting. Kinds from 8 on have no label and belong to neither view.
bool streak_in_view(const PLAYER_STREAK &streak, bool pitching)
{
    if (streak.streak_id >= STREAK_KINDS)
        return false;
    return pitching == (streak.streak_id >= FIRST_PITCHING_STREAK);
}

// Writes the grid from top to bottom. Every method writes at row and then moves it on by one, so
// the order of calls is the order on screen. Each section needs title, headings and then its
// streaks, because title switches to a single column and headings brings the entry columns back.
class STREAK_GRID_ROWS {
public:
    STREAK_GRID_ROWS(WM_GRID *streak_grid, const DATABASE &league_database)
        : grid(streak_grid), database(league_database)
    {
    }

    void title(const char *text)
    {
        grid->set_column_widths(1, STREAK_TITLE_WIDTHS);
        grid->set_cell_text(0, row++, text, streak_style("GRID_TITLE_BEIGE"));
    }
    // "Ended" only over the ended section; columns is the layout's width.
    void headings(int columns, bool ended)
    {
        static const char *const HEADINGS[] = {"Streak Type", "Streak", "League", "Started", "Ended"};
        grid->set_column_widths(columns, STREAK_ROW_WIDTHS);
        // The layout and the headings are chosen separately: the batting view's running section is
        // laid out with five columns but heads only four, leaving the last one blank.
        for (int column = 0; column < (ended ? 5 : 4); ++column)
            grid->set_cell_text(column, row, HEADINGS[column], streak_style("GRID_TITLE_BEIGE_LEFT"));
        ++row;
    }
    void streak(const PLAYER_STREAK &entry, bool ended)
    {
        const WM_STYLE_SET *left = streak_style("GRID_ENTRY_LEFT");
        grid->set_cell_text(0, row, streak_kind_label(entry.streak_id), left);
        grid->set_cell_text(1, row, streak_length_text(entry.streak_id, entry.value).c_str(), left);
        grid->set_cell_text(2, row, database.get_league_name(entry.league_id).c_str(), left);
        grid->set_cell_text(3, row, get_date_text(2, entry.started).c_str(), left);
        // Running streaks have no end to show, and in the pitching view no fifth column to put it
        // in.
        if (ended)
            grid->set_cell_text(4, row, get_date_text(2, entry.ended).c_str(), left);
        ++row;
    }

private:
    WM_GRID *grid;
    const DATABASE &database;
    int row = 0;
};

}   // namespace

int compare_player_streaks(const PLAYER_STREAK *a, const PLAYER_STREAK *b, bool ascending)
{
    if (!a || !b)
        return 0;
    int order = 0;
    if (a->league_id != b->league_id)
        order = a->league_id < b->league_id ? -1 : 1;
    else if (a->streak_id != b->streak_id)
        order = a->streak_id < b->streak_id ? -1 : 1;
    // Negating turns the order round without disturbing ties, which stay 0. Leagues 3 and 7 give
    // -1 ascending and 1 descending, whatever their kinds.
    return ascending ? order : -order;
}

const char *streak_kind_label(int kind)
{
    // Indexed by streak id, so the order is fixed: the four batting kinds first, then the pitching
    // kinds from FIRST_PITCHING_STREAK on.
    static const char *const LABELS[STREAK_KINDS] = {"Hitting Streak",  "Scoring Streak", "Home Run Streak",
                                                     "RBI Streak",      "Saves Streak",   "Winning Streak",
                                                     "Losing Streak",   "Undefeated Streak"};
    return kind >= 0 && kind < STREAK_KINDS ? LABELS[kind] : "";
}

std::string streak_length_text(int kind, int length)
{
    const char *one = "1 Game", *unit = " Games";
    // The numbers are positions in the label table: 4 is saves, 5 and 6 are winning and losing.
    // The undefeated streak, 7, is counted in games like the batting kinds.
    if (kind == 4) {
        one = "1 Opportunity";
        unit = " Opportunities";
    } else if (kind == 5 || kind == 6) {
        one = "1 Decision";
        unit = " Decisions";
    }
    // A length below 1 also reads as the singular, so the text never says "0 Games".
    return length <= 1 ? one : std::to_string(length) + unit;
}

void create_streaks_grid(WM_SCREEN_OBJECT *holder, const DATABASE &database, PLAYER &player, int left,
                         bool pitching)
{
    // A holder 600 high gives half 300: the grid ends at 298 and shows 300 / 20 = 15 rows. The
    // std::max further down keeps at least one row in a very low holder.
    const int half = holder->height / 2;
    WM_GRID *grid = create_simple_grid_with_beige_background(
        holder, left, 0, holder->width - 1, half - 2, 1, STREAK_TITLE_WIDTHS,
        static_cast<int16_t>(std::max(1, half / 20)), streak_style("GRID_DEFAULT_ROW_HIGHLIGHT"),
        streak_style("TABLE_SCROLLBAR"));
    // Leaves before the sort, so without a grid the player's list keeps its order.
    if (!grid)
        return;
    auto by_league_and_kind = [](const PLAYER_STREAK *a, const PLAYER_STREAK *b) {
        return compare_player_streaks(a, b, true);
    };
    STREAK_GRID_ROWS rows(grid, database);
    rows.title("ACTIVE STREAKS");
    // The pitching view's running section has no fifth column.
    rows.headings(pitching ? 4 : 5, false);
    // One sort serves both sections, since each pass below only filters and keeps the league and
    // kind order. Titles and headings appear even when a section has no entries.
    player.streaks.sort(by_league_and_kind);
    for (int32_t i = 0; i < player.streaks.count(); ++i)
        if (const PLAYER_STREAK *streak = player.streaks.get(i);
            streak && !streak->has_ended && streak_in_view(*streak, pitching))
            rows.streak(*streak, false);
    rows.title("ENDED STREAKS");
    rows.headings(5, true);
    for (int32_t i = 0; i < player.streaks.count(); ++i)
        if (const PLAYER_STREAK *streak = player.streaks.get(i);
            streak && streak->has_ended && streak_in_view(*streak, pitching))
            rows.streak(*streak, true);
    holder->add_child(grid, true);
}
