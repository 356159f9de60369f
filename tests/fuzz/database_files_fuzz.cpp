// database_files_fuzz.cpp - one record file of the league database from
// arbitrary bytes: the first byte picks the kind (and, with its top bit,
// the older leagues' headerless form), the rest is the file. A file that
// loads saves a file that loads again into a table of the same size.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/record_versions.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/scoped_record_versions.h"

namespace {

struct DATABASE_FILES_KIND {
    const char *file_name;
    bool (DATABASE::*load)();
    bool (DATABASE::*save)(LEAGUE_SAVE_WRITER *);
    int32_t (*size)(const DATABASE &database);
};

const DATABASE_FILES_KIND DATABASE_FILES_KINDS[] = {
    {"teams.dat", &DATABASE::load_teams, &DATABASE::save_teams,
     [](const DATABASE &db) { return db.teams.count(); }},
    {"coaches.dat", &DATABASE::load_coaches, &DATABASE::save_coaches,
     [](const DATABASE &db) { return db.coaches.count(); }},
    {"human_managers.dat", &DATABASE::load_human_managers, &DATABASE::save_human_managers,
     [](const DATABASE &db) { return db.human_managers.count(); }},
    {"offers.dat", &DATABASE::load_contract_offers, &DATABASE::save_contract_offers,
     [](const DATABASE &db) { return db.contract_offers.count(); }},
    {"trades.dat", &DATABASE::load_trades, &DATABASE::save_trades,
     [](const DATABASE &db) { return db.trades.count(); }},
    {"parks.dat", &DATABASE::load_parks, &DATABASE::save_parks,
     [](const DATABASE &db) { return db.parks.count(); }},
    {"weather.dat", &DATABASE::load_weather, &DATABASE::save_weather,
     [](const DATABASE &db) { return db.weather.count(); }},
    {"scouting.dat", &DATABASE::load_scouting_sets, &DATABASE::save_scouting_sets,
     [](const DATABASE &db) { return db.scouting_sets.count(); }},
    {"messages.dat", &DATABASE::load_messages, &DATABASE::save_messages,
     [](const DATABASE &db) { return db.messages.count(); }},
};
constexpr size_t KIND_COUNT = sizeof(DATABASE_FILES_KINDS) / sizeof(DATABASE_FILES_KINDS[0]);

// A league of the folder with a world dated in a season, loaded as the
// application's league for as long as it lives.
struct FUZZ_LEAGUE {
    explicit FUZZ_LEAGUE(const FOLDER &folder) : database("records_fuzz.lg")
    {
        database.league_folder = std::make_unique<FOLDER>(folder);
        database.world = std::make_unique<WORLD>(&database);
        database.world->current_date.set_date(CALENDAR_MONTH(7), CALENDAR_YEAR(2031), CALENDAR_DAY(1));
        saved = app_state.database;
        app_state.database = &database;
    }
    ~FUZZ_LEAGUE() { app_state.database = saved; }
    DATABASE database;
    DATABASE *saved = nullptr;
};

}   // namespace

// The loads reach "$SAVEDGAMES" and "app.cfg", so the fuzzer runs in a home
// of its own; the replaying test makes one itself.
#ifndef DATABASE_FILES_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const DATABASE_FILES_KIND &kind = DATABASE_FILES_KINDS[(data[0] & 0x7f) % KIND_COUNT];
    SCOPED_RECORD_VERSIONS versions;
    set_world_record_version((data[0] & 0x80) ? 4 : CURRENT_WORLD_RECORD_VERSION);
    FOLDER folder("$TEMP/records_fuzz.lg", true);
    FILE *out = folder.open_file("wb", kind.file_name);
    if (!out)
        return 0;
    std::fwrite(data + 1, 1, size - 1, out);
    std::fclose(out);

    int32_t loaded_size = 0;
    {
        FUZZ_LEAGUE league(folder);
        if (!(league.database.*kind.load)())
            return 0;
        loaded_size = kind.size(league.database);
        set_world_record_version(CURRENT_WORLD_RECORD_VERSION);
        if (!(league.database.*kind.save)(nullptr))
            std::abort();
    }
    FUZZ_LEAGUE reread(folder);
    if (!(reread.database.*kind.load)() || kind.size(reread.database) != loaded_size)
        std::abort();
    return 0;
}
