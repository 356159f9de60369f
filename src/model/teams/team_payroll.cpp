// team_payroll.cpp - what a team pays its players and its staff this season:
// the front office answers (links/ai_finances.h); the plain sums here stand
// until it does.
#include "model/teams/team.h"

#include <cstdint>

#include "model/links/ai_finances.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "platform/inline_vector.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

int32_t clamp_to_int32(int64_t sum)
{
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

int64_t own_staff_salaries(const TEAM &team)
{
    // Kept with its block: each game's gate asks for both sides.
    thread_local PTRARRAY staff;
    staff.clear_elements();
    team.get_staff(&staff);
    int64_t sum = 0;
    for (int32_t i = 0; i < staff.count(); ++i)
        if (const COACH *coach = staff.get_as<COACH>(i))
            sum += coach->contract_salary;
    return sum;
}

// Each team of the organization once, so that a damaged league whose
// affiliates list each other ends.
using SEEN_TEAMS = INLINE_VECTOR<int32_t, 8>;

void add_staff_salaries(const TEAM &team, SEEN_TEAMS *seen, int64_t *sum)
{
    for (const int32_t id : *seen)
        if (id == team.team_id)
            return;
    seen->push_back(team.team_id);
    *sum += own_staff_salaries(team);
    for (const int32_t id : team.affiliate_team_ids)
        if (const TEAM *affiliate = id > 0 ? get_loaded_team(id) : nullptr)
            add_staff_salaries(*affiliate, seen, sum);
}

} // namespace

int32_t plain_payroll(TEAM *team, bool, bool, const PTRARRAY *list)
{
    if (!list) {
        team->get_organization_roster();
        list = &team->players;
    }
    int64_t sum = 0;
    for (int32_t i = 0; i < list->count(); ++i)
        if (const PLAYER *player = list->get_as<PLAYER>(i))
            sum += player->contract.current_salary();
    return round_up_money_amount(clamp_to_int32(sum), false);
}

int32_t plain_staff_payroll(const TEAM *team)
{
    SEEN_TEAMS seen;
    int64_t sum = 0;
    add_staff_salaries(*team, &seen, &sum);
    return clamp_to_int32(sum);
}

int32_t TEAM::get_payroll(const PTRARRAY *list)
{
    return ai_finance_link.payroll(this, false, false, list);
}

int32_t TEAM::get_payroll(bool with_offers, bool minor_share, const PTRARRAY *list)
{
    return ai_finance_link.payroll(this, with_offers, minor_share, list);
}

int32_t TEAM::get_staff_payroll() const
{
    return ai_finance_link.staff_payroll(this);
}
