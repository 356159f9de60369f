// coach_task.cpp - the coach task's stored form and the kinds of its targets.
#include "model/people/coach_task.h"

#include "model/links/id_change_table.h"
#include "model/world/stored_fields.h"

namespace {

// One field order serves both reading and writing, so the two can't drift apart. The sizes add up
// to 1 + 1 + 4 + 4 + 4 = 14 bytes. The && chain stops at the first failed move, so a failed read
// can leave the earlier fields already replaced.
template <typename MOVE> bool move_task_fields(COACH_TASK &task, MOVE &move)
{
    return move(task.busy) && move(task.flag) && move(task.type) && move(task.data) && move(task.days_left);
}

} // namespace

bool COACH_TASK::get_from_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_READER read(device);
    return move_task_fields(*this, read);
}

bool COACH_TASK::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_task_fields(*this, write);
}

void COACH_TASK::remap_ids(const ID_CHANGE_TABLE *table)
{
    // data is an id whose kind depends on type, so mapping it with the wrong kind would point it
    // at an unrelated record. An unlisted type leaves data as it is.
    switch (type) {
    case TASK_SCOUT_PLAYER:
    case TASK_QUICK_SCOUT_PLAYER:
        change_id(&data, ID_KIND::PLAYER, table);
        break;
    case TASK_SCOUT_TEAM:
    case TASK_SCOUT_ORGANIZATION:
    case TASK_QUICK_SCOUT_TEAM:
    case TASK_QUICK_SCOUT_ORGANIZATION:
    case TASK_SCOUT_NEXT_OPPONENT:
        change_id(&data, ID_KIND::TEAM, table);
        break;
    case TASK_SCOUT_LEAGUE:
    case TASK_SCOUT_DRAFT_POOL:
    case TASK_QUICK_SCOUT_LEAGUE:
        change_id(&data, ID_KIND::LEAGUE, table);
        break;
    case TASK_SCOUT_NATION:
        change_id(&data, ID_KIND::NATION, table);
        break;
    default:
        break;
    }
}
