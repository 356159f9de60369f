// live_game_bench.cpp - a game of two computer sides watched on the
// broadcast view at "Instant" speed without the pause, headless at
// 1024 x 768, played by the live loop one frame per call: the frames a
// game takes and its slowest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "pages/live_game/game_page.h"
#include "pages/program_links.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "scratch_home.h"
#include "season_league.h"
#include "ui/toolkit/page_manager.h"

namespace {

// Plays unplayed games of a season league through the page manager, one frame() call at a time,
// with a clock that moves only when the loop advances it. The platform, input and toolkit states
// are reset and the headless backend set before the window and fonts are made. Each round then
// takes the next game of the schedule, gives it to a new page under a new PAGE_MANAGER, and runs
// frames until the broadcast view is gone.
constexpr int FRAME_LIMIT = 100000;
constexpr uint64_t CLOCK_STEP_MS = 100;   // an unchanged frame presents nothing

void BM_LiveGameWatched(benchmark::State &state)
{
    use_scratch_home();
    install_all_links();
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1902}, "LiveGameBench.lg");
    WORLD &world = league->world();
    reset_platform_state();
    auto backend = std::make_unique<HEADLESS_BACKEND>();
    // Kept because the backend is moved away on the next line, while the frame loop still needs it
    // to advance the clock.
    HEADLESS_BACKEND *headless = backend.get();
    set_platform_backend(std::move(backend));
    reset_input_state();
    reset_toolkit_state();
    SCREEN_MODE mode;
    mode.width = 1024;
    mode.height = 768;
    if (!create_main_window(mode)) {
        state.SkipWithError("no window");
        return;
    }
    start_font_system();
    double frames = 0, slowest_ms = 0;
    int games = 0;
    int32_t next_game = 0;
    for (auto _ : state) {
        SCHEDULED_GAME *scheduled = nullptr;
        // The step runs once more after a game is found, so next_game already stands past it: with
        // game 0 chosen it is 1, and the next round goes on from there.
        for (; next_game < world.schedule.count() && !scheduled; ++next_game)
            if (SCHEDULED_GAME *game = world.schedule.get(next_game); game && !game->played)
                scheduled = game;
        if (!scheduled) {
            state.SkipWithError("no game left to watch");
            break;
        }
        app_state.local_user = LOCAL_USER();
        app_state.local_user.pause_after_each_play = 0;
        app_state.local_user.pbp_speed = 6;   // "Instant"
        app_state.local_user.pbp_delay_ms = 0;
        PAGE_MANAGER manager;
        OWNED_GAME made(create_interactive_game(scheduled));
        if (!made) {
            state.SkipWithError("the game could not be made");
            break;
        }
        for (int side = 0; side < GAME_SIDES; ++side)
            made->human_offense[side] = made->human_pitching[side] = 0;
        // The game is started while made still owns it; the page takes it over below.
        start_game(made.get());
        auto *page = new GAME_PAGE(&manager, GAME_VIEW_BROADCAST, 0);
        page->game = std::move(made);
        page->install(0);
        manager.areas[AREA_LIVE_GAME].root->show(false);
        manager.install_area_page(AREA_LIVE_GAME);
        // The cap ends a game that never leaves the view: 100,000 frames of 100 ms are 10,000
        // seconds on the headless clock.
        for (int frame = 0; frame < FRAME_LIMIT; ++frame) {
            headless->advance_clock(CLOCK_STEP_MS);
            const auto start = std::chrono::steady_clock::now();
            manager.frame();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            slowest_ms = std::max(slowest_ms, took.count());
            ++frames;
            // Looked up afresh, since the frame just run may have changed the page. That last
            // frame is already counted.
            GAME_PAGE *shown = current_game_page(&manager);
            if (!shown || shown->view_id != GAME_VIEW_BROADCAST)
                break;
        }
        ++games;
    }
    // No game is counted when the first round fails, so the division is skipped.
    if (games > 0)
        state.counters["frames_per_game"] = frames / games;
    state.counters["slowest_frame_ms"] = slowest_ms;
    reset_toolkit_state();
    reset_platform_state();
}
BENCHMARK(BM_LiveGameWatched)->Iterations(3)->Unit(benchmark::kMillisecond);

}   // namespace
