// team_schedule_page.cpp - the team schedule calendar: the day cells are
// filled from the world's schedule in list order, then laid into the grid
// of six weeks from Sunday.
#include "reports/teams/team_schedule_page.h"

#include <array>

#include "app/app_state.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/templates_engine.h"
#include "reports/teams/team_page_frame.h"
#include "reports/teams/team_page_parts.h"
#include "utilities/calendar_date.h"
#include "utilities/date_text.h"
#include "utilities/number_text.h"

namespace {

// Builds one month of a team's calendar out of small templates and hands it to the shared page
// writer as a callback. Control runs from write_team_schedule_page to fill_calendar, which first
// gathers the month's games into one cell per day and then renders the cells row by row. A later
// game of the team on the same day replaces the cell's teams and time while the results pile up,
// so the list order of the schedule decides what a doubleheader shows. The template debugging flag
// lives in the global app_state and stays off for the whole run.
constexpr int LAST_MONTH = 12;
constexpr int CALENDAR_ROWS = 6;
constexpr int CALENDAR_COLUMNS = 7;
constexpr int LAST_DAY_OF_MONTH = 31;

using DAY_CELLS = std::array<SCHEDULE_DAY_CELL, LAST_DAY_OF_MONTH + 1>;

// Template debugging would frame every day cell in comments; it is off
// for the page and back as it was on every way out.
class TEMPLATE_DEBUGGING_OFF {
public:
    // The initialiser runs before the body, so saved already holds the old value when the flag is
    // cleared.
    TEMPLATE_DEBUGGING_OFF() : saved(app_state.debug_report_templates) { app_state.debug_report_templates = false; }
    ~TEMPLATE_DEBUGGING_OFF() { app_state.debug_report_templates = saved; }
    // A copy would write the saved flag back a second time, at the end of its own life, so copying
    // is barred.
    TEMPLATE_DEBUGGING_OFF(const TEMPLATE_DEBUGGING_OFF &) = delete;
    TEMPLATE_DEBUGGING_OFF &operator=(const TEMPLATE_DEBUGGING_OFF &) = delete;

private:
    bool saved;
};

// In the active human manager's zone with its abbreviation; as stored
// without one.
std::string start_time_text(const DATABASE &database, const SCHEDULED_GAME &game)
{
    const HUMAN_MANAGER *manager = database.active_human_manager;
    if (!manager)
        return get_game_time_text(static_cast<int16_t>(game.time), true).c_str();
    // The time is moved into the manager's zone before it is formatted, so the abbreviation names
    // the zone the digits are in.
    const auto time = static_cast<int16_t>(game.get_start_time_in_zone(manager->time_zone));
    return std::string(get_game_time_text(time, true).c_str()) + " " +
           get_time_zone_abbreviation(manager->time_zone).c_str();
}

std::string runs_text(uint8_t first, uint8_t second)
{
    return std::string(long_to_text(first)) + "-" + long_to_text(second);
}

// Neither home nor away may be null, because their abbreviations are read without a test;
// fill_day_cells checks both first.
void add_game_to_cell(const DATABASE &database, const TEAM &team, const SCHEDULED_GAME &game, const TEAM *home,
                      const TEAM *away, SCHEDULE_DAY_CELL &cell)
{
    // The All-Star Game yields to a game already in the cell. The ids start at -1, so an away id
    // above 0 means the day is taken.
    const bool all_star = game.game_type == GT_ALLSTAR;
    if (all_star && cell.away_team_id > 0)
        return;
    cell.all_star = all_star;
    cell.month = game.month;
    cell.year = game.year;
    cell.game_id = game.game_id;
    cell.time_text = start_time_text(database, game);
    // Has to come before the ids are replaced below: at this point the id still belongs to the
    // earlier game. The first game of a day finds -1 here and leaves second_game false.
    if (cell.away_team_id > 0)
        cell.second_game = true;
    cell.away_team_id = game.away_team;
    cell.home_team_id = game.home_team;
    cell.home_team = home;
    cell.away_team = away;
    cell.home_abbr = home->abbr.c_str();
    cell.away_abbr = away->abbr.c_str();
    // An unplayed game leaves result_text alone, so the result of an earlier game that day stays
    // in the cell.
    if (!game.played)
        return;
    if (!cell.result_text.empty())
        cell.result_text += "<br>";
    // A played game's score opens its box score (a game without one saved
    // loses the link in the run's last sweep).
    const std::string box_score = "<a href=\"../box_scores/game_box_" + std::to_string(game.game_id) + ".html\">";
    if (all_star) {
        cell.result_text += box_score + runs_text(game.runs1, game.runs0) + "</a>";
        return;
    }
    // runs1 is the home side's score and runs0 the away side's. With runs1 at 5 and runs0 at 3 the
    // home team's page reads "WIN, 5-3" and the away team's page "LOSS, 3-5".
    const bool at_home = game.home_team == team.team_id;
    const uint8_t own = at_home ? game.runs1 : game.runs0;
    const uint8_t other = at_home ? game.runs0 : game.runs1;
    // A tie counts as no win.
    cell.result_text += box_score + (own > other ? "WIN, " : "LOSS, ") + runs_text(own, other) + "</a>";
    // Set here but not cleared by a loss, so a day with one win and one loss counts as won in
    // either order.
    if (own > other)
        cell.won = true;
}

// The cells must arrive freshly built, since add_game_to_cell reads what they already hold. A game
// lands at the index of its day number, so slot 0 stays unused.
void fill_day_cells(const DATABASE &database, const WORLD &world, const TEAM &team, int month, DAY_CELLS &cells)
{
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world.schedule.get(i);
        // The day bounds keep cells[game->day] inside the array, whose 32 slots run from 0 to 31.
        // A game dated 31 in a 30-day month would get a cell, but fill_calendar does not print it.
        if (!game || game->deleted || game->month != month || game->year != world.current_date.year
            || game->day < 1 || game->day > LAST_DAY_OF_MONTH)
            continue;
        // The All-Star Game goes on the calendar of the teams of its league, even when neither
        // side is this team.
        const bool plays = game->home_team == team.team_id || game->away_team == team.team_id;
        if (!plays && !(game->game_type == GT_ALLSTAR && game->league_id == team.league_id))
            continue;
        // A game naming a team that is not there has nothing to show.
        const TEAM *home = report_team(database, game->home_team);
        const TEAM *away = report_team(database, game->away_team);
        if (home && away)
            add_game_to_cell(database, team, *game, home, away, cells[game->day]);
    }
}

