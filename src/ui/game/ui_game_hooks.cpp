// ui_game_hooks.cpp - the game UI's table of hooks into the areas above it.
#include "ui/game/ui_game_hooks.h"

namespace {

struct UI_GAME_HOOK_STATE {
    UI_GAME_HOOKS hooks;
    uint64_t stepped_frame = 0;   // the frame stamp of the last step
};

UI_GAME_HOOK_STATE &hook_state()
{
    static UI_GAME_HOOK_STATE state;
    return state;
}

}  // namespace

void install_ui_game_hooks(const UI_GAME_HOOKS &hooks)
{
    // A new table starts a new count: a manager made after it counts frames
    // from 1 again.
    hook_state() = UI_GAME_HOOK_STATE{hooks, 0};
}

const UI_GAME_HOOKS &ui_game_hooks()
{
    return hook_state().hooks;
}

void run_real_time_step_for_frame(uint64_t frame_stamp)
{
    UI_GAME_HOOK_STATE &state = hook_state();
    if (state.hooks.real_time_simulation_step == nullptr || frame_stamp == state.stepped_frame)
        return;
    state.stepped_frame = frame_stamp;
    state.hooks.real_time_simulation_step();
}

void open_help_page(WM_SCREEN_OBJECT *owner, int32_t mode, int32_t topic, int32_t sub_topic,
                    int32_t number, const char *page_name, uint8_t external)
{
    if (const auto open = hook_state().hooks.open_help_page)
        open(owner, mode, topic, sub_topic, number, page_name, external);
}
