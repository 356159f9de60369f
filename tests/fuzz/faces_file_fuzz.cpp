// faces_file_fuzz.cpp - loads arbitrary bytes as a league's faces.dat into a
// league of two players, two coaches and a manager: a file that loads saves
// a faces.dat that loads again, and saving that gives the same bytes.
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
#include "support/record_file_bytes.h"
#include "support/scoped_record_versions.h"

namespace {

// Puts the fuzz bytes on disk as faces.dat and runs them through the league's own load and save,
// with people of ids 1 and 2 in place beforehand so that faces have someone to belong to. Failed
// setup or a refused file ends the run quietly; once one load has succeeded, a later failure or a
// byte difference aborts.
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
    if (!set_up_fuzz_home("faces_fuzz"))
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
    // The result is kept until after fclose, so a short write still closes the handle, and
    // buffered bytes reach the file before load_faces opens it.
    const bool written = std::fwrite(data, 1, size, file) == size;
    std::fclose(file);
    if (!written || !league.load_faces())
        return 0;
    reset_record_versions();
    // The second save, not the first, gives the reference bytes, so whatever the first round trip
    // still changes is not counted as a difference.
    if (!league.save_faces() || !league.load_faces() || !league.save_faces())
        std::abort();
    const std::string first = record_file_bytes(*league.league_folder, "faces.dat");
    if (!league.load_faces() || !league.save_faces() || record_file_bytes(*league.league_folder, "faces.dat") != first)
        std::abort();
    return 0;
}
