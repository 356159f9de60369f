// coach_profile_views.cpp - the coach page's personal details and contract
// column, the four rating blocks and the managing history, read-only.
#include <cmath>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "app/utility_functions.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/pitching_lines.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/profile_grid.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Fills the coach page's content area with one of three views drawn from the COACH record and the
// global database. The details view builds the left column and stores column_width and
// bottom_block_y in the page; the ratings view calls it first and places its four blocks from
// those values, while the history view takes the full width by itself. Free functions turn records
// into text and skin style names, and the views put the results into grid cells that become
// children of the content object. app_state.database must be set before a view is created.
constexpr int COACH_VIEW_ROW_HEIGHT = 20, COACH_TOP_ROWS = 14, COACH_LABEL_WIDTH = 140;

// Builds "Name (ABBR)" and adds the level name inside the brackets unless the league is at major
// level. An unknown team falls back to league id 0 and a missing league to level 0, so in that
// case the level name is added too.
std::string coach_team_with_league(int32_t team_id)
{
    const DATABASE &database = *app_state.database;
    const TEAM *team = database.get_team(team_id);
    const int32_t league_id = team ? team->league_id : 0;
    std::string text = std::string(database.get_team_name(team_id, true).c_str()) + " ("
                       + database.get_league_abbr(league_id).c_str();
    const LEAGUE *league = database.get_league(league_id);
    if (!league || league->league_level != LEAGUE_LEVEL_MAJOR)
        text += std::string(", ") + get_league_level_name(league ? league->league_level : 0, false).c_str();
    return text + ")";
}

std::string coach_years_text(int years)
{
    return std::to_string(years) + " Years";
}

std::string coach_games_behind_text(double games_behind)
{
    if (games_behind == 0)
        return "-";
    if (games_behind == std::floor(games_behind))
        return std::to_string(static_cast<int>(games_behind));
    return double_to_string(games_behind, 1).c_str();
}

// The pointer to member lets one constant table serve every coach: the value is read with
// coach.*skill only when the block is filled. The field must be an int16_t.
struct COACH_RATING_ROW {
    const char *label;
    int16_t COACH::*skill;
};

// Puts the title in row 0 and rating i in row i + 1, so rows must hold at least row_count entries.
void fill_rating_block(WM_GRID *grid, const char *title, const COACH &coach, const COACH_RATING_ROW *rows,
                       int row_count)
{
    static constexpr int16_t TITLE_WIDTH[] = {1};
    static constexpr int16_t ROW_WIDTHS[] = {3, 2};
    // The title uses one column and the ratings two, so the layout is switched between them. Each
    // switch has to come before the cells that rely on it.
    grid->set_column_widths(1, TITLE_WIDTH);
    grid->set_cell_text(0, 0, title, skin_style_set("GRID_TITLE_LEFT"));
    grid->set_column_widths(2, ROW_WIDTHS);
    for (int i = 0; i < row_count; ++i) {
        const int row = i + 1;
        grid->set_cell_text(0, row, rows[i].label, skin_style_set("PANEL_PROFILE_LABEL"));
        const int16_t skill = coach.*rows[i].skill;
        // The preference is recognised by its member pointer, not its label. It is a leaning
        // rather than a level, so it gets its own wording and skips the rating scale and the value
        // style.
        if (rows[i].skill == &COACH::scout_amateur_preference) {
            grid->set_cell_text(1, row, get_scouting_preference_text(skill).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            continue;
        }
        // The scaled value only picks the cell style; the wording is made from the raw skill.
        const int32_t shown = UTILITY_FUNCTIONS::get_rating_value(rating_scales.coach_scout, skill);
        grid->set_cell_text(1, row, get_experience_level_text(skill).c_str(), get_grid_entry_value_style_4(shown));
    }
}

}  // namespace

