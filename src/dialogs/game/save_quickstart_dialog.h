// save_quickstart_dialog.h - SAVE_QUICKSTART_DIALOG ("Save Game as a
// Quickstart Game"): the loaded league is saved and its folder copied into
// "quickstart_games/<name>.quick" of the custom data with a description,
// for new games to start from.
#pragma once

#include <cstdint>
#include <string>

#include "ui/game/dialog_base.h"

class TEXT_BOX_BASE;
class WM_GRID;
class WM_TEXT_EDIT;

constexpr int32_t SAVE_QUICKSTART_DIALOG_ID = 1021;
constexpr const char *QUICKSTART_FOLDER_NAME = "quickstart_games";
constexpr const char *QUICKSTART_EXTENSION = ".quick";
constexpr const char *QUICKSTART_DESCRIPTION_FILE = "description.txt";
constexpr intptr_t SAVE_QUICKSTART_SAVE = 1, SAVE_QUICKSTART_CANCEL = 2, SAVE_QUICKSTART_NAME = 4,
                   SAVE_QUICKSTART_CLOSE_BOX = -5;
constexpr int SAVE_QUICKSTART_NAME_LENGTH = 20, SAVE_QUICKSTART_DESCRIPTION_LENGTH = 32000;

// A name that may become a folder: letters, digits and the name filter's
// signs only, and not made of dots alone.
bool is_plain_folder_name(const char *name);

class SAVE_QUICKSTART_DIALOG : public DIALOG_BASE {
public:
    SAVE_QUICKSTART_DIALOG();
    ~SAVE_QUICKSTART_DIALOG() override;

    bool setup();
    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    std::string name = "My Quickstart";
    std::string description = "Enter a description here!";

    // What tests look at.
    WM_BUTTON *save_button() const { return save_control; }
    WM_TEXT_EDIT *name_field() const { return name_edit; }
    TEXT_BOX_BASE *description_box() const { return description_edit; }

private:
    int save();
    void refresh_save_button();
    void show_error(const char *text, int32_t help_id);

    WM_BUTTON *save_control = nullptr;   // children of the content
    WM_BUTTON *cancel_control = nullptr;
    WM_GRID *grid = nullptr;
    WM_TEXT_EDIT *name_edit = nullptr;   // cells of the grid
    TEXT_BOX_BASE *description_edit = nullptr;
};
