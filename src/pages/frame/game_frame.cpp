// game_frame.cpp - the top bar's command table and the frame's areas.
#include "pages/frame/game_frame.h"

#include <new>
#include <string>


#include "app/app_state.h"
#include "app/links/global_commands.h"
#include "browser/browser_navigation.h"
#include "dialogs/game/backup_dialog.h"
#include "dialogs/game/bookmarks_dialog.h"
#include "dialogs/game/load_game_dialog.h"
#include "dialogs/game/preferences_dialog.h"
#include "dialogs/game/restore_dialog.h"
#include "dialogs/game/save_quickstart_dialog.h"
#include "dialogs/game/simulation_module_dialog.h"
#include "dialogs/league_setup/add_manager_dialog.h"
#include "dialogs/league_setup/select_manager_dialog.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/associations/association_page.h"
#include "pages/info/database_info_page.h"
#include "pages/info/global_find_page.h"
#include "pages/info/manager_status_page.h"
#include "pages/league/league_schedule_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/owner_confidence_page.h"
#include "pages/manager/player_search_page.h"
#include "pages/manager/staff_search_page.h"
#include "pages/new_game/new_game_page.h"
#include "pages/options/league_options_page.h"
#include "pages/frame/top_bar_menus.h"
#include "pages/page_history_navigation.h"
#include "pages/start/credits_page.h"
#include "pages/start/entry_page.h"
#include "pages/start/game_entry.h"
#include "ui/game/dialog_base.h"
#include "ui/game/lower_area_page.h"
#include "ui/game/page_base.h"
#include "ui/game/page_message_boxes.h"
#include "ui/game/skin_loader.h"
#include "ui/game/top_bar_commands.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/game/upper_area_page.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "ui/toolkit/screen_object.h"
#include "utilities/date_text.h"

