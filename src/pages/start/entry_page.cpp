// entry_page.cpp - the start screen: its layout, its per-frame start-up
// work and its commands.
#include "pages/start/entry_page.h"

#include <algorithm>
#include <new>

#include "app/app_area_hooks.h"
#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/start_screen.h"
#include "app/build_string.h"
#include "app/usage_events.h"
#include "app/dialog_help.h"
#include "dialogs/game/load_game_dialog.h"
#include "dialogs/game/load_quickstart_dialog.h"
#include "dialogs/game/quickstart_files.h"
#include "dialogs/game/save_quickstart_dialog.h"
#include "dialogs/game/select_file_dialog.h"
#include "dialogs/league_setup/add_manager_dialog.h"
#include "dialogs/game/preferences_dialog.h"
#include "dialogs/game/restore_dialog.h"
#include "dialogs/online/addons_dialog.h"
#include "model/world/database.h"
#include "model/world/league_folders.h"
#include "pages/new_game/new_game_page.h"
#include "pages/frame/game_frame.h"
#include "pages/start/credits_page.h"
#include "pages/start/face_test.h"
#include "pages/start/game_entry.h"
#include "pages/start/news_dialog.h"
#include "pages/start/previous_version_import.h"
#include "pages/start/game_usage.h"
#include "pages/start/online_leagues.h"
#include "platform/input.h"
#include "ui/game/debug_tools_dialog.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/message_box.h"
#include "ui/game/page_base.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/image_widget.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/text_edit.h"
#include "ui/toolkit/widget_drawing.h"
#include "utilities/file_utilities.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Lays out the start screen and runs it from two sides: handle answers the commands of the page
// and its dialogs, and monitor works down a fixed list of pending jobs, as a rule one per call.
// Work that must wait until a dialog has gone is split between them: handle stores the input, sets
// a flag such as majors_name_pending or import_pending and removes the dialog, and a later monitor
// call clears the flag and does the work. Open dialogs are found again through the file-wide open_
// slots. The constructor collects the start-up jobs from app_state and its config, so these must
// be filled in before the page is made.
constexpr const char *NOTICE_LINE = "Korvenfield Baseball is original work of its developers";
constexpr const char *LOAD_FAILED_TEXT =
    "The loading of the database failed. It is either corrupt or a save-game from an old version.";
constexpr int SLOW_GAME_BOX_SECONDS = 5;
constexpr const char *NO_GAME_TO_CONTINUE = "No game has been saved yet: start a new one or load one";
constexpr const char *USAGE_QUESTION_TEXT =
    "KVRN 13 can now track how you play the game, i.e. which screens you visit most frequently. "
    "This will help us improve the functionality and interface in future versions and it will not "
    "make the game slow or unstable. Do you agree with KVRN automatically sending ANONYMOUS data to "
    "Korvenfield Dozeraduzodo?";

// The label belongs to the parent's children from here on. The pointer is returned for callers
// that change the label or use it as a parent in turn, as create does with the panel.
WM_SCRIPT *add_text(WM_SCREEN_OBJECT *parent, const char *style, int left, int top, int right, int bottom,
                    const char *text)
{
    auto *label = new WM_SCRIPT(skin_style_set(style), left, top, right, bottom, text);
    parent->add_child(label, true);
    return label;
}

// Buttons made here report their command through page_owner_callback, so a new button also needs
// its case in handle. An empty caption gives a button that shows only its style's icon.
WM_BUTTON *add_button(WM_SCREEN_OBJECT *parent, int32_t command, const char *style, int left, int top, int right,
                      int bottom, const char *caption, const char *tooltip = nullptr)
{
    auto *button = new WM_BUTTON(command, page_owner_callback, left, top, right, bottom, skin_style_set(style),
                                 caption, tooltip);
    parent->add_child(button, true);
    return button;
}

// Kept outside the page, because create_entry_page makes a new ENTRY_PAGE each time and a member
// would start again as false.
bool start_dialog_offered = false;

// The dialogs while they are open; each clears its slot on closing.
DIALOG_BASE *open_load_dialog = nullptr;
// The slots hold the base type, so handle recovers the real dialog with dynamic_cast. That also
// gives null for an empty slot, which the handlers have to allow for.
DIALOG_BASE *open_name_dialog = nullptr;
DIALOG_BASE *open_managers_dialog = nullptr;
DIALOG_BASE *open_news = nullptr;
DIALOG_BASE *open_debug_tools = nullptr;
DIALOG_BASE *open_import_chooser = nullptr;
DIALOG_BASE *open_import_name = nullptr;

// The folder of the chosen world.dat, from the chooser to the import.
FOLDER &import_source_folder()
{
    // Built on first use rather than before main, so the "$MYCUSTDATA" name is not looked up
    // during static initialisation.
    static FOLDER folder("$MYCUSTDATA");
    return folder;
}

// Both numbers lie in the range that handle takes as help requests, so a Help button carrying one
// needs no case of its own.
constexpr int32_t NAME_HELP = 20000020, FOLDER_HELP = 30000073;

