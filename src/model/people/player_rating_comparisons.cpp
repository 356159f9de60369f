// player_rating_comparisons.cpp - how players order by shown ratings,
// pitches, values, personal data, contract and service time.
#include "model/people/player_rating_comparisons.h"

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/comparator_parts.h"
#include "model/people/player.h"
#include "model/people/player_comparisons.h"
#include "model/people/statistic_code_comparators.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "ui/toolkit/grid_values.h"
#include "utilities/game_random.h"

namespace {

// Supplies the ordering functions for sorting players by ratings, draft, salary and contract
// status. They take two untyped entries, answer 0 when either is null, turn both players into keys
// and pass the flag on to compare_values for the direction. Most settle equal keys by name through
// one shared helper. Ratings go through the loaded world's display settings first, so players who
// look alike on screen count as equal. Many comparators are generated from lists by the macros in
// the middle.
constexpr uint8_t UNKNOWN_POPULARITY = 7;
constexpr uint8_t HIDDEN_RATING_DISPLAY = 2;
constexpr uint8_t STARS_RATING_DISPLAY = 0;


const WORLD *rating_comparisons_loaded_world()
{
    return app_state.database ? app_state.database->world.get() : nullptr;
}

// The unknown code would otherwise sort above the smaller real values; as -1 it falls below them
// all.
int popularity_key(uint8_t popularity) { return popularity == UNKNOWN_POPULARITY ? -1 : popularity; }


// The key's order, else the tie-break's with the same flag.
template <typename KEY>
int16_t rating_comparisons_by_key(KEY key_a, KEY key_b, const void *a, const void *b, intptr_t flag, PTRARRAY::COMPARE tie_break)
{
    const int order = compare_values(key_a, key_b, flag != 0);
    return order != 0 ? comparator_result(order) : tie_break(a, b, flag);
}

// A key that some players lack (0): those come first in either direction.
int16_t missing_first(int key_a, int key_b, const void *a, const void *b, intptr_t flag)
{
    if ((key_a == 0) != (key_b == 0))
        return key_a == 0 ? -1 : 1;
    // Only the numbers follow the flag. Equal ones go to the name with a fixed 0, so names run the
    // same way in both directions.
    const int order = compare_values(key_a, key_b, flag != 0);
    return order != 0 ? comparator_result(order) : compare_players_by_name(a, b, 0);
}

// The display rating as the world's display mode shows it.
double displayed_rating(int32_t rating)
{
    const WORLD *world = rating_comparisons_loaded_world();
    if (!world)
        return rating;
    // Hidden ratings become the same 0 for everybody, so the order falls to the names and gives
    // nothing away.
    if (world->overall_rating_display == HIDDEN_RATING_DISPLAY)
        return 0;
    // Ratings that round to the same stars tie, and the names decide between them.
    if (world->overall_rating_display == STARS_RATING_DISPLAY)
        return rating_to_stars(rating);
    return rating;
}

int draft_round_key(const PLAYER &player)
{
    // The supplemental round is slotted between the first and second: round 1 stays 1,
    // supplemental is 2, round 2 becomes 3 and round 3 becomes 4. A round of 0 stays 0 and keeps
    // its place below the first.
    if (player.draft_supplemental)
        return 2;
    return player.draft_round > 1 ? player.draft_round + 1 : player.draft_round;
}

// 0 arbitration eligible, 2 under team control, 1 any other status.
int control_rank(const LEAGUE &league, const PLAYER &player)
{
    // Arbitration is asked first, so a player who is also under team control still ranks 0.
    if (league.is_arbitration_eligible(player.player_id))
        return 0;
    return league.is_under_team_control(player.player_id) ? 2 : 1;
}

}   // namespace

// Converts a rating to the scale the world uses for its kind, so sorting follows the number shown.
// Without a loaded world the rating comes back unchanged.
int32_t get_shown_rating(int32_t rating, SHOWN_RATING_KIND kind)
{
    const WORLD *world = rating_comparisons_loaded_world();
    if (!world)
        return rating;
    // Kinds other than current and potential keep this scale.
    uint8_t scale = world->other_ratings_scale;
    if (kind == SHOWN_RATING_KIND::CURRENT)
        scale = world->player_ratings_scale;
    else if (kind == SHOWN_RATING_KIND::POTENTIAL)
        scale = world->potential_ratings_scale;
    return UTILITY_FUNCTIONS::get_rating_value(static_cast<RATING_SCALE>(scale), rating);
}

int32_t get_player_contract_value(const PLAYER &player) { return player.contract.get_total_value(); }

int32_t get_player_extension_value(const PLAYER &player) { return player.contract_extension.get_total_value(); }

// The rating argument is an expression that reads a variable called player, so the lambda's
// parameter must keep that name. The next two macros depend on the same thing with their key
// argument.
#define KVRN_DEFINE_SHOWN_RATING_COMPARATOR(name, rating, kind)                                                   \
    int16_t name(const void *a, const void *b, intptr_t flag)                                                     \
    {                                                                                                             \
        if (!a || !b)                                                                                             \
            return 0;                                                                                             \
        auto shown = [](const PLAYER &player) { return get_shown_rating(rating, SHOWN_RATING_KIND::kind); };      \
        return rating_comparisons_by_key(shown(*compared_player(a)), shown(*compared_player(b)), a, b, flag, compare_players_by_name);           \
    }
