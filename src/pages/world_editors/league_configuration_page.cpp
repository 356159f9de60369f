// league_configuration_page.cpp - the structure editor's page: its link
// values, its build and the commands of its widgets and boxes.
#include "pages/world_editors/league_configuration_page.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "panels/widgets/grid_builders.h"
#include "platform/input.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/message_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"

namespace {

// Teams of a division by name in character order (capitals first), equal
// names by the smaller id.
void sorted_division_teams(const LEAGUE &league, int32_t sub_league_index, int32_t division_index,
                           PTRARRAY *teams)
{
    league.get_division_teams(sub_league_index, teams, division_index);
    teams->sort(
        [](const void *a, const void *b, intptr_t) -> int16_t {
            const auto *left = static_cast<const TEAM *>(a);
            const auto *right = static_cast<const TEAM *>(b);
            const int order = std::strcmp(left->name.c_str(), right->name.c_str());
            // strcmp promises just the sign of its result, so the sign is taken before narrowing:
            // a difference of 65536 cast straight to int16_t would become 0 and make two different
            // names equal.
            if (order != 0)
                return static_cast<int16_t>(order < 0 ? -1 : 1);
            // Gives 0 just for equal ids, so two teams named alike, say ids 12 and 40, keep the
            // order 12, 40 at each build.
            return static_cast<int16_t>(left->team_id < right->team_id ? -1 : left->team_id > right->team_id);
        },
        0);
}

WM_MENU *new_menu(const char *caption)
{
    return new WM_MENU(0, 0, 139, 19, skin_style_set("PANEL_BUTTON_MENU"), caption, MENU_BELOW,
                       skin_style_set("PANEL_MENU_POPUP"), skin_style_set("PANEL_MENU_ITEM"),
                       skin_style_set("PANEL_MENU_ITEM_ALTERNATE"), skin_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                       nullptr, nullptr);
}

WM_TEXT_EDIT *configuration_new_edit(int32_t command, const char *text, int maximum_length, intptr_t extra)
{
    // The extra value comes back to handle_page with the command and tells which object to rename:
    // a division index for divisions, a team id for the three team fields.
    return new WM_TEXT_EDIT(command, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 100,
                            maximum_length, text, extra);
}

void set_button(WM_GRID *grid, int column, int row, const char *caption, int32_t command,
                intptr_t extra)
{
    grid->set_cell_button(column, row, caption, skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                          command, extra, BUTTON_ON_RELEASE);
}

const char *configuration_edit_text(WM_SCREEN_OBJECT *source)
{
    // Null for a source that is not a text edit; the rename commands then leave the name alone.
    const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
    return edit ? edit->get_text() : nullptr;
}

}  // namespace


LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE(PAGE_MANAGER *page_manager, int32_t id)
    : PAGE_BASE(page_manager, LEAGUE_CONFIGURATION_PAGE_ID), league_id(id)
{
}

LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, LEAGUE_CONFIGURATION_PAGE_ID)
{
    // Set before the read, because it governs how the bytes of the id are taken from the link.
    link.swap_bytes = false;
    if (!link.get_int32(&league_id))
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE - unable to read user id from page link");
}

bool LEAGUE_CONFIGURATION_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    // The cast gives null for another page type or a null page, so just a configuration page of
    // the same league counts as equal.
    const auto *shown = dynamic_cast<const LEAGUE_CONFIGURATION_PAGE *>(other);
    return shown && shown->league_id == league_id;
}