// Cuts spaces and tabs from both ends and keeps those inside. For " Ace " first is 1 and the last
// kept position is 3, so 3 - 1 + 1 = 3 characters remain. Null, empty and all-blank text give an
// empty string.
std::string trimmed(const char *text)
{
    std::string name = text ? text : "";
    const size_t first = name.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return name.substr(first, name.find_last_not_of(" \t") - first + 1);
}

// More than a test: when no world is in memory yet, it loads the current league, so true means the
// world is there now. The saved game is looked for first, and a folder without one is never handed
// to load_database.
bool current_league_loads()
{
    DATABASE *database = app_state.database;
    if (database == nullptr)
        return false;
    if (database->world != nullptr)
        return true;
    return saved_game_exists(database->folder_name.c_str()) && database->load_database(true);
}

}  // namespace

ENTRY_PAGE::ENTRY_PAGE(PAGE_MANAGER *page_manager) : WM_PAGE_BASE(page_manager, AREA_START_PAGE, 0)
{
    const APP_CONFIG &config = app_state.config;
    if (config.is_on("trace_mode"))
        debug_flags_text += "Trace mode is enabled\n";
    // The sense is reversed here: caching is the normal state, so it is reported when it is off.
    if (!config.is_on("cache_templates"))
        debug_flags_text += "Templates cache is disabled\n";
    if (config.is_on("debug_templates"))
        debug_flags_text += "Templates debug feature activated\n";
    if (app_state.face_test_mode > 0)
        debug_flags_text += "Test mode is " + std::to_string(app_state.face_test_mode) + "\n";
    if (config.is_on("dump_in_game_commentary_to_file"))
        debug_flags_text += "Commentary will be dumped to file\n";
    // With none of the features above reported the text is empty and monitor shows no box;
    // otherwise 1 makes it show the collected lines once.
    pending_message = debug_flags_text.empty() ? 0 : 1;
    // Moved out of app_state rather than copied, so a start screen made later in the same run does
    // not try the same league again.
    league_to_open = app_state.league_to_open;
    app_state.league_to_open.clear();
    usage_question_pending = !config.is_on("asked_for_usage_tracking_confirmation");
    const APP_STATE::NEWS_RECORD &news = app_state.news;
    // A record lacking an id, a title or a text counts as no news. EC_NEWS_OK resets the record,
    // which keeps later start screens from showing it again.
    news_pending = news.id > 0 && !news.title.empty() && !news.text.empty();
    auto_login_pending = is_online_auto_login_due();
}

