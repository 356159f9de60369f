// league_pages_bench.cpp - the league home page of the standard new game's
// major league after a month of games: one build of the page on its
// standings tab, and one frame of the scrolling scores strip; milliseconds.
#include <benchmark/benchmark.h>

#include <memory>

#include "ai/front_office.h"
#include "app/app_state.h"
#include "app/new_game_request.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "news/news_links.h"
#include "pages/league/league_home_page.h"
#include "platform/headless/headless_backend.h"
#include "platform/main_window.h"
#include "scratch_home.h"
#include "setup/new_game/headless_new_game.h"
#include "ui/toolkit/grid_settings.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"
#include "ui/toolkit/skin.h"
#include "utilities/game_random.h"

namespace {

struct BENCH_PAGE {
    BENCH_PAGE()
    {
        use_scratch_home();
        set_game_random_seed(11);
        install_front_office();
        install_news_links();
        NEW_GAME_REQUEST request;
        request.game_name.clear();
        create_new_game(request);
        world = app_state.database ? app_state.database->world.get() : nullptr;
        if (!world)
            return;
        league = world->leagues.get(0);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        play_first_month();
        app_state.current_league_id = league->league_id;
        headless = new HEADLESS_BACKEND();
        set_platform_backend(std::unique_ptr<HEADLESS_BACKEND>(headless));
        SCREEN_MODE mode;
        mode.width = 1280;
        mode.height = 800;
        create_main_window(mode);
        reset_toolkit_state();
        reset_grid_settings();
        init_current_skin();
        manager = std::make_unique<PAGE_MANAGER>();
        page = new LEAGUE_HOME_PAGE(manager.get());
        page->install_content_page(1);
        manager->frame();
    }
    // The games of the season's first 30 days count as played, with scores
    // drawn; the current date is the day after.
    void play_first_month()
    {
        CALENDAR_DATE first;
        for (int32_t i = 0; i < world->schedule.count(); ++i) {
            const SCHEDULED_GAME *game = world->schedule.get(i);
            if (game && !game->deleted && game->game_type == GT_REGULAR
                && (!first.is_set() || game->get_date().is_before(first)))
                first = game->get_date();
        }
        CALENDAR_DATE end = first;
        end.add_days(30);
        uint32_t draw = 13;
        const auto runs = [&draw] {
            draw = draw * 1103515245u + 12345u;
            return static_cast<uint8_t>((draw >> 16) % 9);
        };
        for (int32_t i = 0; i < world->schedule.count(); ++i) {
            SCHEDULED_GAME *game = world->schedule.get(i);
            if (!game || game->deleted || !game->get_date().is_before(end))
                continue;
            game->played = 1;
            game->runs0 = runs();
            game->runs1 = runs();
            if (game->runs0 == game->runs1)
                ++game->runs1;
        }
        world->current_date = end;
        league->compute_standings();
    }
    WORLD *world = nullptr;
    LEAGUE *league = nullptr;
    HEADLESS_BACKEND *headless = nullptr;
    std::unique_ptr<PAGE_MANAGER> manager;
    LEAGUE_HOME_PAGE *page = nullptr;
};

BENCH_PAGE &bench_page()
{
    static BENCH_PAGE made;
    return made;
}

void BM_LeagueHomeBuild(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!bench.world) {
        state.SkipWithError("no standard league");
        return;
    }
    for (auto _ : state) {
        bench.page->mark_area_changed();
        bench.manager->frame();
    }
    state.counters["teams"] = static_cast<double>(app_state.database->teams.count());
}
BENCHMARK(BM_LeagueHomeBuild)->Unit(benchmark::kMillisecond);

// A frame with one scroll step: the strip moves and its box is drawn again.
void BM_LeagueHomeScrollFrame(benchmark::State &state)
{
    BENCH_PAGE &bench = bench_page();
    if (!bench.world || !bench.page->scores_strip) {
        state.SkipWithError("no strip");
        return;
    }
    bench.page->scroll_paused = false;
    for (auto _ : state) {
        if (bench.page->scroll_paused) {
            bench.page->scroll_paused = false;
            bench.page->scroll_offset = 0;
        }
        bench.headless->advance_clock(SCORES_STRIP_STEP_MS + 1);
        bench.manager->frame();
    }
    state.counters["strip_width"] = bench.page->scores_strip->width;
}
BENCHMARK(BM_LeagueHomeScrollFrame)->Unit(benchmark::kMillisecond);

}  // namespace
