// preferences_apply.cpp - what the preferences do: applying the lists, the
// data path, the per-frame prompts and every button's action.
#include "dialogs/game/preferences_dialog.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "app/app_framework.h"
#include "app/app_state.h"
#include "app/dialog_help.h"
#include "app/paths_files.h"
#include "dialogs/game/preferences_lists.h"
#include "dialogs/game/select_file_dialog.h"
#include "ui/game/panel_frame.h"
#include "model/links/export.h"
#include "platform/config_file.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "platform/debug_stream.h"
#include "ui/game/enter_text_dialog.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/kvrn_style_sets.h"
#include "ui/game/message_box.h"
#include "ui/game/progress_dialog.h"
#include "ui/game/skin_loader.h"
#include "ui/game/ui_game_hooks.h"
#include "ui/toolkit/button.h"
#include "ui/toolkit/menu.h"
#include "ui/toolkit/page_link.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/text_edit.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// This topic goes straight to open_help_page(), while the three ids below travel as button values
// and reach the default branch of handle_callback(), which shows a help page for a value that
// is_help_topic_code() accepts. They must therefore stay clear of the PREFERENCES_ action codes
// handled there.
constexpr int32_t FOLDER_CHOOSER_HELP_TOPIC = 1026;
constexpr int32_t DATA_FOLDER_HELP_ID = 20000023, CONFIG_FOLDER_HELP_ID = 20000022,
                  LOG_FILE_HELP_ID = 30000098;
constexpr int SIZE_TEXT_LENGTH = 10;
// At one step per 500 ms, twenty positions make one round of the bar last at least 10 seconds.
constexpr int SKIN_PROGRESS_STEPS = 20;
constexpr uint64_t SKIN_PROGRESS_STEP_MS = 500;

// Time of the last bar movement. It is shared by skin_progress(), which reads and updates it, and
// apply_skin(), which clears it before a build.
uint64_t last_skin_progress_ms = 0;

// The bar moves round while a skin is built; it only says work goes on.
void skin_progress(int)
{
    // The build may report far more often than the bar should move, so calls less than 500 ms
    // after the last movement are dropped. After a step at 10000 ms, a call at 10400 does nothing
    // and one at 10500 steps again.
    const uint64_t now = get_tick_count_ms();
    if (now - last_skin_progress_ms < SKIN_PROGRESS_STEP_MS)
        return;
    last_skin_progress_ms = now;
    // The time is recorded before this test, so without a progress dialog the calls are still held
    // to the same rhythm.
    KVRN_PROGRESS_BAR_DIALOG *dialog = get_progress_bar_dialog();
    if (!dialog)
        return;
    // Position 19 is the last of the 20. From there the bar starts again rather than stepping past
    // its end.
    if (dialog->get_position() >= SKIN_PROGRESS_STEPS - 1)
        dialog->set_steps(SKIN_PROGRESS_STEPS);   // back to 0
    else
        dialog->step();
}

APP_CONFIG &config()
{
    return app_state.config;
}

// Writes a value of the preferences' own keys; a failed write shows its
// box and the remaining steps go on.
void write_setting(const char *key, int32_t value, const char *what)
{
    // When app.cfg has not been loaded, the value is kept for this run and no write is tried, so
    // no error box appears either.
    if (!config().is_loaded()) {
        config().set_for_run(key, value);
        return;
    }
    if (!config().store(key, value)) {
        const std::string message = std::string("PREFERENCES_DIALOG::action_changes - unable to write ")
                                    + what + " to app.cfg config file";
        error_msgbox(message.c_str());
    }
}

// Compares with the value in effect first, so an unchanged choice causes neither a file write nor
// a possible error box.
void write_if_changed(const char *key, int32_t value, const char *what)
{
    if (config().get_int(key) != value)
        write_setting(key, value, what);
}

