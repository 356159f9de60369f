// almanac_profiles.cpp - the almanac report set's standard selections and
// the dump profiles' editor.
#include "dialogs/online/almanac_profiles.h"

#include <string>

#include "app/app_state.h"
#include "dialogs/online/edit_profile_dialog.h"
#include "export/dump/dump_options.h"
#include "model/world/database.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "reports/engine/reports_set.h"
#include "ui/toolkit/page_base.h"
#include "utilities/program_log.h"

static_assert(DUMP_PROFILE_SAVE == EDIT_PROFILE_SAVE && DUMP_PROFILE_CANCEL == EDIT_PROFILE_CANCEL);

namespace {

DIALOG_BASE *open_dump_editor = nullptr;   // clears itself on closing

}  // namespace

void make_standard_almanac_selection(int selection)
{
    REPORTS_SET set;
    set.make_season_almanac_set(selection);
}

void open_dump_profile_editor(WM_PAGE_BASE *page, const char *profile, int32_t format)
{
    const DATABASE *database = app_state.database;
    const std::string file_name = std::string(profile) + ".cfg";
    if (database && database->settings_folder && !database->settings_folder->file_exists(file_name.c_str())
        && !create_dump_profile(static_cast<DB_DUMP_FORMAT>(format), VOND_STRING(profile)))
        error_msgbox("The dump settings could not be saved.", profile);
    auto *editor = new EDIT_PROFILE_DIALOG(profile, page_owner_callback, EDIT_PROFILE_MODE_DUMP, EDIT_PROFILE_SAVE,
                                           EDIT_PROFILE_SAVE, EDIT_PROFILE_CANCEL, EDIT_PROFILE_CANCEL, format);
    editor->remember_in(&open_dump_editor);
    page->open_dialog(editor, false);
    editor->show(true);
}

bool save_dump_profile_editor()
{
    auto *editor = dynamic_cast<EDIT_PROFILE_DIALOG *>(open_dump_editor);
    return !editor || EDIT_PROFILE_DIALOG::save_profile(editor);
}
