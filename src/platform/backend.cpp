// backend.cpp - choosing and holding the active back end, and the clocks
// read through it.
#include "platform/backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/clock_seam.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform_clock.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Never destroyed by a static destructor: at exit the display may be gone,
// and a window torn down then waits on a dead connection. The program
// releases it after its shutdown (release_platform_backend).
BACKEND *active_backend = nullptr;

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
        std::string reason;
        std::unique_ptr<BACKEND> backend = make_sdl_backend(&reason);
        if (backend)
            return backend;
        // A display that cannot show a window still leaves a working
        // program; the user is told why nothing appears.
        std::fprintf(stderr, "No window can be shown (%s); running headless.\n", reason.c_str());
    }
    return std::make_unique<HEADLESS_BACKEND>();
}

void make_program_backend(bool server_mode)
{
    if (has_platform_backend() && (!server_mode || platform_backend()->is_headless()))
        return;   // a test's own back end is kept
    std::unique_ptr<BACKEND> backend = make_backend(choose_backend_kind(server_mode));
    if (auto *headless = dynamic_cast<HEADLESS_BACKEND *>(backend.get()))
        headless->set_real_time(true);
    set_platform_backend(std::move(backend));
}

BACKEND *platform_backend()
{
    if (!active_backend)
        active_backend = make_backend(choose_backend_kind(false)).release();
    return active_backend;
}

bool has_platform_backend()
{
    return active_backend != nullptr;
}

void set_platform_backend(std::unique_ptr<BACKEND> backend)
{
    delete active_backend;
    active_backend = backend.release();
}

void release_platform_backend()
{
    set_platform_backend(nullptr);
}

uint64_t get_tick_count_ms()
{
    const uint64_t ticks = platform_backend()->ticks_ms();
    return __builtin_expect(clock_seam_armed != 0, 0) ? slowed_ticks_when_armed(ticks) : ticks;
}

int64_t get_time_seconds()
{
    return platform_backend()->time_seconds();
}