// Reads a decimal number from minimum to 9999, both included. Null, empty or non-numeric text
// returns false and leaves *size untouched, so the caller's old setting can stay. With a minimum
// of 1000, "999" and "10000" are refused and "1280" is stored.
bool read_size(const char *text, int32_t minimum, int32_t *size)
{
    char *end = nullptr;
    const long value = std::strtol(text ? text : "", &end, 10);
    if (!text || end == text || value < minimum || value > 9999)
        return false;
    *size = int32_t(value);
    return true;
}

} // namespace

// A list that was not built yields 0, which is also a valid choice for several settings. Callers
// that must tell the two apart have to test lists[] themselves, as action_changes() does.
int32_t PREFERENCES_DIALOG::chosen(PREF_LIST which) const
{
    const WM_LIST_BOX *box = lists[int(which)];
    return box ? int32_t(box->get_selected_value()) : 0;
}

// Applies the choices of the whole dialog, not just the visible tab, and is also run by
// handle_callback() when the user changes tabs. False means a list was missing or the start page
// could not be resolved. In the second case the settings handled before it stay applied, as
// nothing is rolled back.
bool PREFERENCES_DIALOG::action_changes()
{
    // This check runs before the first setting is touched, because chosen() would turn a missing
    // list into 0 and write that as if the user had picked it. The profiler list is exempt, since
    // build_expert_tab() adds it only when developer tools are enabled.
    for (int i = 0; i < PREF_LIST_COUNT; ++i) {
        const auto which = PREF_LIST(i);
        if (which == PREF_LIST::PROFILER || lists[i])
            continue;
        const std::string message = std::string("PREFERENCES_DIALOG::action_changes - invalid ")
                                    + preference_list_name(which) + "_list_box";
        error_msgbox(message.c_str());
        return false;
    }
    APP_FRAMEWORK::set_field_delimiter(chosen(PREF_LIST::DELIMITER) == 1 ? ";" : ",");
    // Without this test a missing profiler list would read as 0 and overwrite a stored mode.
    if (lists[int(PREF_LIST::PROFILER)])
        write_if_changed("performance_profiler", chosen(PREF_LIST::PROFILER), "performance_profiler mode");
    write_if_changed("face_pictures_disabled", chosen(PREF_LIST::FACES) == 1 ? 1 : 0, "face picture mode");
    const int32_t face_position = chosen(PREF_LIST::FACE_MODE);
    // The list counts from 0 and the stored mode from 1: positions 0, 1 and 2 become 1, 2 and 3,
    // and an unexpected position falls back to 1.
    write_if_changed("face_mode", face_position == 1 ? 2 : face_position == 2 ? 3 : 1, "face mode");
    // Unlike the face settings above, the help and online modes are handed to write_setting() on
    // each run, changed or not.
    write_setting("help_dialog_mode", chosen(PREF_LIST::HELP) == 1 ? 1 : 0, "help_dialog_mode");
    write_setting("online_mode", chosen(PREF_LIST::ONLINE), "online_mode");

    config().set_for_run(WINDOW_SIZE_SETTING, chosen(PREF_LIST::WINDOW_SIZE));
    // The call takes no size, so the chosen window size has to be in the settings before it.
    APP_FRAMEWORK::set_window_size();
    APP_FRAMEWORK::set_full_screen(chosen(PREF_LIST::DISPLAY_MODE) == 1);
    APP_FRAMEWORK::set_height_unit(chosen(PREF_LIST::HEIGHT_UNIT));
    APP_FRAMEWORK::set_weight_unit(chosen(PREF_LIST::WEIGHT_UNIT));
    apply_traces();
    // A changed news or usage choice also clears the news system's error.
    const std::pair<const char *, PREF_LIST> news_switches[] = {
        {"load_news_from_server", PREF_LIST::NEWS}, {"confirmed_usage_tracker", PREF_LIST::USAGE}};
    // The key doubles as the name shown if writing fails. The error is cleared inside the test, so
    // applying the preferences with both choices unchanged leaves news_system_error as it is.
    for (const auto &[key, which] : news_switches) {
        if (config().get_int(key) != chosen(which)) {
            write_setting(key, chosen(which), key);
            write_setting("news_system_error", 0, "news_system_error");
        }
    }
    apply_local_user();
    APP_FRAMEWORK::set_handle_team_files_after_import(chosen(PREF_LIST::TEAM_FILES));
    APP_FRAMEWORK::set_face_angle(chosen(PREF_LIST::FACE_ANGLE));
    APP_FRAMEWORK::set_face_zoom(chosen(PREF_LIST::FACE_ZOOM));
    APP_FRAMEWORK::set_profile_picture_zoom(chosen(PREF_LIST::PROFILE_ZOOM));
    APP_FRAMEWORK::set_search_mode(chosen(PREF_LIST::SEARCH_MODE));
    APP_FRAMEWORK::set_menu_mode(uint8_t(chosen(PREF_LIST::MENU_MODE)));
    // A start page that cannot be fetched ends the run here, before a skin is built and without
    // asking for a rebuild.
    if (!apply_start_page())
        return false;
    apply_skin();
    // The rebuild is left to monitor(). This method can run inside a callback from the tab frame,
    // and setup() removes that very frame from the dialog.
    rebuild_requested = true;
    return true;
}

