// load_quickstart_dialog.h - LOAD_QUICKSTART_DIALOG ("Load a Quickstart
// Game"): the quick-start games of "quickstart_games" in the custom data;
// the chosen one is copied (or unpacked from its archive) into a new saved
// league of the typed name, loaded, and the user sets up his manager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "ui/game/dialog_base.h"

class ADD_MANAGER_DIALOG;
class HYPER_TEXT;
class WM_GRID;
class WM_TEXT_EDIT;

constexpr int32_t LOAD_QUICKSTART_DIALOG_ID = 1017;
constexpr intptr_t LOAD_QUICKSTART_CREATE = -1, LOAD_QUICKSTART_CANCEL = -2, LOAD_QUICKSTART_NAME = -3,
                   LOAD_QUICKSTART_CLOSE_BOX = -5, LOAD_QUICKSTART_MANAGER_DONE = 5,
                   LOAD_QUICKSTART_MANAGER_CANCEL = 6;
constexpr int LOAD_QUICKSTART_NAME_LENGTH = 50;
constexpr const char *QUICKSTART_DOWNLOAD_TEXT =
    "+++++ This quickstart game must be loaded from our server before you can use it. Please open "
    "the Add-Ons Central in the Game menu, locate the quickstart game in the files list, then "
    "download and install it. Unfortunately, you need to create or load another game to access the "
    "Add-Ons Central dialog. We will fix that in the next release. +++++\n\n";

// "New Game", or "New Game n" with the first n from 2 whose ".lg" folder
// is not in "$SAVEDGAMES".
std::string propose_new_game_name();

class LOAD_QUICKSTART_DIALOG : public DIALOG_BASE {
public:
    LOAD_QUICKSTART_DIALOG();
    ~LOAD_QUICKSTART_DIALOG() override;

    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);
    // Copies the chosen quick-start into the new league and loads it; then
    // the manager dialog opens. False after a box told what failed.
    bool create_game();

    std::string game_name;
    std::string description;
    int selected = -1;

    // What tests look at.
    const std::vector<std::string> &entries() const { return entry_names; }
    bool is_valid() const { return valid; }
    bool is_game_ready() const { return game_ready; }
    WM_BUTTON *create_button() const { return create_control; }
    WM_TEXT_EDIT *name_field() const { return name_edit; }
    ADD_MANAGER_DIALOG *manager_dialog() const;
    WM_GRID *entry_grid() const { return list_grid; }
    HYPER_TEXT *description_label() const { return description_text; }

private:
    void read_entries();
    void read_description();
    void refresh_create_button();
    void show_error(const char *text, int32_t help_id);
    int manager_done();

    FOLDER quickstarts;
    std::vector<std::string> entry_names;
    bool valid = false;
    bool rebuild_requested = false;
    bool game_ready = false;
    WM_BUTTON *create_control = nullptr;   // a row button of the dialog
    WM_GRID *list_grid = nullptr;          // children of the content
    WM_GRID *bottom_grid = nullptr;
    WM_TEXT_EDIT *name_edit = nullptr;     // a cell of the bottom grid
    HYPER_TEXT *description_text = nullptr;
    DIALOG_BASE *managers = nullptr;       // the manager dialog while it is open
};
