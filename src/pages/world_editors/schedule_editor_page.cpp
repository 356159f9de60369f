// schedule_editor_page.cpp - the schedule editor: its link, the day's game
// list, the series form, the holder row and every command.
#include "pages/world_editors/schedule_editor_page.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "dialogs/game/select_file_dialog.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/schedule_file.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/leagues/season_events.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/options/option_grid.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "platform/ptr_array.h"
#include "platform/vond_string.h"
#include "reports/engine/schedule_grid_report.h"
#include "reports/league/schedule_evaluation_page.h"
#include "ui/game/date_selector.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_ids.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/date_text.h"
#include "utilities/file_utilities.h"
#include "utilities/game_value_text.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

// Shows one league's games on a chosen day, with a form below for adding a series, and carries out
// the page's commands. The members league_id, selected_date and the form values are the page's
// state; create_page builds the widgets from them, and handle_page changes them or the schedule
// and then asks for a rebuild where the display depends on it. Import and export take two steps:
// open_file_dialog opens a chooser that is remembered in this pointer, and a later command reads
// folder and file name from it. Generating, importing and clearing are allowed in pre-season only.
DIALOG_BASE *schedule_editor_file_dialog = nullptr;

namespace {

// The form takes this many pixels at the bottom of the content and the game list gets the rest;
// both build functions must use the same value or the two grids overlap.
constexpr int FORM_HEIGHT = 183;
constexpr int TIME_TEXT_LENGTH = 12;
// Relative widths of the seven list columns, in the order of the captions in build_game_list; the
// last one holds the Delete button.
const int16_t LIST_COLUMNS[] = {1, 3, 3, 2, 1, 1, 1};
const int16_t DATE_ROW[] = {2, 3, 6};
const int16_t FORM_COLUMNS[] = {1, 1, 1};
// Indexed by a game's stored game_type, so the order is fixed. build_game_list clamps the type to
// 0 to 4, and a sixth text would need that clamp raised.
constexpr const char *GAME_TYPE_TEXTS[] = {"Regular Season", "Exhibition", "Spring Training", "Playoff Game",
                                           "All-Star Game"};

std::string league_caption(const LEAGUE &league)
{
    return std::string(league.name.c_str()) + " (" + get_league_level_name(league.league_level, false).c_str() + ")";
}

// All three parts have to match, because world->schedule is one list for all leagues and dates.
bool same_day(const SCHEDULED_GAME &game, const CALENDAR_DATE &date)
{
    return game.day == date.day && game.month == date.month && game.year == date.year;
}

}  // namespace

// league_id is set before the body runs, and it has to be, since reset_form looks the league up by
// it.
EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE(PAGE_MANAGER *page_manager, int32_t id)
    : PAGE_BASE(page_manager, SCHEDULE_EDITOR_PAGE_ID), league_id(id)
{
    reset_form();
}

EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, SCHEDULE_EDITOR_PAGE_ID)
{
    // Has to be set before the first read, as it governs how the link's numbers are taken apart.
    link.swap_bytes = false;
    // A failed read shows the box and construction goes on; an id without a league is then
    // reported by create_page.
    if (!link.get_int32(&league_id))
        error_msgbox("EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE - unable to read user id from page link");
    reset_form();
}

EDIT_SCHEDULE_PAGE::~EDIT_SCHEDULE_PAGE() = default;

// Puts the form back to one exhibition game with no teams, both sides in the page's league.
// Without a league the selected date stays as it was. A team value of 0 means none chosen, and
// add_series then adds nothing.
void EDIT_SCHEDULE_PAGE::reset_form()
{
    if (const LEAGUE *shown = league())
        selected_date = shown->start_date;
    form_leagues[0] = form_leagues[1] = league_id;
    form_teams[0] = form_teams[1] = 0;
    number_of_games = 1;
    game_type = GT_EXHIBITION;
}

