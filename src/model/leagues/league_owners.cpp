// league_owners.cpp - the teams' people at the season's turn: the staff
// reviews and the pool of free-agent coaches, and the owners who pass on
// and hand the team to an heir.
#include "model/leagues/league.h"

#include <cstdint>
#include <memory>

#include "app/app_state.h"
#include "model/links/ai_finances.h"
#include "model/links/news_owner.h"
#include "model/people/coach.h"
#include "model/ratings/coach_creation.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

constexpr int SUCCESSION_DAY_DRAW = 77;
constexpr int OLDEST_SAFE_AGE = 60;
constexpr int VERY_OLD_AGE = 80;

constexpr uint8_t POOLED_COACH_KINDS[] = {COACH_MANAGER,        COACH_BENCH_COACH,   COACH_GENERAL_MANAGER,
                                          COACH_PITCHING_COACH, COACH_HITTING_COACH, COACH_SCOUT,
                                          COACH_TEAM_TRAINER};

// Empty slots in the coach list are skipped, and a coach who is retired or deleted does not count
// even with free_agent still set.
int count_free_agent_coaches(const DATABASE &database, uint8_t kind)
{
    int count = 0;
    for (int32_t i = 0; i < database.coaches.count(); ++i) {
        const COACH *coach = database.coaches.get(i);
        if (coach && coach->free_agent && !coach->retired && !coach->deleted && coach->position == kind)
            ++count;
    }
    return count;
}

bool league_owners_passes_on(const COACH &owner)
{
    // The day draw stands before the age test, so it is made for an owner of any age; swapping the
    // two would change how many random numbers a run uses.
    if (get_random_number(365) != SUCCESSION_DAY_DRAW || owner.age <= OLDEST_SAFE_AGE)
        return false;
    // The limit grows by one with each year of age: 2 at 61, 11 at 70, 21 at 80.
    const int drawn = get_random_number(100);
    if (drawn <= owner.age - 59)
        return true;
    // A second chance that can only succeed above 80. The draw is again made before the age is
    // looked at.
    return get_random_number(3) == 1 && owner.age > VERY_OLD_AGE;
}

void hand_to_heir(DATABASE *database, TEAM *team, COACH *owner)
{
    // The heir is made before anything is changed, so when that fails the old owner simply keeps
    // the team.
    std::unique_ptr<COACH> created = convert_person_to_coach(*owner);
    if (!created)
        return;
    // The plain pointer is taken before the move, which empties created; from then on the heir
    // belongs to the database.
    COACH *heir = created.get();
    database->add_coach(std::move(created));
    // The comparison needs the heir's former team_id, so it must come before the assignment below.
    if (heir->team_id != team->team_id)
        heir->changed = 1;
    heir->team_id = team->team_id;
    heir->organization_id = team->team_id;
    heir->league_id = team->league_id;
    heir->free_agent = 0;
    team->owner = heir->player_id;

    owner->make_free_agent();
    // Being retired also keeps the former owner out of count_free_agent_coaches.
    owner->retired = 1;
    owner->deceased = 1;
    owner->free_picture();
    news_owner_link.send_owner_change_message(team, owner, heir, true);
}

} // namespace

void LEAGUE::review_league_staff()
{
    PTRARRAY teams;
    get_teams(&teams, true);
    int32_t team_count = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        // Only teams that pass this test are counted, and that count sets the size of the coach
        // pool below.
        if (team->deleted || team->league_id != league_id)
            continue;
        ai_finance_link.review_staff_contracts(team);
        ++team_count;
    }
    DATABASE *database = app_state.database;
    if (!database)
        return;
    for (const uint8_t kind : POOLED_COACH_KINDS) {
        int count = count_free_agent_coaches(*database, kind);
        // Refilling starts below half the team count but runs to one above it. With 30 teams a
        // kind with 15 coaches is left alone, while one with 14 grows to 16. With fewer than two
        // teams the half is 0 and nothing is created.
        if (count >= team_count / 2)
            continue;
        while (count <= team_count / 2) {
            std::unique_ptr<COACH> coach =
                create_coach(database, kind, this, kind != COACH_TEAM_TRAINER, true, nullptr);
            // Without a new coach the count would not grow, so the loop has to be left here or it
            // could go on forever.
            if (!coach)
                break;
            database->add_coach(std::move(coach));
            ++count;
        }
    }
}

void LEAGUE::check_owner_successions()
{
    DATABASE *database = app_state.database;
    if (!database)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *team = teams.get_as<TEAM>(i);
        // An owner id of 0 or less means no owner; an id the database does not find is passed over
        // by the null test below.
        COACH *owner = team->owner > 0 ? database->get_coach(team->owner) : nullptr;
        if (owner && league_owners_passes_on(*owner))
            hand_to_heir(database, team, owner);
    }
}