std::string filled(const char *name)
{
    return team_page_template(name).get_template_text();
}

std::string month_links(int32_t team_id, int month)
{
    std::string links;
    // The delimiter goes before each month but the first, which makes twelve links and eleven
    // delimiters.
    for (int m = 1; m <= LAST_MONTH; ++m) {
        if (m > 1)
            links += filled("team_scheduler_page_link_delimiter.tpl");
        TEMPLATES_ENGINE &link = team_page_template(m == month ? "team_scheduler_page_link_current.tpl"
                                                               : "team_scheduler_page_link_other.tpl");
        link.set_token("TEAM_ID", long_to_text(team_id));
        link.set_token("MONTH", long_to_text(m));
        link.set_token("MONTH_STRING", get_month_name(m, false).c_str());
        links += link.get_template_text();
    }
    return links;
}

// Chooses among four pieces: an All-Star Game still to come, one with a result, a game of the
// team, or a day off. A cell that no game has touched keeps ids of -1, matches neither side and
// becomes a day off.
std::string day_text(const TEAM &team, const SCHEDULE_DAY_CELL &cell, int day)
{
    // Both flags stay false for the All-Star Game, so the tests on them below mean a game of the
    // team itself.
    const bool away = !cell.all_star && cell.away_team_id == team.team_id;
    const bool home = !cell.all_star && cell.home_team_id == team.team_id;
    const char *name = cell.all_star ? (cell.result_text.empty() ? "team_scheduler_page_day_table_asg.tpl"
                                                                 : "team_scheduler_page_day_table_asg_played.tpl")
                       : away || home ? "team_scheduler_page_day_table.tpl"
                                      : "team_scheduler_page_day_table_off.tpl";
    const std::string side_colour = away   ? filled("team_scheduler_page_color_away.tpl")
                                    : home ? filled("team_scheduler_page_color_home.tpl")
                                           : "";
    // An unplayed game has no result text and so gets no colour. The colour is judged over the
    // whole day: one win out of two takes the won colour.
    const std::string result_colour = (away || home) && !cell.result_text.empty()
                                          ? filled(cell.won ? "team_scheduler_page_color_won.tpl"
                                                            : "team_scheduler_page_color_lost.tpl")
                                          : "";
    TEMPLATES_ENGINE &piece = team_page_template(name);
    if (away || home)
        piece.set_token("HOME_AWAY_COLOR", side_colour.c_str());
    if (!result_colour.empty())
        piece.set_token("RESULT_COLOR", result_colour.c_str());
    piece.set_token("DAY", long_to_text(day));
    // A day off needs only its number; the tokens that follow describe a game.
    if (!away && !home && !cell.all_star)
        return piece.get_template_text();
    const std::string suffix = cell.second_game ? " (2)" : "";
    if (cell.all_star) {
        piece.set_token("TEAM_ID1", long_to_text(cell.away_team_id));
        piece.set_text_token("TEAM_ABBR1", cell.away_abbr.c_str());
        piece.set_token("TEAM_ID2", long_to_text(cell.home_team_id));
        piece.set_text_token("TEAM_ABBR2", (cell.home_abbr + suffix).c_str());
    } else {
        // The opponent is the home side when the team is away, and the away side otherwise.
        const TEAM *opponent = away ? cell.home_team : cell.away_team;
        piece.set_token("TEAM_ID", long_to_text(away ? cell.home_team_id : cell.away_team_id));
        piece.set_text_token("TEAM_ABBR", ((away ? cell.home_abbr : cell.away_abbr) + suffix).c_str());
        piece.set_token("VS_AT", away ? "@" : "vs");
        if (opponent && !opponent->logo_file.is_empty())
            piece.set_image_token(REPORT_TEAM_LOGO_FOLDER, opponent->logo_file.c_str(), "TEAM_LOGO_");
    }
    piece.set_token("TIME", cell.time_text.c_str());
    if (!cell.result_text.empty()) {
        piece.set_token("RESULT", cell.result_text.c_str());
        piece.set_token("GAME_ID", long_to_text(cell.game_id));
    }
    return piece.get_template_text();
}