bool LEAGUE_CONFIGURATION_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    // The link constructor reads back exactly this one 32-bit value; a field added here must be
    // added there in the same order.
    if (!device->put_int32(league_id))
        fatal_exit_with_message("LEAGUE_CONFIGURATION_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

LEAGUE *LEAGUE_CONFIGURATION_PAGE::league() const
{
    // Looked up by id at each call instead of keeping a pointer. Null when no world is loaded or
    // the id is unknown, so callers test the result.
    WORLD *shown_world = get_loaded_world();
    return shown_world ? shown_world->get_league(league_id) : nullptr;
}

bool LEAGUE_CONFIGURATION_PAGE::create_page(PAGE_MANAGER *)
{
    // Cleared before anything can return early, so that a failed or partial build does not leave
    // pointers to the widgets of the previous one.
    frame = nullptr;
    league_menu = nullptr;
    structure_grid = nullptr;
    LEAGUE *edited = league();
    if (!edited) {
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::create_page - invalid league ID");
        return true;
    }
    const std::string title = std::string(edited->name.c_str()) + " Configuration";
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), title.c_str(),
                                           nullptr, 0, 0, PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
    if (!frame)
        fatal_exit_with_message("LEAGUE_CONFIGURATION_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);

    // The league menu: every league in list order, a line between levels.
    league_menu = new_menu("Select League");
    // -1 stands for no entry yet and keeps a line off the top of the menu. Levels 1, 1, 2 give one
    // line, above the third entry.
    int previous_level = -1;
    for (int32_t i = 0; i < get_loaded_world()->leagues.count(); ++i) {
        const LEAGUE *entry = get_loaded_world()->leagues.get(i);
        if (!entry)
            continue;
        const std::string caption = std::string(entry->name.c_str()) + " ("
                                    + get_league_level_name(entry->league_level, false).c_str() + ")";
        league_menu->add_command_item(caption.c_str(), page_owner_callback, LCP_SELECT_LEAGUE, entry->league_id,
                                      previous_level >= 0 && entry->league_level != previous_level);
        previous_level = entry->league_level;
    }
    frame->hide_holder_objects();
    frame->add_holder_object(league_menu);
    frame->layout_holder_objects();
    // Comes after the frame is a child of the page, as the view takes its size and its parent from
    // the frame's content.
    create_structure_view();
    return true;
}

void LEAGUE_CONFIGURATION_PAGE::create_structure_view()
{
    LEAGUE *edited = league();
    // In other league states the page shows the frame and its league menu alone, so the user can
    // still switch to a league that can be edited.
    if (!edited || (edited->league_state != LEAGUE_STATE_PRESEASON && edited->league_state != LEAGUE_STATE_OFFSEASON))
        return;
    WM_SCREEN_OBJECT *content = frame->content();
    const int width = content->width, height = content->height;
    // A content area lower than one row would divide to 0; the grid is still given one row.
    const auto rows = static_cast<int16_t>(std::max(1, height / LEAGUE_CONFIGURATION_ROW_HEIGHT));
    WM_GRID *grid = create_simple_grid_with_background(content, 0, 0, width - 1, height - 1, 2, nullptr, rows,
                                                       skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    if (!grid)
        return;
    grid->maximum_row_count = -1;
    // Each array holds one entry per column, and its length is passed by hand to set_column_widths
    // (1, 2, 3, 4 and 6), so a column added to an array needs the count changed too.
    static constexpr int16_t TITLE_ROW[] = {1};
    static constexpr int16_t EDGE_ROW[] = {4, 2};
    static constexpr int16_t SUB_LEAGUE_ROW[] = {3, 1, 1};
    static constexpr int16_t DIVISION_ROW[] = {2, 1, 1, 1};
    static constexpr int16_t TEAM_ROW[] = {2, 2, 2, 1, 2, 2};
    int row = 0;
    auto edge_row = [&] {
        // set_column_widths takes no row number, so it is called once for each row, in row order
        // and before that row's cells are set. Skipping or repeating a call would shift the
        // layouts against the rows.
        grid->set_column_widths(2, EDGE_ROW);
        grid->set_cell_text(0, row, "WARNING: After changing the structure you may have to rebuild the schedule!",
                            skin_style_set("GRID_ENTRY_LEFT"));
        set_button(grid, 1, row, "Generate Schedule", LCP_GENERATE_SCHEDULE, 0);
        ++row;
    };
    grid->set_column_widths(1, TITLE_ROW);
    const std::string title = std::string(edited->name.c_str())
                              + " Structure Configuration (Hit ENTER after editing names!)";
    grid->set_cell_text(0, row++, title.c_str(), skin_style_set("GRID_TITLE_LEFT"));
    edge_row();
    const int32_t sub_league_count = edited->sub_league_count();
    for (int32_t s = 0; s < sub_league_count; ++s) {
        const SUB_LEAGUE *sub_league = edited->get_sub_league(s);
        grid->set_column_widths(3, SUB_LEAGUE_ROW);
        grid->set_cell_text(0, row, sub_league->name.c_str(), skin_style_set("GRID_TITLE_LEFT"));
        // Deleting is offered with two subleagues and adding with one, so these buttons keep the
        // count between one and two. The commands rely on that: handle_page has cases for a
        // subleague index of 0 or 1 only.
        if (sub_league_count == 2)
            set_button(grid, 1, row, "Delete Subleague", LCP_DELETE_SUB_LEAGUE, sub_league->sub_league_id);
        else if (sub_league_count == 1)
            set_button(grid, 1, row, "Add Subleague", LCP_ADD_SUB_LEAGUE, 0);
        // The subleague buttons send the subleague's id, while the division buttons below send its
        // index within the command number; the two must not be mixed up.
        set_button(grid, 2, row, "Add Division", LCP_ADD_DIVISION, sub_league->sub_league_id);
        ++row;
        for (int32_t d = 0; d < sub_league->division_count(); ++d) {
            const DIVISION *division = sub_league->get_division(d);
            grid->set_column_widths(4, DIVISION_ROW);
            // The command carries the subleague index and the extra value the division index. For
            // division 2 of subleague 1, the import button sends LCP_IMPORT_TEAM + 1 with extra 2.
            grid->set_cell(0, row, configuration_new_edit(LCP_RENAME_DIVISION + s, division->name.c_str(), 50, d));
            set_button(grid, 1, row, "Import Hist. Team", LCP_IMPORT_TEAM + s, d);
            set_button(grid, 2, row, "Add Team", LCP_ADD_TEAM + s, d);
            set_button(grid, 3, row, "Delete Division", LCP_DELETE_DIVISION + s, d);
            ++row;
            PTRARRAY teams;
            // Sorted by the names at build time. A rename does not rebuild the page, so a renamed
            // team keeps its row until the next build.
            sorted_division_teams(*edited, s, d, &teams);
            for (int32_t t = 0; t < teams.count(); ++t) {
                const auto *team = static_cast<const TEAM *>(teams.get(t));
                grid->set_column_widths(6, TEAM_ROW);
                grid->set_cell(0, row, configuration_new_edit(LCP_RENAME_TEAM, team->name.c_str(), 50, team->team_id));
                grid->set_cell(1, row, configuration_new_edit(LCP_RENAME_NICKNAME, team->nickname.c_str(), 50, team->team_id));
                // Abbreviations are limited to 4 characters, where the name and nickname allow 50.
                grid->set_cell(2, row, configuration_new_edit(LCP_RENAME_ABBREVIATION, team->abbr.c_str(), 4, team->team_id));
                grid->set_cell_text(3, row, ("ID " + std::to_string(team->team_id)).c_str(), skin_style_set("GRID_ENTRY_LEFT"));
                set_button(grid, 4, row, "Remove Team", LCP_REMOVE_TEAM, team->team_id);
                grid->set_cell(5, row, make_move_team_menu(team->team_id));
                ++row;
            }
        }
    }
    edge_row();
    // Attached once all rows are filled; structure_grid stays null when the view returned early.
    content->add_child(grid, true);
    structure_grid = grid;
}

WM_MENU *LEAGUE_CONFIGURATION_PAGE::make_move_team_menu(int32_t team_id)
{
    WM_MENU *menu = new_menu("Move Team");
    bool first_league = true;
    for (int32_t i = 0; i < get_loaded_world()->leagues.count(); ++i) {
        const LEAGUE *target = get_loaded_world()->leagues.get(i);
        if (!target)
            continue;
        // Asks for a line above the first division of each league after the first one; it is
        // cleared once an item has used it, so the league's other divisions follow without lines.
        bool separator = !first_league;
        first_league = false;
        for (int32_t s = 0; s < target->sub_league_count(); ++s) {
            const SUB_LEAGUE *sub_league = target->get_sub_league(s);
            for (int32_t d = 0; d < sub_league->division_count(); ++d) {
                const std::string caption = std::string("to ") + target->abbr.c_str() + " - "
                                            + sub_league->name.c_str() + " "
                                            + sub_league->get_division(d)->name.c_str();
                // The command carries the team and the extra value the destination, so one menu
                // item holds the whole move and handle_page needs no state from the page.
                menu->add_command_item(caption.c_str(), page_owner_callback, LCP_MOVE_TEAM + team_id,
                                       move_target_code(target->league_id, s, d), separator);
                separator = false;
            }
        }
    }
    return menu;
}

void LEAGUE_CONFIGURATION_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, LEAGUE_CONFIGURATION_HELP_TOPIC);
}

