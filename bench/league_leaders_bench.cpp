// league_leaders_bench.cpp - the marks of the league leaders a detailed
// game (one that keeps its replay, or one watched) makes as it is set up:
// the five pitching and five batting lists of its teams' sub leagues, in
// the season bench's thirty-team league after the days of play given (the
// argument), for a game of two sub leagues and for a game of one. The
// first pass of the season bench's "all" run spends most of its time here.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/app_state.h"
#include "engine/engine_link.h"
#include "engine/game.h"
#include "engine/game_parts.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "game_data.h"
#include "scratch_home.h"
#include "season_league.h"

namespace {

// The first game not played yet whose teams are of two sub leagues, or of
// one.
SCHEDULED_GAME *next_game(SEASON_LEAGUE &league, bool two_sub_leagues)
{
    const WORLD &world = league.world();
    for (int32_t i = 0; i < world.schedule.count(); ++i) {
        SCHEDULED_GAME *game = world.schedule.get(i);
        const TEAM *home = league.database.get_team(game->home_team);
        const TEAM *away = league.database.get_team(game->away_team);
        if (!game->played && !game->deleted && home && away
            && (home->sub_league_id != away->sub_league_id) == two_sub_leagues)
            return game;
    }
    return nullptr;
}

void mark_leaders(benchmark::State &state, bool two_sub_leagues)
{
    use_scratch_home();
    install_shipped_game_data();
    install_game_engine();
    auto league = std::make_unique<SEASON_LEAGUE>(SEASON_LEAGUE_SHAPE{.seed = 1901}, "LeadersBench.lg");
    league->make_folder();
    WORLD &world = league->world();
    world.save_game_logs_from = world.save_replays_from = world.save_box_scores_from = SAVE_NONE;
    for (int64_t day = 0; day < state.range(0); ++day)
        league->play_day();
    SCHEDULED_GAME *scheduled = next_game(*league, two_sub_leagues);
    if (!scheduled) {
        state.SkipWithError("no game left to set up");
        return;
    }
    GAME_OPTIONS options;
    options.automatic = 1;
    GAME game(scheduled, &options);
    for (auto _ : state)
        game_parts().mark_league_leaders(&game);
}

void BM_MarkLeadersOfTwoSubLeagues(benchmark::State &state)
{
    mark_leaders(state, true);
}
BENCHMARK(BM_MarkLeadersOfTwoSubLeagues)->Arg(20)->Arg(120)->Unit(benchmark::kMicrosecond);

void BM_MarkLeadersOfOneSubLeague(benchmark::State &state)
{
    mark_leaders(state, false);
}
BENCHMARK(BM_MarkLeadersOfOneSubLeague)->Arg(20)->Arg(120)->Unit(benchmark::kMicrosecond);

}   // namespace
