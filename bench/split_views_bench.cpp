// split_views_bench.cpp - the player profile's split views on a league
// after a full season: 30 teams of 13 pitchers and 13 batters with every
// plate appearance of 2,430 games on record (about 185,000), among 6,000
// further players without any, as a standard league's minor leaguers. The
// opponents' batting view scans every player's appearances once and sums
// the gathered ones 74 times; the gate is 300 ms a build. Also the scan
// alone and a batter's own splits, each with its widgets made.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "headless_screen.h"
#include "model/leagues/league.h"
#include "model/leagues/schedule/scheduled_game.h"
#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/player_views/batting_splits_view.h"
#include "pages/player_views/pitching_splits_view.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"

namespace {

// Builds one headless league with a full season of plate appearances and times the split views
// over it. The league is made on first use and shared by the benchmarks, which fetch it before
// their loops so that construction is not timed. Appearances are stored with the batter, so a
// batter's view has its lines at hand while a pitcher's must be gathered from other players. Every
// generated value follows from loop counters, with no random numbers, so each run measures the
// same data.
constexpr int SPLIT_BENCH_TEAMS = 30, SPLIT_BENCH_PITCHERS = 13, SPLIT_BENCH_BATTERS = 13;
// With 38 appearances a side the season holds 162 days x 15 games x 2 sides x 38 = 184,680 lines.
constexpr int SPLIT_BENCH_MINOR_PLAYERS = 6000, SPLIT_BENCH_APPEARANCES_A_SIDE = 38;
constexpr int32_t SPLIT_BENCH_SEASON = 2026;

// Teams and players must be in place before play_season, which finds them through rosters. Those
// pointers are borrowed: the database owns the players.
struct SPLIT_BENCH_LEAGUE {
    SPLIT_BENCH_LEAGUE() : database("SplitViewsBench.lg")
    {
        manager = open_headless_screen(1024, 768);
        database.world = std::make_unique<WORLD>(&database);
        // The first of October lies after the last game, as the schedule's months run from 4 to 9.
        database.world->current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(SPLIT_BENCH_SEASON), CALENDAR_DAY(1));
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        league->season_year = SPLIT_BENCH_SEASON;
        league->world = database.world.get();
        league->name.set("Bench League");
        database.world->leagues.add(std::move(league));
        app_state.database = &database;
        for (int t = 0; t < SPLIT_BENCH_TEAMS; ++t) {
            auto team = std::make_unique<TEAM>(("City " + std::to_string(t)).c_str(), "CT", "Club");
            team->league_id = 1;
            // Ownership moves to the database on the next line, so the raw pointer is kept for
            // reading team_id afterwards. Nothing here sets that id, and roster() needs the ids to
            // run from 1 to 30.
            TEAM *kept = team.get();
            database.add_team(std::move(team));
            for (int slot = 0; slot < SPLIT_BENCH_PITCHERS + SPLIT_BENCH_BATTERS; ++slot) {
                auto player = std::make_unique<PLAYER>();
                player->team_id = kept->team_id;
                player->league_id = 1;
                // Slots 0 to 12 are pitchers at position 1. Batters cycle through 2 to 9: slot 13
                // gets 2 + 5 = 7, slot 16 gets 2.
                player->position = static_cast<uint8_t>(slot < SPLIT_BENCH_PITCHERS ? 1 : 2 + slot % 8);
                // Cycles of three and two together give all six combinations of bats and throws in
                // any six neighbouring slots, so splits by hand have lines on each side.
                player->bats = static_cast<uint8_t>(1 + slot % 3);
                player->throws = static_cast<uint8_t>(1 + slot % 2);
                PLAYER *added = player.get();
                database.add_player(std::move(player));
                roster(kept->team_id).push_back(added);
            }
        }
        for (int i = 0; i < SPLIT_BENCH_MINOR_PLAYERS; ++i)
            database.add_player(std::make_unique<PLAYER>());
        play_season();
    }
    ~SPLIT_BENCH_LEAGUE()
    {
        // Cleared before the members are destroyed, so app_state never points at a dead database.
        app_state.database = nullptr;
        close_headless_screen(&manager);
    }

