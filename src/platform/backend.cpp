// backend.cpp - choosing and holding the active back end, and the clocks
// read through it.
#include "platform/backend.h"

#include <cstdlib>
#include <cstring>

#include "platform/headless/headless_backend.h"
#include "platform/platform_clock.h"
#include "platform/sdl/sdl_backend.h"

namespace {

std::unique_ptr<BACKEND> active_backend;

bool has_display()
{
    const char *x_display = std::getenv("DISPLAY");
    const char *wayland_display = std::getenv("WAYLAND_DISPLAY");
    return (x_display && *x_display) || (wayland_display && *wayland_display);
}

} // namespace

BACKEND_KIND choose_backend_kind(bool server_mode)
{
    const char *requested = std::getenv("KVRN_BACKEND");
    if (server_mode || (requested && std::strcmp(requested, "headless") == 0) || !has_display())
        return BACKEND_KIND::HEADLESS;
    return BACKEND_KIND::SDL;
}

std::unique_ptr<BACKEND> make_backend(BACKEND_KIND kind)
{
    if (kind == BACKEND_KIND::SDL) {
        std::unique_ptr<BACKEND> backend = make_sdl_backend();
        if (backend)
            return backend;
        // A display that SDL cannot use still leaves a working program.
    }
    return std::make_unique<HEADLESS_BACKEND>();
}

BACKEND *platform_backend()
{
    if (!active_backend)
        active_backend = make_backend(choose_backend_kind(false));
    return active_backend.get();
}

bool has_platform_backend()
{
    return active_backend != nullptr;
}

void set_platform_backend(std::unique_ptr<BACKEND> backend)
{
    active_backend = std::move(backend);
}

uint64_t get_tick_count_ms()
{
    return platform_backend()->ticks_ms();
}

int64_t get_time_seconds()
{
    return platform_backend()->time_seconds();
}
