// database_info_page.cpp - the database page's information grid, its Tools
// menu and the general tools' commands.
#include "pages/info/database_info_page.h"

#include <algorithm>
#include <new>

#include "app/app_state.h"
#include "dialogs/game/select_file_dialog.h"
#include "export/maintenance/league_files.h"
#include "export/maintenance/purge.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "news/storylines/storyline_engine.h"
#include "pages/options/option_grid.h"
#include "panels/widgets/grid_builders.h"
#include "platform/folder.h"
#include "platform/input.h"
#include "ui/game/dialog_base.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/game/message_box.h"
#include "ui/game/panel_frame.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"
#include "utilities/text_engine.h"
#include "utilities/text_routines.h"

// Gathers the facts about the loaded game as plain strings in database_info_rows, lays them into a
// grid in create_page and, where database_tools_allowed agrees, adds a menu of maintenance
// functions. Menu choices and box answers come back as command numbers through handle to
// handle_page, which offers them to the dump commands, then the developer commands, then its own
// switch. Maintenance runs in steps: one command opens a box, the box's button sends the next
// command, and that one does the work and reports. The database is read from app_state at the time
// of use, so rights are tested afresh per command. monitor fills the play-time line that
// create_page left empty.
bool (*play_time_figures_source)(PLAY_TIME_FIGURES *figures) = nullptr;

namespace {

// Used both as the grid's row height and as the line height handed to set_text_block_cell, so
// wrapped and plain rows keep the same line spacing as long as both take it from here.
constexpr int INFO_ROW_HEIGHT = 20;

// A line longer than its cell (the notes naming a deep league folder) wraps
// at its word breaks over a row as high as it needs.
void set_info_line(WM_GRID *grid, int column, int row, const std::string &line, const WM_STYLE_SET *style)
{
    // The text is set as a plain cell first because only the finished cell knows its width and
    // whether its caption was cut. A cut line is then set again in the same row as a wrapped block
    // of that width. The row count doesn't change, so callers can go on numbering rows by one per
    // line. The column widths must have been set before, as create_page does ahead of its calls.
    const WM_SCRIPT *cell = grid->set_cell_text(column, row, line.c_str(), style);
    if (cell && caption_fit(cell->caption_layout()).is_cut())
        set_text_block_cell(grid, row, line.c_str(), cell->width, INFO_ROW_HEIGHT, column);
}

// Shown by DI_PURGE above the text field. The warning matters because the word typed below it is
// the only confirmation: run_purge_command starts the purge right after checking it.
constexpr const char *PURGE_TEXT =
    "You should only use this feature if you have hundreds of deleted teams, players or coaches in your database. "
    "Deleted records are no problem at all, but purging them will make the database files smaller and reduce "
    "memory usage. Unfortunately, the purging can also cause trouble because it will change all player and team "
    "IDs in all stats and history data and text files, which has a lot potential for database damage. So, only do "
    "this if you're having trouble with the file size.\n+++ MAKE A BACKUP OF YOUR COMPLETE LEAGUE FOLDER BEFORE "
    "YOU START THIS ROUTINE! +++";
constexpr const char *REORGANIZE_TEXT =
    "This function moves the image files from /news/html/images into the sub folders which we introduced in KVRN "
    "13. It's automatically called during the import of a KVRN 12 league, but it might be necessary to call it "
    "again if you copied files manually after the import.";
constexpr const char *REPLACE_NAMES_TEXT =
    "This function replaces certain names, for example if they include typos. To use it, place a text file "
    "'namefixes.txt' in the import_export folder of this database and then call this function. The file must "
    "contain one name pair oldname / newname per line, separated by a tabulator character.";
constexpr const char *RELOAD_TEXT =
    "ARE YOU SURE? This function reloads the world data from the world_default.xml file to implement changes. It "
    "will use the data IDs to identify the records, so it will only work if you did not change the IDs in your "
    "world default database when you created this database. Make a backup of your database before you run this "
    "function!";
// Second question of the world reload, asked after RELOAD_TEXT was confirmed. "Yes" leads to
// DI_RELOAD_ADD_MISSING and "No" to DI_RELOAD_UPDATE_ONLY, so "No" still changes data; only
// "Cancel" leaves the world as it is.
constexpr const char *RELOAD_QUESTION =
    "Do you want to update and add missing nations, states and cities to your database, or do you just want to "
    "update the existing data? Click \"Yes\" to add missing data or \"No\" to run an update.";

// While they show: the purge prompt and the storylines file chooser. Kept
// here, not in the page, since a box may outlive the page that opened it.
DIALOG_BASE *open_prompt = nullptr;
// Both pointers have the base type and are read back with dynamic_cast, which gives null for a
// null pointer or another kind of dialog. The answer commands then find no chooser or an empty
// word, and close without doing their work.
DIALOG_BASE *open_chooser = nullptr;

// A database object without a world counts as not loaded. The rest of the page relies on this one
// test before it follows database->world.
bool is_loaded(const DATABASE *database)
{
    return database != nullptr && database->world != nullptr;
}

// Tests for a file or just a folder inside the league folder. A null sub_folder means the league
// folder itself, and a null file asks only whether the sub folder can be entered: ("text",
// "english.xml") needs both, ("templates", nullptr) only the folder.
bool league_has(const FOLDER &league, const char *sub_folder, const char *file)
{
    // Works on a copy, since entering a sub folder moves the FOLDER object. The caller goes on
    // using its league folder for the next test.
    FOLDER folder(league);
    if (sub_folder && !folder.enter_subfolder(sub_folder))
        return false;
    return file == nullptr || folder.file_exists(file);
}

std::string count_line(const char *label, long count)
{
    return std::string(label) + std::to_string(count);
}

}  // namespace