int LEAGUE_CONFIGURATION_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // A command in this range is itself the help topic. It is tested before handle_page, which
    // takes any number from LCP_MOVE_TEAM up for a team move.
    if (command >= 20000000 && command <= 30000100) {
        open_help_page(nullptr, 2, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    return handle_page(source, static_cast<int32_t>(command), extra);
}

void LEAGUE_CONFIGURATION_PAGE::ask(const char *text, int32_t help_id, int32_t ok_command, intptr_t ok_extra)
{
    // The OK button carries the object's id or index as its extra value, so the confirmed command
    // receives the same target as the one that asked. Cancel sends -5, which handle_page answers
    // by closing the box.
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", help_id, 0, DIALOG_BUTTON_OTHER},
                                        {"Help", help_id, 0, DIALOG_BUTTON_HELP},
                                        {"OK", ok_command, ok_extra, DIALOG_BUTTON_POSITIVE},
                                        {"Cancel", -5, 0, DIALOG_BUTTON_NEGATIVE}};
    auto *box = new MESSAGE_BOX("Question", text, nullptr, specs, 4, page_owner_callback);
    open_dialog(box, false);
    // Does not wait for the answer: the caller returns PMC_NOTHING, and OK arrives later as a
    // separate command.
    box->show(true);
}

void LEAGUE_CONFIGURATION_PAGE::structure_changed()
{
    // Marks the schedule as out of date for the new structure; generate_schedule clears the flag.
    // All pages are marked because others may show the teams and divisions just changed.
    if (LEAGUE *edited = league())
        edited->structure_changed = 1;
    manager->mark_all_pages_for_recreation();
}