// Only the league goes into the link, so a page made from it starts with the league's start date
// and a fresh form.
bool EDIT_SCHEDULE_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(league_id))
        fatal_exit_with_message("EDIT_SCHEDULE_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

// Two pages count as equal when they show the same league, even if their dates or forms differ.
bool EDIT_SCHEDULE_PAGE::equal_values(const WM_PAGE_BASE *other)
{
    const auto *shown = dynamic_cast<const EDIT_SCHEDULE_PAGE *>(other);
    return shown && shown->league_id == league_id;
}

// Looks the league up anew at each call rather than keeping a pointer, so it follows a change of
// league_id. The result is null without a loaded world or with an unknown id, and callers check
// for that.
LEAGUE *EDIT_SCHEDULE_PAGE::league() const
{
    WORLD *world = get_loaded_world();
    return world ? world->get_league(league_id) : nullptr;
}

bool EDIT_SCHEDULE_PAGE::create_page(PAGE_MANAGER *)
{
    // The page can be built more than once, so the widget pointers are cleared before anything can
    // return early; otherwise they would still point to widgets of the build before.
    frame = nullptr;
    date_selector = nullptr;
    game_list = series_form = nullptr;
    league_menu = schedule_menu = nullptr;
    LEAGUE *edited = league();
    WORLD *world = get_loaded_world();
    if (!edited || !world) {
        error_msgbox("EDIT_SCHEDULE_PAGE::create_page - invalid league ID");
        // True is returned on this path too, with frame still null, so a page without a frame can
        // exist.
        return true;
    }
    frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(),
                                           (std::string(edited->name.c_str()) + " Configuration").c_str(), nullptr, 0,
                                           0, PANEL_FRAME_HOLDER_ROW, nullptr, nullptr, 0);
    if (!frame)
        fatal_exit_with_message("EDIT_SCHEDULE_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    if (!set_title((std::string(edited->name.c_str()) + " Schedule Editor").c_str(), "")) {
        error_msgbox("EDIT_SCHEDULE_PAGE::create_page - unable to set title");
        return true;
    }

    league_menu = option_holder_menu("Select League");
    // The value -1 stands for no league listed yet, so the first item never counts as a change of
    // level.
    int previous_level = -1;
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        const LEAGUE *entry = world->leagues.get(i);
        // Inactive leagues are skipped before previous_level is touched, so they don't affect the
        // grouping of those listed.
        if (!entry || entry->league_inactive)
            continue;
        // The last argument marks the first league of each new level: with levels 1, 1, 2 it is
        // true for the third item only.
        league_menu->add_command_item(league_caption(*entry).c_str(), page_owner_callback, ES_SELECT_LEAGUE,
                                      entry->league_id, previous_level >= 0 && entry->league_level != previous_level);
        previous_level = entry->league_level;
    }
    frame->add_holder_object(league_menu);
    frame->add_holder_button(new WM_BUTTON(ES_GENERATE, page_owner_callback, 0, 0, 220, 19,
                                           skin_style_set("PANEL_BUTTON"), "Generate Fictional Schedule", nullptr, 0));
    schedule_menu = option_holder_menu("Schedule...");
    schedule_menu->add_command_item("Clear Schedule", page_owner_callback, ES_CLEAR, 0, false);
    schedule_menu->add_command_item("Export to file", page_owner_callback, ES_EXPORT, 0, false);
    schedule_menu->add_command_item("Import from file", page_owner_callback, ES_IMPORT, 0, false);
    // Importing by sub league makes sense only if there are at least two; the plain import above
    // is offered in any case.
    if (edited->sub_league_count() > 1) {
        schedule_menu->add_command_item("Import for 1st sub league", page_owner_callback, ES_IMPORT_FIRST, 0, false);
        schedule_menu->add_command_item("Import for 2nd sub league", page_owner_callback, ES_IMPORT_SECOND, 0, false);
    }
    schedule_menu->add_command_item("Report: Grid", page_owner_callback, ES_GRID_REPORT, 0, false);
    schedule_menu->add_command_item("Report: Evaluation", page_owner_callback, ES_EVALUATION_REPORT, 0, false);
    frame->add_holder_object(schedule_menu);

    // Both functions place their grids in frame->content() and use the world without a check, so
    // they may run only after the checks and the frame above.
    build_game_list();
    build_series_form();
    return true;
}

