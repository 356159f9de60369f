// ai_staff.cpp - the default of the staff-firing hook.
#include "model/links/ai.h"

#include "app/app_state.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/database.h"

namespace {

// The unnamed flag is ignored by this default. With no database, no coach of that id or no team,
// nothing happens.
void release_from_staff(TEAM *team, int32_t coach_id, bool)
{
    COACH *coach = app_state.database ? app_state.database->get_coach(coach_id) : nullptr;
    if (team && coach)
        team->release_coach(coach, true);
}

constexpr AI_STAFF_LINK DEFAULT_STAFF_LINK = {release_from_staff};

} // namespace

AI_STAFF_LINK ai_staff_link = DEFAULT_STAFF_LINK;

// Null, or a link with a null member, brings back the plain release above.
void install_ai_staff_link(const AI_STAFF_LINK *link)
{
    ai_staff_link.fire_staff_member =
        link && link->fire_staff_member ? link->fire_staff_member : DEFAULT_STAFF_LINK.fire_staff_member;
}
