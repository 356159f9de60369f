// record_fuzz.h - the steps every record reader's fuzz target shares: the
// first byte of an input picks the byte order and whether the device knows
// its size; a record that reads must write a current form that reads back;
// a version above the current one must be refused before a byte is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

struct RECORD_FUZZ_INPUT {
    const uint8_t *data = nullptr;
    size_t size = 0;
    bool swap = false;
    bool knows_size = false;
};

// False for an empty input, which holds no mode byte.
inline bool split_record_fuzz_input(const uint8_t *data, size_t size, RECORD_FUZZ_INPUT *input)
{
    if (size < 1)
        return false;
    *input = {data + 1, size - 1, (data[0] & 1) != 0, (data[0] & 2) != 0};
    return true;
}

template <typename RECORD> bool read_fuzz_record(const RECORD_FUZZ_INPUT &input, RECORD *record)
{
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    return record->get_from_data_device(&device);
}

// How strictly a read record's current form is held to its bytes.
enum class FORM_CHECK {
    SAME_BYTES,     // written, read back and written again: the same bytes
    SETTLES_ONCE,   // a first rewrite may still normalise; the second is stable
    READS_BACK,     // the written form only has to read again
};

// Aborts unless the record's current form (fixed_size bytes when above 0)
// passes the check, under the current versions.
template <typename RECORD>
void check_current_form(RECORD &record, bool swap, FORM_CHECK check = FORM_CHECK::SAME_BYTES,
                        int32_t fixed_size = 0)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    const std::vector<uint8_t> first = saved_bytes(record, swap);
    if (first.empty() || (fixed_size > 0 && first.size() != static_cast<size_t>(fixed_size)))
        std::abort();
    RECORD copy;
    if (!load_from_bytes(copy, first, swap))
        std::abort();
    if (check == FORM_CHECK::READS_BACK)
        return;
    const std::vector<uint8_t> second = saved_bytes(copy, swap);
    if (check == FORM_CHECK::SAME_BYTES) {
        if (second != first)
            std::abort();
        return;
    }
    RECORD settled;
    if (!load_from_bytes(settled, second, swap) || saved_bytes(settled, swap) != second)
        std::abort();
}

// A record read under a version above the kind's current one fails untouched.
template <typename RECORD> void check_version_above_current_refused(const RECORD_FUZZ_INPUT &input, RECORD_KIND kind)
{
    SCOPED_RECORD_VERSIONS versions;
    set_record_version(kind, current_record_version(kind) + 1);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    RECORD record;
    if (record.get_from_data_device(&device) || device.tell() != 0)
        std::abort();
}

// Runs read_at(version) under each version of kind from first to the current
// one, then checks that RECORD refuses a version above the current one.
template <typename RECORD, typename READ_AT>
void for_every_record_version(const RECORD_FUZZ_INPUT &input, RECORD_KIND kind, READ_AT read_at, int first = 1)
{
    SCOPED_RECORD_VERSIONS versions;
    const int current = current_record_version(kind);
    for (int version = first; version <= current; ++version) {
        set_record_version(kind, version);
        read_at(version);
    }
    check_version_above_current_refused<RECORD>(input, kind);
}

// The plain case of for_every_record_version: whatever reads passes
// check_current_form.
template <typename RECORD>
void check_every_record_version(const RECORD_FUZZ_INPUT &input, RECORD_KIND kind,
                                FORM_CHECK check = FORM_CHECK::SAME_BYTES, int32_t fixed_size = 0, int first = 1)
{
    for_every_record_version<RECORD>(
        input, kind,
        [&](int) {
            RECORD record;
            if (read_fuzz_record(input, &record))
                check_current_form(record, input.swap, check, fixed_size);
        },
        first);
}
