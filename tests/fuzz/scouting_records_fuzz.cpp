// scouting_records_fuzz.cpp - reads a scouting report and a scouting set from
// arbitrary bytes under every report version, with and without the world's
// legacy-format flag: whatever reads took at least a report's shortest form
// per report kept, holds no dead report, and writes a current form that reads
// again to the same bytes; a version above the current one is refused
// untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/ratings/scouting_report.h"
#include "model/ratings/scouting_set.h"
#include "model/world/record_versions.h"
#include "support/memory_device.h"
#include "support/scoped_record_versions.h"

namespace {

struct SCOUTING_RECORDS_INPUT {
    const uint8_t *data;
    size_t size;
    bool swap;
    bool knows_size;
};

// The record's current form, read back under the current version without
// the flag, writes the same bytes again.
template <typename RECORD>
void check_current_form(RECORD &record, const SCOUTING_RECORDS_INPUT &input, size_t expected_size)
{
    SCOPED_RECORD_VERSIONS versions;
    reset_record_versions();
    set_world_legacy_format(false);
    const std::vector<uint8_t> first = saved_bytes(record, input.swap);
    if (first.size() != expected_size)
        std::abort();
    RECORD copy;
    if (!load_from_bytes(copy, first, input.swap) || saved_bytes(copy, input.swap) != first)
        std::abort();
}

void read_report(const SCOUTING_RECORDS_INPUT &input)
{
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    SCOUTING_REPORT report;
    if (!report.get_from_data_device(&device))
        return;
    if (device.tell() < SCOUTING_REPORT::MIN_STORED_SIZE)
        std::abort();
    check_current_form(report, input, SCOUTING_REPORT::STORED_SIZE);
}

void read_set(const SCOUTING_RECORDS_INPUT &input)
{
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    device.swap_bytes = input.swap;
    SCOUTING_SET set;
    if (!set.get_from_data_device(&device))
        return;
    const int32_t kept = set.reports.count();
    if (device.tell() < 9 + static_cast<int64_t>(kept) * SCOUTING_REPORT::MIN_STORED_SIZE)
        std::abort();
    for (int32_t i = 0; i < kept; ++i) {
        const SCOUTING_REPORT *report = set.reports.get(i);
        if (report == nullptr || report->scout_id == 0 || report->deleted)
            std::abort();
    }
    if (set.count_live_reports() != kept)
        std::abort();
    check_current_form(set, input, 9 + static_cast<size_t>(kept) * SCOUTING_REPORT::STORED_SIZE);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const SCOUTING_RECORDS_INPUT input{data + 1, size - 1, (data[0] & 1) != 0, (data[0] & 2) != 0};
    SCOPED_RECORD_VERSIONS versions;
    const int current = current_record_version(RECORD_KIND::SCOUTING_REPORT);
    for (bool is_legacy_world : {false, true}) {
        set_world_legacy_format(is_legacy_world);
        for (int version = 1; version <= current; ++version) {
            set_record_version(RECORD_KIND::SCOUTING_REPORT, version);
            read_report(input);
            read_set(input);
        }
    }
    set_record_version(RECORD_KIND::SCOUTING_REPORT, current + 1);
    MEMORY_DEVICE device(input.data, input.size, input.knows_size);
    SCOUTING_REPORT report;
    if (report.get_from_data_device(&device) || device.tell() != 0)
        std::abort();
    return 0;
}
