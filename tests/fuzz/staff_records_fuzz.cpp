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
#include "support/record_fuzz.h"

namespace {

// An unset date comes back with day 1, so a coach's or a manager's bytes
// need not repeat: the written form only has to read again.
template <typename RECORD> void staff_records_read_and_check(const RECORD_FUZZ_INPUT &input)
{
    RECORD record;
    if (read_fuzz_record(input, &record))
        check_current_form(record, input.swap, FORM_CHECK::READS_BACK);
}

template <typename RECORD> void staff_records_read_every_version(const RECORD_FUZZ_INPUT &input, RECORD_KIND kind)
{
    for_every_record_version<RECORD>(input, kind, [&](int) { staff_records_read_and_check<RECORD>(input); });
}

template <typename RECORD> void read_team_file_block(const RECORD_FUZZ_INPUT &input)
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
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    staff_records_read_and_check<MANAGER_NOTE>(input);
    staff_records_read_every_version<COACH>(input, RECORD_KIND::COACH);
    staff_records_read_every_version<HUMAN_MANAGER>(input, RECORD_KIND::HUMAN_MANAGER);
    read_team_file_block<COACH>(input);
    read_team_file_block<HUMAN_MANAGER>(input);
    return 0;
}
