// team_payroll.cpp - what a team pays its players and its staff this season.
#include "model/teams/team.h"

#include <cstdint>

#include "model/people/coach.h"
#include "model/people/player.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

int32_t clamp_to_int32(int64_t sum)
{
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

} // namespace

int32_t TEAM::get_payroll(const PTRARRAY *list)
{
    if (!list) {
        get_organization_roster();
        list = &players;
    }
    int64_t sum = 0;
    for (int32_t i = 0; i < list->count(); ++i)
        if (const PLAYER *player = list->get_as<PLAYER>(i))
            sum += player->contract.current_salary();
    return round_up_money_amount(clamp_to_int32(sum), false);
}

int32_t TEAM::get_staff_payroll() const
{
    PTRARRAY staff;
    get_staff(&staff);
    int64_t sum = 0;
    for (int32_t i = 0; i < staff.count(); ++i)
        if (const COACH *coach = staff.get_as<COACH>(i))
            sum += coach->contract_salary;
    return clamp_to_int32(sum);
}