// For both logs the running stream is switched as well as the setting, so a change works at once.
// The comparison with the setting keeps an unchanged choice from switching the stream again.
void PREFERENCES_DIALOG::apply_traces()
{
    const int32_t trace = chosen(PREF_LIST::TRACE);
    if (trace != config().get_int(TRACE_MODE_SETTING)) {
        set_logging_switch(trace == 1);   // the log's own switch and its stream
        write_setting(TRACE_MODE_SETTING, trace, "trace_mode");
    }
    const int32_t ftp_trace = chosen(PREF_LIST::FTP_TRACE);
    if (ftp_trace != config().get_int(FTP_TRACE_MODE_SETTING)) {
        set_debug_stream_to_file(get_ftp_trace_stream(), ftp_trace == 1);
        write_setting(FTP_TRACE_MODE_SETTING, ftp_trace, "ftp_trace_mode");
    }
}

// These choices go into app_state.local_user and not into app.cfg, so write_setting() plays no
// part here.
void PREFERENCES_DIALOG::apply_local_user()
{
    LOCAL_USER &user = app_state.local_user;
    user.game_sound = chosen(PREF_LIST::SOUND) == 1;
    user.auto_play_shows_standings = chosen(PREF_LIST::AUTO_PLAY) == 1;
    user.show_rating_bars = chosen(PREF_LIST::RATING_BARS) == 1;
    user.use_page_selectors = chosen(PREF_LIST::PAGE_SELECTORS) == 1;
    user.icon_bar_position = int16_t(chosen(PREF_LIST::ICON_BAR));
    // built_icon_bar_position holds the position the screen was last laid out for. It is set by
    // setup() and below, so the layout is redone just when the bar really moves.
    if (user.icon_bar_position != built_icon_bar_position) {
        layout_screen_areas();
        built_icon_bar_position = user.icon_bar_position;
    }
}

// Decodes the item values given out by add_start_page_items(): -2 is the present default, -1 the
// first page, 0 up to the recent count a recent page, and higher values a bookmark. With 5 recent
// pages, value 3 is recent page 3 and value 7 is bookmark 2. Both methods must keep to the same
// numbering.
bool PREFERENCES_DIALOG::apply_start_page()
{
    const int32_t value = chosen(PREF_LIST::START_PAGE);
    // Item -2 stands for the default page already set, so there is nothing to store.
    if (value == -2)
        return true;
    PAGE_LINK link;
    const int32_t recent_count = APP_FRAMEWORK::get_recent_page_link_count();
    if (value == -1) {
        // Having no first page is not an error: the default stays as it was and the remaining
        // preferences are still applied.
        if (APP_FRAMEWORK::get_first_page_link(&link))
            APP_FRAMEWORK::set_default_page_link(link);
        return true;
    }
    if (value < recent_count) {
        if (!APP_FRAMEWORK::get_recent_page_link(value, &link)) {
            error_msgbox("PREFERENCES_DIALOG::action_changes - unable to get recent page link");
            return false;
        }
    } else if (!APP_FRAMEWORK::get_bookmark_page_link(value - recent_count, &link)) {
        error_msgbox("PREFERENCES_DIALOG::action_changes - unable to get bookmark page link");
        return false;
    }
    APP_FRAMEWORK::set_default_page_link(link);
    return true;
}

