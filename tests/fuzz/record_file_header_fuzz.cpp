// record_file_header_fuzz.cpp - reads a record-file header, its game date
// and a names entry from arbitrary bytes: a header that reads has a count
// of at least 0 and survives being written again, and so does its date; a names entry that reads never keeps
// an empty text and writes a form that reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "model/people/person_name.h"
#include "model/world/record_file_header.h"
#include "support/memory_device.h"
#include "utilities/calendar_date.h"

namespace {

constexpr const char *FILE_NAME = "players.dat";

void check_header(const uint8_t *data, size_t size, bool swap, bool knows_size)
{
    MEMORY_DEVICE device(data, size, knows_size);
    device.swap_bytes = swap;
    int32_t version = 0, count = 0;
    int16_t code = 0;
    if (!read_data_file_header(&device, FILE_NAME, &version, &count, &code))
        return;
    if (count < 0 || code < -1 || code > 1)
        std::abort();
    if (size == 0)
        return;   // an empty file: no header to write again
    if (device.tell() != RECORD_FILE_HEADER_SIZE)
        std::abort();
    MEMORY_DEVICE written;
    written.swap_bytes = swap;
    if (!write_data_file_header(&written, FILE_NAME, version, count))
        std::abort();
    const std::vector<uint8_t> bytes = written.contents();
    MEMORY_DEVICE again(bytes, knows_size);
    again.swap_bytes = swap;
    int32_t version_again = 0, count_again = 0;
    int16_t code_again = 5;
    if (!read_data_file_header(&again, FILE_NAME, &version_again, &count_again, &code_again)
        || version_again != version || count_again != count || code_again != 0)
        std::abort();
}

// A game date that reads is a set date, and a header written with it gives
// it back.
void check_game_date(const uint8_t *data, size_t size, bool swap, bool knows_size)
{
    MEMORY_DEVICE device(data, size, knows_size);
    device.swap_bytes = swap;
    CALENDAR_DATE date;
    if (!read_record_file_game_date(&device, &date))
        return;
    MEMORY_DEVICE written;
    written.swap_bytes = swap;
    CALENDAR_DATE again;
    if (!date.is_set() || !write_data_file_header(&written, FILE_NAME, 1, 0, &date))
        std::abort();
    const std::vector<uint8_t> bytes = written.contents();
    MEMORY_DEVICE reread(bytes, knows_size);
    reread.swap_bytes = swap;
    if (!read_record_file_game_date(&reread, &again) || !again.same_day(date))
        std::abort();
}

template <typename RECORD> void check_record(const uint8_t *data, size_t size, bool swap, bool knows_size)
{
    MEMORY_DEVICE device(data, size, knows_size);
    device.swap_bytes = swap;
    RECORD record;
    if (!record.get_from_data_device(&device))
        return;
    if constexpr (std::is_same_v<RECORD, PERSON_NAME>) {
        if (record.get_text()[0] == 0 || record.imported != 0)
            std::abort();
    }
    const std::vector<uint8_t> first = saved_bytes(record, swap);
    RECORD copy;
    if (first.empty() || !load_from_bytes(copy, first, swap) || saved_bytes(copy, swap) != first)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const bool swap = (data[0] & 1) != 0;
    const bool knows_size = (data[0] & 2) != 0;
    check_header(data + 1, size - 1, swap, knows_size);
    check_game_date(data + 1, size - 1, swap, knows_size);
    check_record<PERSON_NAME>(data + 1, size - 1, swap, knows_size);
    check_record<PERSON_ETHNICITY>(data + 1, size - 1, swap, knows_size);
    return 0;
}
