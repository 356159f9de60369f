// season_end_bench.cpp - the league's season-end pass for a league of 30
// organizations of 150 players each, with the developer log written and
// every team's two transaction logs archived on each pass: kept ("All", 3)
// or dropped at once ("None", 0).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "scratch_home.h"
#include "utilities/txt_file_cache.h"

namespace {

constexpr int TEAM_COUNT = 30;
constexpr int PLAYERS_PER_TEAM = 150;
constexpr int ROSTER = 40;
constexpr int32_t SEASON = 2026;

// The function-local static is built on the first call. The fixture, the folder provider and
// write_logs all share this one object, so a change to it moves the logs for all three.
FOLDER &log_folder()
{
    static FOLDER folder;
    return folder;
}

// Ignores which kind of text file is asked for and answers each request with the bench folder.
bool bench_log_folder(TXT_FILE_FOLDER, FOLDER *folder)
{
    folder->assign(log_folder());
    return true;
}

// Builds the league once and points the process-wide app_state and folder provider at it for as
// long as it lives. It can't be copied: the world and app_state hold the address of its own
// database member.
class SEASON_END_LEAGUE {
public:
    SEASON_END_LEAGUE() : database("Bench.lg")
    {
        use_scratch_home();
        log_folder().set("$MYCUSTDATA", true);
        log_folder().enter_subfolder("season_end_bench", true);
        install_txt_file_folder_provider({bench_log_folder});
        app_state.txt_file_cache = std::make_unique<TXT_FILE_CACHE>(200);
        app_state.config.set_for_run("enable_developer_tools", 1);
        database.league_folder = std::make_unique<FOLDER>(log_folder());
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(10), CALENDAR_YEAR(SEASON), CALENDAR_DAY(5));
        database.world->keep_transaction_logs = 3;
        auto made = std::make_unique<LEAGUE>();
        made->league_id = 1;
        made->league_level = LEAGUE_LEVEL_MAJOR;
        made->season_year = SEASON;
        made->world = database.world.get();
        auto sub_league = std::make_unique<SUB_LEAGUE>();
        auto division = std::make_unique<DIVISION>();
        for (int32_t t = 1; t <= TEAM_COUNT; ++t) {
            auto team = std::make_unique<TEAM>();
            team->league_id = 1;
            // The unique_ptr is emptied by the move into the database, so this raw pointer is how
            // the loop still reaches the team. Its team_id is read only after add_team.
            TEAM *added = team.get();
            database.add_team(std::move(team));
            division->add_team_id(added->team_id);
            for (int p = 0; p < PLAYERS_PER_TEAM; ++p) {
                auto player = std::make_unique<PLAYER>();
                // Odd p gives position 1. Even p cycles through 2, 4, 6 and 8: p = 6 gives 8, and
                // p = 8 is back at 2.
                player->position = static_cast<uint8_t>(p % 2 ? 1 : 2 + p % 8);
                player->age = static_cast<int16_t>(20 + p % 15);
                player->set_team(added->team_id, added->team_id, 1);
                player->contract.years = 2;
                player->contract.salary[0] = 500000 + p * 10000;
                auto line = std::make_unique<BASIC_BATTING_STATS>();
                line->year = SEASON;
                line->team_id = added->team_id;
                line->league_id = 1;
                line->split_id = 1;
                line->hr = static_cast<uint8_t>(p % 60);
                player->batting_lines.add(std::move(line));
                database.add_player(std::move(player));
                // Only the first 40 of a team's 150 players get a roster slot. The player has been
                // moved away by now, so the id is read from the back of active_players.
                if (p < ROSTER)
                    added->roster.set(p, database.active_players.back()->player_id);
            }
        }
        sub_league->divisions.add(std::move(division));
        made->sub_leagues.add(std::move(sub_league));
        league = made.get();
        database.world->leagues.add(std::move(made));
        app_state.database = &database;
    }
    ~SEASON_END_LEAGUE()
    {
        // Runs before the database member is destroyed, so app_state is never left pointing at a
        // dead object.
        app_state.database = nullptr;
        app_state.txt_file_cache.reset();
        install_txt_file_folder_provider({});
    }
    SEASON_END_LEAGUE(const SEASON_END_LEAGUE &) = delete;
    SEASON_END_LEAGUE &operator=(const SEASON_END_LEAGUE &) = delete;

    // This season's transaction logs, for the pass to archive.
    void write_logs() const
    {
        // The temporary stream truncates the file and closes it at the end of the statement, so
        // each log holds exactly one line however many passes came before.
        auto write = [](const std::string &name) { std::ofstream(log_folder().native_path(name.c_str())) << "line\n"; };
        write("league_1_transactions.txt");
        write("league_1_all_transactions.txt");
        for (int32_t t = 1; t <= TEAM_COUNT; ++t) {
            write("team_" + std::to_string(t) + "_transactions.txt");
            write("team_" + std::to_string(t) + "_all_transactions.txt");
        }
    }

    DATABASE database;
    LEAGUE *league = nullptr;
};

void BM_SeasonEndPass(benchmark::State &state)
{
    // Static, so both arguments and any repeated calls reuse one league, and the setup stays
    // outside the timed loop.
    static SEASON_END_LEAGUE bench;
    bench.database.world->keep_transaction_logs = static_cast<uint8_t>(state.range(0));
    for (auto _ : state) {
        // Writing the 62 log files and emptying the histories is kept off the clock. Each timed
        // pass starts with fresh logs and no histories.
        state.PauseTiming();
        bench.write_logs();
        bench.league->histories.clear_elements();
        state.ResumeTiming();
        bench.league->write_league_dev_log();
    }
    state.counters["players"] = static_cast<double>(bench.database.active_players.size());
}
BENCHMARK(BM_SeasonEndPass)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