// Besides building the two left panels, this sets the layout members that the other views read, so
// a view that shares the page with it must call it first.
void COACH_PAGE::create_details_view(COACH &coach)
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    top_block_rows = COACH_TOP_ROWS;
    // Three columns share the width less two gaps of 2: a width of 904 gives (904 - 4) / 3 = 300.
    column_width = (content->width - 4) / 3;
    // Fourteen rows of 20 and a gap of 2 start the lower block at 282, while the upper panel ends
    // at 280.
    bottom_block_y = COACH_TOP_ROWS * COACH_VIEW_ROW_HEIGHT + 2;
    block_x = 0;
    auto *details = new KVRN_PROFILE_PANEL_GRID(0, 0, column_width, bottom_block_y - 2, COACH_TOP_ROWS,
                                                "PERSONAL DETAILS", COACH_LABEL_WIDTH);
    content->add_child(details, true);
    // The name getters may return null, so an empty string stands in and the row keeps its label.
    details->add_entry(1, "First Name", coach.get_first_name() ? coach.get_first_name() : "", 0);
    details->add_entry(2, "Last Name", coach.get_last_name() ? coach.get_last_name() : "", 0);
    details->add_entry(3, "Nickname", coach.get_nick_name() ? coach.get_nick_name() : "", 0);
    details->add_entry(4, "Age", std::to_string(coach.age).c_str(), 0);
    details->add_entry(5, "Date of Birth", format_date(coach.date_of_birth, DATE_STYLE_MONTH_DAY_YEAR, nullptr), 0);
    // The empty label makes the birth city read as a continuation of the date of birth above it.
    details->add_entry(6, "", coach.get_birth_city_name(true).c_str(), 0);
    const WORLD *world = database.world.get();
    // Without a valid nation id or a world there is no demonym to look up and nothing to link to,
    // so the row is plain text.
    if (coach.nation_id < 1 || !world) {
        details->add_entry(7, "Nationality", "Unknown", 0);
    } else if (WM_BUTTON *link = details->add_link_entry(7, "Nationality", world->get_nation_demonym(coach.nation_id),
                                                         COMMAND_OPEN_NATION_PAGE, coach.nation_id)) {
        // The nation is looked up before its flag is requested; if either is missing the link
        // simply keeps its text.
        if (const IMAGE *flag = world->get_nation(coach.nation_id) ? world->get_nation_flag_image(coach.nation_id)
                                                                   : nullptr)
            link->set_image(flag);
    }
    details->add_entry(8, "Height", UTILITY_FUNCTIONS::get_player_height_string(coach.height).c_str(), 0);
    details->add_entry(9, "Weight", UTILITY_FUNCTIONS::get_player_weight_string(coach.weight).c_str(), 0);
    details->add_entry(10, "Normal Occupation", get_coach_type_text(coach.position, true).c_str(), 0);
    // Both the id and the record are checked, so an id without a team shows "No Team" instead of a
    // link that leads nowhere.
    if (coach.team_id >= 1 && database.get_team(coach.team_id))
        details->add_link_entry(11, "Team", coach_team_with_league(coach.team_id).c_str(), COMMAND_OPEN_TEAM_PAGE,
                                coach.team_id);
    else
        details->add_entry(11, "Team", "No Team", 0);

    // Counts the rows that fit under the upper block: a height of 600 gives (600 - 282) / 20 = 15.
    // The panel itself gets at least two, so that row 1 exists even on a very low page.
    const int contract_rows = (content->height - bottom_block_y) / COACH_VIEW_ROW_HEIGHT;
    auto *contract = new KVRN_PROFILE_PANEL_GRID(0, bottom_block_y, column_width, content->height - 1,
                                                 static_cast<int16_t>(contract_rows > 1 ? contract_rows : 2),
                                                 "CONTRACT STATUS", COACH_LABEL_WIDTH);
    content->add_child(contract, true);
    int row = 1;
    if (coach.free_agent) {
        contract->add_entry(row++, "No Contract", " ", 0);
    } else {
        contract->add_entry(row++, "Salary", database.format_money(coach.contract_salary).c_str(), 0);
        contract->add_entry(row++, "Duration left", coach_years_text(coach.contract_years).c_str(), 0);
        // Zero extension years means there is no extension. The next unused row is then 3, or 5
        // when the two extension rows are written.
        if (coach.contract_extension_years != 0) {
            contract->add_entry(row++, "Extension Salary", database.format_money(coach.contract_extension_salary).c_str(),
                                0);
            contract->add_entry(row++, "Extension Duration", coach_years_text(coach.contract_extension_years).c_str(), 0);
        }
    }
    // Blank entries pad the panel to its full height: with 15 rows and no extension, rows 3 to 14
    // are filled here.
    for (; row < contract_rows; ++row)
        contract->add_entry(row, "", "", 0);
}

