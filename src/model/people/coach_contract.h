// coach_contract.h - COACH_CONTRACT, a job offer a team has made to a coach,
// and the weight of the offered staff slot when offers are ranked.
#pragma once

#include <cstdint>

#include "platform/data_device.h"
#include "utilities/calendar_date.h"

class ID_CHANGE_TABLE;

// Every field starts at 0 and the date unset. value ranks the coach's offers
// and is never stored: an offer read back has 0 until they are ranked again.
//
// Stored form, 36 bytes: salary, years, extension, offering team, coach,
// answered, status, answers, days waiting, offer date, staff slot, job team.
class COACH_CONTRACT : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 36;
    static constexpr int16_t STATUS_STANDING = 0;
    static constexpr int16_t STATUS_TURNED_DOWN = -1;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // The offering team, the job team and the coach.
    void remap_ids(const ID_CHANGE_TABLE *table);

    int32_t salary = 0;             // per year
    uint8_t years = 0;
    int32_t offering_team_id = 0;   // for a human offer, the active manager's team; gets the reaction mails
    int32_t job_team_id = 0;        // the team that hires
    int32_t coach_id = 0;
    uint8_t extension = 0;          // extends the coach's running contract
    uint8_t answered = 0;
    int16_t status = STATUS_STANDING;
    int16_t answers = 0;            // answers to this team's offers; computer teams renew while at most 4
    int16_t days_waiting = 0;       // without an answer
    int32_t staff_slot = 0;         // 1..13
    CALENDAR_DATE offer_date;
    int32_t value = 0;              // memory only
};

// The rank weight of an offered staff slot: slots 1..13 give 4, 4, 3, 3, 3,
// 3, 2, 4, 3, 3, 3, 2, 2.
int32_t staff_slot_offer_multiplier(int32_t staff_slot);
