// league_file_fuzz.cpp - reads a league record and an association record
// from arbitrary bytes under one of the versions that change their layout:
// a record that reads writes the newest form, which reads again; from then
// on the bytes stay the same (the first pass may still turn a date without
// a day into the 1st).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

struct INPUT {
    const uint8_t *data;
    size_t size;
    bool swap;
    bool knows_size;
    int league_version;
    int world_version;
    bool legacy;
};

template <typename RECORD> void read_and_check(const INPUT &input)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::LEAGUE, input.league_version);
    set_world_record_version(input.world_version);
    set_world_legacy_format(input.legacy);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    auto record = std::make_unique<RECORD>();
    if (!record->get_from_data_device(&device))
        return;
    reset_record_versions();
    set_world_record_version(CURRENT_WORLD_RECORD_VERSION);
    set_world_legacy_format(false);
    const std::vector<uint8_t> first = saved_bytes(*record, input.swap);
    auto copy = std::make_unique<RECORD>();
    if (first.empty() || !load_from_bytes(*copy, first, input.swap))
        std::abort();
    const std::vector<uint8_t> second = saved_bytes(*copy, input.swap);
    auto again = std::make_unique<RECORD>();
    if (!load_from_bytes(*again, second, input.swap) || saved_bytes(*again, input.swap) != second)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    set_historical_database_check(false);
    const int league_versions[] = {current_record_version(RECORD_KIND::LEAGUE), 6, 13, 23, 29, 45, 53, 54};
    const int world_versions[] = {CURRENT_WORLD_RECORD_VERSION, 52, 54, 56};
    const INPUT input{data + 2,
                      size - 2,
                      (data[0] & 1) != 0,
                      (data[0] & 2) != 0,
                      league_versions[(data[0] >> 2) & 7],
                      world_versions[(data[0] >> 5) & 3],
                      (data[1] & 1) != 0};
    if (data[1] & 2)
        read_and_check<ASSOCIATION>(input);
    else
        read_and_check<LEAGUE>(input);
    // The replay test shares its process with the check's own tests.
    set_historical_database_check(true);
    return 0;
}