void fill_calendar(TEAM_PAGE_RUN &run, int month)
{
    const int year = run.world.current_date.year;
    run.page.set_token("LINKS", month_links(run.team.team_id, month).c_str());
    DAY_CELLS cells;
    fill_day_cells(run.database, run.world, run.team, month, cells);
    CALENDAR_DATE first;
    first.set_date(CALENDAR_MONTH(month), CALENDAR_YEAR(year), CALENDAR_DAY(1));
    // The day of the week counts Sunday as 1, so offset is the number of blank cells before the
    // 1st. With the 1st on a Wednesday it is 3: row 1, column 4 gives 0 + 4 - 3 = 1, and row 2,
    // column 1 gives 7 + 1 - 3 = 5.
    const int offset = first.get_day_of_week() - 1;
    const int days = get_days_in_month(CALENDAR_YEAR(year), CALENDAR_MONTH(month));
    TEMPLATES_ENGINE &line = team_page_template("team_scheduler_page_line.tpl");
    // No month needs more than six rows: 31 days from a Saturday reach cell 6 + 31 = 37 of 42.
    for (int row = 1; row <= CALENDAR_ROWS; ++row) {
        // One line piece serves all the rows, so the values of the row before are wiped first.
        line.clear_token_values();
        bool holds_day = false;
        for (int column = 1; column <= CALENDAR_COLUMNS; ++column) {
            const int day = (row - 1) * CALENDAR_COLUMNS + column - offset;
            const bool in_month = day >= 1 && day <= days;
            holds_day = holds_day || in_month;
            const std::string text = in_month ? day_text(run.team, cells[day], day)
                                              : filled("team_scheduler_page_day_table_empty.tpl");
            line.set_token(("DAY_" + std::to_string(column)).c_str(), text.c_str());
        }
        // A row without a day of the month sets no token, such as rows 5 and 6 of a 28-day
        // February that starts on a Sunday.
        if (holds_day)
            run.page.set_token(("LINE_" + std::to_string(row)).c_str(), line.get_template_text());
    }
}

}   // namespace

bool write_team_schedule_page(VOND_STRING *file_name, int32_t team_id, int32_t month)
{
    // Has to be a named local: an unnamed temporary would put the flag back at the end of this
    // statement, before the page is built.
    const TEMPLATE_DEBUGGING_OFF debugging_off;
    const DATABASE *database = app_state.database;
    // Settled before the file name is built and before the callback copies month, so name, title
    // and calendar agree. Without a world, a month below 1 stays as it is and no calendar is
    // filled.
    if (month < 1 && database && database->world)
        month = database->world->current_date.month;
    TEAM_REPORT_PAGE page;
    page.file_name = team_page_file_name(team_id, "_schedule_") + std::to_string(month) + ".html";
    page.wrong_team_message = "Wrong Team ID in team scheduler page";
    page.template_name = "team_scheduler_page.tpl";
    const TEAM *team = database ? report_team(*database, team_id) : nullptr;
    if (team && database->world && month >= 1 && month <= LAST_MONTH) {
        page.title = std::string(team->get_name_copy(true).c_str()) + " Schedule " + get_month_name(month, true).c_str()
                     + " " + std::to_string(database->world->current_date.year);
        page.header_title = page.title;
    }
    return write_team_page(file_name, team_id, page, [month](TEAM_PAGE_RUN &run) {
        if (month >= 1 && month <= LAST_MONTH)
            fill_calendar(run, month);
    });
}

void make_team_schedule_page(VOND_STRING *file_name, int32_t team_id, int32_t month)
{
    write_team_schedule_page(file_name, team_id, month);
}