    // Team ids start at 1 and the array at 0. An id of 0 would turn into a huge index through the
    // cast.
    std::vector<PLAYER *> &roster(int32_t team_id) { return rosters[static_cast<size_t>(team_id - 1)]; }

    // Each team meets each other team in turn, 162 games, both sides'
    // batters against the other side's starter (five in rotation) and
    // then its relievers.
    void play_season()
    {
        int appearance = 0;
        for (int day = 0; day < 162; ++day)
            for (int t = 0; t < SPLIT_BENCH_TEAMS; t += 2) {
                // Home and away lie an odd distance apart, 1 to 13 places, set by the day. As t
                // moves in steps of two, home teams take one parity and away teams the other, so
                // every team plays once a day. On day 1 with t = 0, team 2 hosts team 5.
                const int32_t home = 1 + (t + day) % SPLIT_BENCH_TEAMS;
                const int32_t away = 1 + (t + day + 1 + day % 7 * 2) % SPLIT_BENCH_TEAMS;
                auto game = std::make_unique<SCHEDULED_GAME>();
                game->league_id = 1;
                game->home_team = home;
                game->away_team = away == home ? 1 + home % SPLIT_BENCH_TEAMS : away;
                game->year = SPLIT_BENCH_SEASON;
                // Days stop at 28, so every pair of month and day is a real date. The last index,
                // 161, gives month 9 and day 22.
                game->month = static_cast<uint8_t>(4 + day / 30);
                game->day = static_cast<uint8_t>(1 + day % 28);
                // Every third day starts at 1305 and the others at 1905, so splits by start time
                // have lines on both sides.
                game->time = static_cast<uint16_t>(day % 3 ? 1905 : 1305);
                game->played = 1;
                // The stored game is used from here on because its game_id, which the lines refer
                // to, is not set in this code.
                const SCHEDULED_GAME &kept = *database.world->add_scheduled_game(std::move(game));
                for (int side = 0; side < 2; ++side) {
                    std::vector<PLAYER *> &batting = roster(side ? kept.home_team : kept.away_team);
                    std::vector<PLAYER *> &pitching = roster(side ? kept.away_team : kept.home_team);
                    for (int pa = 0; pa < SPLIT_BENCH_APPEARANCES_A_SIDE; ++pa, ++appearance) {
                        // Slots 13 to 21 bat in turn. The first two come up five times in 38
                        // appearances and the others four times.
                        PLAYER *batter = batting[static_cast<size_t>(SPLIT_BENCH_PITCHERS + pa % 9)];
                        // The day's starter, slot 0 to 4, takes appearances 0 to 25, and slots 5
                        // to 12 share the last 12. A slot 0 starter works on 33 days and so faces
                        // 33 x 26 = 858 batters.
                        const PLAYER *pitcher =
                            pitching[static_cast<size_t>(pa < 26 ? day % 5 : 5 + (pa + day) % 8)];
                        auto line = std::make_unique<SHORT_BATTING_STATS>();
                        line->game_id = kept.game_id;
                        line->opponent_player_id = pitcher->player_id;
                        line->team_id = static_cast<uint16_t>(batter->team_id);
                        // Seven shares no factor with ten, so any ten successive appearances
                        // produce each result from 1 to 10 once: 0, 1 and 2 give 1, 8 and 5.
                        line->result = static_cast<uint8_t>(1 + appearance * 7 % 10);
                        line->spot = static_cast<uint8_t>(1 + pa % 9);
                        line->inning = static_cast<uint8_t>(1 + pa / 4);
                        line->outs = static_cast<uint8_t>(pa % 3);
                        // Cycles of four and three cover all twelve counts, from 0-0 to 3-2, every
                        // twelve appearances.
                        line->balls = static_cast<uint8_t>(appearance % 4);
                        line->strikes = static_cast<uint8_t>(appearance % 3);
                        line->base1 = static_cast<uint8_t>(appearance % 2);
                        line->base2 = static_cast<uint8_t>(appearance % 5 == 0);
                        // The batter's own list takes the line over, so it must be filled in
                        // completely before this point.
                        batter->at_bat_lines.add(std::move(line));
                        ++appearances;
                    }
                }
            }
    }

