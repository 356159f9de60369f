// grid_bench.cpp - a grid of 2,000 rows with 40 shown: scrolling by one row
// (the visible-row walk) and redrawing the whole grid with its cells.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/main_window.h"
#include "ui/toolkit/dirty_rects.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_manager.h"

namespace {

// A cell that paints a small box, as a label's background would.
class BENCH_CELL : public WM_SCREEN_OBJECT {
public:
    explicit BENCH_CELL(uint32_t fill) : WM_SCREEN_OBJECT(true), fill_colour(fill) {}
    void draw() override
    {
        // The rectangle is given by its corner pixels, hence the 1 taken off: x = 10 and width =
        // 20 end at 29. The sums are made in int and cast back to the coordinates' type.
        wm_toolkit.target_image->fill_rect(x, y, static_cast<int16_t>(x + width - 1),
                                           static_cast<int16_t>(y + height - 1), fill_colour, false);
    }
    uint32_t fill_colour;
};

struct BENCH_SCREEN {
    // Built from the bottom up: platform state, backend and window, then the toolkit, then the
    // manager and the grid. The destructor undoes it in reverse.
    BENCH_SCREEN()
    {
        reset_platform_state();
        set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
        SCREEN_MODE mode;
        mode.width = 1024;
        mode.height = 768;
        create_main_window(mode);
        reset_toolkit_state();
        reset_grid_settings();
        // Set after the settings are reset, so that the reset cannot undo it, and above the 2,000
        // rows filled below.
        grid_row_limit = 2048;
        manager = std::make_unique<PAGE_MANAGER>();
        WM_STYLE_SET style;
        style.font_y_sz = 14;
        style.y_spacing = 1;
        style.extended_flags = SSEF_GRID_TYPE_LINES | SSEF_GRID_UNDERLINE_Y_SPACING;
        style.colours[WM_STYLE_SET::BG_COLOUR] = 0xFF202020;
        style.colours[WM_STYLE_SET::UNDERLINE_COLOUR] = 0xFF808080;
        style.grid_two_tone_value = 20;
        // 40 rows of 17 pixels plus spacing, and the borders.
        grid = std::make_unique<WM_GRID>(0, 0, 799, 40 * 18 + 2 - 1, 18, 6, nullptr, &style, &style);
        // Each of the 12,000 cells has its own colour, as c stays below 64: row 1, column 2 gives
        // 66, or 0xFF000042. The largest sum, 127,941, leaves the top byte at FF.
        for (int r = 0; r < 2000; ++r)
            for (int c = 0; c < 6; ++c)
                grid->set_cell(c, r, new BENCH_CELL(0xFF000000u | static_cast<uint32_t>(r * 64 + c)));
        grid->update_visible_rows();
    }
    ~BENCH_SCREEN()
    {
        // The grid goes before the manager, and both before the toolkit and platform state they
        // were built on.
        grid.reset();
        manager.reset();
        reset_toolkit_state();
        reset_platform_state();
    }
    void redraw()
    {
        // The list is emptied before and after, so each call renders with only this grid's
        // invalidation and leaves nothing to the next.
        reset_dirty_list();
        invalidate(grid.get());
        // The current entry is set to the first one just for the render and put back to -1
        // afterwards.
        dirty_list.current = 0;
        grid->render();
        dirty_list.current = -1;
        reset_dirty_list();
    }
    std::unique_ptr<PAGE_MANAGER> manager;
    std::unique_ptr<WM_GRID> grid;
};

void BM_GridScrollOneRow(benchmark::State &state)
{
    BENCH_SCREEN screen;
    // One drawing before the loop keeps any first-time work out of the figures; the loop itself
    // draws nothing.
    screen.redraw();
    int32_t direction = -18;
    for (auto _ : state) {
        if (screen.grid->scroll_value() <= 18 || screen.grid->scroll_value() >= screen.grid->scroll_range() - 18)
            direction = -direction;
        screen.grid->set_parameter(screen.grid->scroll_value() + direction);
        benchmark::DoNotOptimize(screen.grid->get_first_shown_row());
    }
}
BENCHMARK(BM_GridScrollOneRow);

void BM_GridScrollOneRowAndRedraw(benchmark::State &state)
{
    BENCH_SCREEN screen;
    // Starts in the middle of the range so the steps below stay clear of both ends.
    screen.grid->set_parameter(screen.grid->scroll_range() / 2);
    int32_t direction = 18;
    int steps = 0;
    for (auto _ : state) {
        // The first turn comes at step 200, after 199 rows forward; from then on it turns every
        // 200 steps, so the offset stays between one row before the start and 199 rows past it.
        if (++steps % 200 == 0)
            direction = -direction;
        screen.grid->set_parameter(screen.grid->scroll_value() + direction);
        screen.redraw();
    }
}
BENCHMARK(BM_GridScrollOneRowAndRedraw);

void BM_GridRedrawFortyRows(benchmark::State &state)
{
    BENCH_SCREEN screen;
    // The offset is set once and stays, so each pass redraws the same rows.
    screen.grid->set_parameter(screen.grid->scroll_range() / 2);
    for (auto _ : state)
        screen.redraw();
}
BENCHMARK(BM_GridRedrawFortyRows);

}   // namespace
