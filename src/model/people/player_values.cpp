// player_values.cpp - the player's value block: what his ratings are worth
// as a hitter, pitcher and overall, against each hand, in the long run and
// as a runner, blended with his statistics and optionally seen through an
// evaluating coach. Runs daily for every active player; allocates nothing.
#include "model/people/player_values.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/people/value_inputs.h"
#include "model/ratings/pitch_repertoire.h"
#include "model/ratings/rate_conversions.h"
#include "model/ratings/split_ratios.h"
#include "utilities/game_random.h"

namespace {

constexpr int VALUE_AT_BATS = 550;
constexpr double MAX_VALUE = 2500;
constexpr int RATING_LIMIT = 250;

inline int16_t player_values_to_value(double value)
{
    return static_cast<int16_t>(std::clamp(round_to_int(value), -32768, 32767));
}

// The evaluator's taste for youth or experience, as a factor.
double age_preference(const COACH &evaluator, int age)
{
    return 1 + round_to_int(-(age - 27) * evaluator.favor_veterans_to_prospects / 5.0) / 100.0;
}

// An evaluator's leanings as the passes apply them, each worked out once a
// block by the same operations as a pass would: the passes convert and
// weigh in between, so they are not asked again for every pass.
struct LEANINGS {
    const COACH *evaluator = nullptr;
    int power_percent = 0;      // power over speed, on the power rating
    int contact_percent = 0;    // on-base over average, on contact and eye
    int eye_percent = 0;
    double hitting_share = 0;   // a hitter's hitting part, as a factor
    double pitching_share = 0;  // a pitcher's value, as a factor
    double defence_share = 0;   // offence over defence, as a factor
    double age_share = 0;       // youth or experience, as a factor

