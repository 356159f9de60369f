// world_record_fuzz.cpp - reads a world record from arbitrary bytes: a read
// never leaves the world published or the storyline engine held, and a
// world that reads writes a current form that reads back and then stays the
// same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/links/news.h"
#include "model/world/record_versions.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/platform_random.h"
#include "support/record_fuzz.h"

namespace {

std::vector<uint8_t> written_form(WORLD &world, STORYLINE_ENGINE_BASE *engine, bool swap)
{
    seed_platform_random(1);
    world.storyline_engine = engine;
    return saved_bytes(world, swap);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    // The program's folder roots, as a league load has them (a version 43
    // world removes the cached add-ons list from the user's folder).
    static const bool roots_registered = set_standard_custom_roots(true);
    (void)roots_registered;
    SCOPED_RECORD_VERSIONS versions;
    STORYLINE_ENGINE_BASE engine(nullptr);
    WORLD world(nullptr);
    world.storyline_engine = &engine;
    const bool read = read_fuzz_record(input, &world);
    if (get_world_being_loaded() || world.storyline_engine)
        std::abort();
    if (!read)
        return 0;
    const std::vector<uint8_t> first = written_form(world, &engine, input.swap);
    if (first.empty())
        return 0;   // a story read from the record cannot be written yet
    WORLD copy(nullptr);
    copy.storyline_engine = &engine;
    if (!load_from_bytes(copy, first, input.swap))
        std::abort();
    const std::vector<uint8_t> second = written_form(copy, &engine, input.swap);
    WORLD again(nullptr);
    again.storyline_engine = &engine;
    if (!load_from_bytes(again, second, input.swap) || written_form(again, &engine, input.swap) != second)
        std::abort();
    return 0;
}
