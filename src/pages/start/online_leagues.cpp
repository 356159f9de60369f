// online_leagues.cpp - the start screen's online box: login and logout, the
// league list with its rows, opening, visiting and downloading a league.
#include "pages/start/online_leagues.h"

#include <memory>
#include <string>

#include "app/app_state.h"
#include "dialogs/game/load_game_dialog.h"
#include "dialogs/league_setup/manager_login.h"
#include "dialogs/online/zeft_league_browser.h"
#include "dialogs/online/zeft_login_dialog.h"
#include "model/world/league_folders.h"
#include "online/league_files/league_file_engine.h"
#include "online/server/online_league_interface.h"
#include "online/server/online_records.h"
#include "pages/start/entry_page.h"
#include "pages/start/game_entry.h"
#include "platform/folder.h"
#include "ui/game/dialog_base.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"

namespace {

const char *const LOGIN_DISABLED_TIP = "Disabled due to command line parameter or settings file app.cfg";
const char *const ONLINE_LOAD_FAILED_TEXT =
    "The loading of the database failed. Please click on 'Load Game' and try to load it from the list of saved "
    "games.";
const char *const LEAGUE_FOLDER_REFUSED = "Could not open or create a folder for this database";
constexpr int32_t LOAD_FAILED_HELP = 20000000;

// Set through remember_in when the dialog opens. The login's "OK" reaches the page as a bare
// command, so this pointer is how log_in_from_dialog finds the typed fields.
DIALOG_BASE *open_login_dialog = nullptr;

// The login dialog and the league browser call their opener with their own
// ids as the extra word; the page takes those as its commands.
int forward_league_dialog_id(WM_SCREEN_OBJECT *source, intptr_t, intptr_t id)
{
    // The id moves into the command's place and the extra word becomes 0, so a dialog's button
    // arrives like one of the page's own buttons.
    return page_owner_callback(source, id, 0);
}

WM_BUTTON *add_box_button(WM_SCREEN_OBJECT *panel, int32_t command, const char *style, int left, int right,
                          const char *caption, const char *tooltip)
{
    // The box's buttons share the band from 408 to 450; callers choose only the horizontal span.
    auto *button = new WM_BUTTON(command, page_owner_callback, left, 408, right, 450, skin_style_set(style),
                                 caption, tooltip);
    panel->add_child(button, true);
    return button;
}

ONLINE_LEAGUE_INTERFACE *logged_in_interface()
{
    // One null result covers three cases: online mode off, no interface, or nobody logged in.
    // Callers therefore need a single test before they use the league list.
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    return app_state.online_league_mode && online && online->is_logged_in() ? online : nullptr;
}

int32_t league_count()
{
    const ONLINE_LEAGUE_INTERFACE *online = logged_in_interface();
    return online ? online->worlds.count() : 0;
}

// A saved-game name from the server names a folder only when it is one
// plain name.
bool is_plain_game_name(const VOND_STRING &game_name)
{
    // The name is checked together with ".lg" because that is the folder actually opened. The
    // empty test comes first, since an empty name would otherwise be judged as ".lg".
    return !game_name.is_empty() && is_plain_league_folder_name((std::string(game_name.c_str()) + ".lg").c_str());
}

// The newest complete version of the league's local files differs from
// the server's newest one. A name that is no plain folder name has none.
bool has_newer_league_files(const ONLINE_WORLD_INFO &league)
{
    // The test is for a difference, not for a higher number: local 5 against 4 on the server also
    // offers the download. A refused name counts as local version 0, so its row can still show
    // "Download", and download_league_files then turns it down.
    const int32_t local = is_plain_game_name(league.gamename)
                              ? get_league_files_version_folder(league.gamename.c_str())
                              : 0;
    return local != league.version;
}

WM_GRID *add_league_list(WM_SCREEN_OBJECT *panel, const ONLINE_LEAGUE_INTERFACE &online, int admitted_rows)
{
    const int w = ENTRY_PANEL_WIDTH;
    const int16_t weights[] = {12, 1, 2};
    // The 20 pixels from 466 to 486 hold the header row, and each admitted league adds one row
    // height. Three admitted rows end at 546, which makes four rows of 20. The loop below still
    // fills a row for leagues beyond the admitted ones.
    auto *grid = new WM_GRID(14, 466, w - 31, 486 + ONLINE_LIST_ROW_HEIGHT * admitted_rows, ONLINE_LIST_ROW_HEIGHT,
                             3, weights, skin_style_set("GRID_ONLINE"), skin_style_set("scrollbar"));
    panel->add_child(grid, true);
    const WM_STYLE_SET *header = skin_style_set("ENTRY_SCREEN_LIST_HEADER_MIDDLE");
    std::string title = std::string(online.user_name.c_str()) + " - Online Leagues";
    if (app_state.sandbox)
        title += " (SANDBOX MODE)";
    grid->set_cell_text(0, 0, title.c_str(), header);
    grid->set_cell_text(1, 0, "Open", header);
    grid->set_cell_button(2, 0, "Refresh", header, page_owner_callback, EC_REFRESH_ONLINE_LIST, 0,
                          BUTTON_ON_RELEASE);
    const WM_STYLE_SET *entry = skin_style_set("GRID_ONLINE_ENTRY");
    for (int32_t i = 0; i < online.worlds.count(); ++i) {
        const ONLINE_WORLD_INFO *league = online.worlds.get(i);
        if (!league)
            continue;
        // Row 0 is the header, so league i sits in row i + 1. The extra word carries i itself,
        // which the command handlers look up again with get_reply_record. A null entry leaves its
        // row blank rather than shifting the others, so that row and index stay in step.
        grid->set_cell_button(0, i + 1, online_league_caption(*league).c_str(), entry, page_owner_callback,
                              EC_OPEN_ONLINE_LEAGUE, i, BUTTON_ON_RELEASE);
        grid->set_cell_button(1, i + 1, "Site", entry, page_owner_callback, EC_ONLINE_LEAGUE_SITE, i,
                              BUTTON_ON_RELEASE);
        if (has_newer_league_files(*league))
            grid->set_cell_button(2, i + 1, "Download", entry, page_owner_callback, EC_DOWNLOAD, i,
                                  BUTTON_ON_RELEASE);
    }
    return grid;
}

void open_login(ENTRY_PAGE *page)
{
    if (!online_league_interface())
        return;
    auto *dialog = new ZEFT_LOGIN_DIALOG(0, forward_league_dialog_id);
    dialog->remember_in(&open_login_dialog);
    page->open_dialog(dialog, false);
    dialog->show(true);
}

// The typed password is copied once and wiped after the login.
int log_in_from_dialog()
{
    // The cast also gives null when no login dialog is remembered, so a stray "OK" only rebuilds
    // the pages.
    auto *dialog = dynamic_cast<ZEFT_LOGIN_DIALOG *>(open_login_dialog);
    if (!dialog || !online_league_interface())
        return PMC_REBUILD_ALL_DELETE_DIALOGS;
    VOND_STRING user_name(dialog->typed_user_name());
    VOND_STRING password(dialog->typed_password());
    user_name.trim();
    password.trim();
    // The field is wiped before the login starts, because the login can put up message boxes while
    // the dialog still exists. From here on only the local copy holds the typed password, and it
    // must last until the call returns. The dialog is then deleted whether or not the login
    // succeeded.
    wipe_typed_text(dialog->password_field());
    login_to_online_leagues(user_name.c_str(), password.c_str(), dialog->is_save_password_checked(),
                            dialog->is_auto_login_checked());
    wipe_typed_text(&password);
    return PMC_REBUILD_ALL_DELETE_DIALOGS;
}

int log_out()
{
    if (ONLINE_LEAGUE_INTERFACE *online = online_league_interface()) {
        online->logout();
        online->clear_reply();
        // The remembered login stays; only the next start's login is off.
        online->save_online_settings(online->remembered_password.c_str(), online->remembered_user.c_str(),
                                     online->save_password, false);
    }
    return PMC_REBUILD_ALL_PAGES;
}

int open_online_league(ENTRY_PAGE *page, intptr_t index)
{
    const ONLINE_LEAGUE_INTERFACE *online = logged_in_interface();
    // The index was stored in the row when the list was built, so it is looked up afresh and a
    // missing record ends the command quietly.
    const ONLINE_WORLD_INFO *league = online ? online->get_reply_record(int32_t(index)) : nullptr;
    if (!league)
        return PMC_NOTHING;
    // The name comes from the server and is about to choose a saved game's folder, so it has to
    // pass the check before the loader sees it.
    if (!is_plain_game_name(league->gamename)) {
        error_msgbox(LEAGUE_FOLDER_REFUSED);
        return PMC_NOTHING;
    }
    std::unique_ptr<LOAD_GAME_DIALOG> loader = LOAD_GAME_DIALOG::LOAD_GAME_DIALOG_for_name(league->gamename.c_str());
    if (loader && loader->load_selected_game()) {
        // The loader is destroyed here, before the game is entered, instead of living on until the
        // function returns.
        loader.reset();
        return enter_game_after_dialog(page->manager);
    }
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", LOAD_FAILED_HELP, 0, DIALOG_BUTTON_HELP},
                                        {"OK", LOAD_GAME_CANCEL, 0, DIALOG_BUTTON_POSITIVE}};
    page->ask("Error!", ONLINE_LOAD_FAILED_TEXT, specs, 2);
    return PMC_NOTHING;
}

