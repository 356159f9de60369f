// reports_set_binary_fuzz.cpp - the report set binary reader on arbitrary
// bytes: every item it keeps came whole from the input, and what it read,
// written again and read back, gives the same items and options.
#include <cstdint>
#include <cstring>
#include <vector>

#include "reports/engine/reports_set.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const REPORTS_SET_BINARY binary = parse_reports_set_binary(data, size);
    size_t held = 0;
    for (const REPORTS_SET_BINARY_ITEM &item : binary.items)
        held += 4 + 4 + item.name.size() + REPORTS_SET_FLAG_COUNT;
    if (held + binary.copy_folder.size() > size)
        __builtin_trap();

    const std::vector<uint8_t> again = make_reports_set_binary(binary);
    const REPORTS_SET_BINARY reread = parse_reports_set_binary(again.data(), again.size());
    if (reread.items.size() != binary.items.size() || reread.copy_folder != binary.copy_folder
        || reread.days != binary.days || reread.report_level != binary.report_level)
        __builtin_trap();
    for (size_t i = 0; i < binary.items.size(); ++i)
        if (reread.items[i].league_id != binary.items[i].league_id || reread.items[i].name != binary.items[i].name
            || std::memcmp(reread.items[i].flags, binary.items[i].flags, REPORTS_SET_FLAG_COUNT) != 0)
            __builtin_trap();
    return 0;
}