// Fills row 0 with the date, row 1 with the captions and the rows from 2 on with the games of the
// selected day. The league is used without a null check because create_page has already made sure
// of it.
void EDIT_SCHEDULE_PAGE::build_game_list()
{
    DATABASE *database = app_state.database;
    WORLD *world = get_loaded_world();
    const LEAGUE *edited = league();
    WM_SCREEN_OBJECT *content = frame->content();
    // With a content height of 600 the list covers pixels 0 to 416, and the form starts at 600 -
    // 183 = 417.
    const int bottom = std::max(1, content->height - FORM_HEIGHT);
    game_list = option_sized_grid(0, 0, content->width - 1, bottom - 1, 7, LIST_COLUMNS,
                                  std::max(1, bottom / OPTION_GRID_ROW_HEIGHT));
    content->add_child(game_list, true);
    const WM_STYLE_SET *text = skin_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET *header = skin_style_set("GRID_TITLE_LEFT");

    game_list->set_column_widths(3, DATE_ROW);
    game_list->set_cell_text(0, 0, "Selected Date: ", header);
    game_list->set_cell_text(1, 0, get_date_text(DATE_STYLE_WEEKDAY_MONTH_DAY_YEAR, selected_date).c_str(), text);
    // A date without a year falls back to the world's current year. The selector then offers that
    // year and one on either side, for example 2029 to 2031 for 2030.
    const int year = selected_date.year > 0 ? selected_date.year : world->current_date.year;
    date_selector = new DATE_SELECTOR(page_owner_callback, ES_DATE_CHOSEN, 300, 19, selected_date, year - 1, year + 1,
                                      "DIALOG", 0);
    game_list->set_cell(2, 0, date_selector);
    game_list->set_column_widths(7, LIST_COLUMNS);
    int column = 0;
    for (const char *caption : {"Game ID", "Visiting Team", "Home Team", "Game Type", "League", "Time", ""})
        game_list->set_cell_text(column++, 1, caption, header);
    int row = 2;
    for (int32_t i = 0; i < world->schedule.count(); ++i) {
        const SCHEDULED_GAME *game = world->schedule.get(i);
        // Deleted games remain in the schedule with a flag, so each walk over it has to skip them,
        // as here.
        if (!game || game->deleted || game->league_id != league_id || !same_day(*game, selected_date))
            continue;
        game_list->set_column_widths(7, LIST_COLUMNS);
        game_list->set_cell_text(0, row, std::to_string(game->game_id).c_str(), text);
        game_list->set_cell_text(1, row, database->get_team_name(game->away_team, true).c_str(), text);
        game_list->set_cell_text(2, row, database->get_team_name(game->home_team, true).c_str(), text);
        // Keeps an unexpected stored type from reading outside the table of texts; a 7 would be
        // shown like a 4.
        const int type = std::clamp<int>(game->game_type, 0, 4);
        game_list->set_cell_text(3, row, GAME_TYPE_TEXTS[type], text);
        // The filter above lets only this league's games through, so its abbreviation fits each
        // row.
        game_list->set_cell_text(4, row, edited->abbr.c_str(), text);
        // The edit and the Delete button carry the game's id as extra, by which handle_page finds
        // the game again. A row number would not do, because rows depend on the date shown.
        auto *time = new WM_TEXT_EDIT(ES_START_TIME, page_owner_callback, skin_style_set("DIALOG_TEXT_EDIT"), 0, 0, 90,
                                      TIME_TEXT_LENGTH, get_game_time_text(static_cast<int16_t>(game->time), true).c_str(),
                                      game->game_id);
        game_list->set_cell(5, row, time);
        game_list->set_cell_button(6, row, "Delete", skin_style_set("PANEL_BUTTON_SMALL"), page_owner_callback,
                                   ES_DELETE_GAME, game->game_id, BUTTON_ON_RELEASE);
        ++row;
    }
}

