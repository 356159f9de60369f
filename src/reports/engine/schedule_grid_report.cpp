// schedule_grid_report.cpp - the schedule grid page of a league.
#include "reports/engine/schedule_grid_report.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/ptr_array.h"
#include "reports/engine/page_pieces.h"
#include "reports/engine/template_cache.h"
#include "reports/engine/templates_engine.h"
#include "utilities/date_text.h"
#include "utilities/program_log.h"

namespace {

// Builds one HTML page from small templates, written to the open page file one after another. The
// entry function at the end checks the database and the league, opens the file and runs a writer
// object, which loads its pieces and sorts the league's teams into columns. The writer then takes
// the league's games in date order, notes each day's opponents in the columns and writes them out
// as a row when the date changes. So the columns hold both fixed team data and the state of the
// day being collected.
enum GRID_PIECE {
    HEADER,
    DATA_HEADER,
    ROW_START,
    CELL_HEADLINE,
    CELL_EMPTY,
    CELL_HOME,
    CELL_AWAY,
    CELL_OFFDAY,
    ROW_END,
    DATA_FOOTER,
    FOOTER,
    GRID_PIECE_COUNT,
};

// In the order of GRID_PIECE, as the constructor loads entry i into piece i; a new piece needs its
// name at the same position here.
constexpr const char *GRID_TEMPLATE_FILES[GRID_PIECE_COUNT] = {
    "league_schedule_grid_header.tpl",
    "league_schedule_grid_data_header.tpl",
    "league_schedule_grid_row_start.tpl",
    "league_schedule_grid_data_cell_headline.tpl",
    "league_schedule_grid_data_cell_empty.tpl",
    "league_schedule_grid_data_cell_home.tpl",
    "league_schedule_grid_data_cell_away.tpl",
    "league_schedule_grid_data_cell_offday.tpl",
    "league_schedule_grid_row_end.tpl",
    "league_schedule_grid_data_footer.tpl",
    "league_schedule_grid_footer.tpl",
};

// Already markup, so it goes in through set_token; set_text_token would escape its ampersand and
// the page would show the code itself.
constexpr const char *NO_GAME_VALUE = "&#160;";

struct COLUMN {
    int32_t team_id = 0;
    int32_t sub_league = 0;
    int32_t division = 0;
    std::string abbr;
    // The day being collected: the opponent, and whether this team is away.
    int32_t opponent_id = 0;
    // Means something only while opponent_id is not 0; record_game sets both together, so
    // write_day_row resets just the opponent.
    bool is_away = false;
};

class GRID_WRITER {
public:
    GRID_WRITER(const LEAGUE &league, DATA_FILE *page_file) : league(league), file(page_file)
    {
        for (int i = 0; i < GRID_PIECE_COUNT; ++i) {
            pieces[i] = std::make_unique<TEMPLATES_ENGINE>();
            pieces[i]->load_template_file(GRID_TEMPLATE_FILES[i]);
        }
        build_columns();
    }

    void write_page();

private:
    // The piece with its values cleared, ready for this use.
    TEMPLATES_ENGINE &piece(GRID_PIECE which)
    {
        pieces[which]->clear_token_values();
        return *pieces[which];
    }
    // Clears nothing: the piece goes out with the values it holds, so one that takes values is
    // fetched through piece() first.
    void write(GRID_PIECE which) { pieces[which]->write_buffer_to_target_file(file); }
    void write_value_cell(GRID_PIECE which, const char *value)
    {
        piece(which).set_token("VALUE", value);
        write(which);
    }

    void build_columns();
    void write_header();
    void write_heading_row();
    void write_day_row(const CALENDAR_DATE &day, bool has_games);
    void write_day_cells(const CALENDAR_DATE &day);
    void record_game(const SCHEDULED_GAME &game);
    void write_footer();

    const LEAGUE &league;
    DATA_FILE *file;
    std::unique_ptr<TEMPLATES_ENGINE> pieces[GRID_PIECE_COUNT];
    std::vector<COLUMN> columns;
};

void GRID_WRITER::build_columns()
{
    PTRARRAY teams;
    league.get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        COLUMN column;
        column.team_id = team->team_id;
        column.sub_league = team->sub_league_id;
        column.division = league.get_team_division_index(team->sub_league_id, team->team_id);
        column.abbr = team->abbr.c_str();
        columns.push_back(column);
    }
    // Puts the teams of a division side by side. For example (sub-league, division, team) of
    // (1,0,4), (0,1,9), (0,1,2) become (0,1,2), (0,1,9), (1,0,4).
    std::stable_sort(columns.begin(), columns.end(), [](const COLUMN &a, const COLUMN &b) {
        if (a.sub_league != b.sub_league)
            return a.sub_league < b.sub_league;
        if (a.division != b.division)
            return a.division < b.division;
        return a.team_id < b.team_id;
    });
}

void GRID_WRITER::write_header()
{
    std::string title = "Schedule Grid ";
    if (const WORLD *world = app_state.database->world.get())
        title += get_date_text(2, world->current_date).c_str();
    TEMPLATES_ENGINE &header = piece(HEADER);
    set_head_bits_token(&header);
    set_league_page_header_token(&header, title.c_str(), &league);
    write(HEADER);
}

void GRID_WRITER::write_heading_row()
{
    write(DATA_HEADER);
    write(ROW_START);
    write_value_cell(CELL_HEADLINE, "M");
    write_value_cell(CELL_HEADLINE, "D");
    for (const COLUMN &column : columns) {
        piece(CELL_HEADLINE).set_text_token("VALUE", column.abbr.c_str());
        write(CELL_HEADLINE);
    }
    write(ROW_END);
}

