// schedule_upcoming_tab.cpp - the schedule page's "Upcoming Schedule" tab:
// seven days from today, each with its unplayed games, both teams and their
// probable starters.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/teams/team_records.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/league/league_schedule_page.h"
#include "panels/widgets/grid_builders.h"
#include "platform/ptr_array.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/image_widget.h"
#include "utilities/date_text.h"
#include "utilities/game_value_text.h"

namespace {

// Fills one grid with seven day blocks, each a heading row followed by that day's unplayed games
// or a "No Games." line. create_upcoming_tab makes the grid and hands the days over in date order;
// add_upcoming_day sorts a day's games by start time and appends rows, taking the grid's row count
// as the next free row. add_starter_cell keeps a count per team in starter_look_ahead of the
// starters already asked for, so games must be added in playing order for a pitcher to land on the
// right game.
constexpr int UPCOMING_DAYS = 7;
constexpr int HEADER_HEIGHT = 20, GAME_ROW_HEIGHT = 25, LOGO_SIZE = 150;
// The first heading column spans the first four game columns: 78 + 25 + 25 + 4 = 132. Both kinds
// of row then end in four equal columns, which keeps the headings above their teams and starters,
// so change the two arrays together.
constexpr int16_t HEADER_WIDTHS[] = {-132, 1, 1, 1, 1};
constexpr int16_t GAME_WIDTHS[] = {-78, -25, -25, -4, 1, 1, 1, 1};

// The sort passes the games themselves, not pointers to its slots as qsort would. Both times are
// read in zone 0, so the order doesn't depend on the manager's time zone; equal times give 0.
int16_t by_start_time(const void *a, const void *b, intptr_t)
{
    const auto &first = *static_cast<const SCHEDULED_GAME *>(a);
    const auto &second = *static_cast<const SCHEDULED_GAME *>(b);
    const CALENDAR_DATE first_day = first.get_date(), second_day = second.get_date();
    if (!first_day.same_day(second_day))
        return first_day.is_before(second_day) ? -1 : 1;
    const int first_time = first.get_start_time_in_zone(0), second_time = second.get_start_time_in_zone(0);
    return first_time < second_time ? -1 : first_time > second_time ? 1 : 0;
}

std::string day_text(const CALENDAR_DATE &day, int day_index)
{
    if (day_index == 0)
        return "TODAY";
    if (day_index == 1)
        return "TOMORROW";
    std::string text = get_date_text(DATE_STYLE_MONTH_DAY_YEAR, day).c_str();
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// With no active manager this is null; add_upcoming_game then shows times in zone 0 and marks no
// team as the manager's own.
const HUMAN_MANAGER *upcoming_manager()
{
    return app_state.database ? app_state.database->active_human_manager : nullptr;
}

}  // namespace

void LEAGUE_SCHEDULE_PAGE::create_upcoming_tab(LEAGUE &)
{
    WM_SCREEN_OBJECT *centre = panel_frame->content();
    upcoming_grid = create_grid_with_background(centre, 0, 0, centre->width - 1, centre->height - 1, HEADER_HEIGHT, 5,
                                                HEADER_WIDTHS, skin_style_set("GRID_DEFAULT_ROW_HIGHLIGHT"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (!upcoming_grid)
        return;
    centre->add_child(upcoming_grid, true);
    // A rebuild starts each team again at its next starter; old counts would skip pitchers.
    starter_look_ahead.clear();
    CALENDAR_DATE day = get_loaded_world()->current_date;
    for (int d = 0; d < UPCOMING_DAYS; ++d) {
        add_upcoming_day(day, d);
        day.add_days(1);
    }
}

void LEAGUE_SCHEDULE_PAGE::add_upcoming_day(const CALENDAR_DATE &day, int day_index)
{
    PTRARRAY day_games;
    get_loaded_world()->get_scheduled_games_on_date(&day_games, league_id, day);
    day_games.sort(by_start_time, 0);
    WM_GRID *grid = upcoming_grid;
    const WM_STYLE_SET *title = skin_style_set("GRID_TITLE_LEFT");
    int row = grid->get_row_count();
    grid->set_row_height(HEADER_HEIGHT);
    grid->set_column_widths(5, HEADER_WIDTHS);
    const char *const headers[] = {"AWAY TEAM", "HOME TEAM", "AWAY STARTER", "HOME STARTER"};
    grid->set_cell_text(0, row, day_text(day, day_index).c_str(), title);
    for (int column = 1; column < 5; ++column)
        grid->set_cell_text(column, row, headers[column - 1], title);
    grid->set_row_height(GAME_ROW_HEIGHT);
    grid->set_column_widths(8, GAME_WIDTHS);
    // Counts the rows really added, since a day whose games are all played must show "No Games."
    // too.
    int added = 0;
    for (int32_t i = 0; i < day_games.count(); ++i) {
        const auto *game = day_games.get_as<SCHEDULED_GAME>(i);
        if (game->played)
            continue;
        add_upcoming_game(*game, day_index);
        ++added;
    }
    if (added == 0)
        grid->set_cell_text(0, grid->get_row_count(), "No Games.", skin_style_set("GRID_ENTRY_BUTTON_BOLD_RED"));
}

void LEAGUE_SCHEDULE_PAGE::add_upcoming_game(const SCHEDULED_GAME &game, int day_index)
{
    WM_GRID *grid = upcoming_grid;
    const int row = grid->get_row_count();
    const HUMAN_MANAGER *human = upcoming_manager();
    const int start = game.get_start_time_in_zone(human ? human->time_zone : 0.0f);
    grid->set_cell_text(0, row, get_game_time_text(static_cast<int16_t>(start), true).c_str(),
                        skin_style_set("GRID_ENTRY_LEFT"));
    // Away comes first, so side picks the column: away uses 1, 4 and 6, home 2, 5 and 7. Column 3
    // stays empty as a gap.
    const int32_t sides[] = {game.away_team, game.home_team};
    for (int side = 0; side < 2; ++side) {
        TEAM *team = app_state.database->get_team(sides[side]);
        if (IMAGE *logo = team ? team->get_logo_image(LOGO_SIZE, LOGO_SIZE) : nullptr)
            grid->set_cell(1 + side, row, new WM_IMAGE(0, nullptr, 0, 0, logo, GAME_ROW_HEIGHT, GAME_ROW_HEIGHT));
        if (!team)
            continue;
        std::string caption = team->get_name(true).c_str();
        // Today's captions carry the team's record for this game's type, such as "(12-8)" after
        // the name.
        if (day_index == 0) {
            TEAM_SEASON_RECORD record;
            team->compute_split_record(&record, game.game_type, 0, 0, nullptr);
            caption += " (" + std::to_string(record.w) + "-" + std::to_string(record.l) + ")";
        }
        const bool is_own = human && human->team_id == team->team_id;
        grid->set_cell_button(4 + side, row, caption.c_str(),
                              skin_style_set(is_own ? "GRID_ENTRY_BUTTON_BOLD_RED" : "GRID_ENTRY_BUTTON"),
                              APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, team->team_id,
                              BUTTON_ON_RELEASE);
        add_starter_cell(6 + side, row, team);
    }
}

void LEAGUE_SCHEDULE_PAGE::add_starter_cell(int column, int row, TEAM *team)
{
    // A reference to the stored count, so the increment below carries over to the team's next
    // game: its first row asks for starter 0, its second for starter 1. At the limit the cell
    // stays empty.
    int32_t &look_ahead = starter_look_ahead[team->team_id];
    if (look_ahead >= SCHEDULE_STARTER_LOOK_AHEAD)
        return;
    const int32_t starter_id = team->get_probable_starter(look_ahead);
    // Counted before the player is looked up, so a turn without a known starter is still used up
    // and later games keep their place in the rotation.
    ++look_ahead;
    PLAYER *starter = app_state.database->get_player(starter_id);
    if (!starter)
        return;
    std::string caption = std::string(get_throws_text(starter->throws, false).c_str()) + "HP "
                          + starter->get_initial_and_last_name().c_str();
    // Must run before the totals are read: season refers to the player's own pitching_totals and
    // isn't a copy.
    starter->calc_season_pitching_stats(league_id, 0, 0, 0, -1);
    const PITCHING_STATS &season = starter->pitching_totals;
    // A pitcher without a game this season gets no figures; 5 wins, 3 losses and a 3.456 ERA read
    // " (5-3, 3.46)".
    if (season.g > 0) {
        char figures[64];
        std::snprintf(figures, sizeof figures, " (%d-%d, %.2f)", season.w, season.l, season.era);
        caption += figures;
    }
    WM_BUTTON *button = upcoming_grid->set_cell_button(column, row, caption.c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                                                       APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_PLAYER_PAGE,
                                                       starter->player_id, BUTTON_ON_RELEASE);
    if (button) {
        button->link_callback = APP_FRAMEWORK::global_handle_callback;
        button->link_word_1 = COMMAND_OPEN_PLAYER_ACTION_MENU;
        button->link_word_2 = starter->player_id;
    }
}