void visit_league_site(intptr_t index)
{
    const ONLINE_LEAGUE_INTERFACE *online = logged_in_interface();
    if (const ONLINE_WORLD_INFO *league = online ? online->get_reply_record(int32_t(index)) : nullptr)
        open_url_in_web_browser(league->league_link.c_str());
}

void ask_download(ENTRY_PAGE *page, intptr_t index)
{
    // The league's index travels in the extra word of "OK", so EC_DOWNLOAD_OK knows which league
    // was confirmed without the page having to remember it.
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", ONLINE_DOWNLOAD_HELP_TOPIC, 0, DIALOG_BUTTON_HELP},
                                        {"OK", EC_DOWNLOAD_OK, index, DIALOG_BUTTON_POSITIVE},
                                        {"Cancel", EC_DOWNLOAD_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}};
    page->ask("Load online league file",
              "Do you really want to download the online league files? This will overwrite your current league "
              "files!",
              specs, 3);
}

// The text the player is shown; *is_done for an imported archive.
std::string download_league_files(intptr_t index, bool *is_done)
{
    *is_done = false;
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (!online)
        return "Online league interface not loaded";
    const ONLINE_WORLD_INFO *league = online->get_reply_record(int32_t(index));
    if (!league)
        return "Invalid online league pointer";
    // This test comes before any folder is touched, so a league without a download address leaves
    // no empty league folder behind.
    if (league->leaguefilesurl.is_empty())
        return "The league file download URL is missing in the online league data.";
    FOLDER folder;
    if (!folder.set("$SAVEDGAMES", true))
        return "Could not open or create the saved_games folder";
    // The order matters: the name is checked first, and the short circuit keeps a refused name
    // from ever reaching enter_subfolder.
    if (!is_plain_game_name(league->gamename)
        || !folder.enter_subfolder((std::string(league->gamename.c_str()) + ".lg").c_str(), true))
        return LEAGUE_FOLDER_REFUSED;
    // The second object starts at the league folder and goes one level deeper while folder stays
    // where it is; the import needs both. For a game named "Cup" they stand at "Cup.lg/settings"
    // and "Cup.lg".
    FOLDER settings(folder);
    if (!settings.enter_subfolder("settings", true))
        return "Could not open or create a settings folder for this database";
    ONLINE_LEAGUE_FILE_ENGINE engine;
    *is_done = import_online_league_archive(&engine, league, settings, folder);
    return *is_done ? "The league files have been updated successfully!"
                    : "The league files have not been been updated.";
}