// Builds the form anew from form_leagues, form_teams, number_of_games and game_type. The widgets
// hold nothing of their own: a choice survives a rebuild because handle_page has stored it in
// these members.
void EDIT_SCHEDULE_PAGE::build_series_form()
{
    DATABASE *database = app_state.database;
    WORLD *world = get_loaded_world();
    WM_SCREEN_OBJECT *content = frame->content();
    // Mirrors the height computed in build_game_list, so that the form begins where the list ends.
    const int top = std::max(0, content->height - FORM_HEIGHT);
    series_form = option_sized_grid(0, top, content->width - 1, content->height - 1, 3, FORM_COLUMNS, 8);
    content->add_child(series_form, true);
    OPTION_GRID rows(series_form, OPTION_PAGE_KIND::SETUP, page_owner_callback, 0, 0, 0);
    rows.header("Add new Series / Game");
    rows.headings({"Select Visiting Team", "Select Home Team", "Select # of Games"});

    OPTION_ITEM_LIST leagues;
    leagues.add("No League Selected", 0);
    for (int32_t i = 0; i < world->leagues.count(); ++i)
        if (const LEAGUE *entry = world->leagues.get(i); entry && !entry->league_inactive)
            leagues.add(league_caption(*entry), entry->league_id);
    int row = rows.table_row(3, FORM_COLUMNS);
    // Side 0 is the visiting team and side 1 the home team, in the form_ arrays, in the columns
    // and in the extra that handle_page reads.
    for (int side = 0; side < 2; ++side)
        rows.list_cell(side, row, side, leagues.view(), form_leagues[side], page_owner_callback, ES_LEAGUE);

    row = rows.table_row(3, FORM_COLUMNS);
    OPTION_ITEM_LIST team_lists[2];
    for (int side = 0; side < 2; ++side) {
        team_lists[side].add("No Team Selected", 0);
        std::vector<const TEAM *> teams;
        // With no league chosen on a side, its list has the single entry "No Team Selected".
        if (const LEAGUE *chosen = world->get_league(form_leagues[side])) {
            PTRARRAY all;
            chosen->get_teams(&all, true);
            for (int32_t i = 0; i < all.count(); ++i)
                if (const TEAM *team = all.get_as<TEAM>(i))
                    teams.push_back(team);
        }
        // Z before A, as the form has always listed them; equal names put
        // the newer team first.
        std::sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
            const int order = std::string(a->name.c_str()).compare(b->name.c_str());
            return order != 0 ? order > 0 : a->team_id > b->team_id;
        });
        for (const TEAM *team : teams)
            team_lists[side].add(database->get_team_name(team->team_id, true).c_str(), team->team_id);
        rows.list_cell(side, row, side, team_lists[side].view(), form_teams[side], page_owner_callback, ES_TEAM);
    }
    OPTION_ITEM_LIST counts;
    counts.add("1 Game", 1);
    counts.add_counts(2, 10, " Game");
    rows.list_cell(2, row, 0, counts.view(), number_of_games, page_owner_callback, ES_GAME_COUNT);

    rows.headings({"Select Game Type", "Select Number of Games", " "});
    row = rows.table_row(3, FORM_COLUMNS);
    OPTION_ITEM_LIST types;
    types.add("Regular Season Game", GT_REGULAR);
    types.add("Spring Training Game", GT_SPRING);
    types.add("Exhibition Game", GT_EXHIBITION);
    types.add("Playoff Game", GT_PLAYOFF);
    rows.list_cell(0, row, 0, types.view(), game_type, page_owner_callback, ES_GAME_TYPE);
    row = rows.table_row(3, FORM_COLUMNS);
    // The button passes no values; add_series takes everything from the form members.
    series_form->set_cell_button(1, row, "Schedule Series / Game", skin_style_set("PANEL_BUTTON"), page_owner_callback,
                                 ES_ADD_SERIES, 0, BUTTON_ON_RELEASE);
}

void EDIT_SCHEDULE_PAGE::open_page_help()
{
    open_help_page(nullptr, 2, SCHEDULE_EDITOR_PAGE_ID);
}

int EDIT_SCHEDULE_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    // Page commands fit in 32 bits, so the wider toolkit value is narrowed here and handle_page
    // does the work.
    return handle_page(source, static_cast<int32_t>(command), extra);
}

