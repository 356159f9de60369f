// table_records_fuzz.cpp - reads arbitrary bytes as one table record: a
// view, a column, a category, a filter condition or a filter, chosen by
// the first byte with the byte order and whether the size is known. What
// reads must write a form that reads back and writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/memory_device.h"
#include "tables/records/table_filter.h"
#include "tables/records/table_view.h"

namespace {

template <typename RECORD> void check_record(const uint8_t *data, size_t size, bool swap, bool knows_size)
{
    MEMORY_DEVICE input(data, size, knows_size);
    input.swap_bytes = swap;
    RECORD record;
    if (!record.get_from_data_device(&input))
        return;
    const std::vector<uint8_t> first = saved_bytes(record, swap);
    RECORD again;
    if (first.empty() || !load_from_bytes(again, first, swap) || saved_bytes(again, swap) != first)
        std::abort();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (1u << 16))
        return 0;
    const bool swap = (data[0] & 1) != 0;
    const bool knows_size = (data[0] & 2) != 0;
    switch ((data[0] >> 2) % 5) {
    case 0:
        check_record<TABLE_VIEW>(data + 1, size - 1, swap, knows_size);
        break;
    case 1:
        check_record<TABLE_VIEW_COLUMN>(data + 1, size - 1, swap, knows_size);
        break;
    case 2:
        check_record<TABLE_VIEW_CATEGORY>(data + 1, size - 1, swap, knows_size);
        break;
    case 3:
        check_record<TABLE_FILTER_CONDITION>(data + 1, size - 1, swap, knows_size);
        break;
    default:
        check_record<TABLE_FILTER>(data + 1, size - 1, swap, knows_size);
        break;
    }
    return 0;
}
