// value_inputs.cpp - the inputs of a player's own value block, gathered.
#include "model/people/value_inputs.h"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/fatigue.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/split_ratios.h"

VALUE_INPUTS value_inputs_of(const PLAYER &player)
{
    VALUE_INPUTS inputs;
    inputs.batting = player.true_batting_ratings;
    inputs.pitching = player.true_pitching_ratings;
    inputs.fielding = player.true_fielding_ratings;
    inputs.running = player.running_ratings;
    inputs.triples_ratio = player.rating_factors[TRIPLES_RATIO];
    inputs.league_id = player.league_id;
    inputs.age = player.age;
    inputs.height = player.height;
    inputs.position = player.position;
    inputs.role = player.role;
    inputs.throws = player.throws;
    inputs.stats_value = player.values.stats_value;
    inputs.pitching_stats_value = player.values.pitching_stats_value;
    inputs.stats_mod = player.values.stats_mod;
    inputs.stats_value_valid = player.stats_value_valid;
    inputs.pitching_stats_value_valid = player.pitching_stats_value_valid;
    // As PLAYER::get_starting_pitcher_grade finds them. A hitter's block
    // never asks his starter grade: his keep their defaults, and a move of
    // the averages leaves his values standing.
    if (player.position != POSITION_PITCHER)
        return inputs;
    const LEAGUE *main_league = get_loaded_main_league();
    if (!main_league)
        return inputs;
    const LEAGUE *grading = get_loaded_league(player.league_id);
    if (!grading)
        grading = main_league;
    inputs.has_main_league = true;
    inputs.graded_by_main_league = grading == main_league;
    inputs.main_average_stuff = main_league->avg_rating_stuff;
    inputs.main_average_movement = main_league->avg_rating_movement;
    inputs.main_average_control = main_league->avg_rating_control;
    inputs.main_stuff_modifier = main_league->player_creation_modifier_stuff;
    inputs.grading_strikeout_equivalency = grading->ml_equivalencies_k;
    inputs.grading_level = grading->league_level;
    return inputs;
}

namespace {

// Bytes alone, no padding: equal bytes are equal ratings.
static_assert(std::has_unique_object_representations_v<BATTING_RATINGS>
              && std::has_unique_object_representations_v<PITCHING_RATINGS>
              && std::has_unique_object_representations_v<FIELDING_RATING_SET>
              && std::has_unique_object_representations_v<RUNNING_RATING_SET>);
// Fielding then running lie in one run of bytes, in the player as in the
// inputs: a hitter's pair is read as one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER, running_ratings)
              == offsetof(PLAYER, true_fielding_ratings) + sizeof(FIELDING_RATING_SET));
#pragma GCC diagnostic pop
static_assert(offsetof(VALUE_INPUTS, running) == offsetof(VALUE_INPUTS, fielding) + sizeof(FIELDING_RATING_SET));
constexpr size_t FIELD_RUN = sizeof(FIELDING_RATING_SET) + sizeof(RUNNING_RATING_SET);
// So do batting then pitching: a hitter who has pitched has both read as one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(PLAYER, true_pitching_ratings)
              == offsetof(PLAYER, true_batting_ratings) + sizeof(BATTING_RATINGS));
#pragma GCC diagnostic pop
static_assert(offsetof(VALUE_INPUTS, pitching) == offsetof(VALUE_INPUTS, batting) + sizeof(BATTING_RATINGS));
constexpr size_t SKILL_RUN = sizeof(BATTING_RATINGS) + sizeof(PITCHING_RATINGS);
// A hitter's check reads the fields before his fielding, then his fielding,
// running and batting: two lines of the player.
static_assert(offsetof(VALUE_INPUTS, graded_by_main_league) < offsetof(VALUE_INPUTS, fielding)
              && offsetof(VALUE_INPUTS, running) < offsetof(VALUE_INPUTS, batting));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr size_t HITTER_CHECK_FIRST_LINE = offsetof(PLAYER, own_value_inputs) / CACHE_LINE_BYTES;
constexpr size_t HITTER_CHECK_LAST_LINE =
    (offsetof(PLAYER, own_value_inputs) + offsetof(VALUE_INPUTS, batting) + sizeof(BATTING_RATINGS) - 1) / CACHE_LINE_BYTES;