    LEANINGS(const COACH *of, int age) : evaluator(of)
    {
        if (!evaluator)
            return;
        power_percent = round_to_int(1.25 * evaluator->favor_speed_to_power);
        contact_percent = round_to_int(-1.25 * evaluator->favor_avg_to_obp);
        eye_percent = round_to_int(1.25 * evaluator->favor_avg_to_obp);
        hitting_share = 1 + evaluator->favor_pitching_to_hitting / 100.0;
        pitching_share = 1 - evaluator->favor_pitching_to_hitting / 100.0;
        defence_share = 1 + round_to_int(-5.0 * evaluator->favor_defense_to_offense) / 100.0;
        age_share = age_preference(*evaluator, age);
    }
};

enum class PITCHING_PASS { OVERALL = 1, VS_LEFT, VS_RIGHT, TALENT, RELIEF, RELIEF_TALENT };

using PASS_READINGS_KEPT = PLAYER::KEPT_PASS_READINGS;

// The conversions a block's pitching passes read: found afresh, and kept
// in the readings to be recorded when given, or taken from kept readings.
// Readings to be recorded keep the era of each pass whose ratings are as
// they were at their last recording (recorded_from, when given).
struct PASS_READINGS {
    PASS_READINGS_KEPT *recorded = nullptr;
    const PASS_READINGS_KEPT *kept = nullptr;
    const PITCHING_RATINGS *recorded_from = nullptr;
};

// A pass's era reads its set and, in a relief pass, the stuff its pitches
// give at his velocity in place of the set's own; beside them, what every
// pass reads (compared by the caller).
bool era_ratings_stand(const PITCHING_RATINGS &now, const PITCHING_RATINGS &then, PITCHING_PASS pass)
{
    switch (pass) {
    case PITCHING_PASS::VS_LEFT: return same_rating_bytes(now.vsl, then.vsl);
    case PITCHING_PASS::VS_RIGHT: return same_rating_bytes(now.vsr, then.vsr);
    case PITCHING_PASS::TALENT: return same_rating_bytes(now.talent, then.talent);
    case PITCHING_PASS::RELIEF:
        return same_rating_bytes(now.overall, then.overall) && same_rating_bytes(now.pitches, then.pitches)
               && now.misc.velocity == then.misc.velocity;
    case PITCHING_PASS::RELIEF_TALENT:
        return same_rating_bytes(now.talent, then.talent) && same_rating_bytes(now.pitches_talent, then.pitches_talent)
               && now.misc.velocity == then.misc.velocity;
    default: return same_rating_bytes(now.overall, then.overall);
    }
}

// The role part of passes 1 and 4: a starter gains from stamina and a low
// era, a reliever keeps a share that grows with stamina.
double adjust_for_role(const PLAYER &player, double value, double era, bool talent, bool role_as_set,
                       const PASS_READINGS &readings)
{
    const int grade = readings.kept ? readings.kept->starter_grade[talent]
                                    : player.get_starting_pitcher_grade(0, talent);
    if (readings.recorded)
        readings.recorded->starter_grade[talent] = grade;
    const int stamina = player.true_pitching_ratings.misc.stamina;
    const bool reliever = role_as_set ? player.role != ROLE_STARTER : grade < 3;
    if (reliever) {
        const int surplus = std::clamp(stamina - 50, 0, 60);
        value *= 0.001 * surplus + 0.6;
        return surplus == 0 ? std::min(value, 1300.0) : value;
    }
    value += 0.25 * stamina;
    if (grade == 3)
        value *= 0.95;
    if (era < 4.5)
        value += (4.5 - era) * 75;
    return value;
}

double add_hold_and_velocity(const PLAYER &player, double value)
{
    const int velocity = player.true_pitching_ratings.misc.velocity;
    value += player.true_pitching_ratings.misc.hold / 20.0 + velocity;
    if (velocity >= 15)
        value += 5 * velocity - 70;
    else if (velocity >= 10)
        value += 3 * velocity - 27;
    return value;
}

void compute_career_value(const PLAYER &player, PLAYER_VALUES *block)
{
    // The fractional age is above 29 exactly when the whole age is 29 or
    // more, and at 29 the discount is round(t x 0 / 7) = 0.
    int talent = block->talent_value;
    if (player.age > 29)
        talent = std::max(0, talent - round_to_int(talent * (player.age - 29) / 7.0));
    block->career_value = player_values_to_value(std::clamp((talent + block->overall_value) / 2.0, 0.0, MAX_VALUE));
}

PITCHING_RATING_SET pitching_set_of_pass(const PLAYER &player, const PITCHING_RATINGS &ratings, PITCHING_PASS pass)
{
    switch (pass) {
    case PITCHING_PASS::VS_LEFT: return ratings.vsl;
    case PITCHING_PASS::VS_RIGHT: return ratings.vsr;
    case PITCHING_PASS::TALENT: return ratings.talent;
    case PITCHING_PASS::RELIEF: {
        PITCHING_RATING_SET set = ratings.overall;
        set.stuff = static_cast<uint8_t>(compute_stuff_from_pitches(player, ratings.pitches, true));
        return set;
    }
    case PITCHING_PASS::RELIEF_TALENT: {
        PITCHING_RATING_SET set = ratings.talent;
        set.stuff = static_cast<uint8_t>(compute_stuff_from_pitches(player, ratings.pitches_talent, true));
        return set;
    }
    default: return ratings.overall;
    }
}

double era_of_pass(const PLAYER &player, PITCHING_PASS pass, bool displayed, const PASS_READINGS &readings)
{
    const int index = static_cast<int>(pass) - 1;
    if (readings.kept)
        return readings.kept->found[index];
    if (readings.recorded_from && era_ratings_stand(player.true_pitching_ratings, *readings.recorded_from, pass))
        return readings.recorded->found[index];
    const PITCHING_RATINGS &ratings = displayed ? player.pitching_ratings : player.true_pitching_ratings;
    const double era =
        convert_pitching_ratings_to_era(VALUE_AT_BATS, pitching_set_of_pass(player, ratings, pass), player);
    if (readings.recorded)
        readings.recorded->found[index] = era;
    return era;
}

// A pass's pitching value, the era's worth, before any evaluator or role.
void write_pitching_value(PLAYER &player, PITCHING_PASS pass, double value, PLAYER_VALUES *block)
{
    switch (pass) {
    case PITCHING_PASS::OVERALL:
        block->pitching_value = player.blend_value_with_stats(value, false, false);
        block->pitching_ratings_value = player_values_to_value(value);
        break;
    case PITCHING_PASS::VS_LEFT: block->pitching_value_vsl = player_values_to_value(value); break;
    case PITCHING_PASS::VS_RIGHT: block->pitching_value_vsr = player_values_to_value(value); break;
    case PITCHING_PASS::TALENT: block->pitching_value_talent = player_values_to_value(value); break;
    case PITCHING_PASS::RELIEF: block->relief_value = player.blend_value_with_stats(value, false, false); break;
    case PITCHING_PASS::RELIEF_TALENT: block->relief_value_talent = player_values_to_value(value); break;
    }
}

// The fields write_pitching_value writes, as his own block has them.
void copy_pitching_values(const PLAYER_VALUES &from, PLAYER_VALUES *block)
{
    block->pitching_value = from.pitching_value;
    block->pitching_ratings_value = from.pitching_ratings_value;
    block->pitching_value_vsl = from.pitching_value_vsl;
    block->pitching_value_vsr = from.pitching_value_vsr;
    block->pitching_value_talent = from.pitching_value_talent;
    block->relief_value = from.relief_value;
    block->relief_value_talent = from.relief_value_talent;
}

void compute_pitching_pass(PLAYER &player, PITCHING_PASS pass, const LEANINGS &leanings, PLAYER_VALUES *block,
                           bool displayed, bool role_as_set, const PASS_READINGS &readings)
{
    const double era = era_of_pass(player, pass, displayed, readings);
    double value = get_era_value(era);
    if (pass == PITCHING_PASS::OVERALL || pass == PITCHING_PASS::RELIEF)
        value = std::max(value, 0.0);

    // Taken from his own block's readings, the fields no evaluator and no
    // role moves are that block's own, copied before the passes.
    if (!readings.kept)
        write_pitching_value(player, pass, value, block);
    if (pass == PITCHING_PASS::RELIEF || pass == PITCHING_PASS::RELIEF_TALENT)
        return;

    if (leanings.evaluator) {
        value = round_to_int(value * leanings.pitching_share);
        if (pass == PITCHING_PASS::OVERALL)
            value = round_to_int(value * leanings.age_share);
        value = std::max(value, 0.0);
    }
    if (pass == PITCHING_PASS::VS_LEFT || pass == PITCHING_PASS::VS_RIGHT) {
        (pass == PITCHING_PASS::VS_LEFT ? block->overall_value_vsl : block->overall_value_vsr) = player_values_to_value(value);
        return;
    }

    const bool talent = pass == PITCHING_PASS::TALENT;
    value = add_hold_and_velocity(player, adjust_for_role(player, value, era, talent, role_as_set, readings));
    if (talent) {
        block->talent_value = player_values_to_value(value);
        compute_career_value(player, block);
    } else {
        block->overall_value = player.blend_value_with_stats(value, false, true);
        block->ratings_value = player_values_to_value(value);
    }
}

// What a runner adds to his on-base worth: steals and times caught.
using RUNNING_WORTH = STEAL_ESTIMATE;

RUNNING_WORTH running_worth(const PLAYER &player, PLAYER_VALUES *block, const COACH *evaluator)
{
    const RUNNING_RATING_SET &running = player.running_ratings;
    const int speed = running.speed;
    RUNNING_WORTH worth = estimate_steals(running);
    block->running_value = static_cast<int16_t>((running.baserunning + 2 * speed) / 3);
    block->stealing_value = static_cast<int16_t>(std::max(0, round_to_int(worth.steals - 0.5 * worth.caught)));
    if (evaluator)
        worth.steals += round_to_int(worth.steals * round_to_int(-10.0 * evaluator->favor_speed_to_power) / 100.0);
    return worth;
}

int defence_value(const FIELDING_RATING_SET &fielding)
{
    const double infield = 0.7 * fielding.infield_range + 0.1 * fielding.infield_arm +
                           0.1 * fielding.turn_doubleplay + 0.1 * fielding.infield_error;
    const double outfield = 0.8 * fielding.outfield_range + 0.08 * fielding.outfield_arm +
                            0.12 * fielding.outfield_error;
    const double catcher = 0.7 * fielding.catcher_ability + 0.3 * fielding.catcher_arm;
    if (infield >= outfield && infield >= catcher)
        return round_to_int(1.7 * infield);
    if (catcher >= outfield && catcher >= infield)
        return round_to_int(2 * catcher + 5);
    return round_to_int(1.3 * outfield);
}

template <typename RATING> void scale_rating(RATING *rating, int percent)
{
    const int scaled = *rating + round_to_int(percent * static_cast<double>(*rating) / 100);
    *rating = static_cast<RATING>(std::clamp(scaled, 0, RATING_LIMIT));
}

// The coach's leaning between power and speed, and average and on-base.
void apply_batting_preferences(const LEANINGS &leanings, BATTING_RATING_SET *set)
{
    scale_rating(&set->power, leanings.power_percent);
    scale_rating(&set->contact, leanings.contact_percent);
    scale_rating(&set->eye, leanings.eye_percent);
}

struct HITTING_WORTH {
    double value = 0;   // 0..2500
    int leadoff = 0;
};

// His own block records the hitting worth its passes find; a pass whose set
// is as it was at the last recording (recorded_from, when given: his true
// batting ratings then, with what every pass reads, his running and triples
// ratio, as they are now) takes it from there.
struct HITTING_READINGS {
    PASS_READINGS_KEPT *recorded = nullptr;
    const BATTING_RATINGS *recorded_from = nullptr;
};

// The set each hitting pass converts, and where the readings keep its
// leadoff worth: only passes 2 and 3 write one.
constexpr BATTING_RATING_SET BATTING_RATINGS::*PASS_SETS[] = {&BATTING_RATINGS::overall, &BATTING_RATINGS::vsl,
                                                             &BATTING_RATINGS::vsr, &BATTING_RATINGS::talent};
constexpr int LEADOFF_READING[] = {-1, 4, 5, -1};

// The conversion writes every field of rates, the passes' shared scratch.
HITTING_WORTH hitting_worth(const PLAYER &player, BATTING_RATING_SET set, const RUNNING_WORTH &running,
                            BATTING_RATES &rates)
{
    convert_batting_ratings_to_rates(player, &rates, &set, VALUE_AT_BATS, false);
    const double steals = running.steals;
    const double caught = running.caught;
    const double singles = rates.hits - rates.doubles - rates.triples - rates.home_runs;
    const double weighted = 0.75 * rates.hit_by_pitch + 0.72 * rates.walks + 0.9 * (singles - steals - caught) +
                            1.24 * (rates.doubles + steals) + 1.56 * rates.triples + 1.95 * rates.home_runs;
    const double weighted_on_base = rates.plate_appearances > 0 ? weighted / rates.plate_appearances : 0;
    HITTING_WORTH worth;
    worth.value = get_hitting_value(weighted_on_base);
    worth.leadoff = round_to_int(1000 * (rates.on_base + (steals - caught) / 250));
    return worth;
}

void compute_hitting_values(PLAYER &player, const LEANINGS &leanings, PLAYER_VALUES *block, bool displayed,
                            const HITTING_READINGS &readings)
{
    const COACH *evaluator = leanings.evaluator;
    const RUNNING_WORTH running = running_worth(player, block, evaluator);
    const int defence = defence_value(displayed ? player.fielding_ratings : player.true_fielding_ratings);
    // The defence part is the same in every pass.
    const double defence_part = evaluator ? round_to_int(defence * leanings.defence_share) : 0;
    const BATTING_RATINGS &ratings = displayed ? player.batting_ratings : player.true_batting_ratings;
    // Held in locals: the block's stores could otherwise be the readings'.
    PASS_READINGS_KEPT *const recorded = readings.recorded;
    const BATTING_RATINGS *const then = readings.recorded_from;
    BATTING_RATES rates;

    for (int pass = 1; pass <= 4; ++pass) {
        const int index = pass - 1;
        const BATTING_RATING_SET &now = ratings.*PASS_SETS[index];
        HITTING_WORTH hitting;
        if (then && same_rating_bytes(now, then->*PASS_SETS[index])) {
            const int leadoff_at = LEADOFF_READING[index];
            hitting.value = recorded->found[index];
            hitting.leadoff = leadoff_at < 0 ? 0 : static_cast<int>(recorded->found[leadoff_at]);
        } else {
            BATTING_RATING_SET set = now;
            if (evaluator)
                apply_batting_preferences(leanings, &set);
            hitting = hitting_worth(player, set, running, rates);
        }
        if (recorded) {
            const int leadoff_at = LEADOFF_READING[index];
            recorded->found[index] = hitting.value;
            if (leadoff_at >= 0)
                recorded->found[leadoff_at] = hitting.leadoff;
        }
        switch (pass) {
        case 1: block->offensive_value = player.blend_value_with_stats(hitting.value, false, true); break;
        case 2:
            block->offensive_value_vsl = player_values_to_value(hitting.value);
            block->leadoff_value_vsl = player_values_to_value(hitting.leadoff);
            break;
        case 3:
            block->offensive_value_vsr = player_values_to_value(hitting.value);
            block->leadoff_value_vsr = player_values_to_value(hitting.leadoff);
            break;
        default: block->offensive_value_talent = player_values_to_value(hitting.value); break;
        }

        double overall = hitting.value + defence;
        if (evaluator) {
            const double hitting_part = round_to_int(hitting.value * leanings.hitting_share);
            overall = (hitting_part + defence_part) * leanings.age_share;
        }
        overall = std::clamp(overall, 0.0, MAX_VALUE);
        switch (pass) {
        case 1:
            block->overall_value = player.blend_value_with_stats(overall, false, true);
            block->ratings_value = player_values_to_value(overall);
            break;
        case 2: block->overall_value_vsl = player_values_to_value(overall); break;
        case 3: block->overall_value_vsr = player_values_to_value(overall); break;
        default:
            block->talent_value = player_values_to_value(overall);
            compute_career_value(player, block);
            break;
        }
    }
}

}   // namespace

