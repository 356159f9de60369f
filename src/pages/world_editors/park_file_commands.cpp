// park_file_commands.cpp - the ballpark page's Import / Export menu: one
// park or all parks as ballpark files, and the park's KML placemark.
#include "pages/world_editors/park_page.h"

#include <string>

#include "app/app_state.h"
#include "dialogs/game/select_file_dialog.h"
#include "export/kml_export.h"
#include "export/park_files.h"
#include "model/world/database.h"
#include "model/world/park.h"
#include "platform/folder.h"
#include "platform/main_window.h"
#include "ui/game/fatal_exit.h"
#include "ui/game/help_box.h"
#include "ui/toolkit/page_manager.h"
#include "utilities/system_routines.h"

// Carries the open file chooser from the command that opens it to the later command that reads the
// selection. open_chooser registers this variable with the dialog, and the load and select cases
// cast it back to SELECT_FILE_DIALOG.
DIALOG_BASE *park_page_file_chooser = nullptr;

namespace {

// Falls back to $MYCUSTDATA both when there is no database and when the database has no
// import/export folder set.
FOLDER import_folder()
{
    const DATABASE *database = app_state.database;
    return database && database->import_export_folder ? *database->import_export_folder : FOLDER("$MYCUSTDATA");
}

// Takes a raw pointer because both callers release() the dialog from its smart pointer, so it
// outlives the command that made it. A null pointer ends the program here, before the first use.
void open_chooser(WM_PAGE_BASE *page, SELECT_FILE_DIALOG *chooser)
{
    if (!chooser)
        fatal_exit_with_message("PARK_PAGE::handle_page - unable to create select file dialog");
    chooser->remember_in(&park_page_file_chooser);
    page->open_dialog(chooser, false);
    chooser->show(true);
}

}  // namespace