#pragma GCC diagnostic pop
static_assert(HITTER_CHECK_LAST_LINE <= HITTER_CHECK_FIRST_LINE + 1);

#if defined(__SSE2__)
inline __m128i load_16(const char *at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)); }

inline __m128i load_8(const char *at) { return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(at)); }

// The bytes of a run of SIZE (8 or more) in which a and b differ: 16 at a
// time, the last 16 overlapping the ones before, or a short run as two
// 8-byte reads, the second overlapping the first.
template <size_t SIZE, size_t... INDEX>
inline __m128i run_difference(const char *a, const char *b, std::index_sequence<INDEX...>)
{
    static_assert(SIZE >= 8);
    if constexpr (SIZE < 16) {
        return _mm_or_si128(_mm_xor_si128(load_8(a), load_8(b)), _mm_xor_si128(load_8(a + SIZE - 8), load_8(b + SIZE - 8)));
    } else {
        __m128i difference = _mm_xor_si128(load_16(a + SIZE - 16), load_16(b + SIZE - 16));
        ((difference = _mm_or_si128(difference, _mm_xor_si128(load_16(a + 16 * INDEX), load_16(b + 16 * INDEX)))),
         ...);
        return difference;
    }
}

// Whether two runs differ: one of SKILL_BYTES at skills, one of FIELD_BYTES
// at fields, each read as a whole, without a branch per group.
template <size_t SKILL_BYTES, size_t FIELD_BYTES>
bool runs_differ(const char *skills, const char *skills_as_were, const char *fields, const char *fields_as_were)
{
    const __m128i difference =
        _mm_or_si128(run_difference<SKILL_BYTES>(skills, skills_as_were, std::make_index_sequence<SKILL_BYTES / 16>()),
                     run_difference<FIELD_BYTES>(fields, fields_as_were, std::index_sequence<>()));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(difference, _mm_setzero_si128())) != 0xFFFF;
}
#else
template <size_t SKILL_BYTES, size_t FIELD_BYTES>
bool runs_differ(const char *skills, const char *skills_as_were, const char *fields, const char *fields_as_were)
{
    return std::memcmp(skills, skills_as_were, SKILL_BYTES) != 0 || std::memcmp(fields, fields_as_were, FIELD_BYTES) != 0;
}
#endif

template <typename GROUP> const char *bytes_of(const GROUP &group)
{
    return reinterpret_cast<const char *>(&group);
}

// The rating groups read of him moved: a hitter's batting, fielding and
// running, a pitcher's pitching, with his fielding. A pitcher's passes read
// no batting or running rating and a hitter's no pitching one, so a week's
// development of those alone leaves his values, and every copy of them,
// standing; the inputs keep those groups as they were gathered. A hitter
// who has pitched keeps his pitching ratings read: his role, which a salary
// grade kept by his revision reads, may count his pitches.
bool read_ratings_differ(const PLAYER &player, const VALUE_INPUTS &inputs)
{
    if (player.position == POSITION_PITCHER)
        return runs_differ<sizeof(PITCHING_RATINGS), sizeof(FIELDING_RATING_SET)>(
            bytes_of(player.true_pitching_ratings), bytes_of(inputs.pitching), bytes_of(player.true_fielding_ratings),
            bytes_of(inputs.fielding));
    if (player.fielding_experience[POSITION_PITCHER] > 0)
        return runs_differ<SKILL_RUN, FIELD_RUN>(bytes_of(player.true_batting_ratings), bytes_of(inputs.batting),
                                                 bytes_of(player.true_fielding_ratings), bytes_of(inputs.fielding));
    return runs_differ<sizeof(BATTING_RATINGS), FIELD_RUN>(bytes_of(player.true_batting_ratings),
                                                         bytes_of(inputs.batting),
                                                         bytes_of(player.true_fielding_ratings),
                                                         bytes_of(inputs.fielding));
}

} // namespace