// Adds four rating blocks to the right of the details column, in a grid of two columns by two
// rows.
void COACH_PAGE::create_ratings_view(COACH &coach)
{
    create_details_view(coach);
    WM_SCREEN_OBJECT *content = frame->content();
    static const COACH_RATING_ROW MANAGING[] = {{"Handle Rookies", &COACH::handle_rookies},
                                                {"Handle Veterans", &COACH::handle_veterans},
                                                {"Handle Players", &COACH::handle_players}};
    static const COACH_RATING_ROW COACHING[] = {{"Teach Hitting", &COACH::teach_hitting},
                                                {"Teach Pitching", &COACH::teach_pitching},
                                                {"Teach Fielding", &COACH::teach_fielding}};
    static const COACH_RATING_ROW SCOUTING[] = {{"Scout Major Leagues", &COACH::scout_major},
                                                {"Scout Minor Leagues", &COACH::scout_minor},
                                                {"International Scouting", &COACH::scout_international},
                                                {"Scout Amateurs", &COACH::scout_amateur},
                                                {"Projection", &COACH::scout_amateur_preference}};
    static const COACH_RATING_ROW TRAINER[] = {{"Heal Arms", &COACH::heal_arms},
                                               {"Heal Legs", &COACH::heal_legs},
                                               {"Heal Back", &COACH::heal_back},
                                               {"Heal Other", &COACH::heal_other},
                                               {"Fatigue Recovery", &COACH::heal_rest}};
    // A table passed as a pointer loses its length, so row_count has to be kept in step with it by
    // hand when a rating is added or removed.
    struct BLOCK {
        const char *title;
        int column, top, bottom;
        const COACH_RATING_ROW *rows;
        int row_count;
    };
    const int bottom = content->height - 1;
    // Column 0 already holds the details view. Splitting at the same bottom_block_y keeps the seam
    // level across all three columns.
    const BLOCK blocks[] = {
        {"MANAGING RATINGS", 1, 0, bottom_block_y - 2, MANAGING, 3},
        {"COACHING RATINGS", 2, 0, bottom_block_y - 2, COACHING, 3},
        {"SCOUTING RATINGS", 1, bottom_block_y, bottom, SCOUTING, 5},
        {"TRAINER RATINGS", 2, bottom_block_y, bottom, TRAINER, 5},
    };
    for (const BLOCK &block : blocks) {
        // With a column width of 300, columns 1 and 2 start at 302 and 604.
        block_x = block.column * (column_width + 2);
        // The last column runs to the content's edge and so takes up the remainder of the division
        // by three: at a width of 906 it spans 604 to 905.
        const int right = block.column == 2 ? content->width - 1 : block_x + column_width;
        WM_GRID *grid = create_grid_with_background(content, block_x, block.top, right, block.bottom,
                                                    COACH_VIEW_ROW_HEIGHT, 1, nullptr, skin_style_set("GRID"),
                                                    skin_style_set("TABLE_SCROLLBAR"));
        // A block whose grid could not be made is left out, and the others are still built.
        if (!grid)
            continue;
        content->add_child(grid, true);
        fill_rating_block(grid, block.title, coach, block.rows, block.row_count);
    }
}

