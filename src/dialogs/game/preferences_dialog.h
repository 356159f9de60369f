// preferences_dialog.h - PREFERENCES_DIALOG ("Preferences"): the settings of
// the installation on five tabs, one list per setting and a few action
// buttons. Nothing is written while the user chooses: action_changes
// applies every list, on a tab switch and when the opener handles OK.
#pragma once

#include <cstdint>
#include <string>

#include "platform/folder.h"
#include "ui/game/dialog_base.h"

class PANEL_FRAME;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t PREFERENCES_DIALOG_ID = 1020;
constexpr int PREFERENCES_TAB_COUNT = 5;
constexpr int32_t PREFERENCES_TAB_INTERFACE = 1, PREFERENCES_TAB_MISC = 2,
                  PREFERENCES_TAB_FACES = 3, PREFERENCES_TAB_EXPERT = 4,
                  PREFERENCES_TAB_TROUBLESHOOTING = 5;
constexpr const char *PREFERENCES_RESTART_NOTE =
    "(*) These options will not take effect until you quit and restart the game.";

// Values of the dialog's buttons and of its sub-dialogs' buttons.
constexpr intptr_t PREFERENCES_SELECT_FOLDER = 101, PREFERENCES_FOLDER_SELECTED = 104,
                   PREFERENCES_CLOSE_SUB_DIALOG = 105, PREFERENCES_FOLDER_HELP = 106,
                   PREFERENCES_WIDTH_OK = 120, PREFERENCES_WIDTH_CANCEL = 121,
                   PREFERENCES_HEIGHT_OK = 122, PREFERENCES_HEIGHT_CANCEL = 123,
                   PREFERENCES_OPEN_TRACE = 124, PREFERENCES_OPEN_APP_CFG = 125,
                   PREFERENCES_APP_CFG_OK = 126, PREFERENCES_APP_CFG_CANCEL = 127,
                   PREFERENCES_OPEN_PATHS_CFG = 128, PREFERENCES_PATHS_CFG_OK = 129,
                   PREFERENCES_PATHS_CFG_CANCEL = 130, PREFERENCES_RESTORE = 132,
                   PREFERENCES_OPEN_FTP_TRACE = 133, PREFERENCES_LOG_BOX_OK = 134,
                   PREFERENCES_RESET = 135, PREFERENCES_CHANGE_WINDOW_SIZE = 136,
                   PREFERENCES_OPEN_SAVED_GAMES = 137, PREFERENCES_OPEN_CUSTOM_DATA = 138,
                   PREFERENCES_OPEN_PROGRAM = 139, PREFERENCES_ABOUT = 140,
                   PREFERENCES_ABOUT_OK = 141;
// The list's own action values lie above every button's.
constexpr intptr_t PREFERENCES_FIRST_LIST_ACTION = 1000;

// One list per setting, in the order of the tabs.
enum class PREF_LIST : uint8_t {
    SKIN, DISPLAY_MODE, WINDOW_SIZE, ICON_BAR, MENU_MODE, RATING_BARS, PAGE_SELECTORS,
    AUTO_PLAY, START_PAGE,
    HEIGHT_UNIT, WEIGHT_UNIT, SOUND, NEWS, USAGE, HELP,
    FACES, FACE_MODE, FACE_ANGLE, FACE_ZOOM, PROFILE_ZOOM, SEARCH_MODE,
    TEAM_FILES, ONLINE, DELIMITER, PROFILER,
    TRACE, FTP_TRACE,
    COUNT
};
constexpr int PREF_LIST_COUNT = int(PREF_LIST::COUNT);

// apply_data_paths' answers.
constexpr int DATA_PATH_WRITTEN = 0, DATA_PATH_UNCHANGED = 1, DATA_PATH_INVALID = 2;

class PREFERENCES_DIALOG : public DIALOG_BASE {
public:
    // "OK" and "Cancel" call the opener's callback with its values.
    PREFERENCES_DIALOG(WM_CALLBACK opener_callback, intptr_t opener_data, intptr_t ok_value,
                       intptr_t cancel_value);
    ~PREFERENCES_DIALOG() override;

