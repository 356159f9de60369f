// attendance_view.cpp - the Advanced Info tab's right column: the team's
// attendance with its league rank, per game and against last season, the
// past seasons, and a chart of every home crowd against the capacity.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <new>
#include <string>

#include "ai/money/money_rules.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/team/advanced_info_view.h"
#include "pages/team/team_home_cells.h"
#include "pages/team/team_page.h"
#include "panels/widgets/grid_builders.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/number_text.h"

namespace {

// Produces the tab's right column: a grid of attendance figures above a bar chart drawn from thin
// strips. The rows come from the team's finances, its home record and its history, while the bars
// come from the world's schedule. Chart heights share one scale, SPECTATORS_PER_PIXEL, so bars and
// capacity line can be read against the same scale lines. create_attendance_column ties both
// halves together and splits the height between them.
constexpr int ATTENDANCE_HISTORY_ROWS = 10;
constexpr int SPECTATORS_PER_PIXEL = 500;
// Seven steps of 20 pixels make 140, the height of the vertical axis; the two have to change
// together.
constexpr int CHART_SCALE_STEPS = 7;
constexpr int HOME_GAMES_SPLIT = 1;
constexpr int16_t GAME_TYPE_REGULAR = 0;
constexpr int16_t GAME_TYPE_PLAYOFF = 3;

// The formatter gets an int32_t, so larger values are clamped instead of wrapping: 3,000,000,000
// is shown as 2,147,483,647.
std::string attendance_commas(int64_t value)
{
    return get_number_with_commas(static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX))).c_str();
}

// Home games of one game type, taken from the record that compute_split_record fills in.
int attendance_home_games(const TEAM &team, int16_t game_type)
{
    TEAM_SEASON_RECORD record;
    team.compute_split_record(&record, game_type, HOME_GAMES_SPLIT, 0, nullptr);
    return record.g;
}

void attendance_info_line(FINANCE_ROWS *rows, size_t index, const std::string &label, FINANCE_CELL value)
{
    FINANCE_ROW &row = finance_row_at(rows, index);
    row.widths = FINANCE_WIDTHS::D;
    row.label = label;
    row.cells = {std::move(value)};
}

// The change row's cell: one decimal with "%", signed and coloured.
FINANCE_CELL attendance_change_cell(double change)
{
    char text[64];
    // "%%" prints one percent sign. snprintf writes the minus of a negative change itself, so a
    // plus is all that has to be added below.
    std::snprintf(text, sizeof text, "%.1f%%", change);
    if (change > 0)
        return {std::string("+") + text, "GRID_ENTRY_GREEN_RIGHT"};
    return {text, change < 0 ? "GRID_ENTRY_RED_RIGHT" : "GRID_ENTRY_RIGHT"};
}

// Lines, bars and the chart's box are all text-less scripts coloured by their style. The result is
// null when allocation fails, which matters to a caller that wants to add children to it.
WM_SCRIPT *add_attendance_strip(WM_SCREEN_OBJECT *parent, const char *style, int left, int top, int right, int bottom)
{
    auto *strip = new (std::nothrow) WM_SCRIPT(get_style_set(nullptr, style), left, top, right, bottom, "");
    if (strip)
        parent->add_child(strip, true);
    return strip;
}

void add_attendance_chart_text(WM_SCREEN_OBJECT *parent, int left, int top, int right, const std::string &text, unsigned flags)
{
    add_panel_text(parent, left, top, right, top + 13, text, "VERDANA_BLACK_SMALL", flags);
}

}  // namespace

// A team with no attendance yet this season is represented by last season's figure, so a ranking
// may compare teams on different seasons until all have drawn a crowd.
int32_t team_attendance_figure(const TEAM &team)
{
    return team.finances.attendance != 0 ? team.finances.attendance : team.last_finances.attendance;
}

FINANCE_ROWS attendance_info_rows(TEAM *team)
{
    FINANCE_ROWS rows;
    const LEAGUE *league = money_league(*team);
    if (!league)
        return rows;
    size_t row = 0;
    title_row_at(&rows, row++, "Attendance Info");
    const int32_t figure = team_attendance_figure(*team);
    std::vector<TEAM_VALUE> figures;
    for (const TEAM *other : finance_league_teams(*league))
        figures.push_back({other->team_id, static_cast<double>(team_attendance_figure(*other))});
    // The rank and the figure come from the same function, so they fit each other.
    FINANCE_ROW &total = finance_row_at(&rows, row++);
    total.widths = FINANCE_WIDTHS::RANK;
    total.label = "Total Attendance";
    total.cells = {{team_rank_text(rank_team_value(figures, team->team_id, true)), "GRID_ENTRY"},
                   {attendance_commas(figure), "GRID_ENTRY_RIGHT"}};
    const int regular = attendance_home_games(*team, GAME_TYPE_REGULAR), playoff = attendance_home_games(*team, GAME_TYPE_PLAYOFF);
    attendance_info_line(&rows, row++, "Attendance per Game",
              {regular < 1 ? "0" : attendance_commas(round_money(static_cast<double>(figure) / (regular + playoff))), "GRID_ENTRY_RIGHT"});
    const int32_t now_total = team->finances.attendance, last_total = team->last_finances.attendance;
    const int games = league->rules_schedule_games_per_team;
    // Without last season's crowds or a schedule length there is nothing to divide by.
    if (regular >= 1 && now_total > 0 && last_total > 0 && games > 0) {
        // Half the schedule is taken as home games: 2,430,000 over 162 * 0.5 = 81 games is 30,000
        // per game. If this season stands at 1,320,000 after 40 games, that is 33,000 and the row
        // shows "+10.0%".
        const double last = last_total / (games * 0.5);
        const double now = static_cast<double>(now_total) / regular;
        attendance_info_line(&rows, row++, "Change from " + std::to_string(league->season_year - 1),
                  attendance_change_cell((now - last) / last * 100));
    }
    title_row_at(&rows, row++, "Attendance History");
    int shown = 0;
    // Walks back from the end of the history. Null entries are skipped without counting, so up to
    // ten real seasons are shown.
    for (int32_t i = team->history.count() - 1; i >= 0 && shown < ATTENDANCE_HISTORY_ROWS; --i) {
        const TEAM_HISTORY *season = team->history.get(i);
        if (!season)
            continue;
        attendance_info_line(&rows, row++, std::to_string(season->year), {attendance_commas(season->finances.attendance), "GRID_ENTRY_RIGHT"});
        ++shown;
    }
    return rows;
}

