// scouted_ratings.cpp - a scout's view of a player. So far a computation
// names the player and the scout and dates the report; the view itself
// comes with the scouted ratings.
#include "model/ratings/scouting_report.h"

#include "app/app_state.h"
#include "model/world/database.h"
#include "model/world/world.h"

int SCOUTING_REPORT::compute_scouted_ratings(int32_t player, int32_t scout, bool quick_look)
{
    const DATABASE *loaded = app_state.database;
    if (!loaded || !loaded->get_player(player) || (scout != -1 && !loaded->get_coach(scout)))
        return -1;
    player_id = player;
    scout_id = scout;
    quick = quick_look ? 1 : 0;
    if (loaded->world)
        scouting_date = loaded->world->current_date;
    return 0;
}

int SCOUTING_REPORT::scout_player(bool quick_look)
{
    return compute_scouted_ratings(player_id, scout_id, quick_look);
}