STEAL_ESTIMATE estimate_steals(const RUNNING_RATING_SET &running)
{
    const int speed = running.speed;
    const int stealing = running.stealing;
    const int attempts = speed < 100 ? round_to_int(0.12 * speed) : round_to_int((speed - 100) / 1.7 + 12);
    STEAL_ESTIMATE estimate;
    estimate.caught = round_to_int(attempts * (100 - ((stealing - 100) * 0.3 + 66)) / 100);
    estimate.steals = attempts;
    if (stealing < 120) {
        estimate.steals = round_to_int(attempts * (stealing / 1.2) / 100);
        estimate.caught = round_to_int(estimate.caught * (stealing / 1.2) / 100);
    }
    return estimate;
}

double get_era_value(double era)
{
    if (era < 1)
        return 2400;
    if (era < 5)
        return (5 - era) * 330 + 1000;
    return 1000 - (era - 5) * 250;
}

double get_hitting_value(double weighted_on_base)
{
    double value = (weighted_on_base - 0.13) * 5000;
    if (weighted_on_base > 0.35)
        value += (weighted_on_base - 0.35) * 1500;
    return std::clamp(value, 0.0, MAX_VALUE);
}

void copy_computed_values(const PLAYER_VALUES &computed, bool pitcher, PLAYER_VALUES *into)
{
    PLAYER_VALUES copy = computed;
    // A fixed-size copy, done in place: as std::copy the compiler called
    // memmove for it, on every kept view taken.
    std::memcpy(copy.value_list, into->value_list, sizeof copy.value_list);
    copy.stats_value = into->stats_value;
    copy.pitching_stats_value = into->pitching_stats_value;
    copy.stats_mod = into->stats_mod;
    copy.season_performance = into->season_performance;
    if (pitcher) {
        copy.leadoff_value_vsl = into->leadoff_value_vsl;
        copy.leadoff_value_vsr = into->leadoff_value_vsr;
        copy.running_value = into->running_value;
        copy.stealing_value = into->stealing_value;
    }
    *into = copy;
}

