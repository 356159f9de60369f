// font_bench.cpp - drawing a screen of text from warm glyph caches.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/font.h"
#include "platform/image.h"

namespace {

// Times two ways of putting text on a 1024 by 768 image: single lines drawn row by row, and a long
// story wrapped into eight boxes. Each benchmark starts the font system and makes its own image
// before its timed loop, then reports the bytes of text submitted as items processed.
constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr int SIZE = 16;

// The literal is split before the 5 because a hex escape takes in every hex digit that follows it,
// so \x805 would be read as one escape.
const char *LINE =
    "Bottom of the 9th: Rivera singles to left, Smith scores, 4-3. Attendance 41,212. Caf\xE9 \x80"
    "5";

void BM_ScreenOfText(benchmark::State &state)
{
    start_font_system();
    IMAGE screen(SCREEN_WIDTH, SCREEN_HEIGHT);
    screen.fill(0xFF103050, false);
    const int rows = SCREEN_HEIGHT / SIZE;
    const int glyphs_per_line = static_cast<int>(std::string(LINE).size());
    // Drawn once before the timed loop, so the first iteration does not pay for glyphs met for the
    // first time.
    render_text(&screen, 0, 0, 0xFFFFFFFF, 0, 0, DEFAULT_FONT, SIZE, SIZE, LINE, -1, false, -1, 0);
    for (auto _ : state) {
        for (int row = 0; row < rows; ++row)
            render_text(&screen, 4, row * SIZE, 0xFFFFFFFF, 0, 0, DEFAULT_FONT, SIZE, SIZE, LINE,
                        -1, false, -1, 0);
        benchmark::DoNotOptimize(screen.pixels);
    }
    state.SetItemsProcessed(state.iterations() * rows * glyphs_per_line);
    state.SetLabel("glyphs");
}
BENCHMARK(BM_ScreenOfText);

void BM_WrappedBoxes(benchmark::State &state)
{
    start_font_system();
    IMAGE screen(SCREEN_WIDTH, SCREEN_HEIGHT);
    std::string story;
    for (int i = 0; i < 12; ++i)
        story += std::string(LINE) + " ";
    const int glyphs = static_cast<int>(story.size());
    for (auto _ : state) {
        // Box 5, for example, is column 1 of row 1: left 256, top 384, right 506, bottom 764.
        for (int box = 0; box < 8; ++box)
            draw_text_in_box(&screen, (box % 4) * 256, (box / 4) * 384, (box % 4) * 256 + 250,
                             (box / 4) * 384 + 380, 0xFFFFFFFF, 0, 0, DEFAULT_FONT, SIZE, SIZE,
                             story.c_str(), TEXT_BOX_LEFT | TEXT_BOX_TOP);
        benchmark::DoNotOptimize(screen.pixels);
    }
    state.SetItemsProcessed(state.iterations() * 8 * glyphs);
}
BENCHMARK(BM_WrappedBoxes);

}  // namespace
