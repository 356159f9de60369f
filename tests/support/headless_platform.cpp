// headless_platform.cpp - resets the platform around a headless back end.
#include "support/headless_platform.h"

#include <memory>

#include "platform/input.h"
#include "platform/main_window.h"

HEADLESS_BACKEND *install_headless_platform()
{
    reset_platform_state();
    reset_app_hooks();
    auto backend = std::make_unique<HEADLESS_BACKEND>();
    HEADLESS_BACKEND *headless = backend.get();
    set_platform_backend(std::move(backend));
    reset_input_state();
    return headless;
}
