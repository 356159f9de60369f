// team_home_bench.cpp - the team's home tab, the tab a team page opens on,
// built for the human organisation of the picture league (the standard
// league with its sixteen minor leagues, ten games played) at 1280 x 800
// in the wide layout: milliseconds a build, the screen objects it makes and
// the prospect scans it runs (one a build).
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "headless_screen.h"
#include "model/links/reports.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "screenshot_play.h"
#include "ui/game/panel_frame.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/grid_row.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"

namespace {

int prospect_scans = 0;
PLAYER_SCORES_LINK scorers;

void counting_prospect_scores(PTRARRAY *players, int32_t season_year, int position)
{
    ++prospect_scans;
    scorers.compute_prospect_scores(players, season_year, position);
}

int count_objects(const WM_SCREEN_OBJECT *root)
{
    if (!root)
        return 0;
    int count = 1;
    for (LLIST_NODE *node = root->child_list().first; node; node = node->next)
        count += count_objects(static_cast<const WM_SCREEN_OBJECT *>(PTRLLIST::stored_pointer(node)));
    if (const auto *grid = dynamic_cast<const WM_GRID *>(root))
        for (int row = 0; row < grid->get_row_count(); ++row)
            if (const GRID_ROW *cells = grid->get_row(row))
                for (size_t column = 0; column < cells->cells.size(); ++column)
                    count += count_objects(cells->cell(static_cast<int>(column)));
    return count;
}

struct HOME_BENCH {
    HOME_BENCH()
    {
        manager = open_headless_screen(1280, 800);
        FOLDER installed;
        if (installed.set("$APPDATA"))
            set_custom_folder_root("$MYAPPDATA", installed);
        league = std::make_unique<SCREENSHOT_PLAY>();
        // Ranked afresh every build: the heavier of the two prospect lists.
        league->database->world->top_prospect_list = 1;
        scorers = player_scores_link;
        PLAYER_SCORES_LINK counting = scorers;
        counting.compute_prospect_scores = counting_prospect_scores;
        install_player_scores_link(&counting);
    }
    ~HOME_BENCH()
    {
        install_player_scores_link(&scorers);
        league.reset();
        close_headless_screen(&manager);
    }
    std::unique_ptr<PAGE_MANAGER> manager;
    std::unique_ptr<SCREENSHOT_PLAY> league;
};

void BM_TeamHomeBuild(benchmark::State &state)
{
    static HOME_BENCH bench;
    if (!bench.league->made) {
        state.SkipWithError(bench.league->error.c_str());
        return;
    }
    int objects = 0, builds = 0;
    prospect_scans = 0;
    bool wide = false;
    for (auto _ : state) {
        TEAM_PAGE page(bench.manager.get(), bench.league->team->team_id, 1, 0);
        bench.manager->make_current(AREA_CONTENT);
        page.create_page(bench.manager.get());
        state.PauseTiming();
        objects = count_objects(page.frame);
        wide = page.home_layout.wide;
        ++builds;
        remove_all_children(bench.manager->areas[AREA_CONTENT].root.get(), true, false);
        state.ResumeTiming();
    }
    state.counters["screen_objects"] = objects;
    state.counters["prospect_scans_per_build"] = builds > 0 ? static_cast<double>(prospect_scans) / builds : 0;
    state.counters["wide"] = wide ? 1 : 0;
}
BENCHMARK(BM_TeamHomeBuild)->Unit(benchmark::kMillisecond);

}  // namespace
