// restore_dialog.h - RESTORE_DIALOG ("Restore Game from Backup"): the
// backup sets of the backup folder (another folder can be chosen for this
// dialog only), and the restore of one into a new league folder of
// "$SAVEDGAMES". "Help" and "Close" go to the owning page with its values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "ui/game/dialog_base.h"

class SELECT_FILE_DIALOG;
class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

constexpr int32_t RESTORE_DIALOG_ID = 1031;
constexpr intptr_t RESTORE_START = 100, RESTORE_TARGET_FIELD = 101, RESTORE_SELECT_FOLDER = 102,
                   RESTORE_CHOOSER_HELP = 103, RESTORE_CHOOSER_SELECT = 104,
                   RESTORE_CHOOSER_CANCEL = 105, RESTORE_FIRST_SET = 107;
constexpr int RESTORE_TARGET_LENGTH = 255;
constexpr const char *RESTORE_FOLDER_ERROR =
    "RESTORE_DIALOG::setup - could not open backups path defined in config file paths.cfg";
constexpr const char *RESTORE_LOADED_LEAGUE_MESSAGE =
    "You cannot restore the currently opened database. If you want to do this, open another "
    "database and try again.";

class RESTORE_DIALOG : public DIALOG_BASE {
public:
    RESTORE_DIALOG(intptr_t help_value, intptr_t close_value);
    ~RESTORE_DIALOG() override;

    // Checks the choice and the target name, then restores; every refusal
    // is shown in a box and restores nothing. True when restored.
    bool start_restore();

    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    const FOLDER &backup_folder() const { return backups; }
    const std::vector<std::string> &backup_sets() const { return sets; }
    int32_t selection() const { return selected; }
    WM_GRID *set_grid() const { return grid; }
    WM_TEXT_EDIT *target_field() const { return target_edit; }
    WM_BUTTON *start_button() const { return start_control; }
    WM_BUTTON *select_button() const { return select_control; }
    SELECT_FILE_DIALOG *open_chooser() const;

private:
    void read_backup_sets();
    bool setup();
    void remove_controls();

    std::string set_name;
    std::string target_name;
    FOLDER backups;
    std::vector<std::string> sets;
    int32_t selected = -1;
    std::vector<WM_SCREEN_OBJECT *> controls;   // children of the content area
    WM_SCRIPT *path_script = nullptr;
    WM_BUTTON *select_control = nullptr;
    WM_GRID *grid = nullptr;
    WM_TEXT_EDIT *target_edit = nullptr;
    WM_BUTTON *start_control = nullptr;   // a row button
    DIALOG_BASE *chooser = nullptr;
    bool rebuild_requested = false;
};