bool value_inputs_stand(const PLAYER &player, const VALUE_INPUTS &inputs)
{
    // The position first: it says which rating groups are read.
    if (player.position != inputs.position || read_ratings_differ(player, inputs))
        return false;
    if (player.rating_factors[TRIPLES_RATIO] != inputs.triples_ratio || player.league_id != inputs.league_id
        || player.age != inputs.age || player.height != inputs.height || player.role != inputs.role || player.throws != inputs.throws
        || player.values.stats_value != inputs.stats_value
        || player.values.pitching_stats_value != inputs.pitching_stats_value
        || player.values.stats_mod != inputs.stats_mod || player.stats_value_valid != inputs.stats_value_valid
        || player.pitching_stats_value_valid != inputs.pitching_stats_value_valid)
        return false;
    // Inputs gathered of a hitter (his position is as it was) keep the
    // league figures' defaults, and his block reads none of them.
    if (player.position != POSITION_PITCHER)
        return true;
    // The league figures as value_inputs_of finds them; any without a main
    // league keep their defaults.
    const LEAGUE *main_league = get_loaded_main_league();
    if (!main_league) {
        const VALUE_INPUTS none;
        return inputs.has_main_league == none.has_main_league
               && inputs.graded_by_main_league == none.graded_by_main_league
               && inputs.main_average_stuff == none.main_average_stuff
               && inputs.main_average_movement == none.main_average_movement
               && inputs.main_average_control == none.main_average_control
               && inputs.main_stuff_modifier == none.main_stuff_modifier
               && inputs.grading_strikeout_equivalency == none.grading_strikeout_equivalency
               && inputs.grading_level == none.grading_level;
    }
    const LEAGUE *grading = get_loaded_league(player.league_id);
    if (!grading)
        grading = main_league;
    return inputs.has_main_league && inputs.graded_by_main_league == (grading == main_league)
           && inputs.main_average_stuff == main_league->avg_rating_stuff
           && inputs.main_average_movement == main_league->avg_rating_movement
           && inputs.main_average_control == main_league->avg_rating_control
           && inputs.main_stuff_modifier == main_league->player_creation_modifier_stuff
           && inputs.grading_strikeout_equivalency == grading->ml_equivalencies_k
           && inputs.grading_level == grading->league_level;
}

namespace {

// The inputs of his own block were gathered with the main league's figures
// at `was`: they take those of now.
bool carry_figures(PLAYER &pitcher, const STARTER_GRADE_FIGURES &was)
{
    VALUE_INPUTS &inputs = pitcher.own_value_inputs;
    if (!pitcher.own_value_inputs_held || pitcher.own_value_inputs_revision != pitcher.value_revision
        || pitcher.position != POSITION_PITCHER || !inputs.has_main_league)
        return false;
    const STARTER_GRADE_FIGURES held = {inputs.main_average_stuff, inputs.main_average_movement,
                                        inputs.main_average_control, inputs.main_stuff_modifier};
    const LEAGUE *main_league = get_loaded_main_league();
    if (!(held == was) || !main_league)
        return false;
    inputs.main_average_stuff = main_league->avg_rating_stuff;
    inputs.main_average_movement = main_league->avg_rating_movement;
    inputs.main_average_control = main_league->avg_rating_control;
    inputs.main_stuff_modifier = main_league->player_creation_modifier_stuff;
    return true;
}

} // namespace

void note_main_figures_moved(PLAYER &pitcher, const STARTER_GRADE_FIGURES &was, bool grades_agree)
{
    // Only the figures are carried: inputs that no longer stand for
    // anything else keep not standing.
    if (grades_agree) {
        carry_figures(pitcher, was);
        return;
    }
    // His own block reads his grades in his own league alone, and his
    // statistics parts (filled, they read none): with those grades as his
    // block recorded them, it is the block a computation gives now.
    const PLAYER::KEPT_PASS_READINGS &readings = pitcher.kept_pass_readings;
    const VALUE_INPUTS &inputs = pitcher.own_value_inputs;
    const bool block_stands = readings.held && inputs.stats_value_valid && inputs.pitching_stats_value_valid
                              && pitcher.get_starting_pitcher_grade(0, false) == readings.starter_grade[0]
                              && pitcher.get_starting_pitcher_grade(0, true) == readings.starter_grade[1];
    const bool carried = block_stands && carry_figures(pitcher, was);
    pitcher.mark_values_changed();
    if (carried)
        pitcher.own_value_inputs_revision = pitcher.value_revision;
}
