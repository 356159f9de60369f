// online_options.cpp - the "Online Options" tab: its two grids, online
// league mode and the commissioner password, and the online functions
// that check, ask and call the league server.
#include "pages/options/online_options.h"

#include <cstdlib>
#include <string>

#include "app/app_state.h"
#include "dialogs/league_setup/manager_login.h"
#include "dialogs/online/download_team_files_dialog.h"
#include "dialogs/online/ftp_upload_dialog.h"
#include "dialogs/online/league_files_upload_dialog.h"
#include "dialogs/online/zeft_upload_dialog.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/account_data_files.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/league_files/league_file_engine.h"
#include "online/server/online_league_interface.h"
#include "pages/options/league_options_page.h"
#include "pages/options/option_grid.h"
#include "pages/options/setup_option_effects.h"
#include "pages/world_editors/nation_page.h"
#include "platform/folder.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/help_box.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/check_box.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_base.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"

namespace {

// The prompts for the old and the new password share one length, so whatever could be typed as a
// new password can be typed again as the old one.
constexpr int COMMISH_PASSWORD_LENGTH = 32, SERVICE_NAME_LENGTH = 50, CLEAR_VERSIONS_LENGTH = 10;
constexpr int32_t FTP_DOWNLOAD_HELP = 30000006, IMPORT_REPORT_HELP = 20000054;
// These texts are shared by several handlers below, so a change of wording shows up in each of
// them.
const char *const LOGIN_FIRST = "You have to log in to the online league server first.";
const char *const LISTING_UPDATED = "League data updated in online database.";
const char *const LISTING_NOT_UPDATED = "Could not update league data in online database.";

// A service function that asks for a name: its button, the dialog's "OK",
// the dialog and the server call that "OK" makes.
struct NAMED_FUNCTION {
    // The command that opens the prompt. It must differ from ok, because named_function_of finds a
    // row by either of the two.
    int32_t button;
    // The command sent when the prompt is confirmed. Since it is unique to its row, the confirming
    // handler can tell from the id alone which function was asked for, and nothing has to be
    // remembered while the prompt is open.
    int32_t ok;
    const char *title;
    const char *text;
    const char *label;
    // A pointer to a member function, so one handler can run any of the server calls. A call fits
    // here if it takes the typed name and returns true on success.
    bool (ONLINE_LEAGUE_INTERFACE::*call)(const char *);
    const char *success;
};

// A row works only together with entries in the EFFECTS table: its button id must lead to
// named_function_asked and its ok id to named_function_confirmed. For example, 562 opens the
// co-commish prompt and 564 confirms it. The ok ids are plain numbers here and there, so both
// places have to change together.
const NAMED_FUNCTION NAMED_FUNCTIONS[] = {
    {ONLINE_MAKE_CO_COMMISH, 564, "Make an ZEFT user co-commish",
     "You can make one or more ZEFT users co-commishes of your league. They need to start a GM request first in the "
     "league browser!",
     "Enter ZEFT user name:", &ONLINE_LEAGUE_INTERFACE::add_co_commissioner,
     "You have a new co-commish now. Make sure to assign the new co-commish to a human manager in the add/edit "
     "manager dialog!"},
    {ONLINE_RELEASE_CO_COMMISH, 565, "Release a co-commish",
     "Enter the ZEFT user name of the co-commish to release him.",
     "Enter ZEFT user name:", &ONLINE_LEAGUE_INTERFACE::release_co_commissioner,
     "You released the co-commish now in the ZEFT. Please release him in the Add/Edit Manager dialog manually if "
     "needed."},
    {ONLINE_NEW_OWNER, 567, "Nominate new league owner",
     "Here you can hand over the league to another ZEFT user. The new commish has to start a GM request first!",
     "Enter ZEFT user name:", &ONLINE_LEAGUE_INTERFACE::hand_over_league,
     "This league has a new main commish now. You are now a co-commish."},
    {ONLINE_DEACTIVATE, 569, "Deactivate a league",
     "Here you can deactivate an ZEFT league where you are the league owner. Attention, this step cannot be undone "
     "easily! If you deactivate the league, it will be removed from the ZEFT league browser and all functionality "
     "will be disabled! Enter the name of the league as shown in the league browser.",
     "League name:", &ONLINE_LEAGUE_INTERFACE::deactivate_league, "The league has been deactivated."},
};

// Set by ask_text through remember_in and read by take_typed_text, which is how a confirming
// handler reaches the text without being given the dialog.
DIALOG_BASE *open_text_prompt = nullptr;   // the one text-entry dialog of the tab
// The transfer dialogs the tab opened last, one of each kind; each clears
// its slot on closing (the report upload dialog has its own slot).
DIALOG_BASE *open_files_upload = nullptr;

// Command ids of the transfer dialogs. They arrive at the page like the ids of its own buttons, so
// they share one number range with the ONLINE_ constants of the header and must not collide with
// them.
constexpr int32_t REPORTS_CREATE = 531, REPORTS_CLOSE = 541, REPORTS_PAGE = 542, REPORTS_HELP = 543,
                  FILES_CREATE = 538, FILES_CLOSE = 539, SERVICE_UPLOAD_CLOSE = 550, SERVICE_UPLOAD_HELP = 551;
constexpr int32_t REPORTS_HELP_TOPIC = 1008, SERVICE_UPLOAD_HELP_TOPIC = 1040;

// Dialogs that call their opener with their own ids as the extra word;
// the page takes those as its commands.
int forward_dialog_id(WM_SCREEN_OBJECT *source, intptr_t, intptr_t id)
{
    // The middle word is dropped and the dialog's id moves into the place where the page expects a
    // command. Passing page_owner_callback directly would leave the id in the extra word.
    return page_owner_callback(source, id, 0);
}

void show_dialog(GAME_SETUP_PAGE *page, DIALOG_BASE *dialog)
{
    // The page gets the dialog first and only then is it shown. ask_text keeps the same order.
    page->open_dialog(dialog, false);
    dialog->show(true);
}

bool is_commissioner_here()
{
    // Asked afresh on each call and not cached, so the row builders and the handlers both go by
    // the rights of the moment.
    return user_has_commissioner_rights();
}

WM_BUTTON *add_button_cell(OPTION_GRID &grid, int column, int row, const char *caption, int32_t command)
{
    // The command travels as the callback's data word and is sent when the button is released. The
    // result can be null, which is why a caller that goes on to use the button tests it first.
    return grid.grid()->set_cell_button(column, row, caption, skin_style_set("PANEL_BUTTON_SMALL"),
                                        page_owner_callback, command, 0, BUTTON_ON_RELEASE);
}

void online_options_left(OPTION_GRID &grid, LEAGUE *, WORLD *world)
{
    // With no world there is nothing to show, and the grid stays without even a header.
    if (!world)
        return;
    grid.header("Online League Options");
    // One row is taken for both cells: the check box goes into column 0 and the password button
    // into column 1.
    const int row = grid.take_row(2);
    WM_CHECK_BOX *mode = grid.check_cell(0, row, "Enable Online League Mode", ONLINE_MODE_SWITCH,
                                         world->online_league != 0);
    // A registered league cannot leave online mode from here: the box still shows the state but
    // takes no clicks.
    if (mode && world->online_world_registered)
        mode->set_enabled(false);
    // Outside online mode the button stays visible but disabled. It becomes usable after the
    // switch because online_mode_switched has the pages built again.
    if (WM_BUTTON *password = add_button_cell(grid, 1, row, "Set Commish Password", ONLINE_SET_PASSWORD))
        password->set_enabled(world->online_league != 0);
    if (!world->online_league)
        return;
    grid.note("");
    add_button_cell(grid, 1, grid.take_row(2), "Online League Settings", ONLINE_SETTINGS_COMMAND);
}

void listing_rows(OPTION_GRID &grid, const WORLD &world)
{
    // The two lists number the same word differently: "Fictional" is 2 as a format but 0 as a kind
    // of players. The numbers are what the world's fields hold, so reordering or renumbering a
    // list would change the meaning of values already stored.
    static constexpr OPTION_CHOICE FORMATS[] = {{"Major league modern", 0}, {"Major league historical", 1},
                                              {"Fictional", 2}};
    static constexpr OPTION_CHOICE PLAYERS[] = {{"Fictional", 0}, {"Historical", 1}, {"Modern", 2}, {"Mixed", 3}};
    grid.note("League Name - the league name will be displayed in the KVRN online leagues list. It will also be "
              "shown if you post KVRN news on Facebook or Twitter:");
    // Once the league is registered its name is plain text, so this grid offers no field that
    // sends 4102.
    if (world.online_world_registered)
        grid.note(world.online_league_name.c_str());
    else
        grid.edits_row("", {{4102, world.online_league_name.c_str()}});
    grid.note("League Website URL - enter the complete URL of your online league's web space like for example "
              "http://www.example.org/my_league/index.html:");
    // The number beside each text is the id listing_stored switches on. A new field needs a case
    // there and a place in one of the id ranges in EFFECTS, or its input goes nowhere.
    grid.edits_row("", {{4103, world.online_league_website_url.c_str()}});
    grid.note("League Logo URL - enter the complete URL of a league logo image file like for example "
              "http://www.example.org/my_league/logo.png:");
    grid.edits_row("", {{4104, world.online_league_logo_url.c_str()}});
    grid.drop_down("League Format:", 557, FORMATS, world.online_league_format);
    grid.note("Players (Modern is for leagues with real current and fictional futuristic players; Mixed is for "
              "other combinations):");
    grid.drop_down("", 558, PLAYERS, world.online_league_players);
    grid.note("Export Deadlines Days And Times (e.g. 'Tu, Th, Sa 10PM EST'):");
    grid.edits_row("", {{4106, world.online_league_export_deadlines.c_str()}});
    grid.edits_row("League Description:", {{4107, world.online_league_description.c_str()}});
    // The two counts are shown as text and come back as text; listing_stored turns them into
    // numbers again.
    grid.number_edit("Sims per Week:", 4108, std::to_string(world.online_runs_per_week).c_str());
    grid.number_edit("Game Days per Sim:", 4109, std::to_string(world.online_game_days_per_sim).c_str());
}

void online_options_right(OPTION_GRID &grid, LEAGUE *, WORLD *world)
{
    if (!world)
        return;
    grid.header("Online League Functions");
    // The one function that is offered without online league mode, hence its place before the test
    // of the mode.
    grid.command_button("Create/upload reports", ONLINE_CREATE_REPORTS);
    if (!world->online_league)
        return;
    // Both answers are taken once, so all rows of one build agree with each other. The handlers
    // still test the rights for themselves.
    const bool is_commissioner = is_commissioner_here(), is_registered = world->online_world_registered != 0;
    // The two import groups exclude each other by registration. A commissioner of an unregistered
    // league gets the import through FTP and the one from the folder; after registration these
    // give way to the listing update and the import through the league server.
    if (is_commissioner && !is_registered) {
        grid.command_button("Import all teams from server", ONLINE_FTP_TEAMS);
        grid.command_button("Import all teams from \\import_export folder", ONLINE_FOLDER_TEAMS);
    }
    if (is_commissioner && is_registered) {
        grid.command_button("Update league data on server", ONLINE_UPDATE_LISTING);
        grid.command_button("Import all teams from server", ONLINE_SERVICE_TEAMS);
    }
    // Offered with or without registration; files_upload_asked picks the dialog that fits.
    if (is_commissioner)
        grid.command_button("Upload league files", ONLINE_UPLOAD_FILES);
    if (is_commissioner && is_registered) {
        // The caption names the present state and what a click will do. It is right again after a
        // click because the entry for ONLINE_GM_REQUESTS asks for a rebuild of the page.
        grid.command_button(world->open_for_gm_requests ? "Open for GM requests - switch to 'Closed'"
                                                        : "Closed for GM requests - switch to 'Open'",
                            ONLINE_GM_REQUESTS);
        grid.command_button("Make a GM co-commish", ONLINE_MAKE_CO_COMMISH);
        grid.command_button("Release a co-commish", ONLINE_RELEASE_CO_COMMISH);
        grid.command_button("Nominate a new owner for this league", ONLINE_NEW_OWNER);
        grid.command_button("Deactivate this league in ZEFT", ONLINE_DEACTIVATE);
    }
    // This needs registration but no commissioner rights, so a general manager sees it too. In a
    // registered league it and the reports button are the two functions a general manager gets.
    if (is_registered)
        grid.command_button("Clear league file version cache", ONLINE_CLEAR_VERSIONS);
    grid.note("");
    // The same condition under which listing_stored accepts input, so no field is shown whose text
    // would be ignored.
    if (is_commissioner)
        listing_rows(grid, *world);
}

// ---- Mode and password.

// The rights come from the commissioner's key alone: a general manager
// switching the mode off and on gains none.
void online_mode_switched(const SETUP_OPTION_CONTEXT &c)
{
    // The new state comes with the command's value; without one there is nothing to switch to.
    if (!c.value)
        return;
    // The flag is set before the account data is loaded and before rights are handed out, so both
    // steps run with the new mode in place. The data is loaded in both directions, the rights are
    // handed out only when the mode goes on.
    c.world->online_league = c.value->checked ? 1 : 0;
    load_accounts_data(c.database);
    if (c.world->online_league)
        hand_online_commissioner_rights(*c.database);
    // The rows of both grids depend on the flag, so what was built before the switch no longer
    // fits.
    c.page->manager->mark_all_pages_for_recreation();
}

void ask_text(GAME_SETUP_PAGE *page, const char *title, const char *text, const char *label, int length,
              int32_t ok, int32_t cancel, bool is_secret)
{
    // Both buttons report to the page as commands, with ids chosen by the caller. Empty text is
    // allowed, so each handler of an OK must decide for itself what an empty entry means.
    auto *prompt = new ENTER_TEXT_DIALOG(nullptr, title, text, label, "", length, ENTER_TEXT_ALLOW_EMPTY,
                                         {"Cancel", cancel, 0, DIALOG_BUTTON_NEGATIVE},
                                         {"OK", ok, 0, DIALOG_BUTTON_POSITIVE}, page_owner_callback);
    // The field is marked as a password field before the prompt is shown, so the typed characters
    // are never displayed.
    if (is_secret)
        prompt->text_field()->edit_flags |= EDIT_PASSWORD;
    // The slot is filled before the prompt opens, so it is in place by the time OK can arrive.
    prompt->remember_in(&open_text_prompt);
    page->open_dialog(prompt, false);
    prompt->show(true);
}

void ask_new_password(GAME_SETUP_PAGE *page)
{
    ask_text(page, "Enter new Commish Password", nullptr, "New Password:", COMMISH_PASSWORD_LENGTH,
             ONLINE_NEW_PASSWORD_OK, ONLINE_PASSWORD_CANCEL, true);
}

void set_password_asked(const SETUP_OPTION_CONTEXT &c)
{
    // With a password set, the way is old prompt, check in old_password_entered, then new prompt.
    // A world without one goes straight to the new prompt, as there is nothing to check against.
    if (c.world->has_password())
        ask_text(c.page, "Enter old Commish Password", nullptr, "Old Password:", COMMISH_PASSWORD_LENGTH,
                 ONLINE_OLD_PASSWORD_OK, ONLINE_PASSWORD_CANCEL, true);
    else
        ask_new_password(c.page);
}

// The typed text, wiped in its field once read.
VOND_STRING take_typed_text()
{
    // An empty slot or a dialog of another type gives null here, and the caller then gets an empty
    // text. For a password or the cache question that means nothing is changed.
    auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(open_text_prompt);
    // The text is read before the field is wiped; the other way round the caller would get the
    // wiped content.
    VOND_STRING text(prompt ? prompt->get_text() : "");
    if (prompt)
        wipe_typed_text(prompt->text_field());
    return text;
}

void old_password_entered(const SETUP_OPTION_CONTEXT &c)
{
    // An acceptance left from an earlier check is dropped first, so it does not outlast a new
    // attempt.
    c.world->pass_accepted = false;
    VOND_STRING typed = take_typed_text();
    // The outcome is kept in a flag so the typed password can be wiped before the next prompt or
    // the error box comes up.
    const bool passes = c.world->check_password(typed.c_str());
    wipe_typed_text(&typed);
    if (passes)
        ask_new_password(c.page);
    else
        show_help_box(0, c.page->area_index, "Error!", "Wrong Commish Password entered!");
}

// An empty entry changes nothing: the setter would clear the password.
void new_password_entered(const SETUP_OPTION_CONTEXT &c)
{
    VOND_STRING typed = take_typed_text();
    if (!typed.is_empty())
        c.world->set_password(typed.c_str());
    // Outside the test, so the copy is wiped whether or not it was used.
    wipe_typed_text(&typed);
}

// ---- The functions.

ONLINE_LEAGUE_INTERFACE *logged_in_or_told()
{
    // No interface at all counts as not logged in and gives the same message. A null result means
    // the user has already been told, so callers just return.
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    if (online && online->is_logged_in())
        return online;
    msgbox("Error", LOGIN_FIRST, MSGBOX_OK);
    return nullptr;
}

// The commissioner rows check the rights again: they change while the
// page shows.
bool commissioner_or_told()
{
    if (is_commissioner_here())
        return true;
    msgbox("Error", "Only the commissioner can do this.", MSGBOX_OK);
    return false;
}

void ftp_teams_asked(const SETUP_OPTION_CONTEXT &c)
{
    if (!commissioner_or_told())
        return;
    const FTP_SETTINGS &ftp = c.world->team_file_transfer;
    // The first missing setting decides the message: host, then user name, then port. With a host
    // and a user name but port 0, the text asks for a valid port; with all three filled in,
    // problem is null and the dialog opens.
    const char *problem = ftp.host.is_empty()        ? "Please enter a host name first."
                          : ftp.user_name.is_empty() ? "Please enter the FTP user name first."
                          : ftp.port <= 0            ? "Please enter a valid FTP port first."
                                                     : nullptr;
    if (problem)
        show_help_box(FTP_DOWNLOAD_HELP, c.page->area_index, "Cannot start FTP download",
                      (std::string(problem) + " You'll find the FTP options in the Game Setup screen.").c_str());
    else
        show_dialog(c.page, new DOWNLOAD_LEAGUE_FILES("FTP Download", "Help", "Start Download", "Cancel", 0));
}

void folder_teams_imported(const SETUP_OPTION_CONTEXT &c)
{
    if (!commissioner_or_told())
        return;
    // What happens to a file after a successful import: 1 deletes it, 2 marks it as imported, and
    // any other value leaves it as it is.
    const int32_t handling = app_state.config.get_int("handle_team_files_after_import");
    std::string failed;
    for (int32_t i = 0; i < c.database->teams.count(); ++i) {
        TEAM *team = c.database->teams.get(i);
        // Empty slots, deleted teams, all-star teams and teams barred from moves are passed over:
        // they are neither imported nor listed as failed.
        if (!team || team->deleted || team->allstar_team || team->prevent_any_moves)
            continue;
        // Zero means success. A file that failed is not touched, so it is still there for another
        // try.
        if (team->import_team_file() == 0) {
            if (handling == 1)
                team->delete_team_file();
            else if (handling == 2)
                team->mark_team_file_imported();
        } else if (team->parent_team_id == 0) {
            // Only teams without a parent team are named in the report. The separator is added
            // from the second name on, so two failures read "A, B".
            failed += (failed.empty() ? "" : ", ") + std::string(team->get_name(true).c_str());
        }
    }
    if (failed.empty())
        show_help_box(0, c.page->area_index, "Information", "All teams have been imported!");
    else
        show_help_box(IMPORT_REPORT_HELP, c.page->area_index, "Information",
                      ("The following teams did not import: " + failed).c_str());
}

void listing_update_asked(const SETUP_OPTION_CONTEXT &)
{
    // The rights are tested before the login, so a user who lacks both sees one message, not two.
    // Null means that one of the helpers has already spoken.
    ONLINE_LEAGUE_INTERFACE *online = commissioner_or_told() ? logged_in_or_told() : nullptr;
    if (!online)
        return;
    // The data goes first and the logo only after it succeeded. When the logo fails, the data has
    // already been sent, which is why that case has its own message.
    if (!online->send_world_data())
        msgbox("Error", LISTING_NOT_UPDATED, MSGBOX_OK);
    else if (!online->upload_league_logo())
        msgbox("Error", "Could not update league logos in online database.", MSGBOX_OK);
    else
        msgbox("Success", LISTING_UPDATED, MSGBOX_OK);
}

void gm_requests_switched(const SETUP_OPTION_CONTEXT &c)
{
    ONLINE_LEAGUE_INTERFACE *online = commissioner_or_told() ? logged_in_or_told() : nullptr;
    if (!online)
        return;
    // send_world_data takes no arguments, so the new state must be in the world before the call.
    // The old one is kept to go back to: a closed league (0) is set to 1 and sent, and returns to
    // 0 if the server call fails, so the world does not claim a state that was not sent.
    const uint8_t was = c.world->open_for_gm_requests;
    c.world->open_for_gm_requests = was ? 0 : 1;
    if (online->send_world_data()) {
        msgbox("Success", LISTING_UPDATED, MSGBOX_OK);
        return;
    }
    c.world->open_for_gm_requests = was;
    msgbox("Error", LISTING_NOT_UPDATED, MSGBOX_OK);
}

const NAMED_FUNCTION *named_function_of(int32_t id)
{
    // 562 and 564 both find the first row. Null means the id belongs to no named function. The
    // rows live as long as the program, so the pointer can be kept.
    for (const NAMED_FUNCTION &function : NAMED_FUNCTIONS)
        if (id == function.button || id == function.ok)
            return &function;
    return nullptr;
}

void named_function_asked(const SETUP_OPTION_CONTEXT &c)
{
    const NAMED_FUNCTION *function = named_function_of(c.id);
    if (!function || !commissioner_or_told())
        return;
    if (!c.world->online_world_registered) {
        msgbox("Error", LOGIN_FIRST, MSGBOX_OK);
        return;
    }
    if (!logged_in_or_told())
        return;
    // The row's own ok id goes into the prompt and leads named_function_confirmed back to the same
    // row.
    ask_text(c.page, function->title, function->text, function->label, SERVICE_NAME_LENGTH, function->ok,
             ONLINE_NAME_CANCEL, false);
}

void named_function_confirmed(const SETUP_OPTION_CONTEXT &c)
{
    // The id is now the OK of the prompt, for example 567, which leads to the row for handing over
    // the league.
    const NAMED_FUNCTION *function = named_function_of(c.id);
    ONLINE_LEAGUE_INTERFACE *online = online_league_interface();
    // The rights are tested a second time, since they may have changed while the prompt was open.
    if (!function || !online || !commissioner_or_told())
        return;
    const VOND_STRING name = take_typed_text();
    if ((online->*function->call)(name.c_str())) {
        // The world follows the server here. With the flag at 0 later commands take the
        // unregistered way: files_upload_asked, for one, then opens the archive dialog and asks
        // for no login.
        if (function->button == ONLINE_DEACTIVATE)
            c.world->online_world_registered = 0;
        msgbox("Success", function->success, MSGBOX_OK);
    } else {
        // The code and the text come from the same interface object that made the call, and are
        // read before anything else is asked of it.
        msgbox("Error",
               ("Failure! Error " + std::to_string(online->reply_code) + ": " + online->reply_text.c_str()).c_str(),
               MSGBOX_OK);
    }
}

void clear_versions_asked(const SETUP_OPTION_CONTEXT &c)
{
    // The user has to type a word, so a stray click on OK deletes nothing. Cancel shares its id
    // with the prompts of the named functions, as both merely close the prompt.
    ask_text(c.page, "Clear league file version cache",
             "Do you really want to delete the old league file versions? If you do this, the next league file "
             "upload or download will not be a patch, but a full league file.",
             "Enter 'ok':", CLEAR_VERSIONS_LENGTH, ONLINE_CLEAR_VERSIONS_OK, ONLINE_NAME_CANCEL, false);
}

// Only the version folders inside the saved game's own folder go.
bool reset_league_file_versions(const DATABASE &database)
{
    // If the league folder cannot be opened, the second call is not made: nothing is removed and
    // the result is false.
    FOLDER league;
    return database.open_league_folder(&league) && remove_old_league_file_versions(-1, league);
}

void clear_versions_confirmed(const SETUP_OPTION_CONTEXT &c)
{
    VOND_STRING typed = take_typed_text();
    // Trimmed before the comparison, so blanks around the word do not matter. Any other entry, an
    // empty one included, ends here without a message.
    typed.trim();
    if (typed.compare_text("ok", true) != 0)
        return;
    if (reset_league_file_versions(*c.database))
        msgbox("Success", "The league file versions cache has been reset.", MSGBOX_OK);
    else
        msgbox("Failure", "Could not reset the league file versions cache.", MSGBOX_OK);
}

// ---- The transfer dialogs and what they report.

void reports_dialog_asked(const SETUP_OPTION_CONTEXT &c)
{
    // A login is demanded only for a registered league; otherwise the dialog opens at once, also
    // outside online mode.
    if (c.world->online_world_registered && !logged_in_or_told())
        return;
    auto *dialog = new FTP_UPLOAD_DIALOG(forward_dialog_id, REPORTS_CLOSE, "Create Reports & FTP Upload",
                                         "reports_set_online_league", "Previous page", 0, REPORTS_PAGE, "Close", 0,
                                         FTP_UPLOAD_MODE_INTERACTIVE, true);
    // This dialog is kept in a slot shared with code outside this tab. It must be set before the
    // dialog is shown, because the handlers for 531, 541 and 542 find their dialog through it.
    open_ftp_upload_dialog = dialog;
    show_dialog(c.page, dialog);
}

void reports_reported(const SETUP_OPTION_CONTEXT &c)
{
    // A command that arrives when no such dialog is open is ignored.
    FTP_UPLOAD_DIALOG *dialog = open_ftp_upload_dialog;
    if (!dialog)
        return;
    if (c.id == REPORTS_CREATE)
        dialog->create_reports();
    else if (c.id == REPORTS_PAGE)
        route_ftp_upload_dialog_button(dialog, FTP_UPLOAD_PAGE);
}

// The upload stops (which always succeeds) and the dialog closes.
void reports_closing(const SETUP_OPTION_CONTEXT &)
{
    // This handler only stops the upload and logs it. The dialog is taken away by the
    // PMC_REMOVE_FROM_DIALOG_STACK flag of its entry in EFFECTS.
    if (FTP_UPLOAD_DIALOG *dialog = open_ftp_upload_dialog; dialog && dialog->stop_upload())
        dialog->add_log_line("Upload canceled.");
}

void files_upload_asked(const SETUP_OPTION_CONTEXT &c)
{
    if (!commissioner_or_told())
        return;
    // Registration picks the dialog: a registered league uploads through the league server and
    // needs a login, any other archives its files and uploads them with the dialog below.
    if (c.world->online_world_registered) {
        if (logged_in_or_told())
            show_dialog(c.page, new ZEFT_UPLOAD_DIALOG(SERVICE_UPLOAD_HELP, SERVICE_UPLOAD_CLOSE, forward_dialog_id,
                                                       0, true));
        // This return also covers a missing login, so a registered league does not fall through to
        // the archive dialog.
        return;
    }
    auto *dialog = new LEAGUE_FILES_UPLOAD_DIALOG(0, forward_dialog_id, "Archive & Upload League Files",
                                                  "Create Files", FILES_CREATE, "Close", FILES_CLOSE,
                                                  LEAGUE_FILES_INTERACTIVE);
    // files_create_reported and files_closing reach the dialog through this slot, so it is filled
    // before the dialog can send a command.
    dialog->remember_in(&open_files_upload);
    show_dialog(c.page, dialog);
}

void files_create_reported(const SETUP_OPTION_CONTEXT &)
{
    // The cast of an empty slot gives null, so a command without an open dialog does nothing.
    if (auto *dialog = dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG *>(open_files_upload))
        dialog->create_files_step();
}

void files_closing(const SETUP_OPTION_CONTEXT &)
{
    // The status changes only if stop_upload reports success; closing goes on either way through
    // the entry's flag.
    if (auto *dialog = dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG *>(open_files_upload); dialog && dialog->stop_upload())
        dialog->set_status_text("Upload canceled.");
}

void help_reported(const SETUP_OPTION_CONTEXT &c)
{
    // Two ids are registered for this handler: 543 opens topic 1008, and 551, the other one, opens
    // topic 1040.
    open_help_page(nullptr, 1, c.id == REPORTS_HELP ? REPORTS_HELP_TOPIC : SERVICE_UPLOAD_HELP_TOPIC);
}

// The same settings dialog the top bar's command 37 opens.
void online_settings_asked(const SETUP_OPTION_CONTEXT &c)
{
    // The dialog is made through a hook, so this code does not depend on its class. An unset hook
    // or a null result opens nothing.
    DIALOG_BASE *(*make)() = ui_game_hooks().make_online_league_settings_dialog;
    if (DIALOG_BASE *dialog = make ? make() : nullptr)
        show_dialog(c.page, dialog);
}

void service_teams_asked(const SETUP_OPTION_CONTEXT &c)
{
    // The second helper runs only if the first agrees, so at most one message appears.
    if (commissioner_or_told() && logged_in_or_told())
        show_dialog(c.page, new ZEFT_DOWNLOAD_TEAM_FILES(0));
}

// ---- The listing data, stored as typed.

void listing_stored(const SETUP_OPTION_CONTEXT &c)
{
    // The rights are tested without a message, since this runs for the input of a field and not
    // for a button.
    if (!c.value || !is_commissioner_here())
        return;
    WORLD &world = *c.world;
    const std::string &text = c.value->text;
    // Text fields deliver their content in text, the two drop-downs their choice in item; each
    // case must read the member that fits its control.
    switch (c.id) {
    case 4102: world.online_league_name.set(text.c_str()); break;
    case 4103: world.online_league_website_url.set(text.c_str()); break;
    case 4104: world.online_league_logo_url.set(text.c_str()); break;
    case 4106: world.online_league_export_deadlines.set(text.c_str()); break;
    case 4107: world.online_league_description.set(text.c_str()); break;
    // atol reads leading digits and gives 0 when there are none: "3 per week" is stored as 3, and
    // an empty field as 0.
    case 4108: world.online_runs_per_week = static_cast<int16_t>(std::atol(text.c_str())); break;
    case 4109: world.online_game_days_per_sim = static_cast<int16_t>(std::atol(text.c_str())); break;
    case 557: world.online_league_format = static_cast<int16_t>(c.value->item); break;
    case 558: world.online_league_players = static_cast<int16_t>(c.value->item); break;
    default: break;
    }
}

}  // namespace

