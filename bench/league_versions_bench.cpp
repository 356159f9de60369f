// league_versions_bench.cpp - the league file versions of a 30-team league
// (1,200 players with ten seasons of lines): the VCDIFF deltas of its data
// files between two saves one day apart, encoded and decoded (MB/s of the
// new files; the counters give the delta and data sizes), and the CRC-32
// pass over one version folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "scratch_home.h"
#include "single_league_world.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "online/league_files/league_file_engine.h"
#include "platform/folder.h"
#include "platform/vcdiff.h"

namespace {

constexpr int32_t TEAM_COUNT = 30;
constexpr int32_t PLAYERS_PER_TEAM = 40;
constexpr int SEASONS = 10;
constexpr int16_t FIRST_YEAR = 2021;
constexpr const char *FOLDER_NAME = "Versions.lg";

void build_league(DATABASE &database)
{
    add_single_league_world(database, FIRST_YEAR + SEASONS);
    add_single_league_teams(database, TEAM_COUNT);
    // Players go to teams in blocks: 0 to 39 to team 1, 40 to 79 to team 2, and the last, 1,199,
    // to 1199 / 40 + 1 = team 30.
    for (int32_t i = 0; i < TEAM_COUNT * PLAYERS_PER_TEAM; ++i) {
        auto player = std::make_unique<PLAYER>();
        player->set_first_name(&database, "Ada");
        player->set_last_name(&database, i % 2 ? "Quill" : "Marsh");
        player->position = static_cast<uint8_t>(i % 9 + 1);
        player->team_id = i / PLAYERS_PER_TEAM + 1;
        player->league_id = 1;
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        for (int year = 0; year < SEASONS; ++year) {
            auto batting = std::make_unique<BASIC_BATTING_STATS>();
            batting->year = static_cast<int16_t>(FIRST_YEAR + year);
            batting->team_id = added->team_id;
            batting->league_id = 1;
            batting->level_id = 1;
            // Varied at-bats and hits keep the lines from being all alike: player 57 gets 407 and
            // 137.
            batting->ab = 400 + i % 50;
            batting->h = 110 + i % 30;
            added->batting_lines.add(std::move(batting));
        }
    }
}

struct SAVED_DAYS {
    FOLDER day_one;
    FOLDER day_two;
    int64_t data_bytes = 0;
};

// The league saved, its data files copied aside, then one day later (the
// date on, a tenth of the players with a new hit) saved again.
const SAVED_DAYS &saved_days()
{
    static const SAVED_DAYS days = [] {
        use_scratch_home();
        fill_league_file_list();
        SAVED_DAYS made;
        DATABASE database{FOLDER_NAME};
        app_state.database = &database;
        if (!database.set_up_league_folders())
            std::abort();
        build_league(database);
        database.initialized = 1;
        ONLINE_LEAGUE_FILE_ENGINE engine;
        // Both start as the league's own folder; enter_subfolder then takes each one down into its
        // own day's folder.
        made.day_one.assign(*database.league_folder);
        made.day_two.assign(*database.league_folder);
        if (!database.save_database(false) || !made.day_one.enter_subfolder("day_one", true)
            || !copy_online_league_files_to_folder(&engine, *database.league_folder, made.day_one))
            std::abort();
        // Day one's copy is already taken here, so the changes below reach only day two.
        database.world->current_date.add_days(1);
        // A tenth-placed player who had 110 hits in his last line now has 111. The index SEASONS -
        // 1 needs the ten lines build_league gives each player.
        for (int32_t i = 0; i < database.players_by_id.count(); i += 10)
            database.players_by_id.get(i)->batting_lines.get(SEASONS - 1)->h += 1;
        if (!database.save_database(false) || !made.day_two.enter_subfolder("day_two", true)
            || !copy_online_league_files_to_folder(&engine, *database.league_folder, made.day_two))
            std::abort();
        for (int32_t i = 0; i < league_file_list().count(); ++i) {
            const char *name = league_file_list().get(i)->c_str();
            std::error_code error;
            // The error_code form reports a missing file instead of throwing, so a listed file
            // that is not in the folder is left out of the sum.
            const auto size = std::filesystem::file_size(made.day_two.native_path(name), error);
            if (!error)
                made.data_bytes += int64_t(size);
        }
        database.initialized = 0;
        // The database ends with this lambda, so the global pointer is cleared before it can
        // dangle.
        app_state.database = nullptr;
        return made;
    }();
    return days;
}

// The operations ask for a loaded league; an empty one stands in.
struct LOADED_STAND_IN {
    LOADED_STAND_IN()
    {
        database.world = std::make_unique<WORLD>(&database);
        database.initialized = 1;
        app_state.database = &database;
    }
    ~LOADED_STAND_IN()
    {
        // Undone before the member is destroyed, so app_state never points at a dead database.
        database.initialized = 0;
        app_state.database = nullptr;
    }
    DATABASE database{FOLDER_NAME};
};

// Adds up the .vcdiff files lying directly in the folder; subfolders are not entered.
int64_t delta_bytes(const FOLDER &folder)
{
    int64_t bytes = 0;
    for (const auto &entry : std::filesystem::directory_iterator(folder.native_path()))
        if (entry.path().extension() == ".vcdiff")
            bytes += int64_t(entry.file_size());
    return bytes;
}

void BM_LeagueDeltaEncode(benchmark::State &state)
{
    const SAVED_DAYS &days = saved_days();
    const LOADED_STAND_IN loaded;
    ONLINE_LEAGUE_FILE_ENGINE engine;
    for (auto _ : state) {
        // Cleared every round, so messages do not pile up in the engine from one round to the
        // next.
        engine.clear_messages();
        if (!create_online_league_delta_files(&engine, days.day_two, days.day_one))
            state.SkipWithError("encode failed");
    }
    state.SetBytesProcessed(state.iterations() * days.data_bytes);
    state.counters["data_bytes"] = double(days.data_bytes);
    // Measured after the loop, so the walk over the folder is not timed.
    state.counters["delta_bytes"] = double(delta_bytes(days.day_two));
}
BENCHMARK(BM_LeagueDeltaEncode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LeagueDeltaDecode(benchmark::State &state)
{
    const SAVED_DAYS &days = saved_days();
    const LOADED_STAND_IN loaded;
    ONLINE_LEAGUE_FILE_ENGINE engine;
    // Made here, outside the timing, so the decode does not need the encode benchmark to have run
    // first, as when a filter picks only this one.
    if (!create_online_league_delta_files(&engine, days.day_two, days.day_one))
        std::abort();
    for (auto _ : state) {
        engine.clear_messages();
        if (!merge_online_league_delta_files(&engine, days.day_two, days.day_one))
            state.SkipWithError("decode failed");
    }
    state.SetBytesProcessed(state.iterations() * days.data_bytes);
}
BENCHMARK(BM_LeagueDeltaDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LeagueCrcPass(benchmark::State &state)
{
    const SAVED_DAYS &days = saved_days();
    const LOADED_STAND_IN loaded;
    ONLINE_LEAGUE_FILE_ENGINE engine;
    for (auto _ : state) {
        engine.clear_messages();
        if (!update_online_league_files_crc32_checksums(&engine, days.day_two))
            state.SkipWithError("checksum pass failed");
    }
    state.SetBytesProcessed(state.iterations() * days.data_bytes);
}
BENCHMARK(BM_LeagueCrcPass)->Unit(benchmark::kMillisecond)->UseRealTime();

}   // namespace
