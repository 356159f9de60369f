// scouting_set.h - SCOUTING_SET, the reports of one scout without a team (or
// of no scout at all), as the league database keeps them in scouting.dat.
#pragma once

#include <cstdint>

#include "model/ratings/scouting_report.h"
#include "platform/data_device.h"
#include "platform/owned_ptr_array.h"

// Stored form: coach_id, deleted, the int32 count of reports not marked
// deleted, then those reports.
class SCOUTING_SET : public DATA_DEVICE_CLIENT {
public:
    SCOUTING_SET() = default;   // coach_id 0, no reports, not deleted
    SCOUTING_SET(const SCOUTING_SET &) = delete;
    SCOUTING_SET &operator=(const SCOUTING_SET &) = delete;

    // Replaces the reports with those read. A count the data cannot hold
    // fails before anything is made; reports are made one at a time, and
    // one with scout_id 0 or marked deleted is dropped after it is read. A
    // report that fails to read fails the set.
    bool get_from_data_device(DATA_DEVICE *device) override;
    // Writes the reports not marked deleted.
    bool put_to_data_device(DATA_DEVICE *device) override;

    int32_t count_live_reports() const;   // reports not marked deleted
    // A loaded set is kept only when it is not deleted, belongs to a coach
    // (or to no scout, -1) and holds a report.
    bool is_worth_keeping() const { return !deleted && coach_id != 0 && reports.count() > 0; }

    int32_t coach_id = 0;   // the scout whose reports these are; -1 reports made without a scout
    OWNED_PTRARRAY<SCOUTING_REPORT> reports;
    uint8_t deleted = 0;    // 1: dropped, neither saved nor kept when read
};