// Ties the tab to the options page: the builders create the rows and the table says what their
// commands do. A button added to a builder does nothing until its id is in the table.
void register_online_options()
{
    register_option_view_builder(OPTION_PAGE_KIND::SETUP, SETUP_TAB_ONLINE, online_options_left);
    // The right grid has no tab number of its own; it is registered under the tab's number plus
    // OPTION_RIGHT_GRID.
    register_option_view_builder(OPTION_PAGE_KIND::SETUP, SETUP_TAB_ONLINE + OPTION_RIGHT_GRID,
                                 online_options_right);
    // Each entry starts with the first and last id it covers, both included. {564, 565} serves two
    // OK buttons at once and stops before 566, which opens another prompt; 4105 lies between two
    // ranges and has no handler. A null handler, as for the cancel ids, leaves just the flag to
    // act, which removes the dialog. The table is static, so it outlives this call.
    static const SETUP_OPTION_EFFECT EFFECTS[] = {
        {ONLINE_MODE_SWITCH, ONLINE_MODE_SWITCH, online_mode_switched, false, 0},
        {ONLINE_SET_PASSWORD, ONLINE_SET_PASSWORD, set_password_asked, false, 0},
        {ONLINE_OLD_PASSWORD_OK, ONLINE_OLD_PASSWORD_OK, old_password_entered, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {ONLINE_NEW_PASSWORD_OK, ONLINE_NEW_PASSWORD_OK, new_password_entered, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {ONLINE_PASSWORD_CANCEL, ONLINE_PASSWORD_CANCEL, nullptr, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {ONLINE_FTP_TEAMS, ONLINE_FTP_TEAMS, ftp_teams_asked, false, 0},
        {ONLINE_FOLDER_TEAMS, ONLINE_FOLDER_TEAMS, folder_teams_imported, false, 0},
        {ONLINE_UPDATE_LISTING, ONLINE_UPDATE_LISTING, listing_update_asked, false, 0},
        {ONLINE_GM_REQUESTS, ONLINE_GM_REQUESTS, gm_requests_switched, false, PMC_REBUILD_PAGE},
        {ONLINE_MAKE_CO_COMMISH, ONLINE_MAKE_CO_COMMISH, named_function_asked, false, 0},
        {ONLINE_RELEASE_CO_COMMISH, ONLINE_RELEASE_CO_COMMISH, named_function_asked, false, 0},
        {564, 565, named_function_confirmed, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {ONLINE_NEW_OWNER, ONLINE_NEW_OWNER, named_function_asked, false, 0},
        {567, 567, named_function_confirmed, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {ONLINE_DEACTIVATE, ONLINE_DEACTIVATE, named_function_asked, false, 0},
        {569, 569, named_function_confirmed, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {ONLINE_SETTINGS_COMMAND, ONLINE_SETTINGS_COMMAND, online_settings_asked, false, 0},
        {ONLINE_CREATE_REPORTS, ONLINE_CREATE_REPORTS, reports_dialog_asked, false, 0},
        {REPORTS_CREATE, REPORTS_CREATE, reports_reported, false, 0},
        {REPORTS_PAGE, REPORTS_PAGE, reports_reported, false, 0},
        {REPORTS_CLOSE, REPORTS_CLOSE, reports_closing, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {REPORTS_HELP, REPORTS_HELP, help_reported, false, 0},
        {ONLINE_UPLOAD_FILES, ONLINE_UPLOAD_FILES, files_upload_asked, false, 0},
        {FILES_CREATE, FILES_CREATE, files_create_reported, false, 0},
        {FILES_CLOSE, FILES_CLOSE, files_closing, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {SERVICE_UPLOAD_CLOSE, SERVICE_UPLOAD_CLOSE, nullptr, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {SERVICE_UPLOAD_HELP, SERVICE_UPLOAD_HELP, help_reported, false, 0},
        {ONLINE_SERVICE_TEAMS, ONLINE_SERVICE_TEAMS, service_teams_asked, false, 0},
        {ONLINE_CLEAR_VERSIONS, ONLINE_CLEAR_VERSIONS, clear_versions_asked, false, 0},
        {ONLINE_CLEAR_VERSIONS_OK, ONLINE_CLEAR_VERSIONS_OK, clear_versions_confirmed, false,
         PMC_REMOVE_FROM_DIALOG_STACK},
        {ONLINE_NAME_CANCEL, ONLINE_NAME_CANCEL, nullptr, false, PMC_REMOVE_FROM_DIALOG_STACK},
        {4102, 4104, listing_stored, false, 0},
        {4106, 4109, listing_stored, false, 0},
        {557, 558, listing_stored, false, 0},
    };
    register_setup_option_effects(EFFECTS);
}
