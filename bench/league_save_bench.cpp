// league_save_bench.cpp - a whole league saved through the save transaction
// and opened again: 210 teams, 8,000 players with ten seasons of lines each
// (a pitcher's lines for every fifth), 840 coaches. Bytes are those of the
// league's ".dat" files; both should grow linearly with the league. Then a
// save of the league holding 3,000 message texts, 100 of them changed since
// the last save: it should cost about what the 100 cost, not the 3,000.
// Last, the league with its texts opened again.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "scratch_home.h"
#include "single_league_world.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/batting_lines.h"
#include "model/people/coach.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/mail_message.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "utilities/program_log.h"

namespace {

constexpr int32_t TEAM_COUNT = 210;
constexpr int32_t PLAYER_COUNT = 8000;
constexpr int32_t COACHES_PER_TEAM = 4;
constexpr int SEASONS = 10;
constexpr int16_t FIRST_YEAR = 2021;
constexpr const char *FOLDER_NAME = "Bench.lg";

void add_lines(PLAYER *player, bool is_pitcher)
{
    for (int year = 0; year < SEASONS; ++year) {
        auto batting = std::make_unique<BASIC_BATTING_STATS>();
        batting->year = static_cast<int16_t>(FIRST_YEAR + year);
        batting->team_id = player->team_id;
        batting->league_id = 1;
        batting->level_id = 1;
        batting->ab = 400;
        batting->h = 110;
        player->batting_lines.add(std::move(batting));
        auto fielding = std::make_unique<BASIC_FIELDING_STATS>();
        fielding->year = static_cast<int16_t>(FIRST_YEAR + year);
        fielding->team_id = player->team_id;
        fielding->league_id = 1;
        fielding->level_id = 1;
        fielding->position = player->position;
        player->fielding_lines.add(std::move(fielding));
        if (is_pitcher) {
            auto pitching = std::make_unique<BASIC_PITCHING_STATS>();
            pitching->year = static_cast<int16_t>(FIRST_YEAR + year);
            pitching->team_id = player->team_id;
            pitching->league_id = 1;
            pitching->level_id = 1;
            pitching->ip = 150;
            player->pitching_lines.add(std::move(pitching));
        }
    }
}

void add_teams_and_people(DATABASE &database)
{
    static const char *const FIRST_NAMES[] = {"Ada", "Ben", "Cal", "Dov", "Eli", "Fox", "Gus", "Hal"};
    static const char *const LAST_NAMES[] = {"Quill", "Marsh", "Stone", "Reed", "Vale", "Brook", "Hart"};
    add_single_league_teams(database, TEAM_COUNT);
    constexpr int32_t PER_TEAM = PLAYER_COUNT / TEAM_COUNT;   // the rest are free agents
    for (int32_t i = 0; i < PLAYER_COUNT; ++i) {
        auto player = std::make_unique<PLAYER>();
        player->set_first_name(&database, FIRST_NAMES[i % 8]);
        player->set_last_name(&database, LAST_NAMES[i % 7]);
        player->date_of_birth.set_date(CALENDAR_MONTH(i % 12 + 1), CALENDAR_YEAR(1995 + i % 15),
                                       CALENDAR_DAY(i % 28 + 1));
        player->position = static_cast<uint8_t>(i % 9 + 1);
        const int32_t team_index = i / PER_TEAM;
        if (team_index < TEAM_COUNT) {
            player->team_id = team_index + 1;
            player->league_id = 1;
            player->organization_id = player->team_id;
        } else {
            player->free_agent = 1;
        }
        PLAYER *added = player.get();
        database.add_player(std::move(player));
        add_lines(added, i % 5 == 0);
        if (team_index < TEAM_COUNT) {
            TEAM *team = database.get_team(added->team_id);
            team->roster.set(i % PER_TEAM, added->player_id);
            if (i % PER_TEAM < 26)
                team->active_roster[i % PER_TEAM] = added->player_id;
        }
    }
    for (int32_t i = 0; i < TEAM_COUNT * COACHES_PER_TEAM; ++i) {
        auto coach = std::make_unique<COACH>();
        coach->set_first_name(&database, FIRST_NAMES[i % 8]);
        coach->set_last_name(&database, LAST_NAMES[i % 7]);
        coach->team_id = i / COACHES_PER_TEAM + 1;
        coach->league_id = 1;
        coach->organization_id = coach->team_id;
        COACH *added = coach.get();
        database.add_coach(std::move(coach));
        if (i % COACHES_PER_TEAM == 0)
            database.get_team(added->team_id)->manager = added->player_id;
    }
}

// The league saved once into its folder, as a loaded league has it.
void save_bench_league()
{
    static const bool saved = [] {
        use_scratch_home();
        DATABASE database{FOLDER_NAME};
        app_state.database = &database;
        if (!database.set_up_league_folders())
            std::abort();
        for (const char *name : {"injuries.txt", "off_field_injuries.txt"})
            std::ofstream(database.league_folder->native_path(name)) << "header\n";
        add_single_league_world(database, FIRST_YEAR + SEASONS);
        add_teams_and_people(database);
        database.initialized = 1;
        const bool ok = database.save_database(false);
        database.initialized = 0;
        app_state.database = nullptr;
        return ok;
    }();
    if (!saved)
        std::abort();
}

int64_t dat_bytes(const DATABASE &database)
{
    int64_t bytes = 0;
    for (const auto &entry : std::filesystem::directory_iterator(database.league_folder->native_path()))
        if (entry.is_regular_file() && entry.path().extension() == ".dat")
            bytes += static_cast<int64_t>(entry.file_size());
    return bytes;
}

void BM_LoadLeague(benchmark::State &state)
{
    save_bench_league();
    int64_t bytes = 0;
    for (auto _ : state) {
        auto database = std::make_unique<DATABASE>(FOLDER_NAME);
        app_state.database = database.get();
        if (!database->load_database(true))
            state.SkipWithError("load failed");
        state.PauseTiming();
        bytes = dat_bytes(*database);
        database->initialized = 0;
        database.reset();
        app_state.database = nullptr;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

// The bench league opened as a user opens it, the current league while it
// lives; it is let go without a save on the way out.
class OPENED_LEAGUE {
public:
    OPENED_LEAGUE()
    {
        save_bench_league();
        database = std::make_unique<DATABASE>(FOLDER_NAME);
        app_state.database = database.get();
        if (!database->load_database(true))
            std::abort();
    }
    ~OPENED_LEAGUE()
    {
        database->initialized = 0;
        database.reset();
        app_state.database = nullptr;
    }
    OPENED_LEAGUE(const OPENED_LEAGUE &) = delete;
    OPENED_LEAGUE &operator=(const OPENED_LEAGUE &) = delete;

    DATABASE *operator->() const { return database.get(); }
    DATABASE &operator*() const { return *database; }

private:
    std::unique_ptr<DATABASE> database;
};

void BM_SaveLeague(benchmark::State &state)
{
    const OPENED_LEAGUE database;
    for (auto _ : state)
        if (!database->save_database(false))
            state.SkipWithError("save failed");
    state.SetBytesProcessed(state.iterations() * dat_bytes(*database));
}

constexpr int32_t MESSAGE_TEXTS = 3000;
constexpr int32_t CHANGED_TEXTS = 100;

void post_texts(DATABASE &database)
{
    for (int32_t i = 0; i < MESSAGE_TEXTS; ++i) {
        auto message = std::make_unique<MAIL_MESSAGE>();
        message->delivery = 3;
        message->set_subject("Scouting report");
        message->set_body("The scouts have seen the player twice this week.\n");
        database.post_message(std::move(message), false);
    }
}

void BM_SaveLeagueWithChangedTexts(benchmark::State &state)
{
    const OPENED_LEAGUE database;
    post_texts(*database);
    if (!database->save_database(false))
        std::abort();
    int32_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int32_t i = 0; i < CHANGED_TEXTS; ++i) {
            MAIL_MESSAGE *message = database->messages.get((round * CHANGED_TEXTS + i) % MESSAGE_TEXTS);
            message->set_body(("Seen again, round " + std::to_string(round) + ".\n").c_str());
        }
        state.ResumeTiming();
        if (!database->save_database(false))
            state.SkipWithError("save failed");
    }
}

// The year's first save: every one of the 3,000 texts is new since the
// last save, so each is written, listed and moved into place; a text
// should cost a small file's write, whatever the count.
void BM_SaveLeagueWithEveryTextNew(benchmark::State &state)
{
    const OPENED_LEAGUE database;
    post_texts(*database);
    int32_t round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int32_t i = 0; i < MESSAGE_TEXTS; ++i)
            database->messages.get(i)->set_body(("Seen again, round " + std::to_string(round) + ".\n").c_str());
        state.ResumeTiming();
        if (!database->save_database(false))
            state.SkipWithError("save failed");
    }
}

// The league with 3,000 texts (as BM_SaveLeagueWithChangedTexts leaves it,
// or posted here) opened again: the open checks each text against the
// save's list, so a text should cost about a small file's read.
void BM_LoadLeagueWithTexts(benchmark::State &state)
{
    static const bool texts_saved = [] {
        const OPENED_LEAGUE database;
        if (database->messages.count() >= MESSAGE_TEXTS)
            return true;
        post_texts(*database);
        return database->save_database(false);
    }();
    if (!texts_saved)
        std::abort();
    BM_LoadLeague(state);
}

}   // namespace

BENCHMARK(BM_SaveLeague)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadLeague)->Unit(benchmark::kMillisecond)->UseRealTime();
// Last: it leaves the texts in the league folder.
BENCHMARK(BM_SaveLeagueWithChangedTexts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_SaveLeagueWithEveryTextNew)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_LoadLeagueWithTexts)->Unit(benchmark::kMillisecond)->UseRealTime();
