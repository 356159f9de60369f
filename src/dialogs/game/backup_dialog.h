// backup_dialog.h - BACKUP_DIALOG ("Database Backup"): the backup folder,
// the choice of another one (stored in "paths.cfg"), and the backup of the
// loaded league, of its changed files or of all of them. "Help" and
// "Close" go to the owning page with the owner's values.
#pragma once

#include <cstdint>
#include <string>

#include "platform/folder.h"
#include "ui/game/dialog_base.h"

class SELECT_FILE_DIALOG;
class WM_SCRIPT;

constexpr int32_t BACKUP_DIALOG_ID = 1030;
constexpr intptr_t BACKUP_CLOSE_CHOOSER = 100, BACKUP_START = 101, BACKUP_COPY_ALL = 102,
                   BACKUP_SELECT_FOLDER = 104, BACKUP_CHOOSER_HELP = 105,
                   BACKUP_CHOOSER_SELECT = 106, BACKUP_CHOOSER_CANCEL = 107,
                   BACKUP_OPEN_FOLDER = 108;
constexpr int32_t BACKUP_HELP_TOPIC = 1026;
constexpr const char *BACKUP_HELP_PAGE = "backup_options";

class BACKUP_DIALOG : public DIALOG_BASE {
public:
    BACKUP_DIALOG(intptr_t help_value, intptr_t close_value, const char *league_folder_name);
    ~BACKUP_DIALOG() override;

    int monitor() override;
    static int handle_callback(WM_SCREEN_OBJECT *source, intptr_t dialog, intptr_t value);

    const FOLDER &backup_folder() const { return backups; }
    WM_SCRIPT *path_label() const { return path_script; }
    SELECT_FILE_DIALOG *open_chooser() const;

private:
    bool setup();
    int back_up(bool copy_all);

    std::string league_folder_name;
    FOLDER league_folder;
    FOLDER backups;
    WM_SCRIPT *path_script = nullptr;   // a child of the content area
    DIALOG_BASE *chooser = nullptr;
};