// Turns typed text into hours times 100 plus minutes and writes to time only on success. "7:05 pm"
// becomes 1905, "12:30 am" becomes 30, and "19:05" stays 1905. Text without " am" is taken as
// afternoon, so "7:05" gives 1905 as well.
bool EDIT_SCHEDULE_PAGE::read_start_time(const char *text, uint16_t *time)
{
    std::string typed = text ? text : "";
    if (typed.empty())
        return false;
    // Has to be read before the loop below removes the suffix.
    const bool morning = typed.find(" am") != std::string::npos;
    // Removing the colon joins hours and minutes into one number, so "7:05 pm" turns into "705".
    for (const char *part : {":", " am", " pm"})
        if (const size_t at = typed.find(part); at != std::string::npos)
            typed.erase(at, std::char_traits<char>::length(part));
    // The cast to unsigned char is needed because isdigit is undefined for negative values, which
    // accented characters can have in a signed char.
    const int value = std::isdigit(static_cast<unsigned char>(typed.empty() ? ' ' : typed[0])) ? std::atoi(typed.c_str())
                                                                                             : 0;
    // Splits the joined number: 705 gives hour 7 and minute 5.
    int hour = value / 100;
    const int minute = value % 100;
    // Not a time of day: the game keeps its time.
    if (hour > 23 || minute > 59)
        return false;
    if (morning) {
        // Midnight is written 12 am but stored as hour 0; the other morning hours stay as typed.
        // Noon needs no case, since 12 is not below 12 in the other branch.
        if (hour == 12)
            hour = 0;
    } else if (hour < 12) {
        hour += 12;   // afternoon; 13 to 23 are 24-hour times already
    }
    *time = static_cast<uint16_t>(hour * 100 + minute);
    return true;
}

// Shows the reason and hands back the return code, so a command can end with a single return
// statement.
int EDIT_SCHEDULE_PAGE::refuse(const char *title, const char *text)
{
    show_help_box(SCHEDULE_REFUSAL_HELP_TOPIC, area_index, title, text);
    return PMC_REBUILD_PAGE;
}

// Adds one game for each day in a row, starting on the selected date. Nothing happens unless two
// different teams are chosen.
int EDIT_SCHEDULE_PAGE::add_series()
{
    WORLD *world = get_loaded_world();
    if (!world || form_teams[0] == 0 || form_teams[1] == 0 || form_teams[0] == form_teams[1])
        return PMC_NOTHING;
    for (int32_t i = 0; i < number_of_games; ++i) {
        auto game = std::make_unique<SCHEDULED_GAME>();
        game->home_team = form_teams[1];
        game->away_team = form_teams[0];
        game->game_type = static_cast<int16_t>(game_type);
        // The game belongs to the league on the home side of the form. If that is not the page's
        // league, the game is added but does not appear in this page's list.
        game->league_id = form_leagues[1];
        // A fresh copy in each pass keeps selected_date unchanged and lets i count from the first
        // day: three games from June 29 fall on June 29, June 30 and July 1.
        CALENDAR_DATE date = selected_date;
        date.add_days(i);
        game->day = static_cast<uint8_t>(date.day);
        game->month = static_cast<uint8_t>(date.month);
        game->year = static_cast<uint16_t>(date.year);
        // Runs once teams, type, league and date are filled in.
        game->assign_start_time();
        // Ownership passes to the world, so game must not be used after this line.
        world->add_scheduled_game(std::move(game));
    }
    mark_area_changed();
    return PMC_NOTHING;
}

// Takes all settings from the league's own schedule rules and start date; the values of the form
// below the list play no part.
int EDIT_SCHEDULE_PAGE::generate()
{
    LEAGUE *edited = league();
    WORLD *world = get_loaded_world();
    if (!edited || !world)
        return PMC_REBUILD_PAGE;
    if (edited->league_state != LEAGUE_STATE_PRESEASON)
        return refuse("Schedule generator", "Schedules can only be generated during pre-season.");
    if (world->generate_schedule(edited->league_id, edited->rules_schedule_games_per_team, edited->start_date,
                                 edited->rules_schedule_typical_series, edited->rules_schedule_balanced != 0,
                                 edited->rules_schedule_inter_league != 0, 0, true))
        show_help_box(0, area_index, "Information", "Schedule generated!");
    else
        show_help_box(SCHEDULE_GENERATE_HELP_TOPIC, area_index, "Information", "Error - could not generate schedule!");
    return PMC_REBUILD_PAGE;
}