int download_and_report(intptr_t index)
{
    bool is_done = false;
    const std::string text = download_league_files(index, &is_done);
    msgbox(is_done ? "Success" : "Error", text.c_str(), MSGBOX_OK);
    // The page is built again after a failure too. Each row then compares its versions anew, so
    // "Download" disappears once the local version equals the server's.
    return PMC_REBUILD_PAGE_DELETE_DIALOGS;
}

}  // namespace

bool login_to_online_leagues(const char *user_name, const char *password, bool remember_password, bool auto_login)
{
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (!online)
        return false;
    // A failed login returns before anything is stored, so the remembered login and the shown user
    // name stay as they were.
    if (!online->login(user_name, password)) {
        msgbox("Login", (std::string("Failure: ") + online->reply_text.c_str()).c_str(), MSGBOX_OK);
        return false;
    }
    // The list's header and the Logout tooltip name the user logged in.
    online->user_name.set(user_name ? user_name : "");
    // Settings are written only when the password is to be remembered, so auto_login has no effect
    // without remember_password. A failed save is reported but does not undo the login. The
    // message needs reply_text, which is why clear_reply comes after it.
    if (remember_password && !online->save_online_settings(password, user_name, remember_password, auto_login))
        msgbox("Login", (std::string("Could not save login data: ") + online->reply_text.c_str()).c_str(),
               MSGBOX_OK);
    online->clear_reply();
    // The result of the list request is ignored: the function returns true for a successful login
    // even when the list could not be read.
    refresh_online_league_list();
    return true;
}

