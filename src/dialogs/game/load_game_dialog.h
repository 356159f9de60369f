// load_game_dialog.h - LOAD_GAME_DIALOG: the saved leagues of "$SAVEDGAMES"
// in two lists (favourites apart), with the selected one's description and
// backup line; it renames, deletes, marks favourites, opens a folder, asks
// for a restore, and loads the chosen league into the program's database.
// "Help", "OK" and "Cancel" go to the owning page, which calls
// load_selected_game on OK and opens the restore dialog on a Cancel that
// follows a restore request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/folder.h"
#include "ui/game/dialog_base.h"

class HYPER_TEXT;
class SAVED_GAME_FILE;
class WM_GRID;
class WM_IMAGE;
class WM_SCRIPT;

constexpr int32_t LOAD_GAME_DIALOG_ID = 1016;
constexpr intptr_t LOAD_GAME_HELP = 20000002, LOAD_GAME_OK = -11, LOAD_GAME_CANCEL = -10;
constexpr intptr_t LOAD_GAME_RENAME_OK = 1000, LOAD_GAME_DELETE_YES = 1001,
                   LOAD_GAME_DELETE = 1003, LOAD_GAME_RENAME = 1004, LOAD_GAME_FAVORITES = 1005,
                   LOAD_GAME_OPEN_FOLDER = 1006, LOAD_GAME_RESTORE = 1007,
                   LOAD_GAME_CLOSE_BOX = -5;
constexpr int LOAD_GAME_NAME_LENGTH = 28;
constexpr const char *NO_LEAGUE_FOLDER_ID = "no_league_folder_exist";
constexpr const char *LOAD_GAME_MISSING_WORLD =
    "LOAD_GAME_DIALOG - Unable to open database folder or world.dat not found";
constexpr const char *LOAD_GAME_NOT_DELETED =
    "This league folder does not lie in the Saved Games folder or holds no league, so it is "
    "not deleted.";

// The info text's backup line of an entry: none, up to date, or its age in
// game days.
std::string backup_status_text(const SAVED_GAME_FILE &entry);

class LOAD_GAME_DIALOG : public DIALOG_BASE {
public:
    explicit LOAD_GAME_DIALOG(const char *title);
    // Hidden, without buttons: preselects the entry of that display name
    // (ignoring case) for load_selected_game.
    static std::unique_ptr<LOAD_GAME_DIALOG> LOAD_GAME_DIALOG_for_name(const char *display_name);
    // Writes the list back, so favourite marks reach the disk.
    ~LOAD_GAME_DIALOG() override;

    // True when the selected league is loaded, or was the loaded one.
    bool load_selected_game();

    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    bool restore_requested = false;   // the owner reads and clears it on Cancel

    // What tests and screenshots look at.
    int32_t selection() const { return selected; }
    int32_t loaded() const { return loaded_index; }
    SAVED_GAME_FILE *selected_entry() const;
    WM_GRID *favorites_grid() const { return favorite_list; }
    WM_GRID *games_grid() const { return other_list; }
    WM_SCRIPT *games_label() const { return other_label; }
    HYPER_TEXT *info() const { return info_text; }
    const std::string &info_string() const { return info_shown; }
    WM_BUTTON *extra_button(int index) const { return extras[index]; }   // Delete .. Restore
    DIALOG_BASE *open_prompt() const { return prompt; }

private:
    LOAD_GAME_DIALOG(const char *title, bool with_buttons);
    void init(bool with_buttons);
    void refresh_saved_games(bool save);
    bool setup();
    void remove_lists();
    void fill_lists();
    void show_selection(const SAVED_GAME_FILE &entry);
    void update_buttons();
    SAVED_GAME_FILE *entry_of(int32_t display_index) const;
    bool move_in_group(int step);
    int delete_selected();
    int rename_selected();
    void click_cell(intptr_t value);

    FOLDER saved_games;
    int32_t selected = -1;
    int32_t loaded_index = -1;
    int selection_grid = 0;   // 1 favourites, 2 others
    WM_SCRIPT *favorite_label = nullptr;   // children of the content area
    WM_GRID *favorite_list = nullptr;
    WM_SCRIPT *other_label = nullptr;
    WM_GRID *other_list = nullptr;
    WM_IMAGE *picture = nullptr;
    HYPER_TEXT *info_text = nullptr;
    std::string info_shown;
    WM_BUTTON *extras[5] = {};
    DIALOG_BASE *prompt = nullptr;   // the open rename dialog

    bool list_was_read = false;
    bool refill_requested = false;
    bool rebuild_requested = false;
    bool no_league_message = false;
    bool confirm_requested = false;
    bool start_click_timer = false;
    bool has_clicked = false;
    uint64_t last_click_time = 0;
    intptr_t last_clicked_value = -1;
};
