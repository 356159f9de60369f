// preferences_opener.cpp - what the openers of the preferences do with its
// OK and Cancel.
#include "dialogs/game/preferences_dialog.h"

#include "app/app_framework.h"
#include "app/dialog_help.h"
#include "app/paths_files.h"
#include "dialogs/game/restore_dialog.h"
#include "platform/folder.h"
#include "ui/game/message_box.h"
#include "ui/toolkit/page_manager_code.h"
#include "utilities/program_log.h"
#include "utilities/system_routines.h"

namespace {

// Opens the preferences and carries out what its buttons ask for. One callback serves the
// preferences, the data path box and the restore dialog, telling them apart by the button value
// alone. It reaches the preferences through this pointer, not through its arguments, and its
// return code says what happens to the dialogs on screen.
PREFERENCES_DIALOG *open_dialog = nullptr;
constexpr intptr_t RESTORE_HELP_VALUE = 20000019;

int opener_callback(WM_SCREEN_OBJECT *, intptr_t, intptr_t value)
{
    PREFERENCES_DIALOG *dialog = open_dialog;
    switch (value) {
    case PREFERENCES_OPENER_OK: {
        if (!dialog)
            return PMC_REMOVE_FROM_DIALOG_STACK;
        // The lists go first: when they cannot be applied, the data path is left alone and the
        // preferences stay open.
        if (!dialog->action_changes()) {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to action changes");
            return PMC_NOTHING;
        }
        const int result = dialog->apply_data_paths();
        // The usual OK: with no new path there is nothing to tell, so the pages are rebuilt at
        // once without a box.
        if (result == DATA_PATH_UNCHANGED)
            return PMC_REBUILD_ALL_DELETE_DIALOGS;
        // A written path closes every dialog; an invalid one only its box,
        // the preferences staying open for the correction.
        const bool written = result == DATA_PATH_WRITTEN;
        // The OK button's value carries the outcome into the later call of this callback, when the
        // local result is long gone.
        const DIALOG_BUTTON_SPEC specs[] = {
            {"Help", 0, PREFERENCES_OPENER_PATH_HELP, DIALOG_BUTTON_HELP},
            {"OK", 0, written ? PREFERENCES_OPENER_PATH_BOX_OK : PREFERENCES_OPENER_INVALID_PATH_OK,
             DIALOG_BUTTON_POSITIVE}};
        auto *box = new MESSAGE_BOX("User data path",
                                    written ? USER_DATA_PATH_CHANGED_TEXT : USER_DATA_PATH_INVALID_TEXT, nullptr,
                                    specs, 2, opener_callback);
        add_dialog_to_screen(box, dialog, false);
        box->show(true);
        return PMC_NOTHING;
    }
    case PREFERENCES_OPENER_PATH_BOX_OK: return PMC_DELETE_DIALOGS;
    case PREFERENCES_OPENER_INVALID_PATH_OK: return PMC_REMOVE_FROM_DIALOG_STACK;
    case PREFERENCES_OPENER_PATH_HELP: show_help_page(USER_DATA_PATH_HELP); return PMC_NOTHING;
    case PREFERENCES_OPENER_RESTORE_CLOSE: return PMC_REMOVE_FROM_DIALOG_STACK;
    case PREFERENCES_OPENER_CANCEL: break;
    default: return PMC_NOTHING;
    }
    // Only Cancel gets here; the other cases have returned. Without a dialog there are no requests
    // to read, so it just closes.
    if (!dialog)
        return PMC_REMOVE_FROM_DIALOG_STACK;
    FOLDER folder;
    // A folder request wins over a restore request; both kinds are not served in one call.
    if (dialog->open_app_cfg_folder_requested || dialog->open_paths_cfg_folder_requested) {
        // Both files live in the settings folder.
        dialog->open_app_cfg_folder_requested = dialog->open_paths_cfg_folder_requested = false;
        // When the folder cannot be set, nothing opens and the preferences close all the same.
        if (folder.set_path("$MYPREFDATA"))
            shell_open_file(folder);
    } else if (dialog->restore_requested) {
        dialog->restore_requested = false;
        auto *restore = new RESTORE_DIALOG(RESTORE_HELP_VALUE, PREFERENCES_OPENER_RESTORE_CLOSE);
        // Added without an owner, since the preferences that asked for it are closing.
        add_dialog_to_screen(restore, nullptr, false);
        restore->show(true);
    }
    return PMC_REMOVE_FROM_DIALOG_STACK;
}

} // namespace

PREFERENCES_DIALOG *open_preferences_dialog(WM_SCREEN_OBJECT *owner)
{
    auto *dialog = new PREFERENCES_DIALOG(opener_callback, 0, PREFERENCES_OPENER_OK,
                                          PREFERENCES_OPENER_CANCEL);
    // Set before the dialog is added and shown, so that the callback already finds it at the first
    // button press. The variable must be static because remember_in is given its address.
    open_dialog = dialog;
    dialog->remember_in(reinterpret_cast<DIALOG_BASE **>(&open_dialog));
    add_dialog_to_screen(dialog, owner, false);
    dialog->show(true);
    return dialog;
}