    bool init_dialog();
    // Builds every tab anew from the settings in effect.
    void setup();
    // Applies every list; false when a list is missing or a chosen page
    // link cannot be read.
    bool action_changes();
    // DATA_PATH_WRITTEN, DATA_PATH_UNCHANGED or DATA_PATH_INVALID.
    int apply_data_paths();
    int monitor() override;
    // Shows the dialog with only the current tab's grid.
    void show(bool all_children) override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    int32_t current_tab = PREFERENCES_TAB_INTERFACE;
    // Read and cleared by the opener after Cancel.
    bool open_app_cfg_folder_requested = false;
    bool open_paths_cfg_folder_requested = false;
    bool restore_requested = false;

    // What tests and screenshots look at.
    WM_LIST_BOX *list(PREF_LIST which) const { return lists[int(which)]; }
    WM_GRID *tab_grid(int32_t tab) const { return grids[tab - 1]; }
    PANEL_FRAME *tab_frame() const { return frame; }
    WM_TEXT_EDIT *path_field() const { return path_edit; }
    WM_BUTTON *window_size_button() const { return size_button; }
    WM_SCRIPT *note_label() const { return note; }
    const std::string &initial_data_path() const { return initial_path; }
    DIALOG_BASE *open_sub_dialog() const { return sub_dialog; }

private:
    void build_tab(int32_t tab, int holder_width, int holder_height);
    void build_interface_tab(WM_GRID *grid);
    void build_misc_tab(WM_GRID *grid);
    void build_faces_tab(WM_GRID *grid);
    void build_expert_tab(WM_GRID *grid);
    void build_troubleshooting_tab(WM_GRID *grid);
    void add_start_page_items(WM_LIST_BOX *box);
    void add_skin_items(WM_LIST_BOX *box);
    WM_LIST_BOX *add_list_row(WM_GRID *grid, int row, const char *label, PREF_LIST which,
                              int column = 1);
    WM_BUTTON *add_button_cell(WM_GRID *grid, int column, int row, const char *caption,
                               intptr_t value);
    void show_current_tab();
    void reset_choices();
    void refresh_size_button();
    void open_size_prompt(bool width);
    void open_folder_chooser();
    int folder_chosen(DIALOG_BASE *chooser);
    void open_log_file(bool ftp);
    void show_about();
    void open_message(const char *title, const char *text, const DIALOG_BUTTON_SPEC *specs,
                      int count);
    int32_t chosen(PREF_LIST which) const;
    void apply_traces();
    void apply_local_user();
    bool apply_start_page();
    void apply_skin();

    WM_SCRIPT *content_label = nullptr;   // the content; the rest are its children
    PANEL_FRAME *frame = nullptr;
    WM_GRID *grids[PREFERENCES_TAB_COUNT] = {};
    WM_LIST_BOX *lists[PREF_LIST_COUNT] = {};
    WM_TEXT_EDIT *path_edit = nullptr;
    WM_BUTTON *size_button = nullptr;
    WM_SCRIPT *note = nullptr;
    DIALOG_BASE *sub_dialog = nullptr;   // a prompt, the chooser or a box over this one
    std::string initial_path;
    std::string skin_names_text;   // the skin list's names, "\n" after each
    FOLDER work_folder;
    int16_t built_icon_bar_position = 0;
    int16_t skin_index = 0;
    bool rebuild_requested = false;
    bool ask_width = false;
    bool ask_height = false;
};

// Opens the preferences over the owner as the top bar and the start page
// do: OK applies the lists and the data path (a changed or invalid path is
// told in a box) and rebuilds every page; Cancel closes, then opens the
// folder of "app.cfg" or "paths.cfg", or the restore dialog, when the
// dialog asked for it.
PREFERENCES_DIALOG *open_preferences_dialog(WM_SCREEN_OBJECT *owner);
constexpr intptr_t PREFERENCES_OPENER_OK = 1, PREFERENCES_OPENER_CANCEL = 2,
                   PREFERENCES_OPENER_PATH_BOX_OK = 3, PREFERENCES_OPENER_RESTORE_CLOSE = 4,
                   PREFERENCES_OPENER_INVALID_PATH_OK = 5, PREFERENCES_OPENER_PATH_HELP = 6;
constexpr int32_t USER_DATA_PATH_HELP = 20000028;
constexpr const char *USER_DATA_PATH_CHANGED_TEXT =
    "You have successfully changed the user data path. This change will take effect when you restart the "
    "game.\nPlease close KVRN, and move any folders and files from the original user data path to the new "
    "user data path, then restart KVRN.";
constexpr const char *USER_DATA_PATH_INVALID_TEXT =
    "You have entered an invalid user data path! Please correct it or use 'reset'.";