// Joins wins, losses and percentage, as in "90-72, " followed by the percentage and " PCT". The
// games behind are optional because they mean nothing for a sum over several seasons.
std::string coach_history_record_text(int32_t wins, int32_t losses, double pct, double games_behind,
                                      bool with_games_behind)
{
    std::string text = std::to_string(wins) + "-" + std::to_string(losses) + ", " + double_to_string(pct, 3).c_str()
                       + " PCT";
    if (with_games_behind)
        text += ", " + coach_games_behind_text(games_behind) + " GB";
    return text;
}

// Both bounds are exclusive, so exactly 0.450 or 0.550 keeps the neutral style.
const char *coach_history_record_style(double pct)
{
    if (pct < 0.450)
        return "GRID_ENTRY_RED_RIGHT";
    if (pct > 0.550)
        return "GRID_ENTRY_GREEN_RIGHT";
    return "GRID_ENTRY_RIGHT";
}

// The order of the tests matters: the current year comes first because its outcome is still open,
// and a title is tested before qualification so that a winner is not shown as merely "Made
// Playoffs".
const char *coach_history_playoff_text(const TEAM_HISTORY &row, int32_t current_year)
{
    if (row.year == current_year)
        return "";
    if (row.won_playoffs)
        return "WON Playoffs";
    return row.made_playoffs ? "Made Playoffs" : "Not qualified";
}

// Takes no year, so the current season gets a style as well, but its text is empty and no colour
// shows.
const char *coach_history_playoff_style(const TEAM_HISTORY &row)
{
    if (row.won_playoffs)
        return "GRID_ENTRY_GREEN_RIGHT";
    return row.made_playoffs ? "GRID_ENTRY_RIGHT" : "GRID_ENTRY_RED_RIGHT";
}

