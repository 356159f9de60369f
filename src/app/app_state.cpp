// app_state.cpp - the application state's league part: the starting page
// link, the program-wide league database, the settings files and the
// stores of single settings.
#include "app/app_state.h"

#include <string>

#include "app/app_framework.h"
#include "app/app_area_hooks.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_link.h"
#include "utilities/program_log.h"

void report_store_failure(const char *setter, const char *what)
{
    const std::string message = std::string("APP_FRAMEWORK::") + setter + " - unable to write "
                                + what + " to app.cfg config file";
    error_msgbox(message.c_str());
}

void store_setting(const char *key, int32_t value, const char *setter, const char *what)
{
    if (!app_state.config.is_loaded())
        app_state.config.set_for_run(key, value);
    else if (!app_state.config.store(key, value))
        report_store_failure(setter, what);
}

FOLDER app_settings_folder()
{
    FOLDER folder;
    folder.set_path("$MYPREFDATA", FOLDER_LOOKUP::CREATE | FOLDER_LOOKUP::CREATE_ROOT);
    return folder;
}

bool load_app_settings_files()
{
    const FOLDER folder = app_settings_folder();
    // Both files are loaded before either result is tested, so trouble with app.cfg does not keep
    // engine.cfg from being read.
    const bool has_config = app_state.config.load(folder);
    const bool has_factors = app_state.engine_factors.load(folder);
    if (!has_config)
        append_to_pending_log_text("app.cfg could not be read or completed; defaults are used.\n");
    if (!has_factors)
        append_to_pending_log_text("engine.cfg could not be completed.\n");
    return has_config && has_factors;
}

void APP_FRAMEWORK::set_menu_mode(uint8_t mode)
{
    ::menu_mode = mode;
    if (app_state.config.get_int(MENU_MODE_SETTING) != mode)
        store_setting(MENU_MODE_SETTING, mode, "set_menu_mode", "menu mode");
}

void APP_FRAMEWORK::set_handle_team_files_after_import(int32_t mode)
{
    store_setting(HANDLE_TEAM_FILES_SETTING, mode, "set_handle_team_files_after_import",
                  "team file handling");
}

void APP_FRAMEWORK::set_starting_page_link(const PAGE_LINK &link)
{
    // The copy is made before the old link is freed, so the argument may be the held link itself.
    app_state.starting_page_link = std::make_unique<PAGE_LINK>(link);
}

void APP_FRAMEWORK::clear_starting_page_link()
{
    app_state.starting_page_link.reset();
}

bool APP_FRAMEWORK::get_starting_page_link(PAGE_LINK *link)
{
    if (!app_state.starting_page_link)
        return false;
    *link = *app_state.starting_page_link;
    return true;
}

void APP_FRAMEWORK::set_database(DATABASE *database)
{
    // Without this test, setting the current league again would delete it and then keep its dead
    // pointer.
    if (database == app_state.database)
        return;
    // When a league is replaced, league_changed runs twice: here with a null database, then below
    // with the new one.
    delete_database();
    app_state.database = database;
    if (app_area_hooks().league_changed)
        app_area_hooks().league_changed();
}

void APP_FRAMEWORK::delete_database()
{
    DATABASE *database = app_state.database;
    // Cleared before the hooks run, so code they reach finds no league instead of one being
    // deleted.
    app_state.database = nullptr;
    if (database && app_area_hooks().delete_database)
        app_area_hooks().delete_database(database);
    if (database && app_area_hooks().league_changed)
        app_area_hooks().league_changed();
}
