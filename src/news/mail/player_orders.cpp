// player_orders.cpp - position abbreviations and the news' player orders.
#include "news/mail/player_orders.h"

#include <algorithm>
#include <iterator>

#include "model/people/player.h"

namespace {

// Turns a player's position or role code into an abbreviation and ranks players, larger values
// first. Both comparisons go to their next key only on a tie and end with the player id; the sort
// and the search for the best player take their order from them. The table is indexed by the code,
// so its order is fixed.
const char *const POSITION_ABBREVIATIONS[] = {
    nullptr, "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL",
};

// Negative when the larger value comes first.
int higher_first(int64_t a, int64_t b)
{
    // Compares instead of subtracting, so large values cannot overflow.
    return a > b ? -1 : a < b ? 1 : 0;
}

}  // namespace

const char *get_player_position_abbreviation(const PLAYER &player)
{
    const int code = player.get_position_or_role();
    // Code 0 must be refused because its entry is null. Code 11 gives "SP", 13 "CL" and 14 "-".
    if (code < 1 || code >= static_cast<int>(std::size(POSITION_ABBREVIATIONS)))
        return "-";
    return POSITION_ABBREVIATIONS[code];
}

int compare_scouted_ability(const SCOUTED_PLAYER &a, const SCOUTED_PLAYER &b)
{
    if (const int order = higher_first(a.ability, b.ability))
        return order;
    if (const int order = higher_first(a.potential, b.potential))
        return order;
    if (const int order = higher_first(a.potential_rating, b.potential_rating))
        return order;
    // A null player counts as id 0 and comes after positive ids.
    return higher_first(a.player ? a.player->player_id : 0, b.player ? b.player->player_id : 0);
}

void sort_by_scouted_ability(std::vector<SCOUTED_PLAYER> *players)
{
    std::stable_sort(players->begin(), players->end(),
                     [](const SCOUTED_PLAYER &a, const SCOUTED_PLAYER &b) { return compare_scouted_ability(a, b) < 0; });
}

int compare_overall_rating(const RATED_PLAYER &a, const RATED_PLAYER &b)
{
    if (const int order = higher_first(a.overall_rating, b.overall_rating))
        return order;
    return higher_first(a.player ? a.player->player_id : 0, b.player ? b.player->player_id : 0);
}

PLAYER *find_best_by_overall_rating(const std::vector<PLAYER *> &players)
{
    const RATED_PLAYER *best = nullptr;
    std::vector<RATED_PLAYER> rated;
    rated.reserve(players.size());
    for (PLAYER *player : players)
        if (player)
            rated.push_back({player, player->get_current_ability_rating(player->league_id)});
    // The list is complete before best points into it, since growth could move its elements.
    for (const RATED_PLAYER &candidate : rated)
        if (!best || compare_overall_rating(candidate, *best) < 0)
            best = &candidate;
    // Returns the player's pointer, as the rated list ends with this function.
    return best ? best->player : nullptr;
}