// Seconds and minutes are two separate counters that are added up before splitting, so seconds may
// be 60 or more. With 130 minutes and 75 seconds the total is 7875 seconds, which reads "2 hours,
// 11 minutes, 15 seconds".
std::string play_time_text(const PLAY_TIME_FIGURES &figures)
{
    const int32_t total = figures.seconds + 60 * figures.minutes;
    // The minutes are taken modulo 60 after the division, so whole hours don't show up twice: 7875
    // / 60 is 131, and 131 % 60 leaves 11 beside the 2 hours.
    const int32_t hours = total / 3600, minutes = (total / 60) % 60, seconds = total % 60;
    std::string text = "Since " + figures.first_start_text + ", you started this game "
                       + std::to_string(figures.starts) + " times and played ";
    // Hours and minutes are left out when zero, each on its own, while seconds are printed even at
    // zero. A total of 3605 therefore gives "1 hours, 5 seconds", and an unused game "0 seconds".
    if (hours > 0)
        text += std::to_string(hours) + " hours, ";
    if (minutes > 0)
        text += std::to_string(minutes) + " minutes, ";
    text += std::to_string(seconds) + " seconds";
    if (figures.is_paused)
        text += " (timer paused due to inactivity)";
    return text;
}

// Collects texts only and touches no widget; create_page decides where they go. The order of the
// push_back calls is the order on the screen, and empty strings are deliberate spacer rows.
// Without a loaded game the result is the single status line, with the other two lists empty.
DATABASE_INFO_ROWS database_info_rows(const DATABASE *database, bool with_picture_rows)
{
    DATABASE_INFO_ROWS rows;
    rows.left.push_back(std::string("Database Status: ") + (is_loaded(database) ? "LOADED" : "NOT Loaded"));
    if (!is_loaded(database))
        return rows;
    rows.left.emplace_back();
    const WORLD &world = *database->world;
    long teams = 0, players = 0;
    // Slots can be null and records can be flagged as deleted, so the list's own count() would be
    // too high here. The players below are filtered the same way.
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (const TEAM *team = database->teams.get(i); team && !team->deleted)
            ++teams;
    // The index of by_source is the player's picture_type: 0 not set, 1 fictional, 2 PhotoFit
    // file, 3 photo file. The rows at the end print them in the order 0, 3, 2, 1, so keep index
    // and label together when moving lines.
    long with_face = 0, without_face = 0, by_source[4] = {};
    for (int32_t i = 0; i < database->players_by_id.count(); ++i) {
        const PLAYER *player = database->players_by_id.get(i);
        if (!player || player->deleted)
            continue;
        // Hidden players are left out of the number of players but still go into the picture
        // figures below. The two face counts can therefore add up to more than "Number of
        // Players".
        if (!player->hidden)
            ++players;
        ++(player->has_face() ? with_face : without_face);
        // The range test keeps an unexpected picture_type from indexing outside the four counters.
        // Such a player appears in the face totals but in none of the source lines.
        if (player->picture_type >= 0 && player->picture_type < 4)
            ++by_source[player->picture_type];
    }
    rows.left.push_back(count_line("Number of Leagues: ", world.leagues.count()));
    rows.left.push_back(count_line("Number of Teams: ", teams));
    rows.left.push_back(count_line("Number of Players: ", players));
    rows.left.push_back(count_line("Number of Coaches: ", database->coaches.count()));
    rows.left.push_back(count_line("Number of Human Managers: ", database->human_managers.count()));
    rows.left.push_back(count_line("Number of Nations: ", world.nations.count()));
    rows.left.push_back(count_line("Number of Cities: ", world.cities.count()));
    rows.left.push_back(count_line("Number of Ballparks: ", database->parks.count()));
    rows.left.push_back(count_line("Number of Scheduled Games: ", world.schedule.count()));
    rows.left.emplace_back();

    FOLDER league;
    // If the league folder can't be opened, the right column stays empty, while the counts on the
    // left and the picture rows are still delivered.
    if (database->open_league_folder(&league)) {
        std::string path = league.path();
        // Trailing slashes go because the lines below append "/text/english.xml" and "/templates"
        // themselves: "/games/one//" becomes "/games/one". The size test leaves a bare "/" as it
        // is and keeps back() away from an empty string.
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        path = path.substr(0, 2048);
        const std::string name = database->saved_game_name.c_str();
        rows.right.push_back("Database name: " + name);
        rows.right.push_back("Path to database folder: " + path);
        // Both files follow the same rule, a copy in the league folder replacing the global one,
        // so one loop words both lines. The null sub folder makes league_has look in the league
        // folder itself.
        for (const char *file : {"injuries.txt", "off_field_injuries.txt"})
            rows.right.push_back(league_has(league, nullptr, file)
                                     ? std::string("The database folder contains a file ") + file
                                           + " which will be used instead of the global file in /database."
                                     : std::string("The database folder does not contain a file ") + file
                                           + ", so the file will be loaded from /database.");
        rows.right.push_back(league_has(league, "text", "english.xml")
                                 ? "A file " + path + "/text/english.xml exists and has been loaded."
                                 : "There is no league specific text file " + path
                                       + "/text/english.xml, so this league uses the global text file.");
        // The version belongs to the text engine now in memory, not to a file looked up here.
        // Without an engine the sentence ends after "is".
        rows.right.push_back(std::string("The version string of the currently loaded text file english.xml is ")
                             + (text_engine ? text_engine->file_version.c_str() : ""));
        rows.right.push_back(league_has(league, "templates", nullptr)
                                 ? "A folder " + path
                                       + "/templates exists and the report template files will be loaded from there."
                                 : "There is no league specific folder " + path
                                       + "/templates, so this league will use the global report template files.");
        rows.right.emplace_back();
    }
    // The figures were counted in the player loop above in either case; the flag only decides
    // whether they are shown. create_page sets it for trace mode or the developer tools.
    if (with_picture_rows) {
        rows.full_width.push_back(count_line("Player records with FaceGen data: ", with_face));
        rows.full_width.push_back(count_line("Player records without FaceGen data: ", without_face));
        rows.full_width.push_back(count_line("Player records where picture source is not set: ", by_source[0]));
        rows.full_width.push_back(
            count_line("Player records where picture source is set to 'photo file': ", by_source[3]));
        rows.full_width.push_back(
            count_line("Player records where picture source is set to 'FaceGen PhotoFit file': ", by_source[2]));
        rows.full_width.push_back(
            count_line("Player records where picture source is set to 'FaceGen fictional': ", by_source[1]));
        rows.full_width.emplace_back();
    }
    return rows;
}