// The list macro calls the one above for its entries and so defines a function for each. The
// helper macro is undefined right after, having no further use.
KVRN_SHOWN_RATING_COMPARATORS(KVRN_DEFINE_SHOWN_RATING_COMPARATOR)
#undef KVRN_DEFINE_SHOWN_RATING_COMPARATOR

#define KVRN_DEFINE_RAW_RATING_COMPARATOR(name, key, tie_break)                                                   \
    int16_t name(const void *a, const void *b, intptr_t flag)                                                     \
    {                                                                                                             \
        if (!a || !b)                                                                                             \
            return 0;                                                                                             \
        auto read = [](const PLAYER &player) { return static_cast<int64_t>(key); };                               \
        return rating_comparisons_by_key(read(*compared_player(a)), read(*compared_player(b)), a, b, flag, tie_break);                           \
    }
KVRN_RAW_RATING_COMPARATORS(KVRN_DEFINE_RAW_RATING_COMPARATOR)
#undef KVRN_DEFINE_RAW_RATING_COMPARATOR

#define KVRN_DEFINE_UNTIED_COMPARATOR(name, key)                                                                  \
    int16_t name(const void *a, const void *b, intptr_t flag)                                                     \
    {                                                                                                             \
        if (!a || !b)                                                                                             \
            return 0;                                                                                             \
        auto read = [](const PLAYER &player) { return static_cast<double>(key); };                                \
        return comparator_result(compare_values(read(*compared_player(a)), read(*compared_player(b)), flag != 0));                       \
    }
KVRN_UNTIED_PLAYER_COMPARATORS(KVRN_DEFINE_UNTIED_COMPARATOR)
#undef KVRN_DEFINE_UNTIED_COMPARATOR

int32_t (*stored_player_demand)(int32_t player_id) = nullptr;

int16_t compare_players_by_demand(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    // The demand comes through a function pointer that starts out null. Until it is set, both
    // demands are 0 and the order is by name.
    const auto demand = [](const void *entry) {
        return stored_player_demand ? stored_player_demand(compared_player(entry)->player_id) : 0;
    };
    return rating_comparisons_by_key(demand(a), demand(b), a, b, flag, compare_players_by_name);
}

int16_t compare_players_by_overall_rating(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    // The ratings are compared as displayed, so two different ratings with one star value go to
    // the names.
    return rating_comparisons_by_key(displayed_rating(compared_player(a)->display_overall_rating),
                  displayed_rating(compared_player(b)->display_overall_rating), a, b, flag, compare_players_by_name);
}

int16_t compare_players_by_potential_rating(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    return rating_comparisons_by_key(displayed_rating(compared_player(a)->display_potential_rating),
                  displayed_rating(compared_player(b)->display_potential_rating), a, b, flag, compare_players_by_name);
}

int16_t compare_players_by_role(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    return missing_first(compared_player(a)->role, compared_player(b)->role, a, b, flag);
}

int16_t compare_players_by_uniform_number(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    // A number of 0 counts as missing, so players without one lead the list whichever way it is
    // sorted.
    return missing_first(compared_player(a)->roster_uniform_number, compared_player(b)->roster_uniform_number, a, b, flag);
}

int16_t compare_players_by_draft_position(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    const PLAYER &player_a = *compared_player(a);
    const PLAYER &player_b = *compared_player(b);
    // The pick is looked at only within the same round key; pick 1 of round 2 does not meet pick
    // 30 of round 1.
    const int order = compare_values(draft_round_key(player_a), draft_round_key(player_b), flag != 0);
    if (order != 0)
        return comparator_result(order);
    return rating_comparisons_by_key(player_a.draft_pick, player_b.draft_pick, a, b, flag, compare_players_by_name);
}

int16_t compare_players_by_salary(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    const int32_t salary_a = compared_player(a)->contract.current_salary();
    const int32_t salary_b = compared_player(b)->contract.current_salary();
    // With no salary on either side the free agent type decides. If just one player has a salary,
    // the other takes part as a plain 0.
    if (salary_a == 0 && salary_b == 0)
        return compare_players_by_free_agent_type(a, b, flag);
    return rating_comparisons_by_key(salary_a, salary_b, a, b, flag, compare_players_by_name);
}

int16_t compare_players_by_contract_control(const void *a, const void *b, intptr_t flag)
{
    if (!a || !b)
        return 0;
    const PLAYER &player_a = *compared_player(a);
    const PLAYER &player_b = *compared_player(b);
    const DATABASE *database = app_state.database;
    const LEAGUE *league_a = database ? database->get_league(player_a.league_id) : nullptr;
    const LEAGUE *league_b = database ? database->get_league(player_b.league_id) : nullptr;
    // Each player is ranked by his own league, so both leagues must be found before control_rank
    // can take them by reference. Otherwise the names decide.
    if (!league_a || !league_b)
        return compare_players_by_name(a, b, flag);
    // The smaller rank first with a flag of 0.
    const int order = compare_values(control_rank(*league_b, player_b), control_rank(*league_a, player_a), flag != 0);
    // With just three ranks, ties are common, and the names then order players within a rank,
    // following the flag.
    return order != 0 ? comparator_result(order) : compare_players_by_name(a, b, flag);
}
