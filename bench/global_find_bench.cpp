// global_find_bench.cpp - the search page over a league of 9,000 players
// and 1,000 coaches with no index and no row limit: the match alone and the
// whole page built (lists, one widget a cell) for a one-letter text that
// every person matches and for a surname; milliseconds and the rows made.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "headless_screen.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/person_name.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/info/global_find.h"
#include "pages/info/global_find_page.h"
#include "ui/toolkit/grid.h"
#include "ui/toolkit/page_manager.h"
#include "ui/toolkit/screen_object.h"

namespace {

// Indexes below BENCH_PLAYERS become players and the rest coaches, so one run of i from 0 to 9,999
// gives every person his names, team and job.
constexpr int BENCH_PLAYERS = 9000, BENCH_COACHES = 1000;

// Every first name holds an "a"; one surname in 500 is "Sorensen".
struct FIND_LEAGUE {
    FIND_LEAGUE() : database("FindBench.lg")
    {
        // The screen opens first and its manager is kept for the build benchmarks; the match
        // benchmarks never touch it.
        manager = open_headless_screen(1280, 800);
        database.world = std::make_unique<WORLD>(&database);
        auto league = std::make_unique<LEAGUE>();
        league->league_id = 1;
        league->league_level = LEAGUE_LEVEL_MAJOR;
        // The league is filled in while this pointer still holds it; the add below moves it into
        // the world.
        league->world = database.world.get();
        league->name.set("Bench League");
        database.world->leagues.add(std::move(league));
        for (int t = 0; t < 30; ++t) {
            auto team = std::make_unique<TEAM>(("City " + std::to_string(t)).c_str(), "CT", "Club");
            team->league_id = 1;
            team->level = 1;
            database.add_team(std::move(team));
        }
        // The global points at this object's own database, so it is valid only while the
        // FIND_LEAGUE lives; the destructor clears it.
        app_state.database = &database;
        // Makes one name entry and returns a plain pointer to it. The vector holds unique
        // pointers, so an entry keeps its address when the vector grows and the people's pointers
        // stay good.
        auto name = [&](const std::string &text) {
            names.push_back(std::make_unique<PERSON_NAME>());
            names.back()->set_text(text.c_str());
            return names.back().get();
        };
        for (int i = 0; i < BENCH_PLAYERS + BENCH_COACHES; ++i) {
            PERSON_NAME *first = name("Jan" + std::to_string(i % 311));
            // Twenty people get the surname: i = 0, 500 and so on to 8,500 are 18 players, and
            // 9,000 and 9,500 are two coaches. The other surnames also hold an "a".
            PERSON_NAME *last = name(i % 500 == 0 ? std::string("Sorensen") : "Player" + std::to_string(i % 997));
            // Every seventh person has team 0, which also gives a player league 0; the others take
            // 1 to 30. So i = 7 has no team and i = 8 has team 9.
            const int32_t team_id = i % 7 == 0 ? 0 : 1 + i % 30;
            if (i < BENCH_PLAYERS) {
                auto player = std::make_unique<PLAYER>();
                player->set_first_name_entry(first);
                player->set_last_name_entry(last);
                player->team_id = team_id;
                player->league_id = team_id ? 1 : 0;
                player->position = static_cast<uint8_t>(1 + i % 10);
                database.add_player(std::move(player));
            } else {
                auto coach = std::make_unique<COACH>();
                coach->set_first_name_entry(first);
                coach->set_last_name_entry(last);
                coach->team_id = team_id;
                // The remainder by 7 that picks the teamless people also picks the occupation, so
                // each coach of occupation 1 has team 0.
                coach->occupation = static_cast<uint8_t>(1 + i % 7);
                database.add_coach(std::move(coach));
            }
        }
    }
    ~FIND_LEAGUE()
    {
        // Cleared in the destructor's body, which runs before the members go, so the global never
        // points at a destroyed database.
        app_state.database = nullptr;
        close_headless_screen(&manager);
    }
    DATABASE database;
    std::vector<std::unique_ptr<PERSON_NAME>> names;
    std::unique_ptr<PAGE_MANAGER> manager;
};

FIND_LEAGUE &find_league()
{
    // Built at the first call and shared by all four benchmarks. Both helpers call this before
    // their timed loop, so filling the league is not measured.
    static FIND_LEAGUE league;
    return league;
}

void match(benchmark::State &state, const char *text)
{
    FIND_LEAGUE &league = find_league();
    size_t found = 0;
    for (auto _ : state) {
        // The match lists are made and destroyed inside the loop, so their memory work is part of
        // the time.
        const GLOBAL_FIND_MATCHES matches = find_in_league(league.database, text);
        found = matches.players.size() + matches.coaches.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["people_found"] = static_cast<double>(found);
}

// The page's build as the page manager runs it: the lists and every cell.
void build(benchmark::State &state, const char *text)
{
    FIND_LEAGUE &league = find_league();
    int rows = 0;
    for (auto _ : state) {
        // A new page each pass. It is destroyed at the end of the pass, after the timer has
        // resumed, so its destructor is timed while the removal of its widgets is not.
        GLOBAL_FIND_PAGE page(league.manager.get(), text);
        league.manager->make_current(AREA_CONTENT);
        page.create_page(league.manager.get());
        // Read before the content area is emptied, while the grids still stand.
        rows = page.player_grid->get_row_count() + page.coach_grid->get_row_count();
        state.PauseTiming();
        remove_all_children(league.manager->areas[AREA_CONTENT].root.get(), true, false);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void BM_GlobalFindMatchOneLetter(benchmark::State &state) { match(state, "a"); }
void BM_GlobalFindMatchSurname(benchmark::State &state) { match(state, "sorensen"); }
void BM_GlobalFindBuildOneLetter(benchmark::State &state) { build(state, "a"); }
void BM_GlobalFindBuildSurname(benchmark::State &state) { build(state, "sorensen"); }

BENCHMARK(BM_GlobalFindMatchOneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlobalFindMatchSurname)->Unit(benchmark::kMillisecond);
// A fixed count keeps the library from choosing its own number of passes for a slow whole-page
// build.
BENCHMARK(BM_GlobalFindBuildOneLetter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GlobalFindBuildSurname)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