bool PLAYER::own_values_hold() const
{
    return own_value_inputs_held && own_value_inputs_revision == value_revision
           && value_inputs_stand(*this, own_value_inputs);
}

namespace {

// A block asked for elsewhere reads the true inputs of his own block (a
// shown one reads three shown rating groups in place of the true ones):
// kept at a revision where his own block held, it holds while that block
// holds at the same revision (and the shown groups are as they were).
bool kept_block_holds(const PLAYER &player, const PLAYER::KEPT_VALUE_BLOCK &kept)
{
    return kept.held && kept.revision == player.value_revision && player.own_values_hold();
}

bool shown_values_hold(const PLAYER &player)
{
    const PLAYER::KEPT_SHOWN_VALUES &kept = player.kept_shown_values;
    return kept.held && kept.revision == player.value_revision
           && same_rating_bytes(kept.fielding, player.fielding_ratings)
           && same_rating_bytes(kept.batting, player.batting_ratings)
           && same_rating_bytes(kept.pitching, player.pitching_ratings) && player.own_values_hold();
}

void keep_block(const PLAYER &player, const PLAYER_VALUES &block, PLAYER::KEPT_VALUE_BLOCK *kept)
{
    kept->held = player.own_values_hold();
    if (!kept->held)
        return;
    kept->block = block;
    kept->revision = player.value_revision;
}

void keep_shown_values(PLAYER &player, const PLAYER_VALUES &block)
{
    PLAYER::KEPT_SHOWN_VALUES &kept = player.kept_shown_values;
    keep_block(player, block, &kept);
    if (!kept.held)
        return;
    kept.batting = player.batting_ratings;
    kept.pitching = player.pitching_ratings;
    kept.fielding = player.fielding_ratings;
}

// The passes of a block: a pitcher's six, a hitter's four, the other kind's
// values zero. His own block records what its pitching passes convert.
void compute_value_passes(PLAYER &player, const COACH *evaluator, PLAYER_VALUES *block, bool displayed,
                          bool role_as_set, bool own_plain_block)
{
    PASS_READINGS_KEPT &kept_readings = player.kept_pass_readings;
    if (player.position == POSITION_PITCHER) {
        block->offensive_value = 0;
        block->offensive_value_talent = 0;
        block->offensive_value_vsl = 0;
        block->offensive_value_vsr = 0;
        // His own block records what its passes convert; another block of
        // the true ratings takes that while his own block holds (its
        // inputs, the true ratings and the league figures of his grades
        // among them, are as they were when it was recorded).
        PASS_READINGS readings;
        if (own_plain_block) {
            // His block was last computed, and its readings recorded, from
            // the inputs kept with it: a pass's era stands while the true
            // ratings it reads are as they were then, and what every pass
            // reads, his ground and fly balls, whether he is a knuckleball
            // pitcher (his fastball and knuckleball) and his hand (no league
            // figure, no statistics part). Mostly only the league figures or
            // the statistics parts have moved, or a week's development
            // moved some of his sets.
            const VALUE_INPUTS &recorded_from = player.own_value_inputs;
            const PITCHING_RATINGS &now = player.true_pitching_ratings;
            const PITCHING_RATINGS &then = recorded_from.pitching;
            if (kept_readings.held && player.throws == recorded_from.throws
                && now.misc.ground_fly == then.misc.ground_fly
                && now.pitches[PITCH::FASTBALL] == then.pitches[PITCH::FASTBALL]
                && now.pitches[PITCH::KNUCKLEBALL] == then.pitches[PITCH::KNUCKLEBALL])
                readings.recorded_from = &then;
            kept_readings.held = false;
            kept_readings.hitting_held = false;
            readings.recorded = &kept_readings;
        } else if (!displayed && kept_readings.held && player.own_values_hold()) {
            readings.kept = &kept_readings;
        }
        const LEANINGS leanings(evaluator, player.age);
        int passes = 6;
        if (readings.kept) {
            copy_pitching_values(player.values, block);
            passes = static_cast<int>(PITCHING_PASS::TALENT);
        }
        for (int pass = 1; pass <= passes; ++pass)
            compute_pitching_pass(player, static_cast<PITCHING_PASS>(pass), leanings, block, displayed, role_as_set,
                                  readings);
        if (own_plain_block)
            kept_readings.held = true;
    } else {
        // His own block records the hitting worth of its passes, as a
        // pitcher's records its eras: a pass takes it again while its set
        // and what every pass reads, his running and triples ratio, are as
        // his last valuation, a hitter's, found them. Mostly only the
        // statistics parts, or his pitching ratings, have moved.
        HITTING_READINGS readings;
        if (own_plain_block) {
            const VALUE_INPUTS &then = player.own_value_inputs;
            if (kept_readings.hitting_held && same_rating_bytes(player.running_ratings, then.running)
                && player.rating_factors[TRIPLES_RATIO] == then.triples_ratio)
                readings.recorded_from = &then.batting;
            kept_readings.held = false;
            kept_readings.hitting_held = false;
            readings.recorded = &kept_readings;
        }
        block->pitching_value = 0;
        block->pitching_value_talent = 0;
        block->pitching_value_vsl = 0;
        block->pitching_value_vsr = 0;
        block->relief_value = 0;
        block->relief_value_talent = 0;
        block->pitching_ratings_value = 0;
        compute_hitting_values(player, LEANINGS(evaluator, player.age), block, displayed, readings);
        if (own_plain_block)
            kept_readings.hitting_held = true;
    }
}

} // namespace