// A skin other than the one in use is built under the progress bar and,
// once it loads, becomes CURRENT_SKIN; the screen follows either way.
void PREFERENCES_DIALOG::apply_skin()
{
    const WM_LIST_BOX *box = lists[int(PREF_LIST::SKIN)];
    // With no skin folders the list is empty and there is no name to look up.
    if (!box || box->item_count() == 0)
        return;
    std::string name;
    int position = 0;
    // The list stores positions, so the name is found by counting lines in skin_names_text. For
    // "Blue\nDark\n" and position 1, the first pass moves start to 5, then end is 9 and the name
    // is "Dark". The search relies on add_skin_items() ending each name with a line break.
    for (size_t start = 0; start < skin_names_text.size(); ++position) {
        const size_t end = skin_names_text.find('\n', start);
        if (position == box->get_selected_value()) {
            name = skin_names_text.substr(start, end - start);
            break;
        }
        start = end + 1;
    }
    // Choosing the skin already in use ends here, which keeps a plain change of tab from loading
    // it again.
    if (name.empty() || name == config().get_text(CURRENT_SKIN_SETTING))
        return;
    open_progress_bar_dialog("Please wait", "Loading the skin...", SKIN_PROGRESS_STEPS);
    // Clears the time left by an earlier build, so that the first report of this one need not wait
    // for the 500 ms to pass.
    last_skin_progress_ms = 0;
    // The setting changes after a successful load and not before, so a skin that fails to load is
    // not recorded as the current one.
    if (load_or_build_skin(name.c_str(), false, skin_progress, 0)) {
        if (!config().is_loaded())
            config().set_text_for_run(CURRENT_SKIN_SETTING, name.c_str());
        else if (!config().store_text(CURRENT_SKIN_SETTING, name.c_str()))
            error_msgbox("PREFERENCES_DIALOG::action_changes - unable to write skin name to app.cfg config file");
    }
    close_progress_bar_dialog();
    // The layout and the style sets are redone before the background is drawn, so the redraw comes
    // last and uses the renewed state.
    layout_screen_areas();
    load_kvrn_style_sets();
    // The report styles need an open database and an installed hook; either may be absent, and the
    // step is then left out.
    if (app_state.database && export_styles_link.install_report_styles)
        export_styles_link.install_report_styles(app_state.database);
    draw_background_image(true);
}

// Checks the path in the edit field and writes it to the paths file. The result is
// DATA_PATH_INVALID when the folder cannot be set, DATA_PATH_WRITTEN after both keys are stored,
// and DATA_PATH_UNCHANGED when the text equals initial_path or a write failed.
int PREFERENCES_DIALOG::apply_data_paths()
{
    work_folder.set_path("$MYAPP");
    const std::string path = path_edit ? path_edit->get_text() : std::string();
    if (path == initial_path)
        return DATA_PATH_UNCHANGED;
    std::string full_path;
    // An empty path is a valid choice: it skips the folder check and writes empty values for both
    // keys.
    if (!path.empty()) {
        if (!set_folder_to_path(path.c_str(), &work_folder, false))
            return DATA_PATH_INVALID;
        full_path = work_folder.path();
    }
    // User data and custom data share the one folder, so both keys receive the same path.
    const bool written = write_paths_setting(PATHS_FILE_NAME, PATH_USER_DATA_KEY, full_path.c_str())
                         && write_paths_setting(PATHS_FILE_NAME, PATH_CUST_DATA_KEY, full_path.c_str());
    if (!written)
        return DATA_PATH_UNCHANGED;
    // Later calls compare with the path the file now holds, and Reset puts this one back in the
    // edit field.
    initial_path = full_path;
    return DATA_PATH_WRITTEN;
}

