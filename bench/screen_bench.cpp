// screen_bench.cpp - one page manager frame with nothing to do, and a full
// redraw and present of a page of a few hundred objects.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/frame_drawing.h"
#include "ui/toolkit/page_base.h"

namespace {

// Puts a page of framed cells in a headless window and times the manager's idle frame and a forced
// full redraw. SCREEN_SETUP prepares both cases and draws the page before any timing starts. The
// idle case goes through the manager's frame(), while the redraw case calls the invalidate, render
// and present steps directly.
constexpr int SCREEN_WIDTH = 1024, SCREEN_HEIGHT = 768;

// A framed cell, as buttons and labels are drawn.
class CELL : public WM_SCREEN_OBJECT {
public:
    CELL(int left, int top, uint32_t fill) : WM_SCREEN_OBJECT(true), fill_colour(fill)
    {
        x = static_cast<int16_t>(left);
        y = static_cast<int16_t>(top);
        width = 60;
        height = 24;
        focusable = 1;
    }
    // Both calls take the last column and row, not one past them: a cell at x 64 and 60 wide
    // covers 64 to 123.
    void draw() override
    {
        wm_toolkit.target_image->fill_rect(x, y, static_cast<int16_t>(x + width - 1),
                                           static_cast<int16_t>(y + height - 1), fill_colour,
                                           false);
        draw_frame(y, this, x, x + width - 1, y + height - 1, FRAME_ALL_SIDES, fill_colour, 4, 0);
    }
    uint32_t fill_colour;
};

class CELL_PAGE : public WM_PAGE_BASE {
public:
    CELL_PAGE(PAGE_MANAGER *m, int count) : WM_PAGE_BASE(m, AREA_CONTENT, 1), cell_count(count) {}
    void create(PAGE_MANAGER *) override
    {
        // Sixteen columns of 64 pixels fill the 1024 width, with 4 pixels left between cells; cell
        // 17 sits at (64, 28). 300 cells make 19 rows and end at y 527, all on screen. From cell
        // 254 the colour product carries into the top byte, but the OR keeps that byte at FF, so
        // every cell stays opaque.
        for (int i = 0; i < cell_count; ++i)
            add_child(new CELL((i % 16) * 64, (i / 16) * 28,
                               0xFF000000 | static_cast<uint32_t>(i * 0x010305)),
                      false);
    }
    int cell_count;
};

struct SCREEN_SETUP {
    explicit SCREEN_SETUP(int cell_count)
    {
        reset_platform_state();
        auto backend = std::make_unique<HEADLESS_BACKEND>();
        set_platform_backend(std::move(backend));
        reset_toolkit_state();
        // No waiting for messages, or the idle benchmark would measure the wait.
        message_wait_ms = 0;
        SCREEN_MODE mode;
        mode.width = SCREEN_WIDTH;
        mode.height = SCREEN_HEIGHT;
        create_main_window(mode);
        manager = std::make_unique<PAGE_MANAGER>();
        manager->background_images[0].create(SCREEN_WIDTH, SCREEN_HEIGHT);
        manager->background_images[0].fill(0xFF204060, true);
        (new CELL_PAGE(manager.get(), cell_count))->install(1);
        // Two frames run untimed, so the first drawing of the page is not counted.
        manager->frame();
        manager->frame();
    }
    ~SCREEN_SETUP()
    {
        // The manager and its pages go first, while the toolkit and platform they use still exist.
        manager.reset();
        reset_toolkit_state();
        reset_platform_state();
    }
    std::unique_ptr<PAGE_MANAGER> manager;
};

void BM_IdleFrame(benchmark::State &state)
{
    SCREEN_SETUP setup(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(setup.manager->frame());
}
BENCHMARK(BM_IdleFrame)->Arg(300);

void BM_FullRedraw(benchmark::State &state)
{
    SCREEN_SETUP setup(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Each iteration must mark the screen again, since rendering the previous one used up the
        // dirty areas.
        invalidate_whole_screen();
        render_dirty_rects(setup.manager.get());
        benchmark::DoNotOptimize(present_frame(-1));
    }
    // One item is one cell, so the rate reads as cells redrawn per second: 300 for each iteration.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_FullRedraw)->Arg(300);

}  // namespace