void PLAYER::compute_own_values()
{
    const VALUE_INPUTS inputs = value_inputs_of(*this);
    compute_value_passes(*this, nullptr, &values, false, false, true);
    mark_values_changed();
    // A computation that filled the statistics parts changed its own
    // inputs: the next one reads the parts and may differ.
    // Asked in place: mostly they stand, and the snapshot is kept.
    own_value_inputs_held = value_inputs_stand(*this, inputs);
    own_value_inputs = own_value_inputs_held ? inputs : value_inputs_of(*this);
    own_value_inputs_revision = value_revision;
}

void PLAYER::compute_values(const COACH *evaluator, PLAYER_VALUES *output, bool displayed, bool role_as_set)
{
    // His own block from the true ratings, computed from the same inputs
    // and untouched since, is the block a new computation would give: it
    // stays, and so does its revision and every copy keyed by it.
    const bool own_plain_block = !evaluator && !output && !displayed && !role_as_set;
    // A plain block asked for elsewhere, while his own block stands: its
    // computed fields are his own block's (the blends read cached parts,
    // valid while it stands), and a computation would change nothing else.
    // Only a pitcher's passes read his role as set: a hitter's block asked
    // by it is the plain one.
    const bool plain_for_him = !role_as_set || position != POSITION_PITCHER;
    const bool elsewhere = !evaluator && output && output != &values;
    if (elsewhere && !displayed && plain_for_him && own_values_hold()) {
        copy_computed_values(values, position == POSITION_PITCHER, output);
        return;
    }
    // A shown block, or a pitcher's by his role, asked for elsewhere: as the
    // plain one, from the kept block while it holds.
    const bool shown_block_elsewhere = elsewhere && displayed && !role_as_set;
    const bool role_block_elsewhere = elsewhere && !displayed && !plain_for_him;
    if (shown_block_elsewhere && shown_values_hold(*this)) {
        copy_computed_values(kept_shown_values.block, position == POSITION_PITCHER, output);
        return;
    }
    if (role_block_elsewhere && kept_block_holds(*this, kept_role_values)) {
        copy_computed_values(kept_role_values.block, true, output);
        return;
    }
    PLAYER_VALUES *block = output ? output : &values;
    if (own_plain_block) {
        if (!own_values_hold())
            compute_own_values();
        return;
    }
    const uint32_t revision_before = value_revision;
    compute_value_passes(*this, evaluator, block, displayed, role_as_set, false);
    if (block == &values)
        mark_values_changed();
    // A first blend with his statistics marks his values changed: the
    // block it gave is not kept.
    if (shown_block_elsewhere && value_revision == revision_before)
        keep_shown_values(*this, *block);
    if (role_block_elsewhere && value_revision == revision_before)
        keep_block(*this, *block, &kept_role_values);
}
