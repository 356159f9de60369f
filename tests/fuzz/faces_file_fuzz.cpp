// faces_file_fuzz.cpp - loads arbitrary bytes as a league's faces.dat into a
// league of two players, two coaches and a manager: a file that loads saves
// a faces.dat that loads again, and saving that gives the same bytes.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/player.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "support/scoped_record_versions.h"

namespace {

// The time of writing in a record file's header, which two saves differ in.
constexpr size_t HEADER_TIME_FIRST = 87;
constexpr size_t HEADER_TIME_END = 111;

std::string file_bytes(const FOLDER &folder, const char *name)
{
    std::string bytes;
    if (FILE *file = folder.open_file("rb", name)) {
        char block[4096];
        size_t got = 0;
        while ((got = std::fread(block, 1, sizeof block, file)) > 0)
            bytes.append(block, got);
        std::fclose(file);
    }
    for (size_t i = HEADER_TIME_FIRST; i < HEADER_TIME_END && i < bytes.size(); ++i)
        bytes[i] = 0;
    return bytes;
}

// A home of its own when none is set, so a fuzz run writes into no user's
// folders.
bool set_up_home()
{
    if (!std::getenv("KVRN_HOME")) {
        char folder[] = "/tmp/kvrn_faces_fuzz_XXXXXX";
        if (!mkdtemp(folder))
            return false;
        setenv("KVRN_HOME", folder, 1);
    }
    return set_standard_custom_roots(true);
}

void fill_people(DATABASE &league)
{
    for (int32_t id = 1; id <= 2; ++id) {
        auto player = std::make_unique<PLAYER>();
        player->player_id = id;
        league.players_by_id.add(std::move(player));
        auto coach = std::make_unique<COACH>();
        coach->player_id = id;
        league.coaches.add(std::move(coach));
    }
    auto manager = std::make_unique<HUMAN_MANAGER>();
    manager->player_id = 1;
    league.human_managers.add(std::move(manager));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!set_up_home())
        return 0;
    SCOPED_RECORD_VERSIONS versions;
    DATABASE league{"Fuzz.lg"};
    league.league_folder = std::make_unique<FOLDER>();
    if (!league.league_folder->set_path("$SAVEDGAMES/Fuzz.lg", true))
        return 0;
    league.world = std::make_unique<WORLD>(&league);
    fill_people(league);
    FILE *file = league.league_folder->open_file("wb", "faces.dat");
    if (!file)
        return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    std::fclose(file);
    if (!written || !league.load_faces())
        return 0;
    reset_record_versions();
    if (!league.save_faces() || !league.load_faces() || !league.save_faces())
        std::abort();
    const std::string first = file_bytes(*league.league_folder, "faces.dat");
    if (!league.load_faces() || !league.save_faces() || file_bytes(*league.league_folder, "faces.dat") != first)
        std::abort();
    return 0;
}
