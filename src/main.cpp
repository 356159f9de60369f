// main.cpp - the program's entry: plugs in the application and each area's
// hooks into the areas above it, then hands the command line to the
// platform.
#include "app/app_entry.h"
#include "platform/backend.h"
#include "platform/main_window.h"
#include "ui/game/ui_game_hooks.h"

namespace {

// The game UI's calls into the world; members stay null until the areas
// that implement them exist.
UI_GAME_HOOKS ui_game_hooks_of_program()
{
    UI_GAME_HOOKS hooks;
    hooks.real_time_simulation_step = nullptr;
    return hooks;
}

}  // namespace

int main(int argument_count, char **arguments)
{
    install_app_hooks();
    install_ui_game_hooks(ui_game_hooks_of_program());
    const int status = platform_main(argument_count, arguments);
    release_platform_backend();
    return status;
}