// Opens the chooser and returns at once. The work follows when the dialog sends its save or load
// command to handle_page.
int EDIT_SCHEDULE_PAGE::open_file_dialog(int32_t command)
{
    const LEAGUE *edited = league();
    if (!edited)
        return PMC_NOTHING;
    build_standard_folders_list();
    SELECT_FILE_DIALOG *dialog = nullptr;
    if (command == ES_EXPORT) {
        // A league with the abbreviation ABC gets the proposal "schedule_ABC.lsdl".
        const std::string proposed = std::string("schedule_") + edited->abbr.c_str() + ".lsdl";
        dialog = new (std::nothrow)
            SELECT_FILE_DIALOG("Select target file for schedule export...", FOLDER("$MYCUSTDATA"), proposed.c_str(),
                               SELECT_FILE_SAVE, ".lsdl", "SCHEDULE", ES_EXPORT_HELP, 0, "Save", ES_EXPORT_SAVE, 0,
                               ES_EXPORT_CANCEL, 0, page_owner_callback);
    } else {
        // Only imports are tied to pre-season, as an export does not change the schedule.
        if (edited->league_state != LEAGUE_STATE_PRESEASON)
            return refuse("Schedule import", "Schedules can only be imported during pre-season.");
        // Each kind of import has its own load command, because that command is all that tells
        // handle_page later which sub league was meant.
        const int32_t load = command == ES_IMPORT ? ES_IMPORT_LOAD
                             : command == ES_IMPORT_FIRST ? ES_IMPORT_FIRST_LOAD
                                                          : ES_IMPORT_SECOND_LOAD;
        const int32_t cancel = command == ES_IMPORT ? ES_IMPORT_CANCEL
                               : command == ES_IMPORT_FIRST ? ES_IMPORT_FIRST_CANCEL
                                                            : ES_IMPORT_SECOND_CANCEL;
        dialog = new (std::nothrow)
            SELECT_FILE_DIALOG("Select schedule file for import...", FOLDER("$MYCUSTDATA"), nullptr, 0, "lsdl",
                               "SCHEDULE", ES_IMPORT_HELP, 0, "Load", load, 0, cancel, 0, page_owner_callback);
    }
    if (!dialog)
        fatal_exit_with_message("LEAGUE_SCHEDULE_PAGE::handle_page - unable to create select file dialog");
    // Gives the dialog the global pointer through which export_to_file and import_from_file find
    // it again.
    dialog->remember_in(&schedule_editor_file_dialog);
    open_dialog(dialog, false);
    dialog->show(true);
    return command == ES_EXPORT ? PMC_NOTHING : PMC_REBUILD_PAGE;
}

