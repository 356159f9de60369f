// world_template_fuzz.cpp - a world template from arbitrary bytes merged
// into a scratch new-game database: a template that loads leaves every
// table numbered by slot, and one that does not leaves the database empty.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "model/links/setup.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/scoped_record_versions.h"

namespace {

DATABASE *scratch_database = nullptr;
DATABASE *the_scratch_database() { return scratch_database; }

template <typename RECORD, typename ID> bool numbered_by_slot(const OWNED_PTRARRAY<RECORD> &table, ID id)
{
    for (int32_t slot = 0; slot < table.count(); ++slot)
        if (!table.get(slot) || id(*table.get(slot)) != slot + 1)
            return false;
    return true;
}

}   // namespace

// The template folder lies in "$MYCUSTDATA", so the fuzzer runs in a home
// of its own; the replaying test makes one itself.
#ifndef WORLD_TEMPLATE_FUZZ_REPLAY
#include "support/test_home.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static TEST_HOME home;
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SCOPED_RECORD_VERSIONS versions;
    FOLDER folder("$MYCUSTDATA/world_templates", true);
    FILE *out = folder.open_file("wb", "fuzz.wtp");
    if (!out)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    DATABASE database("Fuzz.lg");
    database.is_new_game_database = 1;
    database.world = std::make_unique<WORLD>(&database);
    database.world->current_date.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2010), CALENDAR_DAY(1));
    scratch_database = &database;
    const SETUP_NEW_GAME_DATABASE_LINK link{the_scratch_database};
    install_setup_new_game_database_link(&link);
    const bool loaded = database.load_world_template("fuzz");
    reset_setup_new_game_database_link();
    scratch_database = nullptr;
    if (database_needs_resave)
        std::abort();
    if (!loaded) {
        if (database.teams.count() || database.players_by_id.count() || database.world->leagues.count())
            std::abort();
        return 0;
    }
    if (!numbered_by_slot(database.players_by_id, [](const PLAYER &p) { return p.player_id; })
        || !numbered_by_slot(database.teams, [](const TEAM &t) { return t.team_id; })
        || !numbered_by_slot(database.coaches, [](const COACH &c) { return c.player_id; }))
        std::abort();
    return 0;
}
