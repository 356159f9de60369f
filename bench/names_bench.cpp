// names_bench.cpp - the names database's text import, where every line is
// looked up among the entries held (twice the names should take about
// twice the time), and the money and team-name texts pages ask for by the
// thousand, and the page anchor a game log gives each player it names.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scratch_home.h"
#include "app/app_state.h"
#include "model/people/person.h"
#include "model/people/person_links.h"
#include "model/people/person_name.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// count distinct names "Name<n>" per file, in 40 sets.
void write_name_files(int count)
{
    FOLDER folder("$MYCUSTDATA/database", true);
    for (const char *name : {"first_names.txt", "names.txt"}) {
        FILE *out = folder.open_file("wb", name);
        for (int i = 0; i < count; ++i)
            std::fprintf(out, "Name%d,%d,%d\n", i, 1 + i % 50, i % 40);
        std::fclose(out);
    }
    FILE *out = folder.open_file("wb", "nick_names.txt");
    for (int i = 0; i < 100; ++i)
        std::fprintf(out, "Nick%d\n", i);
    std::fclose(out);
}

void BM_ImportNames(benchmark::State &state)
{
    use_scratch_home();
    const int count = static_cast<int>(state.range(0));
    write_name_files(count);
    DATABASE database("Bench.lg");
    database.world = std::make_unique<WORLD>(&database);
    if (!database.load_names_from_text_files()) {
        state.SkipWithError("the name files could not be read");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(database.import_names_from_text_files());
    state.SetItemsProcessed(state.iterations() * 2 * count);
}
BENCHMARK(BM_ImportNames)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_FormatMoney(benchmark::State &state)
{
    DATABASE database("Bench.lg");
    database.world = std::make_unique<WORLD>(&database);
    database.world->financial_coefficient = 1.25;
    int32_t amount = -5000000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.format_money(amount).c_str());
        amount += 7919;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatMoney);

void BM_GetTeamName(benchmark::State &state)
{
    DATABASE database("Bench.lg");
    for (int i = 0; i < 30; ++i)
        database.add_team(std::make_unique<TEAM>("Hartford", "HAR", "Whalers"));
    int32_t team_id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.get_team_name(team_id % 31, true).c_str());
        ++team_id;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetTeamName);

// Two teams' players named round by round into a log line, as a game's
// lines name the batter, the pitcher and the runners again and again.
void BM_AppendPersonHtmlLink(benchmark::State &state)
{
    constexpr size_t PLAYERS = 26;
    std::vector<PERSON_NAME> names(2 * PLAYERS);
    std::vector<PERSON> people(PLAYERS);
    for (size_t i = 0; i < PLAYERS; ++i) {
        names[2 * i].set_text(("Firstname" + std::to_string(i)).c_str());
        names[2 * i + 1].set_text(("O'Lastname" + std::to_string(i)).c_str());
        people[i].set_first_name_entry(&names[2 * i]);
        people[i].set_last_name_entry(&names[2 * i + 1]);
        people[i].player_id = static_cast<int32_t>(4000 + 37 * i);
    }
    std::string line;
    size_t next = 0;
    for (auto _ : state) {
        line.assign("1-2: ");
        append_person_html_link(&line, people[next]);
        benchmark::DoNotOptimize(line.data());
        next = next + 1 == PLAYERS ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendPersonHtmlLink);

}   // namespace