// Decides whether the menu is built and is asked again when a command arrives. A true result also
// guarantees that database and database->world are not null, and the handlers use both on that
// strength.
bool database_tools_allowed(const DATABASE *database)
{
    if (!is_loaded(database))
        return false;
    const HUMAN_MANAGER *manager = database->active_human_manager;
    // Offline games pass without a look at the manager. In an online league there must be an
    // active manager with commissioner rights; no active manager means no tools.
    return !database->world->online_league || (manager != nullptr && manager->is_commissioner());
}

// The second argument only matters on success: a failed reload gives the error text whether or not
// missing data was to be added.
std::string reload_result_text(bool is_done, bool added_missing)
{
    if (!is_done)
        return "An error occurred.";
    return std::string("Success! The world data has been updated.")
           + (added_missing ? " Missing data has been added." : "");
}

// Checks the typed word, purges, and reports by the number of records removed. The return code
// steers the page manager: the program ends once something was removed, otherwise just the prompt
// is closed.
int run_purge_command(const char *typed_word)
{
    // Position 0 together with a length of 5 means the whole word in upper or lower case. "PURGE"
    // passes, "purged" fails on its length and " purge" on its position. Null is tested first,
    // before the text is searched or made into a string; an empty text is refused as well.
    if (typed_word == nullptr || find_text_position_ignore_case(typed_word, "purge") != 0
        || std::string(typed_word).size() != 5)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    const PURGE_RESULT result = purge();
    // One removed record of the three kinds is enough to take the restart path. Only a purge that
    // found nothing lets the game go on.
    if (result.teams_removed > 0 || result.players_removed > 0 || result.coaches_removed > 0) {
        const std::string text = "Purge process finished! GAME WILL EXIT TO FORCE A RESTART.\nNumber of teams removed "
                                 "from database: "
                                 + std::to_string(result.teams_removed)
                                 + "\nNumber of players removed from database: " + std::to_string(result.players_removed)
                                 + "\nNumber of coaches removed from database: " + std::to_string(result.coaches_removed);
        show_help_box(0, AREA_CONTENT, "Purge Deleted Data", text.c_str());
        // Runs after the help box was opened and before the end code is returned; the page manager
        // is tested because it may be null.
        if (wm_toolkit.page_manager)
            wm_toolkit.page_manager->close_auto_close_dialogs();
        return PMC_END_PROGRAM;
    }
    show_help_box(0, AREA_CONTENT, "Purge Deleted Data",
                  "Purge process finished. No action was taken because no deleted teams, players or coaches where "
                  "found in this game database.");
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

DATABASE_INFO_PAGE::DATABASE_INFO_PAGE(PAGE_MANAGER *page_manager) : PAGE_BASE(page_manager, DATABASE_INFO_PAGE_ID)
{
    reset_mysql_state();
}

// Rebuilds the page from a stored link. user_id is the single value read, matching the single one
// write_to_page_link puts there, so the two must change together and keep the same order.
DATABASE_INFO_PAGE::DATABASE_INFO_PAGE(PAGE_MANAGER *page_manager, PAGE_LINK &link)
    : PAGE_BASE(page_manager, DATABASE_INFO_PAGE_ID)
{
    link.swap_bytes = false;
    if (!link.get_int32(&user_id))
        error_msgbox("DATABASE_INFO_PAGE::DATABASE_INFO_PAGE - unable to read user id from page link");
    reset_mysql_state();
}

DATABASE_INFO_PAGE::~DATABASE_INFO_PAGE() = default;

// Called by both constructors to start without settings or a pending export. It also clears
// play_time_line: a call on a finished page would stop the play-time updates until create_page
// runs again.
void DATABASE_INFO_PAGE::reset_mysql_state()
{
    mysql_settings_ready = mysql_export_requested = mysql_dialog_pending = mysql_export_pending = 0;
    for (VOND_STRING *text : {&mysql_host, &mysql_port, &mysql_database, &mysql_user, &mysql_pwd})
        text->set("");
    play_time_line = nullptr;
}

bool DATABASE_INFO_PAGE::write_to_page_link(DATA_DEVICE *device) const
{
    if (!device->put_int32(user_id))
        fatal_exit_with_message("DATABASE_INFO_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

// Builds the frame, the grid and, with the rights for it, the Tools menu. The rows are a snapshot
// taken here; of the grid's text, only the play-time line is refreshed later. A page without the
// menu is a normal result and returns true too.
bool DATABASE_INFO_PAGE::create_page(PAGE_MANAGER *)
{
    tools_menu = nullptr;
    play_time_line = nullptr;
    // Must be emptied together with the pointer. refresh_play_time_line skips a text equal to the
    // one shown last, so an old value left here could keep the new, still empty line blank until
    // the time changes.
    shown_play_time.clear();
    const DATABASE *database = app_state.database;
    const std::string caption = is_loaded(database) ? database->saved_game_name.c_str() : "";
    auto *frame = new (std::nothrow) PANEL_FRAME(current_skin, 0, 0, area_width(), area_height(), caption.c_str(),
                                                 nullptr, 0, 0, PANEL_FRAME_HOLDER_ROW, nullptr, page_owner_callback, 0);
    if (!frame)
        fatal_exit_with_message("DATABASE_INFO_PAGE::create_page - unable to create panel frame");
    add_child(frame, true);
    if (!set_title("Database Info", ""))
        error_msgbox("LEAGUE_STANDINGS_PAGE::create_page - unable to set title");
    // The picture figures are shown for either setting, whereas the developer menu entries further
    // down need enable_developer_tools.
    const bool with_pictures =
        app_state.config.is_on("trace_mode") || app_state.config.is_on("enable_developer_tools");
    const DATABASE_INFO_ROWS rows = database_info_rows(database, with_pictures);
    WM_SCREEN_OBJECT *content = frame->content();
    static constexpr int16_t TWO_COLUMNS[] = {1, 2};
    static constexpr int16_t ONE_COLUMN[] = {1};
    WM_GRID *grid = create_grid_with_background(content, 0, 0, content->width - 1, content->height - 1, INFO_ROW_HEIGHT, 2,
                                                TWO_COLUMNS, skin_style_set("GRID"), skin_style_set("TABLE_SCROLLBAR"));
    // Without a grid the page still comes up, and play_time_line stays null, which
    // refresh_play_time_line takes as nothing to do.
    if (grid) {
        grid->maximum_row_count = -1;
        const WM_STYLE_SET *text = skin_style_set("GRID_ENTRY_LEFT");
        grid->set_column_widths(1, ONE_COLUMN);
        grid->set_cell_text(0, 0, "DETAILED INFO ABOUT THE CURRENTLY LOADED GAME", skin_style_set("GRID_TITLE_LEFT"));
        // The right column starts one row below the status line, hence the + 1. A loaded game with
        // a readable folder has 12 left and 8 right lines: the block is max(12, 9) = 12 rows, with
        // the right texts in rows 2 to 9.
        const size_t block = std::max(rows.left.size(), rows.right.size() + 1);
        int row = 1;
        for (size_t i = 0; i < block; ++i, ++row) {
            // The column layout is set anew before a row is filled, since the title and the
            // full-width lines use one column and this block two.
            grid->set_column_widths(2, TWO_COLUMNS);
            set_info_line(grid, 0, row, i < rows.left.size() ? rows.left[i] : "", text);
            // i - 1 is unsigned, so i >= 1 has to be tested first; at i = 0 the subtraction would
            // wrap round to a huge index.
            if (i >= 1 && i - 1 < rows.right.size())
                set_info_line(grid, 1, row, rows.right[i - 1], text);
        }
        for (const std::string &line : rows.full_width) {
            grid->set_column_widths(1, ONE_COLUMN);
            set_info_line(grid, 0, row++, line, text);
        }
        grid->set_column_widths(1, ONE_COLUMN);
        // The last row is created empty and its cell remembered. row already points past the last
        // line: with 12 block rows and 7 picture rows it is 20, without the picture rows 13.
        play_time_line = grid->set_cell_text(0, row, "", text);
        content->add_child(grid, true);
    }
    // The grid is complete at this point, so players without the rights get the information and
    // merely miss the menu.
    if (!database_tools_allowed(database))
        return true;
    tools_menu = new (std::nothrow)
        WM_MENU(0, 0, 139, 19, skin_style_set("PANEL_BUTTON_MENU"), "Tools", MENU_ABOVE,
                skin_style_set("FLOATING_MENU_POPUP"), skin_style_set("FLOATING_MENU_ITEM"),
                skin_style_set("FLOATING_MENU_ITEM_ALTERNATE"), skin_style_set("FLOATING_MENU_SEPARATOR"), nullptr,
                nullptr, nullptr);
    if (!tools_menu)
        fatal_exit_with_message("DATABASE_INFO_PAGE::create_page - unable to create tools menu");
    struct MENU_ENTRY {
        const char *caption;
        int32_t command;
        bool separator;
        bool developer = false;   // only with the developer tools on
    };
    // The order here is the order in the menu. 17 of the 30 entries are marked as developer
    // entries, which leaves 13 when the developer tools are off. The handlers go by the command
    // number, so captions and positions can change freely.
    const MENU_ENTRY entries[] = {
        {"Configure SQL dump for MS Access", DI_CONFIGURE_ACCESS, false},
        {"Configure SQL dump for MySQL", DI_CONFIGURE_MYSQL, false},
        {"Configure data export to CSV files", DI_CONFIGURE_CSV, false},
        {"Create SQL dump for MS Access", DI_DUMP_ACCESS, true},
        {"Create SQL dump for MySQL", DI_DUMP_MYSQL, false},
        {"Export data to CSV files", DI_DUMP_CSV, false},
        {"Export data directly into a MySQL database", DI_MYSQL_EXPORT, true},
        {"Open import/export folder", DI_OPEN_IMPORT_EXPORT, true},
        {"Create historical_database.odb", DI_DEV_CONVERT_DB, true, true},
        {"Create iKVRN historical_database.odb", DI_DEV_CONVERT_REDUCED_DB, true, true},
        {"Create historical_lineups.odb", DI_DEV_CONVERT_LINEUPS, false, true},
        {"Create historical_transactions.odb", DI_DEV_CONVERT_TRANSACTIONS, false, true},
        {"Create default modifiers", DI_DEV_DEFAULT_MODIFIERS, false, true},
        {"Export DB for roster editor", DI_DEV_EXPORT_ROSTER_EDITOR, true, true},
        {"Import DB from roster editor", DI_DEV_IMPORT_ROSTER_EDITOR, false, true},
        {"Import 2011 projections", DI_DEV_IMPORT_PROJECTIONS, true, true},
        {"Import 2011 minor league stats", DI_DEV_IMPORT_MINOR_STATS, false, true},
        {"Export DB for iKVRN", DI_DEV_EXPORT_IKVRN, true, true},
        {"Export SQL code to create model league data", DI_DEV_MODEL_LEAGUE_SCRIPT, true, true},
        {"Export SQL code to create model of all historical league data", DI_DEV_HISTORICAL_SCRIPTS, false, true},
        {"Storyline engine: start", DI_DEV_STORYLINES_START, true, true},
        {"Storyline engine: proceed", DI_DEV_STORYLINES_PROCEED, false, true},
        {"Storyline engine: complete", DI_DEV_STORYLINES_COMPLETE, false, true},
        {"Storyline engine: list ongoing", DI_DEV_STORYLINES_LIST, false, true},
        {"Storyline engine: open list", DI_DEV_STORYLINES_OPEN_LIST, false, true},
        {"Import storylines from XML file", DI_IMPORT_STORYLINES, true},
        {"Purge deleted records from database", DI_PURGE, false},
        {"Reorganize image files", DI_REORGANIZE_IMAGES, false},
        {"Reload world database from XML file", DI_RELOAD_WORLD, false},
        {"Replace names", DI_REPLACE_NAMES, false}};
    const bool with_developer_tools = app_state.config.is_on("enable_developer_tools");
    for (const auto &entry : entries)
        if (!entry.developer || with_developer_tools)
            tools_menu->add_command_item(entry.caption, page_owner_callback, entry.command, 0, entry.separator);
    frame->add_holder_button(tools_menu);
    frame->layout_holder_objects();
    return true;
}

// Shared by the maintenance questions and their result messages. The buttons come back to this
// page through page_owner_callback with the command from their spec; a result message reuses the
// function's cancel command for its "OK", so pressing it just closes the box.
void DATABASE_INFO_PAGE::ask(const char *title, const char *text, const DIALOG_BUTTON_SPEC *specs, int count)
{
    auto *box = new MESSAGE_BOX(title, text, nullptr, specs, count, page_owner_callback);
    open_dialog(box, false);
    box->show(true);
}

// Entry point for commands. Help topics are picked out by their number range, 20000000 to 30000100
// with both ends included, and the number itself is the topic to open. Whatever is not handled
// here goes on to handle_page.
int DATABASE_INFO_PAGE::handle(WM_SCREEN_OBJECT *source, intptr_t command, intptr_t extra)
{
    if (command >= 20000000 && command <= 30000100) {
        open_help_page(nullptr, 2, static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    if (command == -5)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    return handle_page(source, command, extra);
}

// Returns the code that tells the page manager what to do next. As a rule the menu commands open a
// box and return PMC_NOTHING, while the answers from a box return PMC_REMOVE_FROM_DIALOG_STACK,
// even when the rights are gone, so that the box does not stay open.
int DATABASE_INFO_PAGE::handle_page(WM_SCREEN_OBJECT *, intptr_t command, intptr_t)
{
    DATABASE *database = app_state.database;
    // Every command checks again what the menu was built on: the rights may
    // have changed, or the game been closed, since.
    const bool allowed = database_tools_allowed(database);
    // Stops the codes 45 to 62 before the dump handler sees them. 45, 46, 47 and 58 answer
    // PMC_NOTHING, the rest of the range closes a dialog. The test depends on the numeric values
    // in DATABASE_INFO_COMMAND, so a new dump command outside that range would not be covered.
    if (!allowed && command >= DI_DUMP_ACCESS && command <= DI_MYSQL_SETTINGS_CANCEL)
        return command == DI_DUMP_ACCESS || command == DI_DUMP_MYSQL || command == DI_DUMP_CSV
                       || command == DI_MYSQL_EXPORT
                   ? PMC_NOTHING
                   : PMC_REMOVE_FROM_DIALOG_STACK;
    // -1 means "not mine" and lets the command travel on; another value is final. A handler must
    // therefore never use -1 as its answer for a command it has dealt with.
    if (const int code = handle_dump_command(static_cast<int32_t>(command)); code != -1)
        return code;
    if (allowed)
        if (const int code = handle_developer_command(static_cast<int32_t>(command)); code != -1)
            return code;
    switch (command) {
    case DI_OPEN_IMPORT_EXPORT: {
        FOLDER folder;
        // The tests run from left to right: allowed vouches for the database pointer, and the sub
        // folder is entered only after the league folder was found. If one fails, nothing is
        // opened.
        if (allowed && database->open_league_folder(&folder) && folder.enter_subfolder("import_export", true))
            shell_open_file(folder);
        return PMC_NOTHING;
    }
    case DI_IMPORT_STORYLINES: {
        if (!allowed)
            return PMC_NOTHING;
        FOLDER start;
        if (!start.set("$MYCUSTDATA", FOLDER_LOOKUP::UNKNOWN_ROOT_FAILS))
            return PMC_NOTHING;
        start.enter_subfolder("storylines", true);
        build_standard_folders_list();
        auto *chooser = new (std::nothrow) SELECT_FILE_DIALOG(
            "Select a storylines XML file to import into this database", start, nullptr, SELECT_FILE_RECENT, nullptr,
            "STORYLINES_IMPORT_FOLDER", DI_STORYLINES_HELP, 0, "Select", DI_STORYLINES_SELECT, 0,
            DI_STORYLINES_CANCEL, 0, page_owner_callback);
        if (!chooser)
            fatal_exit_with_message("DATABASE_INFO_PAGE::handle_page - unable to create select folder dialog");
        // Hands the dialog the address of open_chooser. DI_STORYLINES_SELECT arrives as a bare
        // command number and has to find the chooser through that pointer.
        chooser->remember_in(&open_chooser);
        open_dialog(chooser, false);
        chooser->show(true);
        return PMC_NOTHING;
    }
    case DI_STORYLINES_SELECT: {
        auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(open_chooser);
        // The chooser may be gone or the rights lost by the time the answer arrives. Both are
        // checked before the dialog is read.
        if (!allowed || chooser == nullptr)
            return PMC_REMOVE_FROM_DIALOG_STACK;
        chooser->store_recent_paths();
        // The folder and file are read from the chooser before the closing code is returned. If
        // the database holds no STORYLINE_ENGINE the cast gives null, nothing is imported, and the
        // dialog closes all the same.
        if (auto *engine = dynamic_cast<STORYLINE_ENGINE *>(database->storyline_engine.get()))
            engine->import_from_xml(chooser->current_folder, chooser->get_selected_file());
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case DI_STORYLINES_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case DI_STORYLINES_HELP:
        open_help_page(nullptr, 2, DATABASE_INFO_PAGE_ID);
        return PMC_NOTHING;
    case DI_PURGE: {
        if (!allowed)
            return PMC_NOTHING;
        const DIALOG_BUTTON_SPEC ok = {"OK", DI_PURGE_OK, 0, DIALOG_BUTTON_POSITIVE};
        const DIALOG_BUTTON_SPEC cancel = {"Cancel", DI_PURGE_CANCEL, 0, DIALOG_BUTTON_NEGATIVE};
        auto *prompt = new ENTER_TEXT_DIALOG(current_skin, "Purge deleted data", PURGE_TEXT, "Enter the word 'purge':",
                                             "", 50, 0, ok, cancel, page_owner_callback);
        prompt->remember_in(&open_prompt);
        open_dialog(prompt, false);
        prompt->show(true);
        return PMC_NOTHING;
    }
    case DI_PURGE_OK: {
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(open_prompt);
        // With no prompt to read, the word is empty, and run_purge_command refuses it and only
        // closes.
        const std::string word = prompt ? prompt->get_text() : "";
        return allowed ? run_purge_command(word.c_str()) : PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case DI_REORGANIZE_IMAGES: {
        if (!allowed)
            return PMC_NOTHING;
        const DIALOG_BUTTON_SPEC specs[] = {{"OK", DI_REORGANIZE_OK, 0, DIALOG_BUTTON_POSITIVE},
                                            {"Cancel", DI_REORGANIZE_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}};
        ask("Reorganize image files", REORGANIZE_TEXT, specs, 2);
        return PMC_NOTHING;
    }
    case DI_REORGANIZE_OK: {
        if (!allowed)
            return PMC_REMOVE_FROM_DIALOG_STACK;
        const DIALOG_BUTTON_SPEC specs[] = {{"OK", DI_REORGANIZE_CANCEL, 0, DIALOG_BUTTON_POSITIVE}};
        ask("Reorganize image files",
            copy_person_pictures() ? "Success! The files have been moved into the sub folders."
                                   : "Some files could not be moved into the sub folders. Probably they are write "
                                     "protected or opened in another program? Please move them manually.",
            specs, 1);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case DI_REPLACE_NAMES: {
        if (!allowed)
            return PMC_NOTHING;
        const DIALOG_BUTTON_SPEC specs[] = {{"OK", DI_REPLACE_NAMES_OK, 0, DIALOG_BUTTON_POSITIVE},
                                            {"Cancel", DI_REPLACE_NAMES_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}};
        ask("Replace names", REPLACE_NAMES_TEXT, specs, 2);
        return PMC_NOTHING;
    }
    case DI_REPLACE_NAMES_OK: {
        if (!allowed)
            return PMC_REMOVE_FROM_DIALOG_STACK;
        std::string report;
        // The replacement runs at once and leaves its account in report, which is shown as the
        // text of the result box.
        replace_names(&report);
        const DIALOG_BUTTON_SPEC specs[] = {{"OK", DI_REPLACE_NAMES_CANCEL, 0, DIALOG_BUTTON_POSITIVE}};
        ask("Replace names", report.c_str(), specs, 1);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case DI_RELOAD_WORLD: {
        if (!allowed)
            return PMC_NOTHING;
        const DIALOG_BUTTON_SPEC specs[] = {{"OK", DI_RELOAD_WORLD_OK, 0, DIALOG_BUTTON_POSITIVE},
                                            {"Cancel", DI_RELOAD_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}};
        ask("Reload world data XML file", RELOAD_TEXT, specs, 2);
        return PMC_NOTHING;
    }
    case DI_RELOAD_WORLD_OK: {
        // Confirming the warning changes nothing yet: this step only asks the second question, and
        // the reload itself waits for "Yes" or "No".
        if (!allowed)
            return PMC_REMOVE_FROM_DIALOG_STACK;
        const DIALOG_BUTTON_SPEC specs[] = {{"Yes", DI_RELOAD_ADD_MISSING, 0, DIALOG_BUTTON_POSITIVE},
                                            {"No", DI_RELOAD_UPDATE_ONLY, 0, DIALOG_BUTTON_OTHER},
                                            {"Cancel", DI_RELOAD_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}};
        ask("Reload world data XML file", RELOAD_QUESTION, specs, 3);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case DI_RELOAD_ADD_MISSING:
    case DI_RELOAD_UPDATE_ONLY: {
        if (!allowed)
            return PMC_REMOVE_FROM_DIALOG_STACK;
        // Both answers share one path, and the command number alone decides. The same flag goes to
        // the reload and to the message, so the text speaks of added data only when adding was
        // requested.
        const bool add_missing = command == DI_RELOAD_ADD_MISSING;
        const std::string text = reload_result_text(reload_world_xml(database->world.get(), add_missing), add_missing);
        const DIALOG_BUTTON_SPEC specs[] = {{"OK", DI_RELOAD_CANCEL, 0, DIALOG_BUTTON_POSITIVE}};
        ask("Reload world data XML file", text.c_str(), specs, 1);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case DI_ANSWER_CLOSE:
    case DI_PURGE_CANCEL:
    case DI_REORGANIZE_CANCEL:
    case DI_REPLACE_NAMES_CANCEL:
    case DI_RELOAD_CANCEL:
    case -1103:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        return PMC_NOTHING;
    }
}

void DATABASE_INFO_PAGE::refresh_play_time_line()
{
    PLAY_TIME_FIGURES figures;
    // The pointers are tested before the source is called, and a source that returns false leaves
    // the last text standing.
    if (play_time_line == nullptr || play_time_figures_source == nullptr || !play_time_figures_source(&figures))
        return;
    const std::string text = play_time_text(figures);
    // monitor comes by here again and again, but the text changes only with the figures, so the
    // cell is set only when there is something new to show.
    if (text == shown_play_time)
        return;
    shown_play_time = text;
    play_time_line->set_text(text.c_str());
}

// The play time and the export step are skipped while no game is loaded, but the base page's
// monitor runs in both cases and supplies the result.
int DATABASE_INFO_PAGE::monitor()
{
    // F1 and the help request are the page base's (this page's own topic).
    if (is_loaded(app_state.database)) {
        refresh_play_time_line();
        step_mysql_export();
    }
    return PAGE_BASE::monitor();
}

// Makes the page from a link, with the user id read from it. The caller receives the new page; it
// is not installed here.
WM_PAGE_BASE *make_database_info_page(PAGE_MANAGER *manager, PAGE_LINK &link)
{
    return new DATABASE_INFO_PAGE(manager, link);
}

// Makes a fresh page with the default user_id of -1 and installs it. The returned code asks the
// page manager to carry out the installation, so a caller has to pass it on.
int open_database_info_page()
{
    auto *page = new DATABASE_INFO_PAGE(wm_toolkit.page_manager);
    page->install(1);
    return PMC_INSTALL_PAGES;
}
