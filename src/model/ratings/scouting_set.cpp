// scouting_set.cpp - the scouting set's stored form.
#include "model/ratings/scouting_set.h"

#include <cstdio>
#include <memory>

#include "utilities/program_log.h"

namespace {

// Loads and saves one scouting set through a DATA_DEVICE, as a short header followed by its
// reports. Loading empties the set, then reads as many reports as the header counts, but may keep
// fewer. Saving counts and writes by the same is_live test, so the stored count matches the
// reports behind it.
bool is_live(const SCOUTING_REPORT *report)
{
    return report != nullptr && !report->deleted;
}

void log_loaded_set(int32_t coach_id, int32_t report_count)
{
    if (!is_logging_on())
        return;
    char message[80];
    std::snprintf(message, sizeof message, "Coach ID=%d, scouting reports=%d", coach_id, report_count);
    add_to_log_file("load scouting set", message);
}

} // namespace

int32_t SCOUTING_SET::count_live_reports() const
{
    int32_t live = 0;
    for (int32_t i = 0; i < reports.count(); ++i)
        if (is_live(reports.get(i)))
            ++live;
    return live;
}

bool SCOUTING_SET::get_from_data_device(DATA_DEVICE *device)
{
    reports.clear();
    int32_t report_count = 0;
    if (!(device->get_int32(&coach_id) && device->get_uint8(&deleted) && device->get_int32(&report_count)))
        return false;
    // Logged before the range check, so the log shows even a count that is then refused.
    log_loaded_set(coach_id, report_count);
    // Every report takes at least its shortest form, so a count the data
    // cannot hold is refused before anything is made.
    if (report_count < 0
        || !device->can_hold(static_cast<int64_t>(report_count) * SCOUTING_REPORT::MIN_STORED_SIZE)) {
        device->failed = true;
        return false;
    }
    for (int32_t i = 0; i < report_count; ++i) {
        auto report = std::make_unique<SCOUTING_REPORT>();
        // A failure here frees this report but leaves the earlier ones in the set.
        if (!report->get_from_data_device(device))
            return false;
        // Skipped only once fully read, so the device stands at the next report: a count of 3 with
        // one deleted reads 3 and keeps 2.
        if (report->scout_id == 0 || report->deleted)
            continue;
        if (!reports.add(std::move(report))) {
            device->failed = true;
            return false;
        }
    }
    return true;
}

bool SCOUTING_SET::put_to_data_device(DATA_DEVICE *device)
{
    if (!(device->put_int32(coach_id) && device->put_uint8(deleted) && device->put_int32(count_live_reports())))
        return false;
    for (int32_t i = 0; i < reports.count(); ++i) {
        SCOUTING_REPORT *report = reports.get(i);
        if (is_live(report) && !report->put_to_data_device(device))
            return false;
    }
    return true;
}
