// player_erase_stats.cpp - a player's statistics lines of one league, or
// of all, deleted.
#include "model/people/player.h"

#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"

namespace {

// League id 0 stands for all leagues and empties the list outright, null entries included. With
// another id, null entries stay where they are.
template <typename LINE> void erase_lines(OWNED_PTRARRAY<LINE> &lines, int32_t league_id)
{
    if (league_id == 0) {
        lines.clear_elements();
        return;
    }
    // Goes from the end down, so that a removal leaves the indexes still to be visited as they
    // were.
    for (int32_t i = lines.count() - 1; i >= 0; --i)
        if (const LINE *line = lines.get(i); line && line->league_id == league_id)
            lines.remove(i);
}

}  // namespace

// Touches the season and game lines only; at-bat lines, batter-against-pitcher lines, awards and
// streaks stay.
void PLAYER::erase_career_stats(int32_t league_id)
{
    for (auto *lines : {&batting_lines, &batting_lines_2, &batting_lines_3, &game_batting_lines})
        erase_lines(*lines, league_id);
    for (auto *lines : {&pitching_lines, &pitching_lines_2, &pitching_lines_3, &game_pitching_lines})
        erase_lines(*lines, league_id);
    for (auto *lines : {&fielding_lines, &fielding_lines_2, &fielding_lines_3})
        erase_lines(*lines, league_id);
    forget_stats_value_parts();
    changed = 1;
}