bool refresh_online_league_list()
{
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (!online)
        return false;
    online->clear_reply();
    return online->list_worlds("fileversions", "involved", 0, false);
}

bool is_online_auto_login_due()
{
    const ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    // Nothing here records an attempt, so running the login only once is up to the caller. A
    // successful login turns the answer false.
    return app_state.online_league_mode && online && online->auto_login && !online->is_logged_in();
}

void run_online_auto_login(PAGE_MANAGER *manager)
{
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (!online)
        return;
    const VOND_STRING user_name = online->remembered_user;
    // The login works on a local string because it is wiped afterwards, while the interface's
    // remembered_password must survive: log_out passes it to save_online_settings again.
    VOND_STRING password = online->remembered_password;
    login_to_online_leagues(user_name.c_str(), password.c_str(), online->save_password, online->auto_login);
    wipe_typed_text(&password);
    // The start page is marked after a failed login as well, not only after a successful one.
    manager->mark_area_changed(AREA_START_PAGE);
}

int online_panel_height(ENTRY_PAGE *page, int area_height, int *admitted_rows)
{
    // The flag is consumed only while logged in, so one set earlier waits for the login. It is
    // cleared before the request, so a request that fails is not repeated at every build. The
    // request must come before league_count, which reads the list it fills.
    if (page->refresh_online_list && logged_in_interface()) {
        page->refresh_online_list = false;
        refresh_online_league_list();
    }
    const int32_t leagues = league_count();
    *admitted_rows = 0;
    if (leagues < 1)
        return ENTRY_PANEL_HEIGHT;
    // The first league row is admitted however small the area is; more follow while the height is
    // below area_height - 100. The last one may pass that mark by less than a row. With P for
    // ENTRY_PANEL_HEIGHT, an area of P + 182 and 5 leagues, the height goes from P + 52 through P
    // + 72 to P + 92 and stops at 3 rows.
    int height = ENTRY_PANEL_HEIGHT + 52;
    *admitted_rows = 1;
    while (height < area_height - 100 && *admitted_rows < leagues) {
        height += ONLINE_LIST_ROW_HEIGHT;
        ++*admitted_rows;
    }
    return height;
}

void add_online_box(ENTRY_PAGE *page, WM_SCREEN_OBJECT *panel, int admitted_rows)
{
    // Reset first, so the page holds no pointer to an earlier build's list when this build adds
    // none.
    page->league_list = nullptr;
    if (const ONLINE_LEAGUE_INTERFACE *online = logged_in_interface()) {
        const std::string tip = std::string("Logged in as ") + online->user_name.c_str();
        // login_button holds whichever of "Logout" and "Login" is shown, so code that uses it must
        // not assume one of the two.
        page->login_button = add_box_button(panel, EC_LOGOUT, "ENTRY_SCREEN_LOGOUT_BUTTON", 22, 179, "Logout",
                                            tip.c_str());
        add_box_button(panel, EC_PROFILE, "ENTRY_SCREEN_PROFILE_BUTTON", 180, 337, "Profile",
                       "Shows your ZEFT profile");
        page->browse_button = add_box_button(panel, EC_BROWSE, "ENTRY_SCREEN_BROWSE_BUTTON", 346, 661,
                                             "Browse Leagues", nullptr);
        // admitted_rows comes from online_panel_height, which has to run first because it may
        // request the list and it sizes the panel that the list must fit in.
        if (admitted_rows > 0 && online->worlds.count() > 0)
            page->league_list = add_league_list(panel, *online, admitted_rows);
        return;
    }
    const bool is_on = app_state.online_league_mode;
    page->login_button = add_box_button(panel, EC_LOGIN, "ENTRY_SCREEN_LOGIN_BUTTON", 22, 337, "Login",
                                        is_on ? nullptr : LOGIN_DISABLED_TIP);
    // With online mode off the button stays visible but disabled, and only then does it carry a
    // tooltip that gives the reason.
    page->login_button->set_enabled(is_on);
    page->browse_button = add_box_button(panel, EC_BROWSE, "ENTRY_SCREEN_BROWSE_BUTTON", 346, 661,
                                         "Browse Leagues", nullptr);
    page->browse_button->set_enabled(false);
}