void ENTRY_PAGE::create(PAGE_MANAGER *)
{
    const int W = area_width(), H = area_height();
    // The skin's colour fill lies under the picture, for a skin without one.
    auto *background = new START_SCREEN;
    background->width = static_cast<int16_t>(W);
    background->height = static_cast<int16_t>(H);
    add_child(background, false);
    if (const IMAGE *picture = get_skin_image("BG_STARTSCREEN"); picture && picture->has_pixels())
        background->add_child(new WM_IMAGE(0, nullptr, 0, 0, picture, W, H), true);
    add_text(background, "ENTRY_SCREEN_KVRN_LOGO", 0, 0, 247, 39, "KVRN 13");
    add_button(background, EC_EXIT, "ENTRY_SCREEN_EXIT_BUTTON", W - 106, 0, W - 1, 39, "Exit");

    int league_rows = 0;
    // This call also sets league_rows, which add_online_box needs further down, so the height and
    // the rows drawn come from the same count.
    const int w = ENTRY_PANEL_WIDTH, P = online_panel_height(this, H, &league_rows);
    // Centred, then moved 10 to the right and 30 up. With H = 768 and P = 500, top is 134 - 30 =
    // 104.
    const int left = (W - w) / 2 + 10, top = (H - P) / 2 - 30;
    // The headlines, boxes and buttons below are children of this panel and are placed from its
    // corner, so they move with it.
    panel = add_text(background, "ENTRY_SCREEN_BACKGROUND", left, top, left + w - 1, top + P - 1, "");
    add_text(panel, "ENTRY_SCREEN_HEADLINE", 6, 68, w - 23, 99, "WELCOME TO KORVENFIELD BASEBALL!");
    // The boxes are siblings of the buttons, not their parents: the first, from 108 to 166, merely
    // surrounds the Continue and Load buttons at 116 to 158. A box and its buttons have to be
    // moved together.
    for (const auto &[box_top, box_bottom] : {std::pair{108, 166}, {174, 280}, {290, 350}, {400, 458}})
        add_text(panel, "ENTRY_SCREEN_BOX", 14, box_top, w - 31, box_bottom, "");
    // Without a league there is nothing to go on with: the button says so.
    const bool has_league = app_state.database != nullptr && !app_state.database->saved_game_name.is_empty();
    const std::string continue_tip =
        has_league ? std::string("Continue ") + app_state.database->saved_game_name.c_str() : NO_GAME_TO_CONTINUE;
    continue_button = add_button(panel, EC_CONTINUE, "ENTRY_SCREEN_CONTINUE_BUTTON", 22, 116, 337, 158,
                                 "Continue", continue_tip.c_str());
    continue_button->set_enabled(has_league);
    add_button(panel, EC_LOAD, "ENTRY_SCREEN_LOAD_BUTTON", 346, 116, 661, 158, "Load Game");
    add_button(panel, EC_MAJORS, "ENTRY_SCREEN_MLB_BUTTON", 22, 182, 337, 224, "Major League Quick Start");
    add_button(panel, EC_HISTORICAL, "ENTRY_SCREEN_HISTORICAL_BUTTON", 346, 182, 661, 224, "Historical League");
    add_button(panel, EC_CUSTOM, "ENTRY_SCREEN_CUSTOM_BUTTON", 22, 232, 337, 274, "Custom League");
    add_button(panel, EC_QUICKSTART, "ENTRY_SCREEN_QUICKSTART_BUTTON", 346, 232, 661, 274, "Quick Start Files");
    add_button(panel, EC_IMPORT, "ENTRY_SCREEN_IMPORT_BUTTON", 22, 298, 337, 340, "Import League");
    add_button(panel, EC_PREFERENCES, "ENTRY_SCREEN_PREFERENCES_BUTTON", 346, 298, 661, 340, "Preferences");
    add_text(panel, "ENTRY_SCREEN_HEADLINE", 6, 360, w - 23, 391, "KVRN ONLINE LEAGUES");
    add_online_box(this, panel, league_rows);

    // The width of one link. With W = 1024 it is 196: the first icon spans 60 to 92, its caption
    // 96 to 252, and the next icon starts at 256. The last caption would end at 1036 and is cut to
    // 1023.
    const int t = (W - 40) / 5;
    // The order here is also the order in link_captions and link_icons. A link added or removed
    // changes the loop's count, the divisor of t and the size of both arrays.
    static const struct {
        int32_t command;
        const char *caption;
        const char *icon_style;
    } LINKS[] = {{EC_WEBSITE, "Visit the Official Website", "WEBSITE_BUTTON"},
                 {EC_FORUMS, "Visit the Forums", "COMMUNITY_BUTTON"},
                 {EC_ADDONS, "Add-Ons Central", "ADD_ONS_BUTTON"},
                 {EC_MANUAL, "Open the Online Manual", "ONLINE_MANUAL_BUTTON"},
                 {EC_CREDITS, "View Game Credits", "CREDITS_BUTTON"}};
    for (int i = 0; i < 5; ++i) {
        // Each caption right of its icon up to the next icon, so that it is
        // whole on a screen 1024 wide; the last ends inside the window.
        link_captions[i] = add_button(background, LINKS[i].command, "ENTRY_SCREEN_SMALL_BUTTON", i * t + 96,
                                      H - 60, std::min((i + 1) * t + 56, W - 1), H - 28, LINKS[i].caption);
        // The icon sends the same command as its caption, so a click on either does the same.
        link_icons[i] = add_button(background, LINKS[i].command, LINKS[i].icon_style, i * t + 60, H - 60,
                                   i * t + 92, H - 28, "");
    }
    WM_SCRIPT *version = add_text(background, "ENTRY_SCREEN_VERSION_TEXT", 0, H - 16, W - 1, H - 1,
                                  entry_page_version_text().c_str());
    version->label_flags = LABEL_TOP;   // centred across the screen
    version_text = version;
}

// Only puts the box up and returns at once. The answer arrives later in handle, as the command of
// the button pressed, so code after a call to ask runs before the player has chosen.
void ENTRY_PAGE::ask(const char *title, const char *text, const DIALOG_BUTTON_SPEC *specs, int count)
{
    auto *box = new MESSAGE_BOX(title, text, nullptr, specs, count, page_owner_callback);
    open_dialog(box, false);
    box->show(true);
}

void ENTRY_PAGE::show_load_failed()
{
    // OK sends LOAD_GAME_CANCEL, whose case in handle removes the box from the dialog stack.
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", 20000000, 0, DIALOG_BUTTON_HELP},
                                        {"OK", LOAD_GAME_CANCEL, 0, DIALOG_BUTTON_POSITIVE}};
    ask("Error!", LOAD_FAILED_TEXT, specs, 2);
}

// Does no check of its own: call it only after current_league_loads has returned true, as both
// monitor and handle do.
int ENTRY_PAGE::enter_current_league()
{
    add_to_log_file("entry_page", "entering the current league");
    return enter_game(manager);
}

void ENTRY_PAGE::show_error(const char *text, int32_t help_id)
{
    const DIALOG_BUTTON_SPEC with_help[] = {{"Help", help_id, 0, DIALOG_BUTTON_HELP},
                                            {"OK", EC_CANCEL_NAME, 0, DIALOG_BUTTON_POSITIVE}};
    // Without a help id the list starts one entry later, at OK, and the count drops from 2 to 1.
    // OK must therefore stay the last entry.
    const DIALOG_BUTTON_SPEC *specs = help_id != 0 ? with_help : with_help + 1;
    ask("Error!", text, specs, help_id != 0 ? 2 : 1);
}

