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

class WM_PAGE_BASE;

struct UI_GAME_HOOKS {
    // Moves the day's real-time games on by one step of the game clock.
    // Called at most once per page-manager frame, from the content pages.
    void (*real_time_simulation_step)() = nullptr;
    // A content page of that id is about to be built, and has been built.
    void (*page_creating)(int32_t page_id) = nullptr;
    void (*page_created)(WM_PAGE_BASE *page) = nullptr;
};

// Replaces the whole table; members left null do nothing.
void install_ui_game_hooks(const UI_GAME_HOOKS &hooks);
const UI_GAME_HOOKS &ui_game_hooks();

// Runs the real-time step when frame_stamp names a frame it has not run in
// yet; pages of several areas may ask in one frame.
void run_real_time_step_for_frame(uint64_t frame_stamp);
