// storyline_person_conditions.cpp - what the person conditions read of any
// player, coach or owner: age, traits, build, nation and home town.
#include "news/storylines/storyline_condition_tests.h"

#include "model/leagues/league.h"
#include "model/people/person.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/database.h"
#include "model/world/state.h"
#include "model/world/world.h"

namespace {

// Answers questions about the person in a condition's subject by copying a field or following ids
// through the subject's database. The age, greed, loyalty, build and nation readers need only the
// person, while the league, birth state and distance readers return CONDITION_FAILS when a lookup
// on the way finds nothing. This helper serves the two birth place readers and gives null without
// a database, a world or a matching city.
const CITY *birth_city(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const WORLD *world = subject.database ? subject.database->world.get() : nullptr;
    return world ? world->get_city(subject.person->city_of_birth_id) : nullptr;
}

}  // namespace

CONDITION_VALUE read_person_age(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.person->age);
}

CONDITION_VALUE read_person_greed(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.person->personality_greed);
}

CONDITION_VALUE read_person_loyalty(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.person->personality_loyalty);
}

CONDITION_VALUE read_person_bmi(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.person->get_body_mass_index());
}

CONDITION_VALUE read_person_foreign(const STORYLINE_CONDITION_SUBJECT &subject)
{
    // The person's own league sets the home nation, not its parent. Without a league there is
    // nothing to compare, so the condition fails instead of calling him foreign.
    const LEAGUE *league = subject.database ? subject.database->get_league(subject.person->league_id) : nullptr;
    return league ? condition_flag(league->nation_id != subject.person->nation_id) : CONDITION_FAILS;
}

CONDITION_VALUE read_person_nation(const STORYLINE_CONDITION_SUBJECT &subject)
{
    return condition_value(subject.person->nation_id);
}

CONDITION_VALUE read_person_birth_state(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const CITY *city = birth_city(subject);
    // A city may have no state, and that fails like an unknown city.
    return city && city->state ? condition_value(city->state->id) : CONDITION_FAILS;
}

CONDITION_VALUE read_person_hometown_distance(const STORYLINE_CONDITION_SUBJECT &subject)
{
    const CITY *home = birth_city(subject);   // null without a world, too
    // A home city proves that database and world exist, so the chain below follows both without
    // testing them again.
    const TEAM *team = home ? subject.database->get_team(subject.person->team_id) : nullptr;
    const CITY *team_city = team ? subject.database->world->get_city(team->city_id) : nullptr;
    if (!team_city)
        return CONDITION_FAILS;
    return condition_value(CITY::get_distance(home, *team_city));
}
