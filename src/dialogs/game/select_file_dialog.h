// select_file_dialog.h - SELECT_FILE_DIALOG, the program's one file and
// folder chooser: one folder at a time as a list (folders first, then
// files), a toolbar to go up, back and forth, to standard, favourite and
// drive folders, to make a folder, to open in the shell and to filter by a
// word. It never closes itself nor acts on the choice: its positive button
// calls the caller's callback, which reads the choice, calls
// store_recent_paths and returns PMC_REMOVE_FROM_DIALOG_STACK.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/vond_string.h"
#include "ui/game/dialog_base.h"

class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t SELECT_FILE_DIALOG_ID = 1047;
constexpr int SELECT_FILE_DIALOG_HEIGHT = 600;

// Mode flags; callers use 4 (open a file), 5 (save), 6 (open a picture),
// 12 (open one file of a fixed name) and 20 (choose a folder).
constexpr uint8_t SELECT_FILE_SAVE = 0x1;          // a name field; existing files greyed
constexpr uint8_t SELECT_FILE_PICTURES = 0x2;      // only ".png", ".jpg" and ".pcx" files
constexpr uint8_t SELECT_FILE_RECENT = 0x4;        // start in the purpose's last folder
constexpr uint8_t SELECT_FILE_EXACT_NAME = 0x8;    // only the file named by the extension text
constexpr uint8_t SELECT_FILE_FOLDERS = 0x10;      // the choice is the folder itself

constexpr int SELECT_FILE_NAME_LENGTH = 255;
constexpr int SELECT_FILE_FILTER_LENGTH = 63;
constexpr int SELECT_FILE_MAX_ROWS = 1000;
constexpr int SELECT_FILE_RECENT_COUNT = 5;
constexpr int SELECT_FILE_FAVORITE_COUNT = 10;
constexpr const char *SELECT_FILE_TOO_MANY_NOTE =
    "This directory contains more than 1000 files. Only the first 1000 are displayed.";

// The values of the chooser's own sub-dialogs and menus.
constexpr intptr_t SELECT_FILE_CREATE = 10, SELECT_FILE_CREATE_CANCEL = 11,
                   SELECT_FILE_MESSAGE_OK = 12, SELECT_FILE_FILTER_OK = 14,
                   SELECT_FILE_FILTER_CANCEL = 15, SELECT_FILE_FIRST_FAVORITE = 50,
                   SELECT_FILE_FIRST_ROW = 100, SELECT_FILE_FIRST_DRIVE = 20000;
constexpr uint64_t SELECT_FILE_DOUBLE_CLICK_MS = 600;

// One row of the list.
struct FILE_LIST_ENTRY {
    FOLDER folder;   // the listed folder
    VOND_STRING name;
    uint8_t is_folder = 0;
    uint32_t size = 0;
    int32_t modified = 0;   // seconds since 1970
};

// One item of the Favorites menu.
struct FOLDER_SHORTCUT {
    FOLDER folder;
    VOND_STRING caption;
    uint8_t standard = 0;   // 1: a copy of a standard shortcut
    uint8_t separator_before = 0;
};

class SELECT_FILE_DIALOG : public DIALOG_BASE {
public:
    // Buttons "Help" (the help icon and F1), the positive caption and
    // "Cancel", each calling the callback with its user data and id. Any
    // text may be null.
    SELECT_FILE_DIALOG(const char *title, const FOLDER &start_folder, const char *default_file_name,
                       uint8_t mode_flags, const char *extension, const char *purpose,
                       intptr_t help_data, intptr_t help_id, const char *positive_caption,
                       intptr_t positive_data, intptr_t positive_id, intptr_t cancel_data,
                       intptr_t cancel_id, WM_CALLBACK callback);
    // The same without Help and without a default file name.
    static std::unique_ptr<SELECT_FILE_DIALOG> SELECT_FILE_DIALOG_no_help(
        const char *title, const FOLDER &start_folder, uint8_t mode_flags, const char *extension,
        const char *purpose, const char *positive_caption, intptr_t positive_data,
        intptr_t positive_id, intptr_t cancel_data, intptr_t cancel_id, WM_CALLBACK callback);
    ~SELECT_FILE_DIALOG() override;

