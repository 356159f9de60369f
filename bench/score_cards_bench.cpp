// score_cards_bench.cpp - the generated 30-team league's day in the
// real-time simulation, headless at 1024 x 768: the 15 live cards the
// out-of-town panel rebuilds every four seconds, and the RUV Network view
// with its top performers over the whole database; each with the teams'
// logo caches warm and emptied before every build.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/app_state.h"
#include "engine/game.h"
#include "engine/game_lifecycle.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/game_in_progress.h"
#include "pages/live_game/game_page.h"
#include "pages/program_links.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "scratch_home.h"
#include "season_league.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/script.h"

namespace {

// Sets up a headless window and a day of games, one watched on a GAME_PAGE and the rest running in
// real time, then times one of two views of them. Both benchmarks share run(): "network" picks the
// view, "cold" whether the logo caches are emptied first. The day is chosen from the schedule
// before the platform and toolkit are reset, and the page needs the window and fonts in place.
constexpr int CARDS = 15;

void forget_logos(DATABASE &database)
{
    // Clears the images kept with each team, so the next build has to get its logos again.
    for (int32_t i = 0; i < database.teams.count(); ++i)
        if (TEAM *team = database.teams.get(i))
            team->logo_images.clear();
}

void run(benchmark::State &state, bool network, bool cold)
{
    use_scratch_home();
    install_all_links();
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "ScoreCardsBench.lg");
    WORLD &world = league->world();
    // The first day with games: its first is watched, the others run in real time.
    std::vector<SCHEDULED_GAME *> day;
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        SCHEDULED_GAME *game = world.schedule.get(i);
        if (!game || game->played)
            continue;
        // The first unplayed game in the list sets the day; later games join only if their day and
        // month match it.
        if (!day.empty() && (game->day != day[0]->day || game->month != day[0]->month))
            continue;
        day.push_back(game);
    }
    // One game is watched, so at least one more is needed to have a card to build.
    if (day.size() < 2) {
        state.SkipWithError("no day of games");
        return;
    }
    world.current_date.set_date(CALENDAR_MONTH(day[0]->month), CALENDAR_YEAR(day[0]->year),
                                CALENDAR_DAY(day[0]->day));
    reset_platform_state();
    set_platform_backend(std::make_unique<HEADLESS_BACKEND>());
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
    app_state.local_user = LOCAL_USER();
    {
        // The inner block destroys the page manager before the toolkit and the platform are reset
        // below it.
        PAGE_MANAGER manager;
        OWNED_GAME watched(create_interactive_game(day[0]));
        if (!watched) {
            state.SkipWithError("the game could not be made");
            return;
        }
        start_game(watched.get());
        std::vector<GAME *> running;
        // Starts at 1 because day[0] is the watched game. Games that can't be made are left out,
        // so the "cards" counter reports how many really run.
        for (size_t i = 1; i < day.size() && running.size() < CARDS; ++i)
            if (GAME *game = create_real_time_game(day[i])) {
                world.games_in_progress.add(std::make_unique<GAME_IN_PROGRESS>(game));
                running.push_back(game);
            }
        // Read here because the watched game is moved into the page two lines on, which leaves
        // this owner empty.
        app_state.current_league_id = watched->league ? watched->league->league_id : 0;
        auto *page = new GAME_PAGE(&manager, network ? GAME_VIEW_NETWORK : GAME_VIEW_BROADCAST, 0);
        page->game = std::move(watched);
        page->install(0);
        manager.areas[AREA_LIVE_GAME].root->show(false);
        manager.install_area_page(AREA_LIVE_GAME);
        manager.frame();
        // The page is asked for again after the frame, as it is after every frame in the loop,
        // instead of trusting the earlier pointer.
        page = current_game_page(&manager);
        if (!page) {
            state.SkipWithError("no page");
            return;
        }
        for (auto _ : state) {
            if (cold) {
                // Emptying the caches is not timed; only the build that has to refill them is.
                state.PauseTiming();
                forget_logos(*app_state.database);
                state.ResumeTiming();
            }
            if (network) {
                // Without the mark the frame would have no reason to rebuild the view.
                manager.mark_area_changed(AREA_LIVE_GAME);
                manager.frame();
                page = current_game_page(&manager);
            } else {
                // The caller owns each card and deletes it at once, so this measures building and
                // freeing, with no frame drawn.
                for (GAME *game : running)
                    delete page->create_live_score_item(game);
            }
        }
        state.counters["cards"] = static_cast<double>(running.size());
        // The running list holds plain pointers to these games, so the world's list is cleared
        // only after the last use of them.
        world.games_in_progress.clear();
    }
    reset_toolkit_state();
    reset_platform_state();
}

void BM_LiveScoreCards(benchmark::State &state)
{
    run(state, false, state.range(0) != 0);
}
// Argument 0 keeps the caches warm, 1 empties them before each build.
BENCHMARK(BM_LiveScoreCards)->Arg(0)->Arg(1)->ArgName("cold")->Unit(benchmark::kMillisecond);

void BM_NetworkView(benchmark::State &state)
{
    run(state, true, state.range(0) != 0);
}
BENCHMARK(BM_NetworkView)->Arg(0)->Arg(1)->ArgName("cold")->Unit(benchmark::kMillisecond);

}   // namespace