void PREFERENCES_DIALOG::show(bool all_children)
{
    // The base class goes first because it shows the children, which include the grids of the
    // other tabs. show_current_tab() then hides those again; the other way round the tabs would
    // lie on top of each other.
    DIALOG_BASE::show(all_children);
    show_current_tab();
}

// Carries out what the callbacks merely asked for through flags. A call opens at most one prompt
// or does one rebuild, and the rest waits for the next call.
int PREFERENCES_DIALOG::monitor()
{
    if (visible && last_key == VK_F1) {
        last_key = -1;
        open_help_page(this, 1, PREFERENCES_DIALOG_ID);
        return PMC_NOTHING;
    }
    // These requests leave the dialog through its Cancel button. The flag is not cleared here, so
    // it can still be read once the dialog has been cancelled.
    if (open_app_cfg_folder_requested || open_paths_cfg_folder_requested || restore_requested)
        return trigger_button(DIALOG_BUTTON_NEGATIVE);
    // The prompts come before a pending rebuild because setup() clears ask_width and ask_height,
    // and a rebuild done first would lose the question.
    if (ask_width) {
        ask_width = false;
        open_size_prompt(true);
    } else if (ask_height) {
        ask_height = false;
        open_size_prompt(false);
    } else if (rebuild_requested) {
        rebuild_requested = false;
        setup();
        // setup() creates new objects, so a visible dialog has to be shown again; a hidden one
        // stays hidden.
        if (visible)
            show(true);
    }
    return DIALOG_BASE::monitor();
}

// Opens the width or the height prompt, filled with the present value. The answer comes back to
// handle_callback() under a code that tells the two apart, and the text is then read through
// sub_dialog.
void PREFERENCES_DIALOG::open_size_prompt(bool width)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const std::string current = std::to_string(config().get_int(width ? WINDOW_WIDTH_SETTING
                                                                      : WINDOW_HEIGHT_SETTING));
    auto *prompt = new ENTER_TEXT_DIALOG(
        nullptr, width ? "User defined window width (min. 1000)" : "User defined window height (min. 680)",
        nullptr, width ? "Enter new width:" : "Enter new height:", current.c_str(), SIZE_TEXT_LENGTH, 0,
        {"OK", self, width ? PREFERENCES_WIDTH_OK : PREFERENCES_HEIGHT_OK, DIALOG_BUTTON_POSITIVE},
        {"Cancel", self, width ? PREFERENCES_WIDTH_CANCEL : PREFERENCES_HEIGHT_CANCEL, DIALOG_BUTTON_NEGATIVE},
        handle_callback);
    // sub_dialog has to point to the prompt before the user can answer, since the OK branch finds
    // the entered text through it.
    prompt->remember_in(&sub_dialog);
    add_dialog_to_screen(prompt, this, false);
    prompt->show(true);
}

void PREFERENCES_DIALOG::open_folder_chooser()
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    build_standard_folders_list();
    FOLDER start;
    start.set_path("$MYAPP");
    auto *chooser = new SELECT_FILE_DIALOG(
        "Select new /data folder...", start, nullptr, SELECT_FILE_FOLDERS | SELECT_FILE_RECENT,
        nullptr, "USERDATA", self, PREFERENCES_FOLDER_HELP, "Select", self,
        PREFERENCES_FOLDER_SELECTED, self, PREFERENCES_CLOSE_SUB_DIALOG, handle_callback);
    chooser->remember_in(&sub_dialog);
    add_dialog_to_screen(chooser, this, false);
    chooser->show(true);
}

