// ui_game_hooks.h - what the game UI calls in the areas above it (the world
// and the simulation), as one table of hooks the program fills at start-up.
//
// The form every area with calls upwards follows:
// - one table per area: a struct of function pointers declared in the
//   area's own header, named <AREA>_HOOKS, with install_<area>_hooks;
// - a null member does nothing (or gives the neutral answer its comment
//   names), so the area runs and is tested without the areas above it;
// - the program's main installs each area's table after install_app_hooks,
//   one install call per area, filled from the areas that implement them;
// - tests install tables of counting or scripted functions, and install an
//   empty table when they end.
#pragma once

#include <cstdint>
#include <string>

class DIALOG_BASE;
class FOLDER;
class PAGE_LINK;
class WM_BUTTON;
class WM_SCREEN_OBJECT;
class WM_PAGE_BASE;

struct UI_GAME_HOOKS {
    // Moves the day's real-time games on by one step of the game clock.
    // Called at most once per page-manager frame, from the content pages.
    void (*real_time_simulation_step)() = nullptr;
    // Opens the in-game help: (owner, mode, topic, sub-topic, number, page
    // name or null, external flag). Installed by the help system; the
    // filter dialogs pass mode 1 and their dialog id as topic.
    void (*open_help_page)(WM_SCREEN_OBJECT *owner, int32_t mode, int32_t topic,
                           int32_t sub_topic, int32_t number, const char *page_name,
                           uint8_t external) = nullptr;
    // A content page of that id is about to be built, and has been built.
    void (*page_creating)(int32_t page_id) = nullptr;
    void (*page_created)(WM_PAGE_BASE *page) = nullptr;
    // A page counted a visit with its link as it stands (the page history
    // refreshes the page's entry).
    void (*page_visited)(WM_PAGE_BASE *page, const PAGE_LINK &link) = nullptr;
    // True once for each request for the current page's help the program
    // raised (the flag is cleared as it answers); null: none.
    bool (*take_help_request)() = nullptr;
    // The help system's pages, written into its output folder from the link
    // text a report link carried (small letters, "go('" in front); each
    // gives the file name written, "" for none. Null, or has_help_system
    // answering false, while no help system exists.
    bool (*has_help_system)() = nullptr;
    const FOLDER *(*help_output_folder)() = nullptr;
    std::string (*make_help_index)(int32_t first, int32_t second, const char *link) = nullptr;
    std::string (*make_help_page)(const char *link) = nullptr;
    std::string (*make_extra_help_page)(const char *link) = nullptr;
    std::string (*make_manual_page)(const char *link) = nullptr;
    // A dragged player button was let go over target (null: nothing there):
    // (button, target, player id, drag value, drag data, dx, dy), dx and dy
    // the pointer's move since the press. Returns a page manager code; null
    // changes nothing and the button snaps back.
    int (*player_dropped)(WM_BUTTON *button, WM_SCREEN_OBJECT *target, int32_t player_id,
                          intptr_t value, intptr_t data, int dx, int dy) = nullptr;
    // Empties the in-game browser's cache of loaded web images, so that
    // pages show a newly installed report background. Null while no page
    // layout keeps such a cache.
    void (*clear_web_image_cache)() = nullptr;
    // The online league settings dialog for the loaded league, built and
    // not yet opened; null without a league (or while no dialog exists).
    DIALOG_BASE *(*make_online_league_settings_dialog)() = nullptr;
    // The top bar's online league calls, made from its monitor; each blocks
    // at most one HTTP time-out. The poll for a pending GM request runs
    // every frame (the hook asks the server at most every two minutes,
    // and opens the request over the bar); the world data goes to the
    // league server (act 124) once the managers were changed. Null: nothing.
    void (*poll_online_gm_request)(WM_PAGE_BASE *bar) = nullptr;
    void (*send_online_world_data)() = nullptr;
    // The raised simulation interrupt, lowered as it is taken: its message,
    // the page it asks for and that page's argument; false when none is
    // raised. Null: none is ever raised.
    bool (*take_sim_interrupt)(std::string *message, int32_t *page_id, int32_t *argument) = nullptr;
    // Opens the page an interrupt asked for (3 the manager's team page on
    // the argument's view); the page-manager code, PMC_NOTHING for a page
    // with no opener.
    int (*open_interrupt_page)(int32_t page_id, int32_t argument) = nullptr;
    // The general manager's load of the published online league, then the
    // manager home page: the result text for the user; must_log_in_again
    // says the active manager must log in again. Returns a page manager
    // code. Null without the online area.
    int (*load_online_league_files)(std::string *result_text, bool *must_log_in_again) = nullptr;
};

// Replaces the whole table; members left null do nothing.
void install_ui_game_hooks(const UI_GAME_HOOKS &hooks);
const UI_GAME_HOOKS &ui_game_hooks();

// Runs the real-time step when frame_stamp names a frame it has not run in
// yet; pages of several areas may ask in one frame.
void run_real_time_step_for_frame(uint64_t frame_stamp);

// Calls the help hook; nothing without one.
void open_help_page(WM_SCREEN_OBJECT *owner, int32_t mode, int32_t topic, int32_t sub_topic = 0,
                    int32_t number = 0, const char *page_name = nullptr, uint8_t external = 0);
