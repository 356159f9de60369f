// trade_record_fuzz.cpp - a trade read from arbitrary bytes under every
// record version: whatever reads took a whole record and writes a current
// form of the same size that reads again; a version above the current one
// is refused before a byte is taken.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "model/links/trade.h"
#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;
    SCOPED_RECORD_VERSIONS versions;
    for (int version = 1; version <= current_record_version(RECORD_KIND::TRADE); ++version) {
        set_record_version(RECORD_KIND::TRADE, version);
        MEMORY_DEVICE device(input.data, input.size, input.knows_size);
        device.swap_bytes = input.swap;
        TRADE trade;
        if (!trade.get_from_data_device(&device))
            continue;
        if (device.tell() != TRADE::STORED_SIZE)
            std::abort();
        // A date the calendar repairs settles after one rewrite.
        check_current_form(trade, input.swap, FORM_CHECK::SETTLES_ONCE, TRADE::STORED_SIZE);
    }
    check_version_above_current_refused<TRADE>(input, RECORD_KIND::TRADE);
    return 0;
}
