// coach_task.h - COACH_TASK, one scouting assignment of a coach: the task he
// works on, one of his queued tasks or his standing task.
#pragma once

#include <cstdint>

#include "platform/data_device.h"

class ID_CHANGE_TABLE;

// What data names, by type. Types 6 to 9 are the quick forms of 1, 0, 2 and
// 3 (a day for a player, half the time otherwise).
enum COACH_TASK_TYPE : int32_t {
    TASK_SCOUT_PLAYER = 0,
    TASK_SCOUT_TEAM = 1,
    TASK_SCOUT_ORGANIZATION = 2,
    TASK_SCOUT_LEAGUE = 3,
    TASK_SCOUT_DRAFT_POOL = 4,   // data: the league
    TASK_SCOUT_NATION = 5,
    TASK_QUICK_SCOUT_TEAM = 6,
    TASK_QUICK_SCOUT_PLAYER = 7,
    TASK_QUICK_SCOUT_ORGANIZATION = 8,
    TASK_QUICK_SCOUT_LEAGUE = 9,
    TASK_SCOUT_NEXT_OPPONENT = 10,   // data unused
};

// Stored form, 14 bytes: busy, flag, type, data, days_left.
class COACH_TASK : public DATA_DEVICE_CLIENT {
public:
    static constexpr int32_t STORED_SIZE = 14;

    bool get_from_data_device(DATA_DEVICE *device) override;
    bool put_to_data_device(DATA_DEVICE *device) override;

    // Maps data to its new id by the kind of target the type names.
    void remap_ids(const ID_CHANGE_TABLE *table);

    uint8_t busy = 0;   // running; only the current task's is read
    // Stored and copied into the current task when a queued or standing
    // task becomes current; nothing else reads it.
    uint8_t flag = 1;
    int32_t type = TASK_SCOUT_PLAYER;
    int32_t data = 0;        // the target's id
    int32_t days_left = 0;   // until the task completes
};
