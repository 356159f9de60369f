// headless_screen.h - a bench's screen: the scratch home, the headless back
// end's window of the size, the toolkit and the built-in skin ready, and a
// page manager for the pages the bench builds; and its end.
#pragma once

#include <memory>

#include "platform/headless/headless_backend.h"
#include "platform/main_window.h"
#include "scratch_home.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/skin.h"

// The window alone, in the home the bench already stands in (a bench whose
// league was made there keeps it).
inline std::unique_ptr<PAGE_MANAGER> open_headless_window(int width, int height)
{
    reset_platform_state();
    set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
    SCREEN_MODE mode;
    mode.width = width;
    mode.height = height;
    create_main_window(mode);
    reset_toolkit_state();
    reset_grid_settings();
    init_current_skin();
    return std::make_unique<PAGE_MANAGER>();
}

inline std::unique_ptr<PAGE_MANAGER> open_headless_screen(int width, int height)
{
    use_scratch_home();
    return open_headless_window(width, height);
}

// The manager goes first: its pages use the skin.
inline void close_headless_screen(std::unique_ptr<PAGE_MANAGER> *manager)
{
    manager->reset();
    free_current_skin();
    reset_toolkit_state();
    reset_platform_state();
}