std::vector<int32_t> attendance_chart_crowds(const TEAM &team)
{
    std::vector<int32_t> crowds;
    const DATABASE *database = app_state.database;
    if (!database || !database->world)
        return crowds;
    const WORLD &world = *database->world;
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        // Unplayed and deleted games have no place in the chart, and game types other than the two
        // named are left out as well. Without a database or world the list is empty and no bars
        // are drawn.
        if (game && game->played && !game->deleted && game->home_team == team.team_id
            && (game->game_type == GAME_TYPE_REGULAR || game->game_type == GAME_TYPE_PLAYOFF))
            crowds.push_back(game->attendance);
    }
    return crowds;
}

void TEAM_PAGE::create_attendance_column(int left, int right, int height)
{
    WM_SCREEN_OBJECT *content = frame->content();
    const LEAGUE *league = money_league(*team);
    if (!league)
        return;
    // About 200 pixels are kept for the chart: a height of 600 gives 20 rows, or 400 pixels. Below
    // 220 one row still remains.
    const int info_rows = std::max(1, (height - 200) / 20);
    if (WM_GRID *grid = create_simple_grid_with_background(content, left, 0, right, 20 * info_rows, 1, nullptr,
                                                           static_cast<int16_t>(info_rows),
                                                           team_style("GRID_DEFAULT_FIXED_TOP"), team_style("TABLE_SCROLLBAR"))) {
        grid->maximum_row_count = -1;
        content->add_child(grid, true);
        fill_finance_grid(grid, attendance_info_rows(team), content, 0, -1);
    }
    // With height 600 the box runs from 402 to 580. The bottom is rounded down to a multiple of
    // 20.
    const int box_top = 20 * info_rows + 2, box_bottom = ((height - 1) / 20) * 20;
    WM_SCRIPT *box = add_attendance_strip(content, "BOX_STATS", left, box_top, right, box_bottom);
    // Everything that follows is placed inside the box, so without it there is no chart.
    if (!box)
        return;
    add_panel_text(box, 4, 0, box->width - 1, 19, "Attendance Chart", "BOX_STATS_TITLE", LABEL_LEFT);
    const int games = league->rules_schedule_games_per_team;
    // The plot is one pixel per scheduled game plus 20 and is centred: a box 300 wide with 162
    // games gives x0 = 59 and a right edge of 241.
    const int x0 = (box->width - (games + 20)) / 2;
    // The baseline; a box 180 high puts it at 10 + 160 = 170, and the vertical axis reaches up to
    // 30.
    const int base = (box->height - 160) / 2 + 160;
    const int plot_right = x0 + games + 20;
    add_attendance_strip(box, "BLACK_BACKGROUND", x0, base - 140, x0, base);
    add_attendance_strip(box, "BLACK_BACKGROUND", x0, base, plot_right, base);
    // Steps of 20 pixels stand for 10,000 spectators because 20 * 500 = 10,000; changing
    // SPECTATORS_PER_PIXEL alone would make the captions wrong.
    for (int k = 1; k <= CHART_SCALE_STEPS; ++k) {
        const int y = base - 20 * k;
        add_attendance_chart_text(box, 0, y - 7, x0 - 4, attendance_commas(10000 * k), LABEL_RIGHT);
        add_attendance_strip(box, "LIGHT_GREY_BACKGROUND", x0 + 1, y, plot_right, y);
    }
    // A park id below 1 is not looked up, and without a park the capacity line is left out.
    const PARK *park = team->park_id >= 1 ? app_state.database->get_park(team->park_id) : nullptr;
    if (park) {
        // A capacity of 40,000 lies 80 pixels above the baseline, so at 90 when the base is 170.
        const int y = base - park->capacity / SPECTATORS_PER_PIXEL;
        add_attendance_chart_text(box, x0 + 1, y - 10, plot_right, "Capacity: " + attendance_commas(park->capacity), LABEL_LEFT);
        add_attendance_strip(box, "GREY_BACKGROUND", x0 + 1, y, plot_right, y);
    }
    int x = x0 + 1;
    for (int32_t crowd : attendance_chart_crowds(*team)) {
        // A crowd past the box's top is cut there.
        const int top = std::max(0, base - 1 - crowd / SPECTATORS_PER_PIXEL);
        add_attendance_strip(box, "YELLOW_BACKGROUND", x, top, x, base - 1);
        // One pixel to the right for each game, so neighbouring bars touch and the chart reads in
        // schedule order.
        ++x;
    }
}