void ENTRY_PAGE::ask_majors_name()
{
    auto *dialog = new ENTER_TEXT_DIALOG(current_skin, "Enter a name for the game...", nullptr, "Name:", "",
                                         MAJORS_NAME_LENGTH, 0,
                                         {"Cancel", EC_CANCEL_NAME, 0, DIALOG_BUTTON_NEGATIVE},
                                         {"OK", EC_MAJORS_NAME_OK, 0, DIALOG_BUTTON_POSITIVE}, page_owner_callback);
    use_name_filter(dialog->text_field());   // the name becomes the league's folder
    // The slot is how EC_MAJORS_NAME_OK finds this dialog again to read the typed name.
    dialog->remember_in(&open_name_dialog);
    open_dialog(dialog, false);
    dialog->show(true);
}

// The built-in major-league quick start under the typed name, then the
// player sets up his manager.
int ENTRY_PAGE::start_majors_quickstart()
{
    // Taken into a local and cleared at once, so none of the early returns below leaves the name
    // behind for another start.
    const std::string name = majors_name;
    majors_name.clear();
    manager->close_auto_close_dialogs();
    FOLDER quickstarts;
    // The || stops at the first failure, so the subfolder is entered only from a folder that was
    // really set.
    if (!quickstarts.set_path("$MYCUSTDATA", true) || !quickstarts.enter_subfolder(QUICKSTART_FOLDER_NAME, false)) {
        show_error("Could not load the new game!", 0);
        return PMC_NOTHING;
    }
    // Counted before the start is tried, so a refused name or a failed load counts as well.
    count_usage_event(3, 9);
    // Only LOADED goes on past the switch, so the manager dialog below always opens on a game that
    // has been loaded.
    switch (start_quickstart_game(quickstarts, MAJORS_QUICKSTART_ENTRY, name)) {
    case QUICKSTART_START::LOADED: break;
    case QUICKSTART_START::BAD_NAME: show_error(GAME_NAME_REFUSED_TEXT, NAME_HELP); return PMC_NOTHING;
    case QUICKSTART_START::EXISTS: show_error("This game name already exists!", 0); return PMC_NOTHING;
    case QUICKSTART_START::NO_FOLDER: show_error("Could not create game folder!", FOLDER_HELP); return PMC_NOTHING;
    case QUICKSTART_START::NOT_COPIED:
        show_error("Could not unpack quick start game files from archive!", 0);
        return PMC_NOTHING;
    case QUICKSTART_START::NOT_SAVED: return PMC_NOTHING;   // its box is up
    case QUICKSTART_START::NOT_LOADED: show_error("Could not load the new game!", 0); return PMC_NOTHING;
    }
    // OK leads to confirm_managers and from there into the game. Cancel drops the new managers'
    // teams and leaves the start screen up.
    auto *setup = new ADD_MANAGER_DIALOG(true, app_state.database, "Set Up Your Manager", "OK", EC_MANAGERS_OK,
                                         EC_MANAGERS_OK, "Cancel", EC_MANAGERS_CANCEL, EC_MANAGERS_CANCEL,
                                         page_owner_callback);
    setup->remember_in(&open_managers_dialog);
    open_dialog(setup, false);
    setup->show(true);
    return PMC_NOTHING;
}

