// purge_counts.cpp - the log of deleted records a purge could remove.
#include "model/world/purge_counts.h"

#include <string>

#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *DELETED_DATA_TAG = "deleted data";

// The number follows the label directly, so the label must bring its own trailing space. The tail
// is empty when there is nothing to add.
void log_count(const char *label, int32_t count, const std::string &tail = "")
{
    add_to_log_file(DELETED_DATA_TAG, (label + std::to_string(count) + tail).c_str());
}

// Leagues are only logged: nothing is returned, because PURGEABLE_RECORDS has no field for them.
// Without a world the loop never starts and zero is logged.
void log_leagues(const DATABASE &database)
{
    int32_t live = 0, deleted = 0;
    for (int32_t i = 0; database.world && i < database.world->leagues.count(); ++i)
        if (const LEAGUE *league = database.world->leagues.get(i))
            ++(league->league_inactive ? deleted : live);
    log_count("Number of Leagues: ", live, deleted ? "(plus deleted: " + std::to_string(deleted) + ")" : "");
}

// Sorts each team into exactly one of four groups and answers whether any deleted team has an
// empty history, the only kind counted as purgeable.
bool log_teams(const DATABASE &database)
{
    int32_t purgeable = 0, kept = 0, allstar = 0, regular = 0;
    for (int32_t i = 0; i < database.teams.count(); ++i) {
        const TEAM *team = database.teams.get(i);
        if (!team)
            continue;
        // Deletion is tested first, so a deleted all-star team counts among the deleted ones and
        // not as an all-star team.
        if (team->deleted)
            ++(team->history.count() == 0 ? purgeable : kept);
        else
            ++(team->allstar_team ? allstar : regular);
    }
    // This is the length of the list, empty slots included, so it can exceed the sum of the four
    // groups.
    log_count("Total number of teams: ", database.teams.count());
    log_count("Deleted teams without history which can be purged: ", purgeable);
    log_count("Deleted teams with history which can NOT be purged: ", kept);
    log_count("All-Star teams: ", allstar);
    log_count("Number of regular teams: ", regular);
    return purgeable > 0;
}

// Hidden players are logged but do not affect the answer; only deleted ones do.
bool log_players(const DATABASE &database)
{
    int32_t live = 0, deleted = 0, hidden = 0;
    // Deleted wins over hidden, so a player with both flags is counted once, as deleted.
    for (int32_t i = 0; i < database.players_by_id.count(); ++i)
        if (const PLAYER *player = database.players_by_id.get(i))
            ++(player->deleted ? deleted : player->hidden ? hidden : live);
    // Four deleted and two hidden give " (plus deleted: 4, hidden: 2)"; with only one kind present
    // the comma is left out.
    std::string tail;
    if (deleted || hidden) {
        tail = " (plus ";
        if (deleted)
            tail += "deleted: " + std::to_string(deleted);
        if (deleted && hidden)
            tail += ", ";
        if (hidden)
            tail += "hidden: " + std::to_string(hidden);
        tail += ")";
    }
    log_count("Number of Players: ", live, tail);
    return deleted > 0;
}

bool log_coaches(const DATABASE &database)
{
    int32_t live = 0, deleted = 0;
    for (int32_t i = 0; i < database.coaches.count(); ++i)
        if (const COACH *coach = database.coaches.get(i))
            ++(coach->deleted ? deleted : live);
    log_count("Number of Coaches: ", live, deleted ? " (plus deleted: " + std::to_string(deleted) + ")" : "");
    return deleted > 0;
}

} // namespace

// Each count is stored before the next runs, so all four logs are written even when the first kind
// already has something to purge.
PURGEABLE_RECORDS count_purgeable_records(const DATABASE &database)
{
    log_leagues(database);
    PURGEABLE_RECORDS found;
    found.teams = log_teams(database);
    found.players = log_players(database);
    found.coaches = log_coaches(database);
    return found;
}
