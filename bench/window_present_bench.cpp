// window_present_bench.cpp - presenting the screen image headless: a whole
// 1920 by 1080 frame against a small dirty rectangle.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/main_window.h"

namespace {

// Opens a main window on a headless backend and times present_frame after a part of the screen
// image is marked dirty. Each benchmark opens its own window, and the platform state is reset
// first, so nothing carries over from the one before.
HEADLESS_BACKEND *open_headless_window(int width, int height)
{
    reset_platform_state();
    auto backend = std::make_unique<HEADLESS_BACKEND>();
    // The plain pointer is taken before the move, which leaves the unique_ptr empty.
    HEADLESS_BACKEND *headless = backend.get();
    set_platform_backend(std::move(backend));
    SCREEN_MODE mode;
    mode.width = static_cast<int16_t>(width);
    mode.height = static_cast<int16_t>(height);
    create_main_window(mode);
    return headless;
}

void BM_PresentFullFrame(benchmark::State &state)
{
    open_headless_window(1920, 1080);
    IMAGE *screen = get_screen_image();
    for (auto _ : state) {
        // Marked again in each iteration, so every present has the whole frame to handle.
        screen->add_dirty_rect(0, 0, 1919, 1079);
        benchmark::DoNotOptimize(present_frame(0));
    }
    // Four bytes a pixel makes 8,294,400 bytes a frame.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1920 * 1080 * 4);
}
BENCHMARK(BM_PresentFullFrame);

void BM_PresentSmallDirtyRect(benchmark::State &state)
{
    open_headless_window(1920, 1080);
    IMAGE *screen = get_screen_image();
    for (auto _ : state) {
        screen->add_dirty_rect(400, 300, 431, 315);   // a button's worth
        benchmark::DoNotOptimize(present_frame(0));
    }
}
BENCHMARK(BM_PresentSmallDirtyRect);

} // namespace
