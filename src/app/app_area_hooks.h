// app_area_hooks.h - what the application calls of the areas above it. The
// program's main fills the table at start-up, one install per area; a null
// member does nothing, so the application runs alone in its tests.
#pragma once

#include "app/new_game_request.h"

class DATABASE;
class PAGE_MANAGER;
class WM_PAGE_BASE;
class TEXT_ENGINE;

struct APP_HOOKS {
    // Deletes the program-wide league (its destructor saves an initialised
    // one); the world area installs it.
    void (*delete_database)(DATABASE *database) = nullptr;
    // Make and delete the process-wide saved-games list, which the world
    // area owns.
    void (*create_saved_games_list)() = nullptr;
    void (*delete_saved_games_list)() = nullptr;
    // The league the program starts with, unloaded: the one named on the
    // command line, else the last played; null for none. The world area
    // installs it.
    DATABASE *(*make_start_up_database)(const char *named_folder) = nullptr;
    // Writes the text engine's statistics file at shutdown, when logging is
    // on; installed with the engine's statistics.
    void (*write_text_engine_statistics)(TEXT_ENGINE *engine) = nullptr;
    // Make the program's one set of game sounds once the settings are read
    // and the game data installed, and delete it at shutdown; the engine's
    // commentary installs them.
    void (*create_game_sound)() = nullptr;
    void (*delete_game_sound)() = nullptr;
    // Frees every report template the report engine holds, at shutdown;
    // installed with the report engine.
    void (*clear_report_templates)() = nullptr;
    // Deletes the four browser histories and the linked style rules at
    // shutdown; installed with the browser.
    void (*delete_navigation_histories)() = nullptr;
    void (*clear_html_styles)() = nullptr;
    // Builds and saves a new game without the new-game page, leaving it the
    // current game; installed with the new league generation.
    NEW_GAME_RESULT (*create_new_game)(const NEW_GAME_REQUEST &request) = nullptr;
    // After the program's league was set, replaced or deleted: what the
    // pages keep of a league (the player lists' settings and their player
    // pointers) goes back to its start values; the panels area installs it.
    void (*league_changed)() = nullptr;
    // Opens the getting-started dialog over the start page when the local
    // user wants it; the dialogs area installs it.
    void (*open_start_dialog)(WM_PAGE_BASE *start_page) = nullptr;
    // Makes the start screen in the start-page area, the other areas
    // hidden; the pages area installs it.
    void (*create_start_page)(PAGE_MANAGER *manager) = nullptr;
    // Writes the seconds played in the game entered last, however the
    // program ends; the pages area installs it.
    void (*write_play_time)() = nullptr;
    // Runs the headless job the arguments name, once the basic game data is
    // read, in place of the start page: -1 when they name none, else the
    // program's exit code. The top area installs it.
    int (*run_headless_job)(int argument_count, char **arguments) = nullptr;
    // Make the off-screen OpenGL context, the face system and its styles
    // once the basic game data is read (the command line may switch faces
    // off), and release them at shutdown; the faces area installs them.
    void (*start_face_system)(int argument_count, char **arguments) = nullptr;
    void (*stop_face_system)() = nullptr;
    // Make the process-wide online league interface once the basic game
    // data is read (it reads the remembered login; the arguments may ask
    // for the test server), and log out and free it at shutdown; the
    // online area installs them.
    void (*create_online_services)(int argument_count, char **arguments) = nullptr;
    void (*delete_online_services)() = nullptr;
    // Build the in-game help (its folders, topic table and start-up page
    // check) while the basic game data loads, and free it at shutdown; the
    // dialogs area installs them.
    void (*create_help_system)() = nullptr;
    void (*delete_help_system)() = nullptr;
    // Each frame's step of the online area's background work (the report
    // uploads, the server mode's job passes); cheap when nothing waits.
    // False ends the main loop. The online area installs it.
    bool (*online_frame)() = nullptr;
};

// Replaces the whole table.
void install_app_area_hooks(const APP_HOOKS &hooks);
const APP_HOOKS &app_area_hooks();
// Every member back to null (tests).
void reset_app_area_hooks();
