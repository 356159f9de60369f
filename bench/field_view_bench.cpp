// field_view_bench.cpp - the broadcast view of a running game, headless at
// 1024 x 768 and 1920 x 1080: the full build every view change makes (also
// with the lineups and the matchup widgets expanded) and the refresh after
// every play.
#include <benchmark/benchmark.h>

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

// One body serves three benchmarks: with refresh true the loop times create_field_view on a page
// that is already up, otherwise it times a whole frame after the area is marked changed. All the
// setup comes before the loop and is not timed. A setup step that fails reports through
// SkipWithError and returns before the loop.
void run_view(benchmark::State &state, bool refresh, bool matchup_expanded = false)
{
    use_scratch_home();
    install_all_links();
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "FieldViewBench.lg");
    WORLD &world = league->world();
    SCHEDULED_GAME *scheduled = nullptr;
    // Stops at the first entry that is neither null nor played; an empty or fully played schedule
    // leaves scheduled null.
    for (int32_t i = 0; i < world.schedule.count() && !scheduled; ++i)
        if (SCHEDULED_GAME *game = world.schedule.get(i); game && !game->played)
            scheduled = game;
    if (!scheduled) {
        state.SkipWithError("no game to show");
        return;
    }
    // The library calls this function several times in one process, once or more per window size,
    // so each call clears what the last one left before it installs its own backend and window.
    reset_platform_state();
    set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
    reset_input_state();
    reset_toolkit_state();
    SCREEN_MODE mode;
    mode.width = static_cast<int>(state.range(0));
    mode.height = static_cast<int>(state.range(1));
    if (!create_main_window(mode)) {
        state.SkipWithError("no window");
        return;
    }
    start_font_system();
    app_state.local_user = LOCAL_USER();
    {
        // This block ends before the resets at the bottom, so the manager is destroyed while the
        // toolkit and platform state it was built on still stand.
        PAGE_MANAGER manager;
        OWNED_GAME made(create_interactive_game(scheduled));
        if (!made) {
            state.SkipWithError("the game could not be made");
            return;
        }
        start_game(made.get());
        auto *page = new GAME_PAGE(&manager, GAME_VIEW_BROADCAST, 0);
        // The page takes over the game here and made is left empty, so start_game has to come
        // first.
        page->game = std::move(made);
        page->install(0);
        manager.areas[AREA_LIVE_GAME].root->show(false);
        manager.install_area_page(AREA_LIVE_GAME);
        manager.frame();
        page = current_game_page(&manager);
        if (!page) {
            state.SkipWithError("no page");
            return;
        }
        // The pitch sequence is shown, so a refresh has its widget to build.
        app_state.local_user.auto_screen_layout = 0;
        app_state.local_user.widget_size[11] = 0;
        // Both lineups and the matchup widgets expanded: the full build's
        // heaviest statistics.
        if (matchup_expanded)
            for (int widget = 4; widget <= 7; ++widget)
                app_state.local_user.widget_size[widget] = 1;
        for (auto _ : state) {
            if (refresh) {
                // No frame runs in this branch, so page stays the one fetched before the loop.
                page->create_field_view(true);
            } else {
                // Marked anew on each pass, since the frame is to rebuild the area every time; the
                // page is then fetched again because the rebuild may replace it.
                manager.mark_area_changed(AREA_LIVE_GAME);
                manager.frame();
                page = current_game_page(&manager);
            }
        }
    }
    reset_toolkit_state();
    reset_platform_state();
}

void BM_FieldViewFullBuild(benchmark::State &state)
{
    run_view(state, false);
}
BENCHMARK(BM_FieldViewFullBuild)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_FieldViewMatchupExpanded(benchmark::State &state)
{
    run_view(state, false, true);
}
BENCHMARK(BM_FieldViewMatchupExpanded)->Args({1024, 768})->Unit(benchmark::kMillisecond);

void BM_FieldViewRefresh(benchmark::State &state)
{
    run_view(state, true);
}
BENCHMARK(BM_FieldViewRefresh)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}   // namespace