void COACH_PAGE::create_history_view(COACH &coach)
{
    DATABASE &database = *app_state.database;
    WM_SCREEN_OBJECT *content = frame->content();
    static constexpr int16_t WIDTHS[] = {-50, 3, -50, 3, -60, -60, -60, -110, -50, 2};
    const auto rows = static_cast<int16_t>(content->height / COACH_VIEW_ROW_HEIGHT);
    WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, 10,
                                                       WIDTHS, rows > 0 ? rows : 1, skin_style_set("GRID"),
                                                       skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    grid->maximum_row_count = -1;
    static const char *const TITLES[] = {"Year", "Team", "Job", "Record", "AVG", "Runs", "ERA", "Runs allowed", "Pos",
                                         "Playoffs"};
    // Columns holding words or the record, 0 to 3 and 9, get left-aligned titles; the figures use
    // the plain title style.
    for (int c = 0; c < 10; ++c)
        grid->set_cell_text(c, 0, TITLES[c],
                            skin_style_set(c <= 3 || c == 9 ? "GRID_TITLE_LEFT" : "GRID_TITLE"));
    // Without a world the year is 0, which matches no real season, so every season then counts as
    // finished.
    const int32_t current_year = database.world ? database.world->current_date.year : 0;
    BATTING_STATS batting_total;
    PITCHING_STATS pitching_total;
    int qualified = 0, won = 0;
    std::string awards;
    int row = 1;
    for (const auto &season : coach.history) {
        // Empty entries and seasons without games are skipped. The row number only advances for
        // seasons that are shown, so they leave no gaps.
        if (!season || season->g <= 0)
            continue;
        std::string year = std::to_string(season->year);
        // The asterisk refers to the footnote in the last row, for which the years are collected
        // as "2021, 2023".
        if (season->award_flag) {
            year += "*";
            awards += (awards.empty() ? "" : ", ") + std::to_string(season->year);
        }
        grid->set_cell_text(0, row, year.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
        const std::string team = std::string(database.get_team_name(season->team_id, true).c_str()) + " ("
                                 + database.get_league_abbr(season->league_id).c_str() + ")";
        grid->set_cell_button(1, row, team.c_str(), skin_style_set("PANEL_PROFILE_ENTRY"),
                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, season->team_id, 1);
        grid->set_cell_text(2, row, season->occupation == 0 ? "MAN" : get_staff_position_text(season->occupation, false).c_str(),
                            skin_style_set("GRID_ENTRY_LEFT"));
        grid->set_cell_text(3, row, coach_history_record_text(season->w, season->l, season->pct, season->gb, true).c_str(),
                            skin_style_set(coach_history_record_style(season->pct)));
        grid->set_cell_text(4, row, double_to_string(season->batting.avg, 3).c_str(), skin_style_set("GRID_ENTRY"));
        grid->set_cell_text(5, row, int_text_ring(season->batting.r).c_str(), skin_style_set("GRID_ENTRY"));
        grid->set_cell_text(6, row, double_to_string(season->pitching.era, 2).c_str(), skin_style_set("GRID_ENTRY"));
        grid->set_cell_text(7, row, int_text_ring(season->pitching.r).c_str(), skin_style_set("GRID_ENTRY"));
        grid->set_cell_text(8, row, get_ordinal_text(season->pos).c_str(), skin_style_set("GRID_ENTRY"));
        grid->set_cell_text(9, row, coach_history_playoff_text(*season, current_year),
                            skin_style_set(coach_history_playoff_style(*season)));
        // Seasons as the manager count in the totals.
        if (season->occupation == 0 || season->occupation == 2) {
            batting_total.add_stats(season->batting);
            pitching_total.add_stats(season->pitching);
            // The running season has no playoff result yet, so it stays out of these two counts
            // although its batting and pitching are added above.
            if (season->year != current_year) {
                qualified += season->made_playoffs ? 1 : 0;
                won += season->won_playoffs ? 1 : 0;
            }
        }
        ++row;
    }
    // Leaves a blank row before the totals: with three seasons in rows 1 to 3, the totals go to
    // row 5 and the footnote to row 6.
    ++row;
    HISTORY_TOTALS totals;
    // Wins, losses and games come from the coach's own summation, whereas the batting and pitching
    // totals were gathered in the loop above.
    coach.sum_history(&totals, false, 0);
    // The test avoids dividing by zero, and the cast forces a real division: 90 wins in 162 games
    // give about 0.556, not 0.
    const double pct = totals.games > 0 ? static_cast<double>(totals.wins) / totals.games : 0.0;
    grid->set_cell_text(0, row, "-", skin_style_set("GRID_ENTRY_LEFT"));
    grid->set_cell_text(1, row, "Manager Totals:", skin_style_set("GRID_ENTRY_LEFT"));
    grid->set_cell_text(2, row, "", skin_style_set("GRID_ENTRY_LEFT"));
    grid->set_cell_text(3, row, coach_history_record_text(totals.wins, totals.losses, pct, 0, false).c_str(),
                        skin_style_set(coach_history_record_style(pct)));
    grid->set_cell_text(4, row, double_to_string(batting_total.avg, 3).c_str(), skin_style_set("GRID_ENTRY"));
    grid->set_cell_text(5, row, int_text_ring(batting_total.r).c_str(), skin_style_set("GRID_ENTRY"));
    grid->set_cell_text(6, row, double_to_string(pitching_total.era, 2).c_str(), skin_style_set("GRID_ENTRY"));
    grid->set_cell_text(7, row, int_text_ring(pitching_total.r).c_str(), skin_style_set("GRID_ENTRY"));
    grid->set_cell_text(8, row, "", skin_style_set("GRID_ENTRY"));
    // Reads "3 time(s) qualified, won 1"; the second part is dropped when nothing was won.
    std::string playoffs = std::to_string(qualified) + " time(s) qualified";
    if (won > 0)
        playoffs += ", won " + std::to_string(won);
    grid->set_cell_text(9, row, playoffs.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
    ++row;
    // The footnote can be long, so the layout changes to one full-width column once the ten-column
    // rows are complete.
    static constexpr int16_t ONE_COLUMN[] = {1};
    grid->set_column_widths(1, ONE_COLUMN);
    // The joined string is a temporary that lives until the call returns, so its pointer is valid
    // only while set_cell_text runs.
    grid->set_cell_text(0, row, awards.empty() ? "" : ("* Won Manager of the Year Award in " + awards).c_str(),
                        skin_style_set("GRID_ENTRY_LEFT"));
}