    // The file name with the extension text added unless it already ends
    // with it (ignoring case), in the next of 32 buffers; empty in folder
    // mode. At most 255 characters.
    const char *get_selected_file() const;
    void get_selected_file_name(VOND_STRING *name) const;
    // Records the current folder as the purpose's most recent folder and
    // as the newest favourite.
    void store_recent_paths();

    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t extra);

    FOLDER current_folder;   // the choice (folder mode) or the chosen file's folder

    // What tests and screenshots look at.
    const std::vector<std::unique_ptr<FILE_LIST_ENTRY>> &entries() const { return file_list; }
    const std::vector<std::unique_ptr<FOLDER_SHORTCUT>> &favorites() const { return shortcuts; }
    WM_GRID *list_grid() const { return grid; }
    WM_SCRIPT *path_label() const { return path_script; }
    WM_SCRIPT *info_label() const { return info_script; }
    WM_TEXT_EDIT *name_field() const { return name_edit; }
    WM_MENU *favorites_menu() const { return favorites_control; }
    WM_MENU *drives_menu() const { return drives_control; }
    WM_BUTTON *toolbar_button(int index) const { return toolbar[index]; }   // Up, Previous, Next, New folder, Open, Filter
    const std::string &file_name() const { return chosen_name; }
    const std::string &filter() const { return filter_text; }
    const std::string &recent_key() const { return purpose_key; }
    bool shows_drives() const { return drives_mode; }
    size_t visited_count() const { return visited.size(); }
    DIALOG_BASE *open_prompt() const { return prompt; }

private:
    SELECT_FILE_DIALOG(const char *title, const FOLDER &start_folder, const char *default_file_name,
                       uint8_t mode_flags, const char *extension, const char *purpose,
                       const DIALOG_BUTTON_SPEC &positive, const DIALOG_BUTTON_SPEC &cancel,
                       WM_CALLBACK callback);
    void setup(const char *default_file_name);
    void create_toolbar(int control_height);
    void fill_drives_menu();
    void read_favorites();
    void create_bottom_row(int control_height, const char *default_file_name);
    void refresh_list();
    void show_path();
    void list_drives();
    void list_folder();
    void show_entry_info(const FILE_LIST_ENTRY &entry);
    void update_positive_button();
    bool lists_file(const char *name) const;
    void add_row(const char *caption, const char *style_name, intptr_t value);
    void click_row(int index);
    void go_to_drive(int index);
    void go_to_visited(int step);
    int create_folder();
    void open_text_prompt(const char *title, const char *message, const char *label,
                          const char *default_text, int maximum_length, const char *positive,
                          intptr_t positive_value, intptr_t negative_value);
    const std::string prompt_text() const;

    std::string base_title;
    FOLDER start_folder;
    FOLDER listed_folder;
    std::string chosen_name;
    uint8_t mode = 0;
    std::string extension_text;
    std::string purpose_key;
    bool selected_file_present = false;

    WM_BUTTON *toolbar[6] = {};   // children of the content area
    WM_MENU *favorites_control = nullptr;
    WM_MENU *drives_control = nullptr;
    WM_SCRIPT *path_script = nullptr;
    WM_GRID *grid = nullptr;
    WM_SCRIPT *name_label = nullptr;
    WM_TEXT_EDIT *name_edit = nullptr;
    WM_SCRIPT *info_script = nullptr;
    DIALOG_BASE *prompt = nullptr;   // the open New Folder or Set Filter dialog

    std::vector<std::unique_ptr<FILE_LIST_ENTRY>> file_list;
    std::vector<FOLDER> visited;
    size_t visited_cursor = 0;
    std::vector<std::unique_ptr<FOLDER_SHORTCUT>> shortcuts;
    size_t standard_shortcut_count = 0;
    std::string filter_text;

    bool rebuild_requested = false;
    bool clear_name_requested = false;
    bool add_to_visited = true;
    bool keep_scroll = false;
    bool confirm_requested = false;
    bool start_click_timer = false;
    bool drives_mode = false;
    uint64_t last_click_time = 0;
    bool has_clicked = false;
    int last_clicked_index = 0;
    int list_left = 0, list_top = 0, list_width = 0, list_height = 0, visible_rows = 1;
};

// Checks a name the user typed for a folder: it passes the text field's
// name filter and make_valid_file_name, and may hold no "/", "\" or "..";
// false (after the box "Please enter a valid name.") for a name that is
// empty then, "." or "..". The name is cut to maximum_length first.
bool typed_folder_name(const char *typed, int maximum_length, std::string *name);
constexpr const char *INVALID_NAME_MESSAGE = "Please enter a valid name.";