// Opens a row with its month and day cells.
void GRID_WRITER::write_day_cells(const CALENDAR_DATE &day)
{
    write(ROW_START);
    write_value_cell(CELL_EMPTY, std::to_string(day.month).c_str());
    write_value_cell(CELL_EMPTY, std::to_string(day.day).c_str());
}

void GRID_WRITER::write_day_row(const CALENDAR_DATE &day, bool has_games)
{
    write_day_cells(day);
    for (COLUMN &column : columns) {
        // Two kinds of empty cell share one template: on a day without league games the value is a
        // non-breaking space, on a game day a team without a game leaves it blank.
        if (!has_games) {
            write_value_cell(CELL_OFFDAY, NO_GAME_VALUE);
        } else if (column.opponent_id == 0) {
            // Called just for its clearing, as an earlier day without games may have left
            // NO_GAME_VALUE in this piece.
            piece(CELL_OFFDAY);
            write(CELL_OFFDAY);
        } else {
            const GRID_PIECE cell = column.is_away ? CELL_AWAY : CELL_HOME;
            TEMPLATES_ENGINE &filled = piece(cell);
            const TEAM *opponent = app_state.database->get_team(column.opponent_id);
            filled.set_text_token("TEAM_ABBR", opponent ? opponent->abbr.c_str() : "");
            filled.set_token("TEAM_ID", std::to_string(column.opponent_id).c_str());
            write(cell);
        }
        // Empties the column for the next day; otherwise a team's opponent would be repeated on
        // later game days until its next game.
        column.opponent_id = 0;
    }
    write(ROW_END);
}

// A team with two games on one day keeps the later one.
void GRID_WRITER::record_game(const SCHEDULED_GAME &game)
{
    // Runs through all the columns, since one game can fill two of them. With home team 5 and away
    // team 8, column 5 gets opponent 8 as home and column 8 gets opponent 5 as away.
    for (COLUMN &column : columns) {
        if (column.team_id == game.home_team) {
            column.opponent_id = game.away_team;
            column.is_away = false;
        } else if (column.team_id == game.away_team) {
            column.opponent_id = game.home_team;
            column.is_away = true;
        }
    }
}

void GRID_WRITER::write_footer()
{
    write(DATA_FOOTER);
    TEMPLATES_ENGINE &footer = piece(FOOTER);
    // The engine owns the basic templates, so the pointers aren't freed here; set_token copies the
    // text into the footer.
    if (TEMPLATES_ENGINE *page_footer = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_FOOTER))
        footer.set_token("PAGE_FOOTER", page_footer->get_template_text());
    if (TEMPLATES_ENGINE *bottom = TEMPLATES_ENGINE::load_template_from_cache(BT_PAGE_BOTTOM_LINE)) {
        bottom->set_text_token("VERSION", get_report_version_text().c_str());
        footer.set_token("PAGE_BOTTOM_LINE", bottom->get_template_text());
    }
    write(FOOTER);
}

void GRID_WRITER::write_page()
{
    write_header();
    write_heading_row();
    std::vector<const SCHEDULED_GAME *> games;
    if (const WORLD *world = app_state.database->world.get())
        for (int32_t i = 0; i < world->schedule.count(); ++i) {
            const SCHEDULED_GAME *game = world->schedule.get(i);
            if (game && !game->deleted && game->get_date().is_set() && league.owns_game(*game))
                games.push_back(game);
        }
    // The day grouping below needs date order. Being stable, the sort keeps games of one date in
    // schedule order, which settles which of a team's two games counts as the later.
    std::stable_sort(games.begin(), games.end(), [](const SCHEDULED_GAME *a, const SCHEDULED_GAME *b) {
        return a->get_date().is_before(b->get_date());
    });
    if (!games.empty()) {
        CALENDAR_DATE collected = games.front()->get_date();
        for (const SCHEDULED_GAME *game : games) {
            const CALENDAR_DATE date = game->get_date();
            // A new date closes the day collected so far. With games on the 3rd, 3rd and 6th, the
            // third game writes the row of the 3rd, then rows without games for the 4th and 5th,
            // and collecting goes on with the 6th.
            if (!date.same_day(collected)) {
                write_day_row(collected, true);
                for (collected.add_days(1); collected.is_before(date); collected.add_days(1))
                    write_day_row(collected, false);
                collected = date;
            }
            // Only after the rows above are out, or the game would land in the previous day's row.
            record_game(*game);
        }
        // The last day has no later game to trigger its row.
        write_day_row(collected, true);
    }
    write_footer();
}

} // namespace

VOND_STRING write_schedule_grid_report(int32_t league_id)
{
    VOND_STRING file_name(("league_" + std::to_string(league_id) + "_schedule_grid.html").c_str());
    DATABASE *database = app_state.database;
    const LEAGUE *league = database ? database->get_league(league_id) : nullptr;
    // The writer uses app_state.database without testing it, so this check has to come first.
    if (!league || !database->html_leagues_folder)
        return file_name;
    std::unique_ptr<DATA_FILE> file =
        TEMPLATES_ENGINE::open_target_file(file_name.c_str(), *database->html_leagues_folder);
    if (file) {
        GRID_WRITER(*league, file.get()).write_page();
        if (!close_data_file(file))
            silent_error_msg("The schedule grid page could not be written whole.", file_name.c_str());
    }
    release_page_templates();
    return file_name;
}
