// coach_task_views.cpp - the coach page's scout task list with its commands,
// and the strategy tendencies as sliders bound to the coach's fields.
#include <iterator>
#include <string>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "panels/widgets/grid_builders.h"
#include "panels/widgets/panel_slider.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager_code.h"

namespace {

// Shows a coach's scout tasks and strategy tendencies and carries out the commands of the task
// grid. The task view gives its buttons a CP_ command and a list index; handle_task_command
// changes the COACH record accordingly and asks for a page rebuild, which issues fresh indexes.
// Both test coach_on_managers_team, so what is shown and what is accepted follow the same rule.
// The strategy view does not use those commands: its sliders receive the addresses of the coach's
// fields, so the COACH must outlive them.
constexpr int COACH_TASK_ROW_HEIGHT = 20;

// Positions count from 1, hence the shift by one: 1 gives "P", 10 gives "DH" and 13 gives "CL".
// Anything outside 1 to 13, such as 0, gives "-".
const char *coach_task_position_text(int position)
{
    static const char *const TEXTS[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    return position >= 1 && position <= 13 ? TEXTS[position - 1] : "-";
}

// The task type itself is the index, so the order of the texts must follow the numbering of the
// TASK_ constants. Type 6 gives "Quick-Scout Team", while a negative type or one above 10 gives an
// empty text.
const char *coach_task_type_text(int32_t type)
{
    static const char *const TEXTS[] = {"Scout Player",       "Scout Team",         "Scout Organization",
                                        "Scout League",       "Scout Draft Class",  "Scout Nation",
                                        "Quick-Scout Team",   "Quick-Scout Player", "Quick-Scout Organization",
                                        "Quick-Scout League", "Scouting Opponent"};
    return type >= 0 && type < static_cast<int32_t>(std::size(TEXTS)) ? TEXTS[type] : "";
}

// Puts the position before the full name, and adds the team abbreviation in brackets only on
// request and when the player has a team.
std::string coach_task_player_text(const PLAYER &player, bool with_team)
{
    std::string text = std::string(coach_task_position_text(player.get_position_or_role())) + " "
                       + player.get_full_name().c_str();
    if (with_team && player.team_id >= 1)
        text += std::string(" (") + app_state.database->get_team_abbr(player.team_id).c_str() + ")";
    return text;
}

std::string coach_days_text(int32_t days)
{
    return std::to_string(days) + " day(s)";
}

// The coach's team is the manager's: the task list is his to set.
bool coach_on_managers_team(const COACH &coach)
{
    // Without a database or an active human manager nobody owns the list and the answer is false.
    // Team 0 is ruled out explicitly, since a coach and a manager who both have no team would
    // otherwise match.
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database ? database->active_human_manager : nullptr;
    return human && coach.team_id != 0 && coach.team_id == human->team_id;
}

// The subject cells of a task from column; the next free column.
int add_task_subject(WM_GRID *grid, int column, int row, const COACH_TASK &task)
{
    DATABASE &database = *app_state.database;
    WORLD *world = database.world.get();
    // The type decides which table task.data indexes: players, teams, leagues or nations. If the
    // record is gone, no cell is written and the column comes back unchanged, so the caller's next
    // cell closes the gap.
    switch (task.type) {
    case TASK_SCOUT_PLAYER:
    case TASK_QUICK_SCOUT_PLAYER:
        if (const PLAYER *player = database.get_player(task.data)) {
            grid->set_cell_button(column, row, coach_task_player_text(*player, false).c_str(),
                                  skin_style_set("GRID_ENTRY_BUTTON"), APP_FRAMEWORK::global_handle_callback,
                                  COMMAND_OPEN_PLAYER_PAGE, task.data, 1);
            return column + 1;
        }
        return column;
    case TASK_SCOUT_TEAM:
    case TASK_SCOUT_ORGANIZATION:
    case TASK_QUICK_SCOUT_TEAM:
    case TASK_QUICK_SCOUT_ORGANIZATION:
        if (const TEAM *team = database.get_team(task.data)) {
            grid->set_cell_button(column, row, team->get_name(true).c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                                  APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_TEAM_PAGE, task.data, 1);
            return column + 1;
        }
        return column;
    case TASK_SCOUT_LEAGUE:
    case TASK_SCOUT_DRAFT_POOL:
    case TASK_QUICK_SCOUT_LEAGUE:
        // Leagues and nations are looked up through the world, which may be absent; that is
        // treated like a record not found.
        if (const LEAGUE *league = world ? world->get_league(task.data) : nullptr) {
            std::string name = league->name.c_str();
            // Both kinds of task store a league id, so the suffix is what tells a draft class from
            // the league itself.
            if (task.type == TASK_SCOUT_DRAFT_POOL)
                name += " Draft";
            grid->set_cell_text(column, row, name.c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            return column + 1;
        }
        return column;
    // This subject needs no lookup; task.data is not read.
    case TASK_SCOUT_NEXT_OPPONENT:
        grid->set_cell_text(column, row, "Next Opponent", skin_style_set("GRID_ENTRY_LEFT"));
        return column + 1;
    case TASK_SCOUT_NATION:
        if (const NATION *nation = world ? world->get_nation(task.data) : nullptr) {
            grid->set_cell_button(column, row, nation->name.c_str(), skin_style_set("GRID_ENTRY_BUTTON"),
                                  APP_FRAMEWORK::global_handle_callback, COMMAND_OPEN_NATION_PAGE, task.data, 1);
            return column + 1;
        }
        return column;
    default:
        return column;
    }
}

// Used for both the current task and the list, which differ only in the first title. The fifth
// column holds the Clear and Delete buttons and gets a blank title.
void set_task_titles(WM_GRID *grid, int row, const char *first)
{
    const char *const titles[] = {first, "Task Type", "Scouting Subject", "Duration"};
    for (int c = 0; c < 4; ++c)
        grid->set_cell_text(c, row, titles[c], skin_style_set("GRID_TITLE_LEFT"));
    grid->set_cell_text(4, row, "", skin_style_set("GRID_TITLE"));
}

}  // namespace

// Builds the editable task grid for a coach on the manager's team, and just a one-line notice for
// any other coach.
void COACH_PAGE::create_scout_task_list_view(COACH &coach)
{
    WM_SCREEN_OBJECT *content = frame->content();
    if (!coach_on_managers_team(coach)) {
        task_list_message = "You can only set a task list for coaches on your team!";
        static constexpr int16_t ONE[] = {1};
        WM_GRID *grid = create_grid_with_background(content, 0, 0, content->width - 1, COACH_TASK_ROW_HEIGHT + 8,
                                                    COACH_TASK_ROW_HEIGHT, 1, ONE, skin_style_set("GRID"),
                                                    skin_style_set("TABLE_SCROLLBAR"));
        if (!grid)
            return;
        content->add_child(grid, true);
        grid->set_cell_text(0, 0, task_list_message.c_str(), skin_style_set("GRID_TITLE_LEFT"));
        // Leaving here also keeps the "Clear Tasklist" button off the page of a coach who may not
        // be edited.
        return;
    }
    static constexpr int16_t WIDTHS[] = {2, 2, 4, 2, 1};
    // The row count follows the content height, 600 giving 30 rows, and a height below one row is
    // raised to one.
    const auto rows = static_cast<int16_t>(content->height / COACH_TASK_ROW_HEIGHT);
    WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, 5,
                                                       WIDTHS, rows > 0 ? rows : 1, skin_style_set("GRID"),
                                                       skin_style_set("TABLE_SCROLLBAR"));
    if (grid) {
        content->add_child(grid, true);
        grid->maximum_row_count = -1;
        static constexpr int16_t FULL_WIDTH[] = {1};
        // The note spans a single column, so the five-column layout is set only after it and
        // before the first titles.
        grid->set_column_widths(1, FULL_WIDTH);
        grid->set_cell_text(0, 0,
                            "This screen lists the players you requested scouting reports for (via right-clicking on "
                            "a player name and requesting a scouting report)",
                            skin_style_set("GRID_ENTRY_SMALL"));
        grid->set_column_widths(5, WIDTHS);
        set_task_titles(grid, 1, "Current Task");
        const COACH_TASK &task = coach.current_task;
        if (!task.busy) {
            grid->set_cell_text(0, 2, "Idle", skin_style_set("GRID_ENTRY_LEFT"));
        } else {
            grid->set_cell_text(0, 2, "Busy", skin_style_set("GRID_ENTRY_LEFT"));
            grid->set_cell_text(1, 2, coach_task_type_text(task.type), skin_style_set("GRID_ENTRY_LEFT"));
            // The returned column is 3 when the subject was written and 2 when it was not.
            // Duration and Clear go into that column and the next, which keeps the row free of
            // holes.
            const int column = add_task_subject(grid, 2, 2, task);
            grid->set_cell_text(column, 2, coach_days_text(task.days_left).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            grid->set_cell_button(column + 1, 2, "Clear", skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                                  CP_CLEAR_TASK, 0, 1);
        }
        set_task_titles(grid, 3, "Task List");
        DATABASE &database = *app_state.database;
        for (size_t n = 0; n < coach.tasks.size(); ++n) {
            const COACH_TASK &entry = *coach.tasks[n];
            // Rows 0 to 3 hold the note, the titles and the current task, so list index 0 appears
            // in row 4 with the caption "Task #1". The caption counts from 1, but the button
            // carries the index from 0.
            const int row = static_cast<int>(n) + 4;
            const std::string caption = "Task #" + std::to_string(n + 1);
            grid->set_cell_button(0, row, caption.c_str(), skin_style_set("GRID_ENTRY_BUTTON"), page_owner_callback,
                                  CP_PICK_TASK, static_cast<intptr_t>(n), 1);
            grid->set_cell_text(1, row, "Scout Player", skin_style_set("GRID_ENTRY_LEFT"));
            int column = 2;
            // If the player no longer exists, column stays at 2 and the duration and Delete button
            // move one cell to the left. The task can still be deleted.
            if (const PLAYER *player = database.get_player(entry.data)) {
                grid->set_cell_button(column++, row, coach_task_player_text(*player, true).c_str(),
                                      skin_style_set("GRID_ENTRY_BUTTON"), APP_FRAMEWORK::global_handle_callback,
                                      COMMAND_OPEN_PLAYER_PAGE, entry.data, 1);
            }
            grid->set_cell_text(column, row, coach_days_text(entry.days_left).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
            // The index is that of the list as it stands now; it is valid until the list changes
            // and the page is rebuilt.
            grid->set_cell_button(column + 1, row, "Delete", skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                                  CP_DELETE_TASK, static_cast<intptr_t>(n), 1);
        }
    }
    // The button goes into the frame's holder, not the grid, so it is made even if the grid could
    // not be created.
    auto *button = new WM_BUTTON(CP_CLEAR_TASK_LIST, page_owner_callback, 0, 0, 99, 19, skin_style_set("PANEL_BUTTON"),
                                 "Clear Tasklist");
    // A refused button is still owned here and must be deleted; the holder is laid out afterwards,
    // when its set of buttons is final.
    if (!frame->add_holder_button(button))
        delete button;
    frame->layout_holder_objects();
}

// Returns PMC_REBUILD_PAGE after a task command it knows, so that the grid shows the changed
// record, and PMC_NOTHING for everything else.
int COACH_PAGE::handle_task_command(int32_t command, intptr_t extra)
{
    COACH *coach = app_state.database ? app_state.database->get_coach(coach_id) : nullptr;
    // The list is the manager's to change only while the coach works for him.
    if (!coach || !coach_on_managers_team(*coach))
        return PMC_NOTHING;
    // Only pick and delete use extra as an index. The sign is tested before the cast, because -1
    // as a size_t would become a huge number.
    const bool listed = extra >= 0 && static_cast<size_t>(extra) < coach->tasks.size();
    switch (command) {
    case CP_CLEAR_TASK:
        coach->current_task.data = 0;
        coach->current_task.type = 0;
        coach->current_task.days_left = 0;
        coach->current_task.busy = 0;
        coach->current_task.flag = 0;
        break;
    case CP_PICK_TASK:
        if (listed) {
            const COACH_TASK &entry = *coach->tasks[static_cast<size_t>(extra)];
            coach->current_task_index = static_cast<int16_t>(extra);
            coach->current_task.data = entry.data;
            coach->current_task.days_left = entry.days_left;
            coach->current_task.type = entry.type;
            coach->current_task.flag = entry.flag;
        }
        break;
    // Erasing moves the later tasks down by one: after index 1 is removed, the former index 2 is
    // index 1. The rebuild below renews the indexes in the buttons. An index outside the list
    // changes nothing.
    case CP_DELETE_TASK:
        if (listed)
            coach->tasks.erase(coach->tasks.begin() + extra);
        break;
    case CP_CLEAR_TASK_LIST:
        coach->clear_tasks();
        break;
    default:
        // An unknown command leaves the coach untouched and must not trigger a rebuild.
        return PMC_NOTHING;
    }
    return PMC_REBUILD_PAGE;
}

namespace {

// One row of the strategy table, in three forms: no field makes a section title, a field without
// left_word makes a three-column row, and a field with left_word makes a four-column row.
struct COACH_SLIDER_ROW {
    const char *caption;     // a section title when field is null
    const char *left_word;   // the first section: its right caption in right_word
    const char *right_word;
    int32_t COACH::*field;
    int32_t range;           // minimum -range, maximum range
};

// The rows appear in this order. The roster section runs from -10 to 10 and the others from -5 to
// 5. A new tendency needs only a line here, provided its field is an int32_t.
const COACH_SLIDER_ROW COACH_STRATEGY_ROWS[] = {
    {"OVERALL ROSTER STRATEGY", nullptr, nullptr, nullptr, 0},
    {"Favor Veterans", nullptr, "Favor Prospects", &COACH::favor_veterans_to_prospects, 10},
    {"Favor Pitching", nullptr, "Favor Hitting", &COACH::favor_pitching_to_hitting, 10},
    {"Favor Defense", nullptr, "Favor Offense", &COACH::favor_defense_to_offense, 10},
    {"Favor Speed", nullptr, "Favor Power", &COACH::favor_speed_to_power, 10},
    {"Favor AVG", nullptr, "Favor OBP", &COACH::favor_avg_to_obp, 10},
    {"OFFENSIVE STRATEGY TENDENCIES", nullptr, nullptr, nullptr, 0},
    {"Stealing Bases", "Never", "Frequently", &COACH::stealing, 5},
    {"Base-Running", "Conservative", "Aggressive", &COACH::running, 5},
    {"Use Hit & Run", "Never", "Frequently", &COACH::hit_run, 5},
    {"Use Run & Hit", "Never", "Frequently", &COACH::run_hit, 5},
    {"Sacrifice Bunt", "Never", "Frequently", &COACH::bunt, 5},
    {"Bunt for a Hit", "Never", "Frequently", &COACH::bunt_hit, 5},
    {"Use Squeeze Bunt Play", "Never", "Frequently", &COACH::squeeze, 5},
    {"PITCHING & DEFENSIVE STRATEGY TENDENCIES", nullptr, nullptr, nullptr, 0},
    {"Pitch Around", "Never", "Frequently", &COACH::pitch_around, 5},
    {"Intentional Walk", "Never", "Frequently", &COACH::intentional_walk, 5},
    {"Hold Baserunners", "Never", "Frequently", &COACH::hold_runner, 5},
    {"Guard Lines", "Never", "Frequently", &COACH::guard_lines, 5},
    {"Play Infield In", "Never", "Frequently", &COACH::infield_in, 5},
    {"Play Corners In", "Never", "Frequently", &COACH::corners_in, 5},
    {"Use Infield Shift", "Never", "Frequently", &COACH::shift_if, 5},
    {"SUBSTITUTION STRATEGY TENDENCIES", nullptr, nullptr, nullptr, 0},
    {"Use Pinch Runners", "Never", "Frequently", &COACH::pinchrun, 5},
    {"Pinch-Hit for Position Players", "Never", "Frequently", &COACH::pinchhit_pos, 5},
    {"Pinch-Hit for Pitchers", "Never", "Frequently", &COACH::pinchhit_pitch, 5},
    {"Hook Starting Pitchers", "Quick", "Slow", &COACH::hook_start, 5},
    {"Hook Relievers", "Quick", "Slow", &COACH::hook_relief, 5},
    {"Favor L/R Matchup", "Don't Care", "Prefer", &COACH::lr_matchup, 5},
};

}  // namespace

// Places one scrolling grid of titles and sliders beside the details column, driven entirely by
// COACH_STRATEGY_ROWS.
void COACH_PAGE::create_strategy_view(COACH &coach)
{
    // Must run first, because it sets the column_width used to place the grid.
    create_details_view(coach);
    WM_SCREEN_OBJECT *content = frame->content();
    // This has to precede the next line, which overwrites column_width. With a width of 904 and a
    // details column of 300, block_x is 302 and column_width becomes (904 - 300) / 2 - 2 = 300.
    block_x = column_width + 2;
    column_width = (content->width - column_width) / 2 - 2;
    WM_GRID *grid = create_grid_with_background(content, block_x, 0, content->width - 1, content->height - 1,
                                                COACH_TASK_ROW_HEIGHT, 1, nullptr,
                                                skin_style_set("GRID_DEFAULT_ONLY_USED"),
                                                skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    content->add_child(grid, true);
    grid->maximum_row_count = -1;
    // The sliders move the live record, for a commissioner only.
    const bool enabled = coach_page_commissioner();
    static constexpr int16_t TITLE[] = {1};
    static constexpr int16_t ROSTER[] = {2, -250, 2};
    static constexpr int16_t GAME[] = {4, 2, -250, 2};
    int row = 0;
    for (const COACH_SLIDER_ROW &entry : COACH_STRATEGY_ROWS) {
        // The null field has to be caught before the slider is made, since reading through a null
        // member pointer is undefined. The title row also switches the grid back to one column.
        if (!entry.field) {
            grid->set_column_widths(1, TITLE);
            grid->set_cell_text(0, row++, entry.caption, skin_style_set("GRID_TITLE_LEFT"));
            continue;
        }
        // The slider gets the address of the field in this coach, not a copy of its value, and a
        // range centred on zero.
        auto *slider = new PANEL_SLIDER(&(coach.*entry.field), -entry.range, entry.range, enabled);
        if (!entry.left_word) {
            grid->set_column_widths(3, ROSTER);
            grid->set_cell_text(0, row, entry.caption, skin_style_set("GRID_ENTRY_LEFT"));
            // A slider that the grid refuses has no other owner and is deleted here; the captions
            // of the row are written all the same.
            if (!grid->set_cell(1, row, slider))
                delete slider;
            grid->set_cell_text(2, row, entry.right_word, skin_style_set("GRID_ENTRY_RIGHT"));
        } else {
            // The slider sits in column 2 here, between its two words, whereas a roster row has it
            // in column 1 with the caption serving as the left word.
            grid->set_column_widths(4, GAME);
            grid->set_cell_text(0, row, entry.caption, skin_style_set("PANEL_PROFILE_LABEL"));
            grid->set_cell_text(1, row, entry.left_word, skin_style_set("GRID_ENTRY"));
            if (!grid->set_cell(2, row, slider))
                delete slider;
            grid->set_cell_text(3, row, entry.right_word, skin_style_set("GRID_ENTRY"));
        }
        // Both slider forms fill exactly one row, so they share this step; title rows advance the
        // counter themselves before they continue.
        ++row;
    }
}