int ENTRY_PAGE::confirm_managers()
{
    DATABASE *database = app_state.database;
    // The order matters: the dialog's entries are committed first, then teams are handed to the
    // managers this created, and only then is the current league and team selected.
    if (auto *dialog = dynamic_cast<ADD_MANAGER_DIALOG *>(open_managers_dialog))
        dialog->commit_manager_changes();
    hand_teams_to_new_managers(database);
    if (database)
        database->select_current_league_and_team();
    // The game opens on the next frame, once the dialog has gone.
    managers_confirmed = true;
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// The saved game a league archive named on the command line was unpacked
// into: the archive's file name, ".kvrnlg" made ".lg". Only a plain league
// folder name is looked for.
int ENTRY_PAGE::open_league_archive()
{
    // The archive name and the continue request are both cleared before anything can fail, so
    // monitor does not come back to either on its next call.
    std::string name = app_state.league_archive;
    app_state.league_archive.clear();
    app_state.continue_current_league = false;
    // Keeps what follows the last slash. Without a slash find_last_of gives npos, and npos + 1
    // wraps round to 0, so the whole name is kept.
    name = name.substr(name.find_last_of('/') + 1);
    // "/games/Majors.kvrnlg" ends up as "Majors.lg". When the ending is absent the position is
    // npos, substr keeps the whole name and ".lg" is still added, so "Majors" gives "Majors.lg"
    // too.
    const size_t archive_at = name.find(".kvrnlg");
    name = name.substr(0, archive_at) + ".lg";
    if (!is_plain_league_folder_name(name.c_str()) || !saved_game_exists(name.c_str())) {
        error_msgbox("Could not find league folder.", ("Requested database name is " + name).c_str());
        return PMC_NOTHING;
    }
    switch (replace_current_league(name)) {
    case QUICKSTART_START::LOADED: return enter_game_after_dialog(manager);
    case QUICKSTART_START::NOT_LOADED:
        manager->mark_all_pages_for_recreation();
        error_msgbox(LOAD_FAILED_TEXT);
        return PMC_NOTHING;
    default: return PMC_NOTHING;   // the current league could not be saved: its box is up
    }
}

// The order of the checks is their priority: the first job found is done, and the others keep
// their flags for later calls. Apart from a forced quit, a job's flag is cleared before its work
// starts, because the work may open a box and return long before it is answered; a flag left set
// would open the box again on the next call.
int ENTRY_PAGE::monitor()
{
    if (first_frame) {
        first_frame = false;
        // True here means stop, not that writing is permitted: it ends the program before any
        // other job has run.
        return check_write_permissions() ? PMC_END_PROGRAM : PMC_NOTHING;
    }
    if (import_pending) {
        import_pending = false;
        return import_league();
    }
    if (auto_login_pending) {
        auto_login_pending = false;
        run_online_auto_login(manager);
        return PMC_NOTHING;
    }
    if (majors_name_pending) {
        majors_name_pending = false;
        return start_majors_quickstart();
    }
    if (managers_confirmed) {
        managers_confirmed = false;
        manager->close_auto_close_dialogs();
        return enter_set_up_game(manager);
    }
    // While a dialog is open the request is neither served nor cleared here, so it can still be
    // answered once the dialogs have gone.
    if ((last_key == VK_F1 || app_state.help_requested) && get_dialog_count() == 0) {
        last_key = -1;
        app_state.help_requested = false;
        open_help_page(nullptr, 2, START_SCREEN_HELP_TOPIC);
        return PMC_NOTHING;
    }
    // A forced request ends the program without a question. A plain one is cleared before the box
    // opens, so answering No does not bring the box straight back; Yes returns through handle as
    // EC_QUIT_YES.
    if (quit_request != QUIT_REQUEST::NONE) {
        if (quit_request == QUIT_REQUEST::FORCED)
            return PMC_END_PROGRAM;
        quit_request = QUIT_REQUEST::NONE;
        const DIALOG_BUTTON_SPEC specs[] = {{"Help", 20000005, 0, DIALOG_BUTTON_HELP},
                                            {"Yes", EC_QUIT_YES, 0, DIALOG_BUTTON_POSITIVE},
                                            {"No", EC_QUIT_NO, 0, DIALOG_BUTTON_NEGATIVE}};
        ask("Quit Program", "Are you sure you want to quit the program?", specs, 3);
        return PMC_NOTHING;
    }
    if (pending_message == 1) {
        pending_message = 0;
        msgbox("Your game will be slow!", debug_flags_text.c_str(), MSGBOX_OK, nullptr, nullptr,
               SLOW_GAME_BOX_SECONDS);
        return PMC_NOTHING;
    }
    if (app_state.show_debug_dialog) {
        app_state.show_debug_dialog = false;
        open_debug_tools_dialog();
        return PMC_NOTHING;
    }
    if (app_state.continue_current_league) {
        app_state.continue_current_league = false;
        // A league that does not load shows no box here; control goes on to the checks below.
        if (current_league_loads())
            return enter_current_league();
    }
    // A patch_count of -1 is a failed patch, 0 or more the number of files updated, and -2, set
    // once the result has been shown, nothing to report. A text without a failure comes first and
    // leaves the count alone: with 3 and a text, this call shows the text and a later one reports
    // the 3 files.
    if (app_state.patch_count == -1 || !app_state.patch_text.empty() || app_state.patch_count >= 0) {
        const DIALOG_BUTTON_SPEC specs[] = {{"OK", EC_CLOSE_BOX, 0, DIALOG_BUTTON_POSITIVE}};
        std::string text;
        const char *title;
        if (app_state.patch_count == -1) {
            title = "Install update";
            text = "An error occurred during the patching process.";
            if (!app_state.patch_text.empty())
                text += "\n" + app_state.patch_text;
            app_state.patch_count = -2;
        } else if (!app_state.patch_text.empty()) {
            title = "Warning";
            text = app_state.patch_text;
        } else {
            title = "Patch installed";
            text = "KVRN Baseball has extracted and applied updates to " + std::to_string(app_state.patch_count) +
                   " files. Patching was successful!";
            app_state.patch_count = -2;
        }
        // Cleared whichever box is shown, since a text left behind would make the condition above
        // true again on the next call.
        app_state.patch_text.clear();
        ask(title, text.c_str(), specs, 1);
        return PMC_NOTHING;
    }
    // The name is not cleared here, because open_league_archive takes it from app_state and
    // empties it there.
    if (!app_state.league_archive.empty())
        return open_league_archive();
    if (news_pending) {
        news_pending = false;
        open_news_dialog();
        return PMC_NOTHING;
    }
    if (usage_question_pending) {
        usage_question_pending = false;
        // Stored when the question is put, not when it is answered, so it is asked once even if
        // the program ends with the box still open.
        app_state.config.store("asked_for_usage_tracking_confirmation", 1);
        const DIALOG_BUTTON_SPEC specs[] = {{"Yes, I want to help", EC_HELP_YES, 0, DIALOG_BUTTON_POSITIVE},
                                            {"No, thanks", EC_HELP_NO, 0, DIALOG_BUTTON_NEGATIVE}};
        ask("Would you like to help?", USAGE_QUESTION_TEXT, specs, 2);
        return PMC_NOTHING;
    }
    if (!league_to_open.empty()) {
        add_to_log_file("entry_page", "Trying to open league provided via command line parameter");
        // Only one plain league folder name is looked for; anything else
        // (a path, "..") opens nothing.
        const bool is_plain = is_plain_league_folder_name(league_to_open.c_str());
        // Worked out before league_to_open is cleared, because both decisions below still need the
        // result. Any name but the current database's folder ends in the error box.
        const bool is_current = is_plain && app_state.database != nullptr &&
                                league_to_open == app_state.database->folder_name.c_str();
        league_to_open.clear();
        if (is_current && current_league_loads())
            return enter_current_league();
        if (!is_current)
            error_msgbox("Could not find league folder.");
        return PMC_NOTHING;
    }
    if (!start_dialog_offered) {
        // Once a run, not once for each start screen made on returning.
        start_dialog_offered = true;
        // The hook is optional. Without one nothing opens, but the offer still counts as made for
        // this run.
        if (app_area_hooks().open_start_dialog != nullptr)
            app_area_hooks().open_start_dialog(this);
    }
    return PMC_NOTHING;
}

// The return value tells the page manager what to do next: cases that finish a dialog return
// PMC_REMOVE_FROM_DIALOG_STACK, and those that only open something return PMC_NOTHING.
int ENTRY_PAGE::handle(WM_SCREEN_OBJECT *, intptr_t command, intptr_t extra)
{
    // A Help button sends its help id as the command itself; the quit box sends 20000005, for
    // example. The range is taken out before the switch, so no command of the page may have a
    // number inside it.
    if (command >= 20000000 && command <= 30000100) {
        show_help_page(static_cast<int32_t>(command));
        return PMC_NOTHING;
    }
    switch (command) {
    case EC_CONTINUE:
        if (current_league_loads())
            return enter_current_league();
        show_load_failed();
        return PMC_NOTHING;
    case EC_LOAD: {
        auto *dialog = new LOAD_GAME_DIALOG("Load Game");
        dialog->remember_in(&open_load_dialog);
        open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    case LOAD_GAME_OK:
        // A dialog that has gone and a game that does not load take the same way out, to the
        // failure box below.
        if (auto *dialog = dynamic_cast<LOAD_GAME_DIALOG *>(open_load_dialog); dialog && dialog->load_selected_game()) {
            // The dialog's work is done: the game's first page shows bare.
            dialog->close(1);
            return enter_game_after_dialog(manager);
        }
        show_load_failed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case LOAD_GAME_CANCEL:
        // A request to restore arrives as a cancel with this flag set. It is reset before the
        // restore dialog opens, because OK in the load failure box sends the same command and must
        // not open a second one.
        if (auto *dialog = dynamic_cast<LOAD_GAME_DIALOG *>(open_load_dialog); dialog && dialog->restore_requested) {
            dialog->restore_requested = false;
            auto *restore = new RESTORE_DIALOG(30000077, EC_QUIT_NO);
            open_dialog(restore, false);
            restore->show(true);
        }
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case EC_MAJORS:
        ask_majors_name();
        return PMC_NOTHING;
    case EC_MAJORS_NAME_OK: {
        // The game is made on the next frame, once the name dialog has gone.
        auto *dialog = dynamic_cast<ENTER_TEXT_DIALOG *>(open_name_dialog);
        // If the dialog has gone the name is empty. It is passed on all the same, since refusing a
        // name is left to start_quickstart_game, whose BAD_NAME result brings up the message.
        majors_name = trimmed(dialog ? dialog->get_text() : "");
        majors_name_pending = true;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case EC_MANAGERS_OK:
        return confirm_managers();
    case EC_MANAGERS_CANCEL:
        // managers_confirmed stays false on this path, so monitor does not go on into the game.
        drop_teams_of_new_managers(app_state.database);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case EC_IMPORT:
        choose_import_source();
        return PMC_NOTHING;
    case EC_IMPORT_CONFIRM:
        ask_import_name();
        return PMC_NOTHING;
    case EC_IMPORT_NOW: {
        // The import runs on the next frame, once the name dialog has gone.
        auto *dialog = dynamic_cast<ENTER_TEXT_DIALOG *>(open_import_name);
        import_name = dialog ? dialog->get_text() : "";
        import_pending = true;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case EC_IMPORT_HELP:
        open_help_page(nullptr, 2, IMPORT_HELP_TOPIC);
        return PMC_NOTHING;
    case EC_QUICKSTART: {
        auto *dialog = new LOAD_QUICKSTART_DIALOG;
        open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    case EC_CUSTOM:
    case EC_HISTORICAL:
        // Both buttons open the same page; the argument is true for the historical league.
        return open_new_game_page(command == EC_HISTORICAL);
    case EC_PREFERENCES:
        open_preferences_dialog(nullptr);
        return PMC_NOTHING;
    case EC_EXIT:
        // A forced quit that is already waiting is not weakened to one that asks first.
        if (quit_request == QUIT_REQUEST::NONE)
            quit_request = QUIT_REQUEST::PLAIN;
        return PMC_NOTHING;
    case EC_QUIT_YES:
        // Recent pages, bookmarks and playing time are written while the program is still running
        // normally; the code that ends it is returned last.
        APP_FRAMEWORK::save_recent_page_links();
        APP_FRAMEWORK::save_bookmark_page_links();
        write_game_seconds();
        manager->close_auto_close_dialogs();
        return PMC_END_PROGRAM;
    case EC_QUIT_NO:
    case EC_CLOSE_BOX:
    case EC_CANCEL_NAME:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case EC_HELP_YES:
    case EC_HELP_NO:
        // Set in app_state for the rest of this run and stored in the config for the next. A No is
        // stored as 0, so it is on record as an answer.
        app_state.usage_tracking = command == EC_HELP_YES;
        app_state.config.store("confirmed_usage_tracker", app_state.usage_tracking ? 1 : 0);
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case EC_WEBSITE:
    case EC_FORUMS:
    case EC_MANUAL: {
        const char *key = command == EC_WEBSITE ? "website_url" : command == EC_FORUMS ? "forum_url" : "manual_url";
        const std::string &address = app_state.config.get_text(key);
        // An address missing from the config makes the button do nothing.
        if (!address.empty())
            open_url_in_web_browser(address.c_str());
        return PMC_NOTHING;
    }
    case EC_HELP_LINK:
        // For this command extra carries the help topic to open.
        open_help_page(nullptr, 2, static_cast<int32_t>(extra));
        return PMC_NOTHING;
    case EC_CREDITS:
        return show_credits();
    case EC_ADDONS: {
        // Add-Ons Central without a league: the add-ons for every game.
        auto *dialog = new ADDONS_DIALOG(nullptr);
        open_dialog(dialog, false);
        dialog->show(true);
        return PMC_NOTHING;
    }
    case EC_NEWS_OK:
        // The id is stored only when the player asked not to see this news again, whereas the
        // record is emptied either way. Without the tick the same news can come back in the next
        // run, but not in this one.
        if (auto *dialog = dynamic_cast<NEWS_DIALOG *>(open_news); dialog && dialog->do_not_show_again())
            app_state.config.store("last_news_id", app_state.news.id);
        app_state.news = {};
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case EC_DEBUG_TOOLS_OK:
        // A failure to save the switches is reported, but the dialog still closes.
        if (auto *dialog = dynamic_cast<WM_DEBUG_TOOLS_DIALOG *>(open_debug_tools); dialog && !dialog->apply_switches())
            error_msgbox("The debug switches could not all be saved.");
        return PMC_REMOVE_FROM_DIALOG_STACK;
    case EC_DEBUG_TOOLS_CANCEL:
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        // Commands without a case above are offered to the online leagues' part. It returns true
        // when it has dealt with one, and code then holds the result to pass on.
        if (int code = PMC_NOTHING; handle_online_command(this, command, extra, &code))
            return code;
        return PMC_NOTHING;
    }
}

bool ENTRY_PAGE::check_write_permissions()
{
    return check_data_folder_write_permissions();
}

// The chooser starts two levels above the user data folder, where the data
// folders of the product's versions lie side by side.
void ENTRY_PAGE::choose_import_source()
{
    FOLDER start;
    start.set_path("$MYUSERDATA", false);
    start.go_to_parent();
    start.go_to_parent();
    build_standard_folders_list();
    // The mode and the name "world.dat" restrict the choice to a file called exactly that, so the
    // chooser's current folder on Confirm is the folder of the league to import.
    auto *chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        IMPORT_CHOOSER_TITLE, start, nullptr, SELECT_FILE_EXACT_NAME, "world.dat", "PREVIOUSKVRN", 0,
        EC_IMPORT_HELP, "Confirm", 0, EC_IMPORT_CONFIRM, 0, EC_IMPORT_CANCEL, page_owner_callback);
    if (!chooser)
        fatal_exit_with_message("GAME_CREATE_NEW_GAME_PAGE::handle_callback - unable to create select file dialog");
    chooser->remember_in(&open_import_chooser);
    open_dialog(chooser, false);
    chooser->show(true);
}

void ENTRY_PAGE::ask_import_name()
{
    // The folder has to be copied out before the dialogs are closed below, as the chooser may be
    // gone afterwards. If it has gone already, import_source_folder keeps its earlier value, at
    // first "$MYCUSTDATA".
    if (auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(open_import_chooser)) {
        chooser->store_recent_paths();
        import_source_folder() = chooser->current_folder;
    }
    manager->close_auto_close_dialogs();
    auto *dialog = new ENTER_TEXT_DIALOG(current_skin, IMPORT_NAME_TITLE, nullptr, "Enter Game Name", "",
                                         IMPORT_NAME_LENGTH, 0,
                                         {"Import Now", EC_IMPORT_NOW, 0, DIALOG_BUTTON_POSITIVE},
                                         {"Cancel", EC_IMPORT_CANCEL, 0, DIALOG_BUTTON_NEGATIVE}, page_owner_callback);
    use_name_filter(dialog->text_field());
    dialog->remember_in(&open_import_name);
    open_dialog(dialog, false);
    dialog->show(true);
}

int ENTRY_PAGE::import_league()
{
    // The name is moved into a local, as in start_majors_quickstart, so that a failed import
    // leaves nothing over for the next one.
    const std::string name = import_name;
    import_name.clear();
    manager->close_auto_close_dialogs();
    // DONE alone leads into the game. Every other result keeps the start screen up with an error
    // box, either opened here or, for NOT_SAVED, already showing.
    switch (import_previous_version_league(import_source_folder(), name.c_str())) {
    case PREVIOUS_IMPORT::DONE: return enter_game_after_dialog(manager);
    case PREVIOUS_IMPORT::BAD_NAME: show_error(GAME_NAME_REFUSED_TEXT, NAME_HELP); break;
    case PREVIOUS_IMPORT::EXISTS: show_error("This game name already exists!", NAME_HELP); break;
    case PREVIOUS_IMPORT::NO_FOLDER: show_error("Could not create game folder!", FOLDER_HELP); break;
    case PREVIOUS_IMPORT::NOT_SAVED: break;   // its box is up
    case PREVIOUS_IMPORT::NOT_LOADED:
        manager->mark_all_pages_for_recreation();
        show_error("Could not load the new game!", 0);
        break;
    }
    return PMC_NOTHING;
}

void ENTRY_PAGE::open_news_dialog()
{
    auto *dialog = new NEWS_DIALOG(app_state.news.title, app_state.news.text, page_owner_callback);
    // EC_NEWS_OK reads the dialog back from this slot to learn whether its box was ticked.
    dialog->remember_in(&open_news);
    open_dialog(dialog, false);
    dialog->show(true);
}

void ENTRY_PAGE::open_debug_tools_dialog()
{
    auto *dialog = new WM_DEBUG_TOOLS_DIALOG(page_owner_callback, EC_DEBUG_TOOLS_OK, EC_DEBUG_TOOLS_CANCEL);
    dialog->remember_in(&open_debug_tools);
    open_dialog(dialog, false);
    dialog->show(true);
}

// The credits page in the game's frame, or the face test the command line
// asked for instead.
int ENTRY_PAGE::show_credits()
{
    // Modes 1 to 3 run the face test and leave the start screen as it is. They need a loaded
    // world; without one the message appears and the credits open after all.
    if (app_state.face_test_mode >= 1 && app_state.face_test_mode <= 3) {
        if (app_state.database != nullptr && app_state.database->world != nullptr) {
            run_face_test(app_state.face_test_mode);
            return PMC_NOTHING;
        }
        error_msgbox("You need to load a league first!");
    }
    // The game's bars are put in place and the start screen is left before the credits page is
    // installed. Its transition code then goes back through handle to the page manager.
    install_game_bars(manager);
    leave_start_screen(manager);
    return open_credits_page();
}

// Returned by value, so a caller using c_str() must do so within the same expression, as create
// does.
std::string entry_page_version_text()
{
    return std::string("Version ") + get_build_string() + ", " + NOTICE_LINE;
}

void create_entry_page(PAGE_MANAGER *page_manager)
{
    write_game_seconds();   // the game is left for the start screen
    // The game's areas are hidden, not deleted, so their pages are still there when the player
    // goes back. An area that has had no page yet has a null root and is passed over.
    for (const int area : {AREA_TOP_BAR, AREA_BOTTOM_BAR, AREA_CONTENT, AREA_LIVE_GAME})
        if (page_manager->areas[area].root)
            page_manager->areas[area].root->visible = 0;
    // Shown again when the game's areas hid it.
    if (page_manager->areas[AREA_START_PAGE].root)
        page_manager->areas[AREA_START_PAGE].root->visible = 1;
    (new ENTRY_PAGE(page_manager))->install(0);
}

// The news has to be loaded first: the ENTRY_PAGE constructor, which runs inside
// create_entry_page, looks at app_state.news once to set news_pending, and a record that came
// later would go unnoticed. Calling create_entry_page alone leaves the record as it stands.
void create_first_entry_page(PAGE_MANAGER *page_manager)
{
    load_news_record();
    create_entry_page(page_manager);
}
