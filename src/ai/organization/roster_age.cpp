// roster_age.cpp - the age of a team's major-league roster.
#include "ai/organization/roster_age.h"

#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"

namespace {

// Two measures of a roster's age, both working on the list in team->players. The average first
// refills that list with the active roster and the disabled list, then takes the mean of the exact
// ages. The core check fills nothing: it sorts and counts whatever the list holds, so the caller
// must have filled it beforehand.
constexpr int CORE_SIZE = 7;
constexpr int OLD_AGE = 34;
constexpr int OLD_PLAYERS_MAKING_AN_OLD_CORE = 3;

// Best first; equal values put the higher player id first.
int16_t by_value_best_first(const void *element_a, const void *element_b, intptr_t)
{
    const auto *a = static_cast<const PLAYER *>(element_a);
    const auto *b = static_cast<const PLAYER *>(element_b);
    if (a->values.overall_value != b->values.overall_value)
        return a->values.overall_value > b->values.overall_value ? -1 : 1;
    if (a->player_id != b->player_id)
        return a->player_id > b->player_id ? -1 : 1;
    return 0;
}

} // namespace

double get_average_roster_age(TEAM *team)
{
    team->get_active_roster(true);
    const DATABASE *database = get_loaded_database();
    for (const int32_t id : team->disabled_list)
        if (PLAYER *player = database && id > 0 ? database->get_player(id) : nullptr; player && !player->deleted)
            team->players.add(player);
    const WORLD *world = get_loaded_world();
    const int today = world ? world->current_date.get_day_of_year() : 0;
    double sum = 0;
    int32_t count = 0;
    for (int32_t i = 0; i < team->players.count(); ++i) {
        const PLAYER *player = team->players.get_as<PLAYER>(i);
        if (!player)
            continue;
        // Day of the year against day of the year, so a birthday still to come gives a negative
        // number and is counted from last year's instead. Today 100 and birthday 300 give -200,
        // then 165, and a player of 27 counts as 27.45.
        int days_since_birthday = today - player->date_of_birth.get_day_of_year();
        if (days_since_birthday < 0)
            days_since_birthday += 365;
        sum += player->age + days_since_birthday / 365.0;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

bool has_old_core(TEAM *team)
{
    // The id tie-break keeps the choice of the seventh man independent of the order in which the
    // list was filled.
    team->players.sort(by_value_best_first, 0);
    int old_players = 0;
    for (int32_t i = 0; i < team->players.count() && i < CORE_SIZE; ++i)
        if (const PLAYER *player = team->players.get_as<PLAYER>(i); player && player->age >= OLD_AGE)
            ++old_players;
    return old_players >= OLD_PLAYERS_MAKING_AN_OLD_CORE;
}