int LEAGUE_CONFIGURATION_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    LEAGUE *edited = league();
    const auto value = static_cast<int32_t>(extra);
    // Tested before the league, so a question can be closed even when its league can no longer be
    // found.
    if (command == -5)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    if (!edited)
        return PMC_NOTHING;
    // Tested ahead of the switch because the team id makes the number open-ended. Any new command
    // must stay below LCP_MOVE_TEAM, or it would be read as a move.
    if (command >= LCP_MOVE_TEAM) {
        const int32_t team_id = command - LCP_MOVE_TEAM;
        // Unpacks league, subleague and division: 2031002 gives league 203, then 1002 / 1000 =
        // subleague 1, and division 2. The packing leaves room for subleague indices to 9 and
        // division indices to 999.
        edited->move_team(team_id, value / 10000, (value % 10000) / 1000, value % 1000);
        structure_changed();
        return PMC_NOTHING;
    }
    switch (command) {
    case LCP_ADD_DIVISION:
        edited->add_division(value);
        structure_changed();
        return PMC_NOTHING;
    case LCP_REMOVE_TEAM:
        // Removal takes two commands: this one just asks, and LCP_REMOVE_TEAM_OK does the work
        // with the same team id and then closes the question.
        ask("ARE YOU SURE? This will remove the team from the league, free all players and unaffiliate all "
            "minor league teams of that team.",
            CONFIRM_REMOVE_TEAM_HELP, LCP_REMOVE_TEAM_OK, value);
        return PMC_NOTHING;
    case LCP_REMOVE_TEAM_OK:
        edited->remove_team(value);
        structure_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LCP_RENAME_DIVISION:
    case LCP_RENAME_DIVISION + 1:
        // Renaming leaves structure_changed alone, as the schedule does not depend on names, and
        // does not mark the pages for recreation.
        if (DIVISION *division = edited->get_division(command - LCP_RENAME_DIVISION, value))
            if (const char *text = configuration_edit_text(source))
                division->name.set(text);
        return PMC_NOTHING;
    case LCP_RENAME_TEAM:
    case LCP_RENAME_NICKNAME:
    case LCP_RENAME_ABBREVIATION: {
        TEAM *team = app_state.database->get_team(value);
        const char *text = configuration_edit_text(source);
        if (!team || !text)
            return PMC_NOTHING;
        // A reference, so the set below writes into the team itself and not into a copy.
        VOND_STRING &field = command == LCP_RENAME_TEAM       ? team->name
                             : command == LCP_RENAME_NICKNAME ? team->nickname
                                                              : team->abbr;
        field.set(text);
        return PMC_NOTHING;
    }
    case LCP_ADD_TEAM:
    case LCP_ADD_TEAM + 1:
        edited->add_team(command - LCP_ADD_TEAM, value, 0);
        structure_changed();
        return PMC_NOTHING;
    case LCP_DELETE_DIVISION:
    case LCP_DELETE_DIVISION + 1:
        // Carries the subleague index over to the confirming command: LCP_DELETE_DIVISION + 1 asks
        // with LCP_DELETE_DIVISION_OK + 1, and the division index travels as the extra value.
        ask("ARE YOU SURE? This will remove the divisions, deleting its teams from the league.",
            CONFIRM_DELETE_DIVISION_HELP, LCP_DELETE_DIVISION_OK + command - LCP_DELETE_DIVISION, value);
        return PMC_NOTHING;
    case LCP_DELETE_DIVISION_OK:
    case LCP_DELETE_DIVISION_OK + 1:
        edited->remove_division(command - LCP_DELETE_DIVISION_OK, value);
        structure_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LCP_GENERATE_SCHEDULE:
        return generate_schedule();
    case LCP_SELECT_LEAGUE:
        // The page switches its own league instead of opening another page, so its link and
        // equal_values go by the new id from here on.
        league_id = value;
        mark_area_changed();
        return PMC_NOTHING;
    case LCP_DELETE_SUB_LEAGUE:
        ask("ARE YOU SURE? This will remove the subleague and  its divisions, deleting its teams from the league.",
            CONFIRM_DELETE_SUB_LEAGUE_HELP, LCP_DELETE_SUB_LEAGUE_OK, value);
        return PMC_NOTHING;
    case LCP_DELETE_SUB_LEAGUE_OK:
        edited->remove_sub_league(value);
        structure_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LCP_ADD_SUB_LEAGUE:
        edited->add_second_sub_league();
        structure_changed();
        return PMC_NOTHING;
    case LCP_IMPORT_TEAM:
    case LCP_IMPORT_TEAM + 1:
        return start_team_import(command - LCP_IMPORT_TEAM, value);
    case LCP_IMPORT_DIALOG_CANCEL:
    case LCP_FILE_CHOOSER_CANCEL:
        // Cancelling closes the box and changes nothing else; the stored folder and the league
        // stay as they were.
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LCP_FILE_CHOOSER_CONFIRM:
        return confirm_import_folder();
    case LCP_FILE_CHOOSER_HELP:
        open_help_page(nullptr, 2, HISTORICAL_FILE_HELP_TOPIC);
        return PMC_NOTHING;
    case LCP_IMPORT_DIALOG_IMPORT:
        return import_selected_team();
    default:
        return PMC_NOTHING;
    }
}

int LEAGUE_CONFIGURATION_PAGE::generate_schedule()
{
    // Used without a null test because handle_page has already returned for a missing league;
    // another caller would have to make that check first.
    LEAGUE *edited = league();
    const bool generated = get_loaded_world()->generate_schedule(
        edited->league_id, edited->rules_schedule_games_per_team, edited->start_date,
        edited->rules_schedule_typical_series, edited->rules_schedule_balanced != 0,
        edited->rules_schedule_inter_league != 0, 0, false);
    if (generated) {
        // Cleared on success only: after a failure the league still counts as changed since its
        // last schedule. The page is rebuilt either way.
        edited->structure_changed = 0;
        show_help_box(SCHEDULE_BOX_HELP, area_index, "Information", "Schedule generated!");
    } else {
        show_help_box(SCHEDULE_BOX_HELP, area_index, "Error", "Could not generate schedule!");
    }
    return PMC_REBUILD_PAGE;
}

WM_PAGE_BASE *make_league_configuration_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new LEAGUE_CONFIGURATION_PAGE(manager, link);
}