    DATABASE database;
    std::unique_ptr<PAGE_MANAGER> manager;
    std::vector<PLAYER *> rosters[SPLIT_BENCH_TEAMS];
    int64_t appearances = 0;
};

// The function's static delays building until a benchmark asks for it, so a run filtered to other
// benchmarks does not pay for the season.
SPLIT_BENCH_LEAGUE &split_bench_league()
{
    static SPLIT_BENCH_LEAGUE league;
    return league;
}

SPLIT_VIEW_SCREEN split_bench_screen()
{
    SPLIT_VIEW_SCREEN screen;
    screen.database = &split_bench_league().database;
    return screen;
}

void BM_GatherPlateAppearancesAgainstAStarter(benchmark::State &state)
{
    SPLIT_BENCH_LEAGUE &league = split_bench_league();
    const PLAYER &starter = *league.roster(1)[0];
    size_t gathered = 0;
    for (auto _ : state) {
        const std::vector<SHORT_BATTING_STATS *> faced = gather_plate_appearances_against(league.database, starter.player_id);
        gathered = faced.size();
        benchmark::DoNotOptimize(gathered);
    }
    state.counters["appearances_in_league"] = static_cast<double>(league.appearances);
    state.counters["gathered"] = static_cast<double>(gathered);
}
BENCHMARK(BM_GatherPlateAppearancesAgainstAStarter)->Unit(benchmark::kMillisecond);

// The whole view into a holder of the profile's size: menus, title, the
// scan, 74 sums and the rows' widgets.
void BM_OpponentsBattingViewOfAStarter(benchmark::State &state)
{
    SPLIT_BENCH_LEAGUE &league = split_bench_league();
    PLAYER &starter = *league.roster(1)[0];
    for (auto _ : state) {
        // A new holder, choices and layout each time make every build start from nothing. They are
        // destroyed inside the loop, so tearing the widgets down is timed too.
        WM_SCREEN_OBJECT holder;
        holder.resize(680, 600, false);
        SPLIT_VIEW_CHOICES choices;
        SPLIT_VIEW_LAYOUT layout;
        create_opponents_batting_view(&holder, starter, &choices, split_bench_screen(), &layout);
        benchmark::DoNotOptimize(layout.view_y);
    }
}
BENCHMARK(BM_OpponentsBattingViewOfAStarter)->Unit(benchmark::kMillisecond);

void BM_BattingSplitsViewOfARegular(benchmark::State &state)
{
    SPLIT_BENCH_LEAGUE &league = split_bench_league();
    // The first batter slot bats five times in each of 162 games, which makes 810 appearances.
    PLAYER &batter = *league.roster(1)[SPLIT_BENCH_PITCHERS];
    for (auto _ : state) {
        WM_SCREEN_OBJECT holder;
        holder.resize(680, 600, false);
        SPLIT_VIEW_CHOICES choices;
        SPLIT_VIEW_LAYOUT layout;
        create_batting_splits_view(&holder, batter, &choices, split_bench_screen(), &layout);
        benchmark::DoNotOptimize(layout.view_y);
    }
    state.counters["his_appearances"] = static_cast<double>(batter.at_bat_lines.count());
}
BENCHMARK(BM_BattingSplitsViewOfARegular)->Unit(benchmark::kMillisecond);

}   // namespace
