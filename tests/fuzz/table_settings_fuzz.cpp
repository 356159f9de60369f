// table_settings_fuzz.cpp - reads arbitrary bytes as a table's state file,
// saved-views file or saved-filters file (chosen by the first byte, with
// the byte order). Whatever was read must write out and read back to the
// same lists and the same state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/memory_device.h"
#include "tables/table/table_settings.h"

namespace {

const TABLE_VIEW &fuzz_default_view()
{
    static const TABLE_VIEW view = [] {
        TABLE_VIEW_COLUMN set[4];
        set[0].init("A", "", "First", 1, 0, -20, TABLE_COLUMN_LABEL_HEADING, 1, -1, -1, 0);
        set[1].init("B", "", "Second", 2, 0, 3, 0, 1, -1, 0, 1);
        set[2].init("C", "", "Third", 3, 0, 3, TABLE_COLUMN_FIXED, 0, -1, -1, 0);
        return TABLE_VIEW("Default", set, nullptr);
    }();
    return view;
}

using READER = void (TABLE_SETTINGS::*)(DATA_DEVICE *);
using WRITER = void (TABLE_SETTINGS::*)(DATA_DEVICE *);

// The table's stored part after a read, as bytes.
std::vector<uint8_t> written(TABLE_SETTINGS &table, WRITER writer, bool swap)
{
    MEMORY_DEVICE device;
    device.swap_bytes = swap;
    (table.*writer)(&device);
    return device.contents();
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > (1u << 16))
        return 0;
    const bool swap = (data[0] & 1) != 0;
    const int kind = (data[0] >> 1) % 3;
    const READER readers[] = {&TABLE_SETTINGS::read_state, &TABLE_SETTINGS::read_saved_views,
                              &TABLE_SETTINGS::read_saved_filters};
    const WRITER writers[] = {&TABLE_SETTINGS::write_state, &TABLE_SETTINGS::write_saved_views,
                              &TABLE_SETTINGS::write_saved_filters};

    TABLE_SETTINGS table(fuzz_default_view(), nullptr, nullptr, nullptr);
    MEMORY_DEVICE input(data + 1, size - 1, (data[0] & 8) != 0);
    input.swap_bytes = swap;
    (table.*readers[kind])(&input);
    // The restored view always shows something the table has.
    if (table.current_view.columns.count() != fuzz_default_view().columns.count()
        || table.current_view.shown_count() == 0)
        std::abort();

    const std::vector<uint8_t> first = written(table, writers[kind], swap);
    TABLE_SETTINGS again(fuzz_default_view(), nullptr, nullptr, nullptr);
    MEMORY_DEVICE back(first);
    back.swap_bytes = swap;
    (again.*readers[kind])(&back);
    if (again.saved_views.count() != table.saved_views.count()
        || again.saved_filters.count() != table.saved_filters.count() || written(again, writers[kind], swap) != first)
        std::abort();
    return 0;
}