std::string online_league_caption(const ONLINE_WORLD_INFO &league)
{
    std::string caption = league.iscommish ? "* " : "";
    caption += league.title.c_str();
    // A commissioner's league "Cup" with 3 teams reads "* Cup (3 teams)". With the single team
    // "Bears", nickname "Blue" and record "3-1" it reads "* Cup (Bears Blue: 3-1)". Without teams
    // the brackets are left out, and an empty nickname or record takes its separator with it.
    const int32_t teams = league.teams.count();
    if (teams >= 2) {
        caption += " (" + std::to_string(teams) + " teams)";
    } else if (teams == 1) {
        const ONLINE_TEAM_INFO &team = *league.teams.get(0);
        caption += std::string(" (") + team.name.c_str();
        if (!team.nickname.is_empty())
            caption += std::string(" ") + team.nickname.c_str();
        if (!team.record.is_empty())
            caption += std::string(": ") + team.record.c_str();
        caption += ")";
    }
    return caption;
}

bool handle_online_command(ENTRY_PAGE *page, intptr_t command, intptr_t extra, int *code)
{
    *code = PMC_NOTHING;
    // True means the command belongs to the online box, even if it did nothing; *code then tells
    // the page what to rebuild or close. It is set to PMC_NOTHING beforehand, so cases without a
    // result of their own need not touch it.
    switch (command) {
    case EC_LOGIN: open_login(page); return true;
    case EC_LOGIN_OK: *code = log_in_from_dialog(); return true;
    case EC_LOGIN_HELP:
        open_help_page(open_login_dialog, 1, ZEFT_LOGIN_DIALOG_ID);
        return true;
    case EC_LOGOUT: *code = log_out(); return true;
    case EC_BROWSE:
        // The login is tested again here, independently of the button's disabled state.
        if (logged_in_interface()) {
            auto *browser = new ZEFT_LEAGUE_BROWSER(0, forward_league_dialog_id);
            page->open_dialog(browser, false);
            browser->show(true);
        }
        return true;
    case ZEFT_BROWSER_HELP: open_help_page(nullptr, 1, ZEFT_LEAGUE_BROWSER_ID); return true;
    case EC_BROWSER_CLOSE:
        // No request is sent at this point. The flag makes online_panel_height fetch the list
        // during the rebuild that the code asks for. "Refresh" works the same way but leaves the
        // dialogs alone.
        page->refresh_online_list = true;
        *code = PMC_REBUILD_PAGE_DELETE_DIALOGS;
        return true;
    case EC_REFRESH_ONLINE_LIST:
        page->refresh_online_list = true;
        *code = PMC_REBUILD_PAGE;
        return true;
    case EC_PROFILE: open_online_profile(page); return true;
    case EC_PROFILE_OK: *code = save_online_profile(page); return true;
    case EC_PROFILE_HELP: return true;
    case EC_OPEN_ONLINE_LEAGUE: *code = open_online_league(page, extra); return true;
    case EC_ONLINE_LEAGUE_SITE: visit_league_site(extra); return true;
    case EC_DOWNLOAD: ask_download(page, extra); return true;
    case EC_DOWNLOAD_OK: *code = download_and_report(extra); return true;
    // The "OK" of the profile's failure box also sends EC_PROFILE_CANCEL, so this case closes that
    // message as well as the profile dialog itself.
    case EC_LOGIN_CANCEL:
    case EC_DOWNLOAD_CANCEL:
    case EC_ONLINE_BOX_CLOSE:
    case EC_PROFILE_CANCEL: *code = PMC_REMOVE_FROM_DIALOG_STACK; return true;
    default: return false;
    }
}