// "Select" writes "paths.cfg" at once; Cancel of the preferences cannot
// take it back, and the box says so.
int PREFERENCES_DIALOG::folder_chosen(DIALOG_BASE *dialog)
{
    // Covers both an empty sub_dialog and one that holds another kind of dialog: nothing is
    // changed and the source is simply closed.
    auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(dialog);
    if (!chooser)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    chooser->store_recent_paths();
    // The text has to be set before apply_data_paths() runs, because that method takes the new
    // path from the edit field.
    if (path_edit)
        path_edit->set_text(chooser->current_folder.path());
    apply_data_paths();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, DATA_FOLDER_HELP_ID, DIALOG_BUTTON_HELP},
                                        {"OK", self, PREFERENCES_CLOSE_SUB_DIALOG, DIALOG_BUTTON_POSITIVE}};
    auto *box = new MESSAGE_BOX("User data folder changed",
                                "The user data folder has been changed. Close the game and move all "
                                "files from the old folder to the new folder now.",
                                nullptr, specs, 2, handle_callback);
    add_dialog_to_screen(box, this, false);
    box->show(true);
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

// The box is kept in sub_dialog and its buttons answer to handle_callback(), so each spec passed
// in needs this dialog as its data and a value handled there.
void PREFERENCES_DIALOG::open_message(const char *title, const char *text,
                                      const DIALOG_BUTTON_SPEC *specs, int count)
{
    auto *box = new MESSAGE_BOX(title, text, nullptr, specs, count, handle_callback);
    box->remember_in(&sub_dialog);
    add_dialog_to_screen(box, this, false);
    box->show(true);
}

void PREFERENCES_DIALOG::open_log_file(bool ftp)
{
    DEBUG_STREAM *stream = ftp ? get_ftp_trace_stream() : get_log_stream();
    FOLDER folder;
    // The tests run from left to right: there must be a stream, its folder must be found, the file
    // must exist and the system must open it. Whichever fails first leads to the same message box
    // below.
    if (stream && folder.set_path(DEBUG_STREAM_FOLDER) && folder.file_exists(stream->get_file_name())
        && shell_open(&folder, stream->get_file_name()))
        return;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const DIALOG_BUTTON_SPEC specs[] = {{"Help", self, LOG_FILE_HELP_ID, DIALOG_BUTTON_HELP},
                                        {"OK", self, PREFERENCES_LOG_BOX_OK, DIALOG_BUTTON_POSITIVE}};
    open_message("Attention",
                 ftp ? "FTP log file not found, or in use by another program. Could not open the file."
                     : "KVRN log file not found, or in use by another program. Could not open the file.",
                 specs, 2);
}

void PREFERENCES_DIALOG::show_about()
{
    // The wait cursor covers the time get_about_text() needs; the arrow returns once the box is on
    // screen.
    if (app_state.page_manager)
        app_state.page_manager->set_wait_cursor();
    std::string title, text;
    get_about_text(&title, &text);
    const DIALOG_BUTTON_SPEC specs[] = {
        {"OK", reinterpret_cast<intptr_t>(this), PREFERENCES_ABOUT_OK, DIALOG_BUTTON_POSITIVE}};
    open_message(title.c_str(), text.c_str(), specs, 1);
    set_mouse_cursor(CURSOR_ARROW, false);
}

