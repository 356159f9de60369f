// staff_records_fuzz.cpp - reads coaches, human managers, their team-file
// blocks and manager notes from arbitrary bytes under every record version:
// whatever reads writes a current form that reads again, and a version
// above the current one is refused before a byte is taken.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/manager_note.h"
#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

struct INPUT {
    const uint8_t *data;
    size_t size;
    bool swap;
    bool knows_size;
};

template <typename RECORD> void read_and_check(const INPUT &input)
{
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    RECORD record;
    if (!record.get_from_data_device(&device))
        return;
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    const std::vector<uint8_t> first = saved_bytes(record, input.swap);
    if (first.empty())
        std::abort();
    RECORD copy;
    if (!load_from_bytes(copy, first, input.swap))
        std::abort();
}

template <typename RECORD> void read_every_version(const INPUT &input, RECORD_KIND kind)
{
    SCOPED_RECORD_VERSIONS versions;
    const int current = current_record_version(kind);
    for (int version = 1; version <= current; ++version) {
        set_record_version(kind, version);
        read_and_check<RECORD>(input);
    }
    set_record_version(kind, current + 1);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    RECORD record;
    if (record.get_from_data_device(&device) || device.tell() != 0)
        std::abort();
}

template <typename RECORD> void read_team_file_block(const INPUT &input)
{
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    RECORD record;
    if (!record.read_team_file_block(&device))
        return;
    MEMORY_DEVICE written;
    written.swap_bytes = input.swap;
    if (!record.write_team_file_block(&written))
        std::abort();
    RECORD copy;
    MEMORY_DEVICE again(written.contents());
    again.swap_bytes = input.swap;
    if (!copy.read_team_file_block(&again))
        std::abort();
}

} // namespace

// The manager's key is read through "app.cfg", so the fuzzer runs in a home
// of its own; the replaying test makes one itself.
#ifndef STAFF_RECORDS_FUZZ_REPLAY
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
    const INPUT input{data + 1, size - 1, (data[0] & 1) != 0, (data[0] & 2) != 0};
    read_and_check<MANAGER_NOTE>(input);
    read_every_version<COACH>(input, RECORD_KIND::COACH);
    read_every_version<HUMAN_MANAGER>(input, RECORD_KIND::HUMAN_MANAGER);
    read_team_file_block<COACH>(input);
    read_team_file_block<HUMAN_MANAGER>(input);
    return 0;
}
