// people_records_fuzz.cpp - reads every statistics line, contract, offer and
// school from arbitrary bytes under every record version: a record that
// reads writes a current form that reads again to the same bytes, its values
// stay defined, and a version above the current one is refused untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "model/people/at_bat_lines.h"
#include "model/people/batting_lines.h"
#include "model/people/contract_offer.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player_contract.h"
#include "model/people/school.h"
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

// The operations on a read record stay defined whatever it holds.
template <typename RECORD> void use_values(const RECORD &record)
{
    if constexpr (std::is_base_of_v<PLAYER_CONTRACT, RECORD>) {
        record.get_total_value();
        record.get_guaranteed_value(false);
        record.get_guaranteed_value(true);
        record.get_potential_value();
        record.current_salary();
        record.get_average_salary();
        record.years_left();
    } else if constexpr (std::is_same_v<RECORD, SCHOOL>) {
        for (const double city : {0.0, 45.5, -122.5}) {
            const int32_t miles = record.distance_from_coordinates(city, record.longitude);
            if (miles < 0 || miles > 12500)
                std::abort();
        }
    } else if constexpr (std::is_same_v<RECORD, BASIC_BATTING_STATS>) {
        compare_batting_lines(&record, &record);
    } else if constexpr (std::is_same_v<RECORD, BASIC_PITCHING_STATS>) {
        compare_pitching_lines(&record, &record);
    } else if constexpr (std::is_same_v<RECORD, BASIC_FIELDING_STATS>) {
        compare_fielding_lines(&record, &record);
    }
}

// Reads RECORD under the slot's present version. Whatever reads must write
// its current form, which reads back under the current version to the same
// bytes; fixed-size records write exactly their stored size.
template <typename RECORD> void read_and_check(const INPUT &input, int32_t fixed_size)
{
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    RECORD record;
    if (!record.get_from_data_device(&device))
        return;
    use_values(record);
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    const std::vector<uint8_t> first = saved_bytes(record, input.swap);
    if (first.empty() || (fixed_size > 0 && first.size() != static_cast<size_t>(fixed_size)))
        std::abort();
    RECORD copy;
    if (!load_from_bytes(copy, first, input.swap))
        std::abort();
    if (saved_bytes(copy, input.swap) != first)
        std::abort();
}

// Every version from 1 to the kind's current one, then one above it, which
// must fail before a byte is taken.
template <typename RECORD> void read_every_version(const INPUT &input, RECORD_KIND kind, int32_t fixed_size)
{
    SCOPED_RECORD_VERSIONS versions;
    const int current = current_record_version(kind);
    for (int version = 1; version <= current; ++version) {
        set_record_version(kind, version);
        read_and_check<RECORD>(input, version == current ? fixed_size : 0);
    }
    set_record_version(kind, current + 1);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    RECORD record;
    if (record.get_from_data_device(&device) || device.tell() != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const INPUT input{data + 1, size - 1, (data[0] & 1) != 0, (data[0] & 2) != 0};

    read_and_check<SHORT_BATTING_STATS>(input, SHORT_BATTING_STATS::STORED_SIZE);
    read_and_check<INDIVIDUAL_BATTING_STATS>(input, INDIVIDUAL_BATTING_STATS::STORED_SIZE);
    read_and_check<BATTING_STATS>(input, BATTING_STATS::STORED_SIZE);
    read_and_check<PITCHING_STATS>(input, PITCHING_STATS::STORED_SIZE);
    read_and_check<SCHOOL>(input, 0);
    read_every_version<BASIC_BATTING_STATS>(input, RECORD_KIND::BASIC_BATTING_LINE,
                                            BASIC_BATTING_STATS::STORED_SIZE);
    read_every_version<BASIC_PITCHING_STATS>(input, RECORD_KIND::BASIC_PITCHING_LINE,
                                             BASIC_PITCHING_STATS::STORED_SIZE);
    read_every_version<BASIC_FIELDING_STATS>(input, RECORD_KIND::FIELDING_LINE,
                                             BASIC_FIELDING_STATS::STORED_SIZE);
    read_every_version<FIELDING_STATS>(input, RECORD_KIND::FIELDING_LINE, FIELDING_STATS::STORED_SIZE);
    read_every_version<PLAYER_CONTRACT>(input, RECORD_KIND::CONTRACT, PLAYER_CONTRACT::STORED_SIZE);
    read_every_version<CONTRACT_OFFER>(input, RECORD_KIND::CONTRACT, CONTRACT_OFFER::STORED_SIZE);
    return 0;
}
