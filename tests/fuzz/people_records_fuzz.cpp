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
#include "support/record_fuzz.h"

namespace {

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

// Reads RECORD under the slot's present version; fixed-size records write
// exactly their stored size.
template <typename RECORD> void read_and_check(const RECORD_FUZZ_INPUT &input, int32_t fixed_size)
{
    RECORD record;
    if (!read_fuzz_record(input, &record))
        return;
    use_values(record);
    check_current_form(record, input.swap, FORM_CHECK::SAME_BYTES, fixed_size);
}

// Every version from 1 to the kind's current one, then one above it, which
// must fail before a byte is taken.
template <typename RECORD> void read_every_version(const RECORD_FUZZ_INPUT &input, RECORD_KIND kind, int32_t fixed_size)
{
    const int current = current_record_version(kind);
    for_every_record_version<RECORD>(
        input, kind, [&](int version) { read_and_check<RECORD>(input, version == current ? fixed_size : 0); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RECORD_FUZZ_INPUT input;
    if (!split_record_fuzz_input(data, size, &input))
        return 0;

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