// Puts the lists back as Reset promises: the layout defaults, the rest to
// the settings in effect; the window size, traces, sound, news and usage
// keep the user's choice. Nothing is written.
void PREFERENCES_DIALOG::reset_choices()
{
    // Skips a list that was not built, so Reset also works on a dialog with a missing list.
    auto select = [this](PREF_LIST which, int32_t value) {
        if (WM_LIST_BOX *box = lists[int(which)])
            box->select_item_by_value(value, true);
    };
    select(PREF_LIST::HEIGHT_UNIT, 0);
    select(PREF_LIST::WEIGHT_UNIT, 2);
    select(PREF_LIST::AUTO_PLAY, 1);
    select(PREF_LIST::RATING_BARS, 1);
    select(PREF_LIST::ICON_BAR, 0);
    select(PREF_LIST::MENU_MODE, 1);
    select(PREF_LIST::PAGE_SELECTORS, 1);
    select(PREF_LIST::DISPLAY_MODE, 0);
    // Item -1 is added by add_start_page_items() even when there is no first page, so this value
    // can be found in the list.
    select(PREF_LIST::START_PAGE, -1);
    // skin_index is the position found for the skin in use when the list was filled.
    select(PREF_LIST::SKIN, skin_index);
    // The loop tests for null because the profiler list exists just with developer tools enabled.
    for (PREF_LIST which : {PREF_LIST::DELIMITER, PREF_LIST::PROFILER, PREF_LIST::FACES,
                            PREF_LIST::FACE_MODE, PREF_LIST::TEAM_FILES, PREF_LIST::FACE_ANGLE,
                            PREF_LIST::FACE_ZOOM, PREF_LIST::PROFILE_ZOOM, PREF_LIST::SEARCH_MODE,
                            PREF_LIST::HELP, PREF_LIST::ONLINE})
        if (WM_LIST_BOX *box = lists[int(which)])
            select_setting_in_effect(box, which);
    if (path_edit)
        path_edit->set_text(initial_path.c_str());
}

