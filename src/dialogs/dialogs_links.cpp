// dialogs_links.cpp - the dialogs area's installer.
#include "dialogs/dialogs_links.h"

#include "app/app_area_hooks.h"
#include "app/links/global_commands.h"
#include "dialogs/game/help_opener.h"
#include "dialogs/game/season_test_simulation.h"
#include "dialogs/game/start_dialog.h"

// Reads the current hook table, replaces three entries and installs the result, so hooks put in
// earlier by other installers stay; the season test and help topic links are set separately.
void install_dialogs()
{
    APP_HOOKS hooks = app_area_hooks();
    hooks.open_start_dialog = open_start_dialog_if_wanted;
    hooks.create_help_system = start_help_system;
    hooks.delete_help_system = stop_help_system;
    install_app_area_hooks(hooks);
    install_season_test_link();
    global_command_link.open_help_topic = open_help_topic_command;
}
