// league_history_fuzz.cpp - reads the league's history records from
// arbitrary bytes under one of the league record versions that change
// their layout: a record that reads writes the newest form, which reads
// again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/leagues/career_record_book.h"
#include "model/leagues/league_history.h"
#include "model/leagues/league_structure.h"
#include "model/leagues/league_trans.h"
#include "model/world/league_event.h"
#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

struct LEAGUE_HISTORY_INPUT {
    const uint8_t *data;
    size_t size;
    bool swap;
    bool knows_size;
    int version;
};

template <typename RECORD> void league_history_read_and_check(const LEAGUE_HISTORY_INPUT &input)
{
    SCOPED_RECORD_VERSIONS versions(RECORD_KIND::LEAGUE, input.version);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    RECORD record;
    if (!record.get_from_data_device(&device))
        return;
    set_record_version(RECORD_KIND::LEAGUE, current_record_version(RECORD_KIND::LEAGUE));
    const std::vector<uint8_t> first = saved_bytes(record, input.swap);
    if (first.empty())
        std::abort();
    RECORD copy;
    if (!load_from_bytes(copy, first, input.swap) || saved_bytes(copy, input.swap) != first)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // Versions: the current one, the last without position totals, the
    // last without the transaction's other team and text, and the last
    // without its side.
    const int versions[] = {current_record_version(RECORD_KIND::LEAGUE), 23, 48, 49};
    const LEAGUE_HISTORY_INPUT input{data + 1, size - 1, (data[0] & 1) != 0, (data[0] & 2) != 0,
                                     versions[(data[0] >> 2) & 3]};
    league_history_read_and_check<LEAGUE_HISTORY>(input);
    league_history_read_and_check<PLAYOFF_FIXTURE>(input);
    league_history_read_and_check<LEAGUE_TRANS>(input);
    league_history_read_and_check<CAREER_RECORD_BOOK>(input);
    league_history_read_and_check<LEAGUE_EVENT>(input);
    return 0;
}