// Receives the events of the frame, the lists, the buttons and the sub-dialogs. It has no object
// of its own, so the dialog travels as an integer in the second argument.
// PMC_REMOVE_FROM_DIALOG_STACK closes a sub-dialog, and PMC_NOTHING leaves things open.
int PREFERENCES_DIALOG::handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value)
{
    if (!source) {
        error_msgbox("PREFERENCES_DIALOG::handle_callback - invalid object");
        return PMC_NOTHING;
    }
    auto *self = reinterpret_cast<PREFERENCES_DIALOG *>(dialog);
    if (!self) {
        error_msgbox("PREFERENCES_DIALOG::handle_callback - invalid preferences dialog");
        return PMC_NOTHING;
    }
    // The frame is tested before the action codes because its value is a tab number from 1 up, not
    // a PREFERENCES_ code.
    if (source == static_cast<WM_SCREEN_OBJECT *>(self->frame)) {
        self->current_tab = int32_t(value);
        // The choices are applied before the rebuild because setup() fills the lists from the
        // settings in effect; choices not yet applied would be lost on a change of tab.
        self->action_changes();
        self->rebuild_requested = true;
        return PMC_NOTHING;
    }
    // The window size is the one list that acts when it is changed, as the size button depends on
    // it. The other lists have no branch here; their choice is read later through chosen().
    if (value == PREFERENCES_FIRST_LIST_ACTION + int(PREF_LIST::WINDOW_SIZE)) {
        config().set_for_run(WINDOW_SIZE_SETTING, self->chosen(PREF_LIST::WINDOW_SIZE));
        self->refresh_size_button();
        self->rebuild_requested = true;
        return PMC_NOTHING;
    }
    const intptr_t data = dialog;
    switch (value) {
    case PREFERENCES_SELECT_FOLDER: self->open_folder_chooser(); return PMC_NOTHING;
    case PREFERENCES_FOLDER_HELP: open_help_page(self, 1, FOLDER_CHOOSER_HELP_TOPIC); return PMC_NOTHING;
    case PREFERENCES_FOLDER_SELECTED: return self->folder_chosen(self->sub_dialog);
    // Starts a chain: monitor() opens the width prompt, its answer sets ask_height, the next call
    // opens the height prompt, and OK there asks for the rebuild that shows the new size.
    case PREFERENCES_CHANGE_WINDOW_SIZE:
        config().set_for_run(WINDOW_SIZE_SETTING, WINDOW_SIZE_USER_DEFINED);
        self->ask_width = true;
        return PMC_NOTHING;
    case PREFERENCES_WIDTH_OK:
    case PREFERENCES_HEIGHT_OK: {
        const bool is_width = value == PREFERENCES_WIDTH_OK;
        auto *prompt = dynamic_cast<ENTER_TEXT_DIALOG *>(self->sub_dialog);
        int32_t size = 0;
        // Text that is no number or out of range leaves the stored size as it was, without a
        // message, and the chain goes on.
        if (prompt && read_size(prompt->get_text(), is_width ? WINDOW_MIN_WIDTH : WINDOW_MIN_HEIGHT, &size))
            config().set_for_run(is_width ? WINDOW_WIDTH_SETTING : WINDOW_HEIGHT_SETTING, size);
        if (is_width)
            self->ask_height = true;
        else
            self->rebuild_requested = true;
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    // Cancel skips the width alone; the height is still asked for.
    case PREFERENCES_WIDTH_CANCEL: self->ask_height = true; return PMC_REMOVE_FROM_DIALOG_STACK;
    case PREFERENCES_OPEN_TRACE:
    case PREFERENCES_OPEN_FTP_TRACE: self->open_log_file(value == PREFERENCES_OPEN_FTP_TRACE); return PMC_NOTHING;
    case PREFERENCES_OPEN_APP_CFG:
    case PREFERENCES_OPEN_PATHS_CFG: {
        const bool is_app = value == PREFERENCES_OPEN_APP_CFG;
        const DIALOG_BUTTON_SPEC specs[] = {
            {"Help", data, CONFIG_FOLDER_HELP_ID, DIALOG_BUTTON_HELP},
            {"OK", data, is_app ? PREFERENCES_APP_CFG_OK : PREFERENCES_PATHS_CFG_OK, DIALOG_BUTTON_POSITIVE},
            {"Cancel", data, is_app ? PREFERENCES_APP_CFG_CANCEL : PREFERENCES_PATHS_CFG_CANCEL,
             DIALOG_BUTTON_NEGATIVE}};
        self->open_message(is_app ? "Open config/app.cfg folder" : "Open config/paths.cfg folder",
                           "Hit OK to cancel the preferences dialog and to open the config folder. "
                           "Please be careful when editing the config files. The settings in these "
                           "files can be changed with any text editing program, but they can have a "
                           "huge effect on the game. Most normal users should never need to touch "
                           "these files!",
                           specs, 3);
        return PMC_NOTHING;
    }
    // The box closes first and the flag makes the next monitor() call cancel the preferences, as
    // the text of the box announces.
    case PREFERENCES_APP_CFG_OK: self->open_app_cfg_folder_requested = true; return PMC_REMOVE_FROM_DIALOG_STACK;
    case PREFERENCES_PATHS_CFG_OK: self->open_paths_cfg_folder_requested = true; return PMC_REMOVE_FROM_DIALOG_STACK;
    case PREFERENCES_RESTORE: self->restore_requested = true; return PMC_NOTHING;
    case PREFERENCES_RESET: self->reset_choices(); return PMC_NOTHING;
    case PREFERENCES_OPEN_SAVED_GAMES:
    case PREFERENCES_OPEN_CUSTOM_DATA:
    case PREFERENCES_OPEN_PROGRAM: {
        FOLDER folder;
        // The file manager is opened just when the folder could be set.
        if (folder.set_path(value == PREFERENCES_OPEN_SAVED_GAMES   ? "$SAVEDGAMES"
                            : value == PREFERENCES_OPEN_CUSTOM_DATA ? "$MYCUSTDATA"
                                                                    : "$MYAPP"))
            shell_open_file(folder);
        return PMC_NOTHING;
    }
    case PREFERENCES_ABOUT: self->show_about(); return PMC_NOTHING;
    case PREFERENCES_CLOSE_SUB_DIALOG:
    case PREFERENCES_APP_CFG_CANCEL:
    case PREFERENCES_PATHS_CFG_CANCEL:
    case PREFERENCES_LOG_BOX_OK:
    case PREFERENCES_ABOUT_OK:
    case PREFERENCES_HEIGHT_CANCEL: return PMC_REMOVE_FROM_DIALOG_STACK;
    // The "Help" buttons of the message boxes end up here, as their value is the help topic
    // itself. Other values without a case, such as those of most lists, are ignored.
    default:
        if (is_help_topic_code(value))
            show_help_page(int32_t(value));
        return PMC_NOTHING;
    }
}
