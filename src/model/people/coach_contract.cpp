// coach_contract.cpp - the job offer's stored form and its slot weight.
#include "model/people/coach_contract.h"

#include "model/links/id_change_table.h"
#include "model/world/stored_fields.h"
#include "utilities/game_random.h"

namespace {

template <typename MOVE> bool move_offer_fields(COACH_CONTRACT &offer, MOVE &move)
{
    return move(offer.salary)
        && move(offer.years)
        && move(offer.extension)
        && move(offer.offering_team_id)
        && move(offer.coach_id)
        && move(offer.answered)
        && move(offer.status)
        && move(offer.answers)
        && move(offer.days_waiting)
        && move(offer.offer_date)
        && move(offer.staff_slot)
        && move(offer.job_team_id);
}

} // namespace

bool COACH_CONTRACT::get_from_data_device(DATA_DEVICE *device)
{
    value = 0;
    STORED_FIELD_READER read(device);
    return move_offer_fields(*this, read);
}

bool COACH_CONTRACT::put_to_data_device(DATA_DEVICE *device)
{
    STORED_FIELD_WRITER write(device);
    return move_offer_fields(*this, write);
}

void COACH_CONTRACT::remap_ids(const ID_CHANGE_TABLE *table)
{
    change_id(&offering_team_id, ID_KIND::TEAM, table);
    change_id(&job_team_id, ID_KIND::TEAM, table);
    change_id(&coach_id, ID_KIND::COACH, table);
}

// The slots fold onto a scale of kinds of post: the two above 4 and above
// 6 step back, so related posts weigh alike.
int32_t staff_slot_offer_multiplier(int32_t staff_slot)
{
    int32_t kind = staff_slot;
    if (kind > 4)
        kind -= 1;
    if (kind > 6)
        kind -= 5;
    return round_to_int((10 - kind) / 3.0) + 1;
}