// Most commands here come in pairs: the first asks a question or opens a chooser and returns at
// once, and the second, sent when the user accepts, does the work. Nothing is kept between the two
// except park_page_file_chooser. handle_page calls this only with a park present, so the cases
// dereference park unchecked.
int PARK_PAGE::handle_files(int32_t command)
{
    DATABASE *database = app_state.database;
    FOLDER pictures;
    switch (command) {
    case PP_EXPORT_PARK: {
        const FOLDER folder = import_folder();
        ask((std::string("The ballpark will be saved as: ") + folder.file_path(park_file_name(*park).c_str())
             + " and the two ballpark images will be copied to the same location. Proceed?")
                .c_str(),
            PP_EXPORT_PARK_OK);
        return PMC_NOTHING;
    }
    case PP_EXPORT_PARK_OK: {
        // Unlike the other follow-up commands, this one returns PMC_NOTHING, so it closes dialogs
        // itself, before its own result box opens.
        manager->close_auto_close_dialogs();
        const FOLDER folder = import_folder();
        if (!write_park_file(*park, folder)) {
            show_help_box(PARK_EXPORT_HELP, area_index, "Error!", "The export failed.");
        } else if (pictures.set_path(PARK_PICTURE_FOLDER)) {
            copy_park_pictures(park, pictures, folder, false);
            show_help_box(PARK_EXPORT_HELP, area_index, "Information",
                          (std::string("File saved as:\n") + folder.file_path(park_file_name(*park).c_str())).c_str());
        } else {
            // The park file is already written at this point; only the pictures are missing.
            show_help_box(PARK_EXPORT_HELP, area_index, "Information", "Could not copy ballpark pictures.");
        }
        return PMC_NOTHING;
    }
    case PP_IMPORT_PARK:
        build_standard_folders_list();
        // PP_IMPORT_PARK_LOAD is the command that comes back on Load. The -5 is the command
        // handle_page answers by taking the dialog off the stack.
        open_chooser(this, SELECT_FILE_DIALOG::SELECT_FILE_DIALOG_no_help(
                               "Select a ballpark (*.prk) file...", import_folder(), 0, PARK_FILE_EXTENSION, "BALLPARKS", "Load",
                               PP_IMPORT_PARK_LOAD, 0, -5, 0, page_owner_callback)
                               .release());
        return PMC_NOTHING;
    case PP_IMPORT_PARK_LOAD: {
        // The cast gives null for a null pointer or another dialog type, and that case ends in the
        // same failure message as an unreadable file.
        auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(park_page_file_chooser);
        if (chooser && read_park_file(park, chooser->current_folder, chooser->get_selected_file())) {
            // Copies in the opposite direction to the export: from the chosen folder into the park
            // picture folder, and only once the park data has been read.
            if (pictures.set_path(PARK_PICTURE_FOLDER, true))
                copy_park_pictures(park, chooser->current_folder, pictures, true);
            show_help_box(PARK_IMPORT_HELP, area_index, "Information", "Import complete!");
        } else {
            show_help_box(PARK_IMPORT_HELP, area_index, "Error!", "The import failed.");
        }
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    // Needs no chooser: the file is looked for in the park picture folder under the park's own
    // file name. Since that folder is also where a manual import puts the pictures, there is no
    // copy step.
    case PP_AUTO_IMPORT_PARK: {
        pictures.set_path(PARK_PICTURE_FOLDER, true);
        // Taken before read_park_file receives the park, so the failure message names the file
        // that was looked for, whatever reading does to the park.
        const std::string file_name = park_file_name(*park);
        if (read_park_file(park, pictures, file_name.c_str()))
            show_help_box(PARK_IMPORT_HELP, area_index, "Information", "Import complete!");
        else
            show_help_box(PARK_IMPORT_HELP, area_index, "Error!",
                          (std::string("The import failed. Could not find file ")
                           + pictures.file_path(file_name.c_str()))
                              .c_str());
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case PP_AUTO_IMPORT_ALL:
        build_standard_folders_list();
        // Picks a folder rather than a file, hence SELECT_FILE_FOLDERS and no extension. It starts
        // in $MYCUSTDATA, not in the configured import/export folder.
        open_chooser(this, SELECT_FILE_DIALOG::SELECT_FILE_DIALOG_no_help(
                               "Select folder containing ballpark data please...", FOLDER("$MYCUSTDATA"),
                               SELECT_FILE_FOLDERS, nullptr, "BALLPARKS", "Select", PP_AUTO_IMPORT_ALL_SELECT, 0,
                               -5, 0, page_owner_callback)
                               .release());
        return PMC_NOTHING;
    case PP_AUTO_IMPORT_ALL_SELECT: {
        auto *chooser = dynamic_cast<SELECT_FILE_DIALOG *>(park_page_file_chooser);
        // import_park_files returns the text to show. Without a chooser no box appears, but the
        // dialog is still taken off the stack.
        if (chooser)
            show_help_box(0, area_index, "Information",
                          import_park_files(database, chooser->current_folder).c_str());
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    }
    case PP_EXPORT_ALL:
        ask((std::string("The ballparks will be exported to ") + import_folder().file_path()
             + ", and the two ballpark images will be copied to the same location. Proceed?")
                .c_str(),
            PP_EXPORT_ALL_OK);
        return PMC_NOTHING;
    case PP_EXPORT_ALL_OK:
        show_help_box(0, area_index, "Information", export_park_files(database).c_str());
        mark_area_changed();
        return PMC_REMOVE_FROM_DIALOG_STACK;
    default:
        return PMC_NOTHING;
    }
}

int PARK_PAGE::show_in_google_earth()
{
    FOLDER folder;
    VOND_STRING file_name;
    // The folder and file name are filled in by export_kml, so they are used only when it reports
    // success. On failure nothing is opened and no message is shown here.
    if (export_kml(KML_KIND_PARK, park, &folder, &file_name))
        shell_open(&folder, file_name.c_str());
    return PMC_NOTHING;
}