namespace {

// Fills the top bar's command table and answers what its commands and dialogs send back. Each
// table entry pairs a number with an action that returns a page manager code: actions that make a
// page ask for it to be installed, while those that open a dialog hand it to the top bar's page
// and return PMC_NOTHING. The buttons of those dialogs come back through reply_to_bar_dialog,
// which finds some dialogs by the pointers remembered when they were opened. The bars must be
// installed before such a dialog can open, and install_game_bars does that when a game is entered.
constexpr int32_t TOP_BAR_PAGE_ID = 0, BOTTOM_BAR_PAGE_ID = 0;
constexpr intptr_t FRAME_BOX_HELP = 20000002;

// A reply brings a command number but not the dialog's own type, so the dialogs whose OK needs
// work are remembered here. reply_to_bar_dialog reads them through dynamic_cast, which gives null
// for a null pointer, so an OK without its dialog does no work.
DIALOG_BASE *load_dialog = nullptr;
DIALOG_BASE *bookmarks_dialog = nullptr;
DIALOG_BASE *managers_dialog = nullptr;
// These numbers reach the same handler as the bar's own commands, so they must stay clear of the
// FRAME_COMMAND values and of the menu numbers from 2300 on.
constexpr intptr_t FRAME_MANAGERS_OK = 2101, FRAME_MANAGERS_CANCEL = 2102;

bool game_loaded()
{
    // The world is looked at only once the database is known to exist. Actions behind this test
    // use both without checking again.
    return app_state.database != nullptr && app_state.database->world != nullptr;
}

WM_PAGE_BASE *top_bar()
{
    // Null while there is no page manager, as before the screen is set up.
    PAGE_MANAGER *manager = wm_toolkit.page_manager;
    return manager ? area_page(manager, AREA_TOP_BAR) : nullptr;
}

// Dialogs the menus open belong to the top bar, so their buttons' commands
// come back to its page.
int open_bar_dialog(DIALOG_BASE *dialog)
{
    WM_PAGE_BASE *bar = top_bar();
    // The callers pass a dialog fresh from new and keep no claim on it. Without a bar to take it
    // over it has to be deleted here, or it would leak; after this call a caller must not use its
    // pointer.
    if (bar == nullptr) {
        delete dialog;
        return PMC_NOTHING;
    }
    bar->open_dialog(dialog, false);
    dialog->show(true);
    return PMC_NOTHING;
}

// Tells whether a step stays inside the history. With 3 pages and the last one current (index 2),
// +1 gives 3 and is refused, while -1 gives 1 and is allowed. An empty history refuses every step,
// since no target is below a size of 0.
bool can_step_page_history(int direction)
{
    const NAVIGATION_HISTORY &history = browser_navigation().main_history;
    const int32_t target = history.current_index() + direction;
    return target >= 0 && static_cast<size_t>(target) < history.size();
}

int step_page_history_from_bar(int direction)
{
    // Only the sign counts here: -1 passes true for going back, and zero or more passes false.
    return navigate_page_history(direction < 0, false);
}

int open_new_game()
{
    return open_new_game_page(false);
}

int open_load_game()
{
    auto *dialog = new LOAD_GAME_DIALOG("Load Game");
    // Remembered so that LOAD_GAME_OK can ask this dialog to load the game selected in it.
    dialog->remember_in(&load_dialog);
    return open_bar_dialog(dialog);
}

int open_save_quickstart()
{
    return open_bar_dialog(new SAVE_QUICKSTART_DIALOG());
}

int open_backup()
{
    // The database is used unchecked; the table offers this command only under game_loaded, so
    // another caller has to make the same test first.
    return open_bar_dialog(new BACKUP_DIALOG(FRAME_BOX_HELP, PAGE_BOX_CANCEL, app_state.database->folder_name.c_str()));
}

// The league's schedule: its Auto-Play menus play the days, its games are
// watched live from there.
int open_league_schedule()
{
    // A failed allocation gives null instead of throwing, and the command then does nothing.
    auto *page = new (std::nothrow) LEAGUE_SCHEDULE_PAGE(wm_toolkit.page_manager, 0);
    if (!page)
        return PMC_NOTHING;
    page->install(1);
    return PMC_INSTALL_PAGES;
}

// The front page of the manager's league (its standings, leaders and
// news), else of the league last shown, else of the main league.
int open_league_home()
{
    // Each choice is kept only if the database has a league with that id. If the manager's team is
    // in league 203 and that league exists, 203 is used at once. With no manager or no team the id
    // starts at 0, and when no league answers to it the league last shown is tried, then the main
    // league.
    const DATABASE *database = app_state.database;
    const HUMAN_MANAGER *human = database->active_human_manager;
    const TEAM *team = human ? database->get_team(human->team_id) : nullptr;
    int32_t league_id = team ? team->league_id : 0;
    if (!database->get_league(league_id))
        league_id = app_state.current_league_id;
    if (!database->get_league(league_id))
        if (const LEAGUE *main = database->get_main_league())
            league_id = main->league_id;
    // The opener is a pointer that other code fills in; while it is empty the command does
    // nothing.
    if (!global_command_link.open_league_home_page)
        return PMC_NOTHING;
    return global_command_link.open_league_home_page(nullptr, league_id);
}

// The league written now, as each day's end and the program's end write it;
// a failing save has told the user itself.
int save_game()
{
    if (!app_state.database->save_database(false))
        return PMC_NOTHING;
    // The top bar owns the box, so its OK is answered there whichever
    // area is current.
    VOND_STRING title("Game Saved");
    VOND_STRING text((std::string("The league ") + app_state.database->saved_game_name.c_str() + " was saved.").c_str());
    show_help_ok_box(FRAME_BOX_HELP, top_bar(), title, text);
    return PMC_NOTHING;
}

int open_restore()
{
    return open_bar_dialog(new RESTORE_DIALOG(FRAME_BOX_HELP, PAGE_BOX_CANCEL));
}

int open_bookmarks()
{
    auto *dialog = new BOOKMARKS_DIALOG();
    dialog->remember_in(&bookmarks_dialog);
    // Until open_bar_dialog is reached this function still owns the dialog, so a failed setup has
    // to delete it here. After that the bar owns it.
    if (!dialog->setup()) {
        delete dialog;
        return PMC_NOTHING;
    }
    return open_bar_dialog(dialog);
}

int open_preferences()
{
    open_preferences_dialog(nullptr);
    return PMC_NOTHING;
}

int open_edit_managers()
{
    auto *dialog = new ADD_MANAGER_DIALOG(false, app_state.database, "Add / Edit Human Managers", "OK",
                                          FRAME_MANAGERS_OK, 0, "Cancel", FRAME_MANAGERS_CANCEL, 0, page_owner_callback);
    dialog->remember_in(&managers_dialog);
    // The same ownership rule as for the bookmarks: delete on a failed setup, hand over otherwise.
    // The OK and Cancel numbers given above are the ones reply_to_bar_dialog answers.
    if (!dialog->setup()) {
        delete dialog;
        return PMC_NOTHING;
    }
    return open_bar_dialog(dialog);
}

int open_select_manager()
{
    return open_bar_dialog(new SELECT_MANAGER_DIALOG(false));
}

// The top bar's link wants a function without a result, so the code is dropped; it is PMC_NOTHING
// in any case, because only a dialog opens.
void open_select_manager_request()
{
    open_select_manager();
}

int open_simulation_module()
{
    return open_bar_dialog(new SIMULATION_MODULE_DIALOG());
}

int open_online_league_settings()
{
    // The hook may be unset, and it may also return no dialog; both end in PMC_NOTHING.
    DIALOG_BASE *(*make)() = ui_game_hooks().make_online_league_settings_dialog;
    DIALOG_BASE *dialog = make ? make() : nullptr;
    return dialog ? open_bar_dialog(dialog) : PMC_NOTHING;
}

// A stricter test than game_loaded, for the entries that work on behalf of the active human
// manager.
bool manager_playing()
{
    return game_loaded() && app_state.database->active_human_manager;
}

int open_player_search()
{
    return open_player_search_page(PLAYER_SEARCH_TAB_SEARCH, 0, 0);
}

int open_player_shortlist()
{
    return open_player_search_page(PLAYER_SEARCH_TAB_SHORTLIST, 0, 0);
}

int open_player_comparison()
{
    return open_player_search_page(PLAYER_SEARCH_TAB_COMPARISON, 0, 0);
}

int open_staff_search()
{
    return open_staff_search_page(STAFF_SEARCH_TAB_SEARCH);
}

int open_staff_shortlist()
{
    return open_staff_search_page(STAFF_SEARCH_TAB_SHORTLIST);
}

int go_to_start_screen()
{
    return return_to_start_screen(wm_toolkit.page_manager);
}

int quit_program()
{
    ask_quit_program();
    return PMC_NOTHING;
}

int reply_to_bar_dialog(WM_SCREEN_OBJECT *, intptr_t command, intptr_t)
{
    // Removing the dialog from the stack is the usual answer. Numbers not listed return
    // PMC_NOTHING, so they leave the open dialogs alone.
    switch (command) {
    case LOAD_GAME_OK: {
        // When the dialog is gone or the load fails, the answer only removes it from the stack and
        // no game is entered. After a successful load the dialog is closed directly instead,
        // because the code returned must be the one from entering the game.
        auto *dialog = dynamic_cast<LOAD_GAME_DIALOG *>(load_dialog);
        if (dialog == nullptr || !dialog->load_selected_game())
            return PMC_REMOVE_FROM_DIALOG_STACK;
        // The dialog's work is done: the game's first page shows bare.
        dialog->close(1);
        return enter_game_after_dialog(wm_toolkit.page_manager);
    }
    case FRAME_MANAGERS_OK:
        if (auto *dialog = dynamic_cast<ADD_MANAGER_DIALOG *>(managers_dialog)) {
            // The changes are committed first, as records_changed is read only afterwards. An
            // upload is requested only for changed records, but every page is marked to be made
            // again either way, since any of them may show a manager.
            dialog->commit_manager_changes();
            if (dialog->records_changed)
                UPPER_AREA_PAGE::world_data_upload_requested = true;
            wm_toolkit.page_manager->mark_all_pages_for_recreation();
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case BOOKMARKS_COMMAND_OK:
        if (auto *dialog = dynamic_cast<BOOKMARKS_DIALOG *>(bookmarks_dialog))
            BOOKMARKS_DIALOG::action_changes(dialog);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    // These answers need no work beyond taking the dialog away. PAGE_BOX_CANCEL is the number
    // given to the backup and restore dialogs.
    case LOAD_GAME_CANCEL:
    case BOOKMARKS_COMMAND_CANCEL:
    case PAGE_BOX_OK:
    case PAGE_BOX_CANCEL:
    case SELECT_MANAGER_CANCEL:
    case FRAME_MANAGERS_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        return PMC_NOTHING;
    }
}

std::string date_text()
{
    // The text is copied into the returned string before the temporary from get_date_text is
    // destroyed. Without a game the date is empty.
    return game_loaded() ? get_date_text(17, app_state.database->world->current_date).c_str() : std::string();
}

}  // namespace

void install_frame_commands()
{
    // Emptying the table first keeps a second call from adding the entries twice. It must come
    // before install_top_bar_menus too, which adds to the same table.
    clear_top_bar_commands();
    const TOP_BAR_MENU game = TOP_BAR_MENU::GAME, league = TOP_BAR_MENU::LEAGUE;
    // An entry gives the menu, the caption, the number, the test for when it can be used, the
    // action and a layout flag. A null test means no condition, so those actions must cope without
    // a loaded game.
    const TOP_BAR_COMMAND entries[] = {
        {game, "New Game", FC_NEW_GAME, nullptr, open_new_game, false},
        {game, "Load Game", FC_LOAD_GAME, nullptr, open_load_game, false},
        {game, "Save Game", FC_SAVE_GAME, game_loaded, save_game, false},
        {game, "Save as Quickstart", FC_SAVE_QUICKSTART, game_loaded, open_save_quickstart, false},
        {game, "Backup", FC_BACKUP, game_loaded, open_backup, true},
        {game, "Restore", FC_RESTORE, nullptr, open_restore, false},
        {game, "Bookmarks", FC_BOOKMARKS, nullptr, open_bookmarks, true},
        {game, "Preferences", FC_PREFERENCES, nullptr, open_preferences, false},
        {game, "Start Screen", FC_START_SCREEN, nullptr, go_to_start_screen, true},
        {game, "Quit", FC_QUIT, nullptr, quit_program, false},
        {league, "Game Setup", FC_GAME_SETUP, game_loaded, open_game_setup_functions, false},
        {league, "Global Setup", FC_GLOBAL_SETUP, game_loaded, open_game_setup_global, false},
        {league, "Almanac", FC_ALMANAC, game_loaded, open_game_setup_almanac, false},
        {league, "Online Options", FC_ONLINE_OPTIONS, game_loaded, open_game_setup_online, false},
        {league, "League Associations", FC_LEAGUE_ASSOCIATIONS, game_loaded, open_association_page, false},
        {league, "Human Managers", FC_HUMAN_MANAGERS, game_loaded, open_manager_status_page, true},
        {league, "Add / Edit Human Managers", FC_EDIT_HUMAN_MANAGERS, game_loaded, open_edit_managers, false},
        {league, "Select Manager", FC_SELECT_MANAGER, game_loaded, open_select_manager, false},
        {league, "Player Search", FC_PLAYER_SEARCH, manager_playing, open_player_search, true},
        {league, "Player Shortlist", FC_PLAYER_SHORTLIST, manager_playing, open_player_shortlist, false},
        {league, "Player Comparison", FC_PLAYER_COMPARISON, manager_playing, open_player_comparison, false},
        {league, "Staff Search", FC_STAFF_SEARCH, manager_playing, open_staff_search, false},
        {league, "Staff Shortlist", FC_STAFF_SHORTLIST, manager_playing, open_staff_shortlist, false},
        {league, "Owner Confidence", FC_OWNER_CONFIDENCE, manager_playing, open_owner_confidence_page, false},
        {league, "League Home", FC_LEAGUE_HOME, game_loaded, open_league_home, true},
        {league, "Schedule", FC_SCHEDULE, game_loaded, open_league_schedule, false},
        {league, "Simulation Module", FC_SIMULATION_MODULE, game_loaded, open_simulation_module, true},
        {league, "Online League Settings", FC_ONLINE_LEAGUE_SETTINGS, game_loaded, open_online_league_settings, false},
        {league, "Database Info", FC_DATABASE_INFO, nullptr, open_database_info_page, true},
        {league, "Credits", FC_CREDITS, nullptr, open_credits_page, true},
    };
    for (const TOP_BAR_COMMAND &entry : entries)
        add_top_bar_command(entry);
    // Called after the loop, so its League and Game entries are added behind the ones above.
    install_top_bar_menus();
    // The bar reaches the pages only through these pointers, so its own code need not know them.
    TOP_BAR_LINK link;
    link.date_text = date_text;
    link.open_search = open_global_find_page;
    link.open_select_manager = open_select_manager_request;
    link.reply_to_dialog = reply_to_bar_dialog;
    link.can_step_history = can_step_page_history;
    link.step_history = step_page_history_from_bar;
    link.score_ticker_text = score_ticker_text;
    install_top_bar_link(link);
}

int open_starting_page()
{
    // Only the database is tested, as the manager is read from it directly. The database page can
    // open without a game, so it serves as the fallback for both a missing database and a missing
    // manager.
    if (app_state.database && app_state.database->active_human_manager)
        return open_manager_home_page(MANAGER_VIEW_HOME);
    return open_database_info_page();
}

void install_game_bars(PAGE_MANAGER *manager)
{
    // Each bar is made and installed while its own area is current. The content area is made
    // current last, so that the pages opened next go there and not into a bar.
    manager->make_current(AREA_TOP_BAR);
    (new UPPER_AREA_PAGE(manager, TOP_BAR_PAGE_ID))->install(0);
    manager->make_current(AREA_BOTTOM_BAR);
    (new LOWER_AREA_PAGE(manager, BOTTOM_BAR_PAGE_ID))->install(0);
    manager->make_current(AREA_CONTENT);
    // Called once both bars are in place, because the room left for the content depends on them.
    fit_content_area_between_bars(manager);
    // In an online league the player first says which manager he is.
    if (game_loaded() && app_state.database->world->online_league)
        UPPER_AREA_PAGE::select_manager_requested = true;
}

int enter_game_frame(PAGE_MANAGER *manager)
{
    return enter_game(manager);
}

int return_to_start_screen(PAGE_MANAGER *manager)
{
    // The frame's pages are only hidden, not deleted. An area that holds no page has no root and
    // is passed over.
    for (const int area : {AREA_TOP_BAR, AREA_BOTTOM_BAR, AREA_CONTENT})
        if (manager->areas[area].root)
            manager->areas[area].root->visible = 0;
    // The start area has to be current before the entry page is made, for the same reason as with
    // the bars.
    manager->make_current(AREA_START_PAGE);
    create_entry_page(manager);
    return PMC_INSTALL_PAGES;
}