// Folder and file name are taken from the dialog while it is still open; the return code then
// removes it. If the pointer holds no file dialog, nothing is written.
int EDIT_SCHEDULE_PAGE::export_to_file()
{
    auto *dialog = dynamic_cast<SELECT_FILE_DIALOG *>(schedule_editor_file_dialog);
    if (dialog) {
        const FOLDER folder = dialog->current_folder;
        const std::string file_name = dialog->get_selected_file();
        dialog->store_recent_paths();
        if (export_schedule(league_id, &folder, file_name.c_str()))
            show_help_box(0, area_index, "Export Schedule", "Schedule has been written to file.");
    }
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// A sub_league of -1 imports the whole schedule, 0 the first sub league and 1 the second. Success
// or failure, the dialog is closed and the pages are built again.
int EDIT_SCHEDULE_PAGE::import_from_file(int32_t sub_league)
{
    auto *dialog = dynamic_cast<SELECT_FILE_DIALOG *>(schedule_editor_file_dialog);
    LEAGUE *edited = league();
    if (!dialog || !edited)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    const FOLDER folder = dialog->current_folder;
    const std::string file_name = dialog->get_selected_file();
    dialog->store_recent_paths();
    auto importer = std::make_unique<SCHEDULE_IMPORTER>(league_id, sub_league, folder, file_name.c_str());
    if (importer->import()) {
        const char *text = "Schedule successfully imported.";
        // A whole import replaces both halves, so the second file name is cleared. An import for
        // one sub league changes just its own name and leaves the other as it is.
        if (sub_league == -1) {
            edited->schedule_file_1.set(file_name.c_str());
            edited->schedule_file_2.set("");
        } else if (sub_league == 0) {
            edited->schedule_file_1.set(file_name.c_str());
            text = "Schedule successfully imported for 1st sub league.";
        } else {
            edited->schedule_file_2.set(file_name.c_str());
            text = "Schedule successfully imported for 2nd sub league.";
        }
        // Comes after the import, so that the season's events are created with the new schedule in
        // place.
        create_season_events(edited, false);
        // Only a whole import moves the page to the league's start date; after an import for one
        // sub league the selected day stays.
        if (sub_league == -1)
            selected_date = edited->start_date;
        show_help_box(0, area_index, "Import Schedule", text);
    } else {
        const char *text = sub_league == -1  ? "Could not import schedule. "
                           : sub_league == 0 ? "Could not import schedule for 1st sub league."
                                             : "Could not import schedule for 2nd sub league. ";
        // The error text comes from the importer, which therefore has to live until the box has
        // been shown.
        show_help_box(SCHEDULE_IMPORT_HELP_TOPIC, area_index, "Import Schedule",
                      (std::string(text) + importer->get_error_text().c_str()).c_str());
    }
    importer.reset();
    // Other open pages may show the same schedule, so all are rebuilt and not just this one.
    manager->mark_all_pages_for_recreation();
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// The report is written first, and its file name is the result; the file is then opened from the
// database's html folder.
int EDIT_SCHEDULE_PAGE::open_report(int32_t command)
{
    const std::string file_name =
        command == ES_GRID_REPORT ? std::string(write_schedule_grid_report(league_id).c_str()) : evaluate_schedule(league_id);
    const DATABASE *database = app_state.database;
    // The report is a page of the league's report folder; no name, no page.
    if (file_name.empty() || !database || !database->html_folder)
        return PMC_NOTHING;
    shell_open(database->html_folder.get(), file_name.c_str());
    return PMC_NOTHING;
}

// Takes the commands of the page's own widgets as well as those of its boxes and file dialogs.
// Cases that end a box or dialog return PMC_REMOVE_FROM_DIALOG_STACK, and the others must not.
int EDIT_SCHEDULE_PAGE::handle_page(WM_SCREEN_OBJECT *source, int32_t command, intptr_t extra)
{
    WORLD *world = get_loaded_world();
    DATABASE *database = app_state.database;
    if (!world || !database)
        return PMC_NOTHING;
    switch (command) {
    case PAGE_BOX_OK:
    case PAGE_BOX_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case ES_DATE_CHOSEN:
        // The date is taken only from the selector of the current build; for another source the
        // page is rebuilt with the date it had.
        if (auto *selector = dynamic_cast<DATE_SELECTOR *>(source); selector && selector == date_selector)
            selected_date = selector->get_date();
        return PMC_REBUILD_PAGE;
    case ES_START_TIME: {
        SCHEDULED_GAME *game = database->get_scheduled_game(static_cast<int32_t>(extra));
        const auto *edit = dynamic_cast<const WM_TEXT_EDIT *>(source);
        uint16_t time = 0;
        // Text that is no time leaves the game unchanged.
        if (game && edit && read_start_time(edit->get_text(), &time))
            game->time = time;
        return PMC_NOTHING;
    }
    case ES_DELETE_GAME:
        // The game is only flagged and stays in the schedule; the list leaves it out at the
        // rebuild.
        if (SCHEDULED_GAME *game = database->get_scheduled_game(static_cast<int32_t>(extra)))
            game->deleted = 1;
        mark_area_changed();
        return PMC_NOTHING;
    case ES_TEAM:
    case ES_LEAGUE: {
        const auto *list = dynamic_cast<const WM_LIST_BOX *>(source);
        // Any extra other than 1 counts as the visiting side, so the index stays within the two
        // entries.
        const int side = extra == 1 ? 1 : 0;
        if (list) {
            const auto value = static_cast<int32_t>(list->get_selected_value());
            if (command == ES_TEAM) {
                form_teams[side] = value;
            } else {
                form_leagues[side] = value;
                // The chosen team belonged to the former league and would not be in the new list,
                // so it is dropped.
                form_teams[side] = 0;
            }
        }
        mark_area_changed();
        return PMC_NOTHING;
    }
    case ES_GAME_TYPE:
    case ES_GAME_COUNT:
        // No other part of the page depends on these two values, so no rebuild is needed.
        if (const auto *list = dynamic_cast<const WM_LIST_BOX *>(source))
            (command == ES_GAME_TYPE ? game_type : number_of_games) = static_cast<int32_t>(list->get_selected_value());
        return PMC_NOTHING;
    case ES_SELECT_LEAGUE:
        // The id has to change before reset_form, which takes the date and both form leagues from
        // it. The page itself stays and shows the other league.
        league_id = static_cast<int32_t>(extra);
        reset_form();
        mark_area_changed();
        return PMC_NOTHING;
    case ES_GENERATE:
        return generate();
    case ES_ADD_SERIES:
        return add_series();
    case ES_CLEAR: {
        const LEAGUE *edited = league();
        if (!edited)
            return PMC_NOTHING;
        // Checked before the question is asked, so the user is not asked to confirm something that
        // would be turned down.
        if (edited->league_state != LEAGUE_STATE_PRESEASON) {
            show_help_box(SCHEDULE_REFUSAL_HELP_TOPIC, area_index, "Information",
                          "Schedules can only be cleared during pre-season.");
            return PMC_NOTHING;
        }
        VOND_STRING title, text;
        title.set("Question");
        text.set("ARE YOU SURE?\nThis will erase the schedule!");
        // Nothing is erased yet; the OK button sends ES_CLEAR_OK, and Cancel just closes the box.
        show_ok_cancel_box(this, ES_CLEAR_OK, title, text, 0, PAGE_BOX_CANCEL);
        return PMC_NOTHING;
    }
    case ES_CLEAR_OK:
        world->delete_league_games(league_id, false);
        manager->mark_all_pages_for_recreation();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case ES_EXPORT:
    case ES_IMPORT:
    case ES_IMPORT_FIRST:
    case ES_IMPORT_SECOND:
        return open_file_dialog(command);
    case ES_EXPORT_SAVE:
        return export_to_file();
    case ES_IMPORT_LOAD:
        return import_from_file(-1);
    case ES_IMPORT_FIRST_LOAD:
        return import_from_file(0);
    case ES_IMPORT_SECOND_LOAD:
        return import_from_file(1);
    case ES_EXPORT_HELP:
    case ES_IMPORT_HELP:
        open_help_page(nullptr, 2, SCHEDULE_FILE_HELP_TOPIC);
        return PMC_NOTHING;
    case ES_EXPORT_CANCEL:
    case ES_IMPORT_CANCEL:
    case ES_IMPORT_FIRST_CANCEL:
    case ES_IMPORT_SECOND_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case ES_GRID_REPORT:
    case ES_EVALUATION_REPORT:
        return open_report(command);
    default:
        // A command in this range is itself the number of a help page and is passed on unchanged.
        // The page's own commands must therefore stay outside it or have a case above.
        if (command >= 20000000 && command <= 30000100) {
            open_help_page(nullptr, 2, command);
            return PMC_NOTHING;
        }
        return PMC_NOTHING;
    }
}

// Makes the page from its link alone; the caller receives the new object.
WM_PAGE_BASE *make_schedule_editor_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new EDIT_SCHEDULE_PAGE(manager, link);
}
