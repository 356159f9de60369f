// scouted_ratings.cpp - a scout's view of a player: how far off he is (his
// skill, his team's scouting budget, the player's experience and the
// world's accuracy), in which direction, the potential he reads from the
// player's age, and the three 20-80 grades. Every deviation comes from the
// fixed hidden numbers of the player and the scout: nothing is drawn.
#include "model/ratings/scouting_report.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/coach.h"
#include "model/people/player.h"
#include "model/ratings/pitch_repertoire.h"
#include "model/ratings/split_ratios.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Turns a player's true ratings into what one scout reports and grades the result.
// compute_scouted_ratings copies the true values into the report, lets scout_ratings bend them by
// fixed seeds, writes them to the player's displayed ratings and only then grades, because the
// grading reads the player and not the report. scout_player first files a yearly snapshot of the
// old figures and then recomputes. load_scouted_ratings chooses what a player displays: the true
// ratings, a stored report or blanks. A LOOK carries the settings of one computation through the
// group functions, and the pitches must be scouted before the stuff that is derived from them.
constexpr int ACCURACY_EXACT = 3;   // "100% Accurate"
constexpr int SNAPSHOT_DAYS = 363;
// Result codes of compute_scouted_ratings. STOPPED comes back before any rating is written, though
// the report's ids and date may already have changed. UNKNOWN_PLAYER_LEAGUE comes back after the
// ratings and the first two grades are in place, with only the level grade left out.
constexpr int COMPUTED = 20;
constexpr int UNKNOWN_PLAYER_LEAGUE = 0;
constexpr int STOPPED = -1;

// Potential estimation by age, rows 16..30; columns 0, 1, 2, 3, 5 and 6 are
// squared into a working copy before use, 4 and 7 are used as they stand.
constexpr int AGE_ROWS = 15;
constexpr int AGE_COLUMNS = 8;
constexpr double AGE_TABLE[AGE_ROWS][AGE_COLUMNS] = {
    {0.48, 1.52, 0.4, 0.82, 0.75, 1.488, 0.722, 1.5},     // 16
    {0.52, 1.48, 0.5, 0.86, 0.8, 1.455, 0.766, 1.4},      // 17
    {0.56, 1.44, 0.55, 0.9, 0.84, 1.433, 0.811, 1.3},     // 18
    {0.6, 1.4, 0.608, 0.94, 0.88, 1.399, 0.855, 1.2},     // 19
    {0.64, 1.36, 0.644, 0.98, 0.91, 1.355, 0.887, 1.1},   // 20
    {0.66, 1.32, 0.68, 1.0, 0.93, 1.322, 0.956, 1.0},     // 21
    {0.7, 1.24, 0.78, 0.98, 0.94, 1.3, 0.993, 1.019},     // 22
    {0.76, 1.14, 0.88, 0.99, 0.97, 1.299, 0.997, 1.06},   // 23
    {0.8, 1.08, 0.91, 0.98, 0.98, 1.297, 0.992, 1.078},   // 24
    {0.83, 1.05, 0.95, 0.97, 1.0, 1.287, 1.0, 1.1},       // 25
    {0.86, 1.03, 0.98, 0.96, 1.0, 1.263, 0.998, 1.1},     // 26
    {0.88, 1.01, 1.0, 0.95, 1.0, 1.265, 0.978, 1.112},    // 27
    {0.9, 1.0, 0.99, 0.93, 1.0, 1.264, 0.96, 1.086},      // 28
    {0.92, 1.0, 0.98, 0.91, 0.99, 1.229, 0.941, 1.069},   // 29
    {0.94, 1.01, 0.96, 0.89, 0.98, 1.233, 0.912, 1.05},   // 30
};
constexpr bool SQUARED_COLUMN[AGE_COLUMNS] = {true, true, true, true, false, true, true, false};

struct AGE_TABLE_COPY {
    double value[AGE_ROWS][AGE_COLUMNS];
};

// Squares the flagged columns once per look, so the projections read finished values: age 16 has
// 0.48 in column 0, which becomes 0.2304, while its 0.75 in column 4 stays as it is.
AGE_TABLE_COPY squared_age_table()
{
    AGE_TABLE_COPY copy{};
    for (int row = 0; row < AGE_ROWS; ++row) {
        for (int column = 0; column < AGE_COLUMNS; ++column) {
            const double value = AGE_TABLE[row][column];
            copy.value[row][column] = SQUARED_COLUMN[column] ? value * value : value;
        }
    }
    return copy;
}

// The floor is 1 because 0 means a rating that is not present. A true 0 put through here therefore
// comes out as at least 1, so a caller that must keep a 0 has to test for it first.
int clamp_rating(double value)
{
    return std::clamp(round_to_int(value), 1, 255);
}

// Unlike clamp_rating this lets 0 through. It guards the narrowing to a byte, where an int of 256
// would otherwise wrap to 0.
uint8_t scouted_ratings_to_byte(int value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// Takes the field's own type from the pointer, since batting power is 16-bit and the other batting
// ratings are bytes.
template <typename T> void store(T *field, int value)
{
    *field = static_cast<T>(value);
}

template <typename T> void scouted_ratings_raise_to(T *value, T floor)
{
    if (*value < floor)
        *value = floor;
}

// What the computation reads of the world; a missing world counts as one
// with scouting off and every option clear.
struct SCOUTING_OPTIONS {
    bool scouting_on = false;
    int accuracy = 0;
    bool show_potential_below_actual = false;
    bool across_positions = false;
    bool from_ai_evaluation = false;
};

SCOUTING_OPTIONS scouting_options(const WORLD *world)
{
    SCOUTING_OPTIONS options;
    if (!world)
        return options;
    options.accuracy = world->scouting_accuracy;
    // Needs the accuracy read on the line before. The exact setting switches scouting off even
    // when the world uses scouts, so the scaling code below does not run with it.
    options.scouting_on = world->use_scouts != 0 && options.accuracy != ACCURACY_EXACT;
    options.show_potential_below_actual = world->show_potential_below_actual != 0;
    options.across_positions = world->overall_vs_all_players != 0;
    options.from_ai_evaluation = world->overall_by_ai_evaluation != 0;
    return options;
}

// Talents below the current values raised to them, as the true view shows.
void raise_talents(SCOUTING_REPORT *report)
{
    // Serves the unscouted path; on the scouted one group_talent keeps its talents from falling
    // below the current value. The hit by pitch, batting babip, balk and wild pitch talents are
    // left as copied.
    BATTING_RATING_SET &batting = report->batting_talent;
    const BATTING_RATING_SET &current = report->batting_overall;
    scouted_ratings_raise_to(&batting.contact, current.contact);
    scouted_ratings_raise_to(&batting.gap, current.gap);
    scouted_ratings_raise_to(&batting.power, current.power);
    scouted_ratings_raise_to(&batting.eye, current.eye);
    scouted_ratings_raise_to(&batting.strikeouts, current.strikeouts);
    PITCHING_RATING_SET &pitching = report->pitching_talent;
    scouted_ratings_raise_to(&pitching.stuff, report->pitching_overall.stuff);
    scouted_ratings_raise_to(&pitching.movement, report->pitching_overall.movement);
    scouted_ratings_raise_to(&pitching.control, report->pitching_overall.control);
    for (int index = 0; index < PITCH_COUNT; ++index)
        scouted_ratings_raise_to(&report->pitch_talents.rating[index], report->pitches.rating[index]);
}

// Accuracy 0..200 of a scout looking at the player.
int scout_accuracy(const DATABASE &loaded, const PLAYER &player, const COACH &scout, const TEAM &scout_team)
{
    const TEAM *player_team = loaded.get_team(player.team_id);
    const LEAGUE *league = loaded.get_league(scout.league_id);
    const bool financials = league && league->rules_financials != 0;
    // The international skill is the starting case and stays for a player who is neither a
    // newcomer, nor at the top level, nor on another team. The newcomer test comes first, so a
    // player without experience who is not hidden is judged by the amateur skill even when his
    // team has no parent team. Each other case brings its own skill, budget share and factor, and
    // a factor left at 0 marks the international case below.
    int skill = scout.scout_international;
    int32_t share = 0;
    double factor = 0;
    bool major = false;
    if (player.experience == 0 && player.hidden == 0) {
        skill = scout.scout_amateur;
        share = scout_team.finances.scouting_amateur;
        factor = 0.35;
    } else if ((player_team && player_team->parent_team_id == 0) ||
               (player.free_agent != 0 && player.has_top_level_line())) {
        skill = scout.scout_major;
        share = scout_team.finances.scouting_major;
        factor = 0.4;
        major = true;
    } else if (player_team) {
        skill = scout.scout_minor;
        share = scout_team.finances.scouting_minor;
        factor = 0.25;
    }

    // Left at the skill, this term makes the final formula return the skill itself: (2.5 + 1.5) x
    // skill x 0.25. Money then plays no part.
    int budget_term = skill;   // the international scout's
    if (factor != 0) {
        const int32_t budget = scout_team.finances.scouting_budget;
        if (!financials) {
            budget_term = major ? 0 : skill;
        } else if (share == 0 || budget == 0) {
            budget_term = 0;
        } else {
            // A league average that rounds to nothing leaves the ratio at
            // its top rather than dividing by zero.
            const int standard = round_to_int(factor * league->average_scouting_budget);
            // The share is a percentage of the budget and is widened to double before the product,
            // which could overflow 32 bits. The league can be read here because financials is true
            // only when one was found.
            double ratio = standard > 0 ? static_cast<double>(share) * budget / 100.0 / standard : 5;
            ratio = std::min(ratio, 5.0);
            // Spending up to the standard earns points in proportion, and beyond it only 20 for
            // each further multiple, so the top ratio of 5 gives 180. A share of 30 in a budget of
            // 10,000,000 against a standard of 4,000,000 is a ratio of 0.75 and 75 points; with a
            // skill of 100 the score is (187.5 + 150) / 4, rounded to 84.
            budget_term = ratio <= 1 ? round_to_int(100 * ratio) : round_to_int(100 + 20 * (ratio - 1));
        }
    }
    return std::min(round_to_int((2.5 * budget_term + 1.5 * skill) * 0.25), 200);
}

// The eight seeds of a look and the scout's direction.
struct SCOUTING_SEEDS {
    int64_t s[9] = {};   // s[1] .. s[8]
    bool under_rates = false;
};

SCOUTING_SEEDS scout_seeds(const PLAYER &player, const COACH *scout)
{
    SCOUTING_SEEDS seeds;
    // The sums, differences and multiples below are formed in 64 bits. Since they rest on stored
    // numbers, the same scout gets the same seeds at every look at a player, and a repeated look
    // does not reroll his errors; another scout's numbers give other seeds.
    const int64_t h1 = player.hidden_number_1;
    const int64_t h2 = player.hidden_number_2;
    int64_t *s = seeds.s;
    if (scout) {
        const int64_t c1 = scout->seed_1;
        const int64_t c2 = scout->seed_2;
        s[1] = c1 + h1;
        s[2] = c1 + h2;
        s[3] = c2 + h1;
        s[4] = c2 + h2;
        s[5] = std::llabs(h2 - c2);
        s[6] = std::llabs(h2 - c1);
        s[7] = std::llabs(h1 - c1);
        s[8] = std::llabs(h1 - c2);
        // The direction is read before the signs are removed. Testing against 0 and not 1 matters,
        // because the remainder of a negative odd number is -1.
        seeds.under_rates = s[1] % 2 != 0;
    } else {
        const CALENDAR_DATE &birth = player.date_of_birth;
        const int64_t year = birth.year;
        const int64_t month = birth.month;
        // An unset birth date is not asked for its weekday; the 0 leaves the third and fourth
        // seeds at the plain hidden numbers.
        const int64_t weekday = birth.is_set() ? birth.get_day_of_week() : 0;
        s[1] = year + h1;
        s[2] = year + h2;
        s[3] = h1 + 111 * weekday;
        s[4] = h2 + 61 * weekday;
        s[5] = h1 + 76 * month;
        s[6] = 2 * h1;
        s[7] = 2 * h2;
        s[8] = 3 * h1;
        seeds.under_rates = h1 % 2 != 0;
    }
    // The hidden numbers are positive; a damaged record's negative ones
    // are looked at by their size so every remainder below stays in range.
    for (int64_t &seed : seeds.s)
        seed = std::llabs(seed);
    return seeds;
}

// One look's state while the groups are scaled.
struct LOOK {
    const PLAYER *player;
    int accuracy_score;   // A
    int accuracy;         // the world's scouting_accuracy
    int experience;
    int service_years;
    // Includes the look in progress, as the caller counts it beforehand. A look without a scout
    // carries -15 here.
    int times_scouted;
    // Stays 0 unless scout_ratings finds a miss. It is added to every group factor and also moves
    // the blended talent, so a miss counts in both places.
    double bias;
    bool under_rates;
    // The weight of the scaled true talent out of 200, the rest going to the projection from age:
    // 160 means 80 % talent and 20 % projection.
    double preference;    // q
    int age_row;          // a
    bool blend_age;       // 30 or younger
    // Read by the running, bunting and fielding step alone; group_factor takes no notice of it.
    bool quick;
    AGE_TABLE_COPY table;
};

// The factor of one group (step F3).
double group_factor(const LOOK &look, int64_t seed, int high, int low, int service_weight, bool control)
{
    const int a = look.accuracy_score;
    const int experience = look.experience;
    // A better score picks the narrow starting width for more seeds (100 for a quarter of the
    // remainders, 200 for half) and then takes a quarter of itself off, before experience and
    // service time narrow it further. Seed 250 with score 100, experience 3, no service and widths
    // 80 and 70 gives 80 - 25 - 15 = 40.
    int width = (seed % 400 < a ? low : high) - round_to_int(a / 4.0) - 5 * experience -
                service_weight * look.service_years;
    if (experience < 2)
        width += 15;
    if (a == 0)
        width += control ? 50 - experience : 80 - 3 * experience;
    else if (a < 50)
        width += 30 - experience;
    else if (a < 100)
        width += 20 - experience;
    if (width < 3 && a != 0)
        width = 3;
    else if (width < 10)
        width = 10;
    // Comes after the floors above, so the final width can be smaller than they are. It is still
    // at least 1, which the remainder on the next line depends on.
    apply_scouting_accuracy(&width, look.accuracy);

    // Centres the spread near 1: a width of 40 runs from 0.9 to 1.095. Seed 250 leaves a remainder
    // of 10, so the factor is 1 - 0.1 + 0.05 = 0.95 before any bias.
    double factor = 1 - width / 400.0 + static_cast<double>(seed % width) / 200.0 + look.bias;
    const double pull = 0.005 * look.times_scouted;
    // Repeated looks draw the factor towards the truth, and the limits stop it at 1 so that it
    // cannot cross over. With four looks the pull is 0.02 and 0.95 becomes 0.97. The -15 of a look
    // without a scout makes the pull -0.075, which pushes the factor away from 1 instead.
    if (factor < 1)
        factor = std::min(factor + pull, 1.0);
    else if (factor > 1)
        factor = std::max(factor - pull, 1.0);
    // Mirrors a factor that lies on the wrong side of 1 for this scout: 0.97 becomes 1.03 when he
    // does not under-rate, and a true 100 reads as 103. The groups scaled by this function
    // therefore all err in the same direction within one look.
    if (look.under_rates ? factor > 1 : factor < 1)
        factor = 2 - factor;
    return factor;
}

int scouted_ratings_scaled(double factor, int true_value)
{
    return clamp_rating(factor * true_value);
}

// The talent of a group from its scouted current value and the scaled true
// talent; projection is P(T) of the group's table value.
template <typename PROJECTION>
int group_talent(const LOOK &look, int current, int scaled_talent, bool age_applies, PROJECTION projection)
{
    int result = scaled_talent;
    if (look.blend_age && age_applies) {
        const int a = look.age_row;
        const double share = look.preference / 200.0;
        // The projection grows the scouted current value by age, and the blend then moves from
        // talent to current as the row rises. At 20 (row 4), gap 60, scaled talent 100 and
        // preference 160, the projection is 60 / 0.91, rounded to 66; 66 x 0.2 + 100 x 0.8 = 93.2,
        // times 0.92 plus 16 x 60 / 200 = 4.8 gives 91. At 30 (row 14) the current value weighs
        // 0.98 and the rest 0.02.
        const int projected = round_to_int(current * projection(look.table.value[a]));
        int blended = round_to_int((projected * (1 - share) + scaled_talent * share) * (1 - 0.005 * a * a) +
                                   a * a * current / 200.0);
        // A miss shifts the potential a second time, beyond the factor already in both inputs: a
        // bias of 0.3 adds a quarter, taking 91 to 114.
        blended += round_to_int(blended * look.bias / 1.2);
        result = std::clamp(blended, 1, 255);
    }
    // Holds on the unblended path too, so neither a player over 30 nor a pitcher's batting shows a
    // talent below the current value.
    return std::max(result, current);
}

// A 0 gives the neutral factor 1 in place of a division by zero; no entry of the age table is 0.
double reciprocal(double value)
{
    return value != 0 ? 1 / value : 1;
}

// A batting group: the overall, vs-right and vs-left values of one field
// and its talent.
template <typename FIELD>
void scout_batting_group(const LOOK &look, SCOUTING_REPORT *report, const BATTING_RATINGS &truth, FIELD field,
                         int64_t seed, int high, int low, int column_projection)
{
    // One factor serves the overall, both splits and the talent, so the split between right and
    // left survives the scouting apart from rounding and clamping. The field is a template
    // parameter because the member pointer to power has a different type from the byte ratings.
    const double factor = group_factor(look, seed, high, low, 3, false);
    store(&(report->batting_overall.*field), scouted_ratings_scaled(factor, truth.overall.*field));
    store(&(report->batting_vsr.*field), scouted_ratings_scaled(factor, truth.vsr.*field));
    store(&(report->batting_vsl.*field), scouted_ratings_scaled(factor, truth.vsl.*field));
    // A pitcher's batting talent skips the age blend and stays the scaled true talent, raised to
    // the current value if needed.
    const bool batting_blend = look.player->position != POSITION_PITCHER;
    // Read back from the report after the store above, so the talent grows from what the scout
    // sees and not from the true overall.
    const int current = report->batting_overall.*field;
    const int talent = group_talent(look, current, scouted_ratings_scaled(factor, truth.talent.*field), batting_blend,
                                    [column_projection](const double *row) {
                                        // Entries below 1 are inverted to give growth, while those
                                        // above 1 need the 2 - 1/x form to do the same. At 16 an
                                        // eye of 50 projects to 50 / 0.2304, about 217, and
                                        // strikeouts of 50 to 50 x (2 - 1 / 2.3104), about 78.
                                        switch (column_projection) {
                                        case 0: return reciprocal(row[0]);          // eye
                                        case 1: return 2 - reciprocal(row[1]);      // strikeouts
                                        case 2: return reciprocal(row[2]);          // power
                                        case 3: return 2 - row[3] * reciprocal(row[1]);   // contact
                                        default: return reciprocal(row[4]);         // gap
                                        }
                                    });
    store(&(report->batting_talent.*field), talent);
}

// A pitching group: overall, vs right and vs left of one field and its
// talent.
void scout_pitching_group(const LOOK &look, SCOUTING_REPORT *report, const PITCHING_RATINGS &truth,
                          uint8_t PITCHING_RATING_SET::*field, int64_t seed, int high, int low, int service_weight,
                          bool control, int column)
{
    // Works like the batting groups, except that the age blend is not tied to the position, and
    // the caller names the table column. Control uses a squared column and movement a plain one:
    // at 16 the growth factors are about 1.55 and 1.33.
    const double factor = group_factor(look, seed, high, low, service_weight, control);
    report->pitching_overall.*field = static_cast<uint8_t>(scouted_ratings_scaled(factor, truth.overall.*field));
    report->pitching_vsr.*field = static_cast<uint8_t>(scouted_ratings_scaled(factor, truth.vsr.*field));
    report->pitching_vsl.*field = static_cast<uint8_t>(scouted_ratings_scaled(factor, truth.vsl.*field));
    const int current = report->pitching_overall.*field;
    report->pitching_talent.*field = static_cast<uint8_t>(group_talent(
        look, current, scouted_ratings_scaled(factor, truth.talent.*field), true,
        [column](const double *row) { return 2 - reciprocal(row[column]); }));
}

void scout_pitches(const LOOK &look, SCOUTING_REPORT *report, const PITCHING_RATINGS &truth, int64_t seed)
{
    // A single factor covers the whole repertoire, so a scout who over-rates one pitch over-rates
    // the others in proportion and their order is kept, apart from ties made by rounding and the
    // limits.
    const double factor = group_factor(look, seed, 40, 30, 3, false);
    for (int index = 0; index < PITCH_COUNT; ++index) {
        const int pitch = truth.pitches.rating[index];
        // Without this skip the floor of clamp_rating would turn a pitch he does not throw into
        // one rated 1.
        if (pitch == 0)
            continue;   // not thrown: 0, with the true talent as copied
        const int current = scouted_ratings_scaled(factor, pitch);
        report->pitches.rating[index] = static_cast<uint8_t>(current);
        report->pitch_talents.rating[index] = static_cast<uint8_t>(
            group_talent(look, current, scouted_ratings_scaled(factor, truth.pitches_talent.rating[index]), true,
                         [](const double *row) { return reciprocal(row[6]); }));
    }
}

// Running, bunting and fielding: a width from the accuracy and the
// experience, and an offset per rating.
int scout_by_width(int true_value, int width, int experience, bool noisy, int64_t seed, double noise)
{
    const int half = width / 2;
    // Gives an offset in points, not a share of the rating as group_factor does, so low and high
    // ratings move equally far. With width 30 a seed of 47 leaves 17, so x is 1.02 and the rating
    // rises by 4; the whole range is -30 to +28.
    double x = (static_cast<double>(seed % width) - half + 100) / 100.0;
    // Stretches the offset by half, so the +4 of x = 1.02 becomes +6. The first test catches a
    // third of the seeds at wide widths, the second catches inexperienced players more often as
    // the width grows. The noise is added afterwards and is not stretched.
    if ((width > 45 && seed % 3 == 1) || (experience < 5 && seed % (20 * experience + 100) < width))
        x += 0.5 * (x - 1);
    if (noisy)
        x += noise;
    return clamp_rating(200 * (x - 1) + true_value);
}

void scout_running_and_fielding(const LOOK &look, SCOUTING_REPORT *report, const PLAYER &player,
                                const SCOUTING_SEEDS &seeds)
{
    const int64_t *s = seeds.s;
    const int experience = look.experience;
    // A score of 50 gives level 0 and base 20, a score of 200 gives level 20 and base 0, and lower
    // scores raise the base above 20. Experience then takes a tenth of the base off per step: base
    // 20 at experience 4 leaves a width of 12, or 27 for a quick look.
    const int level = round_to_int((20.0 * look.accuracy_score - 1000) / 150.0);
    const int base = 20 - level;

    int width = base - round_to_int(base * experience / 10.0);
    if (!look.quick)
        width = std::max(width, 3);
    else if (width >= 40)
        width = 55;
    else
        width = std::max(width + 15, 3);
    apply_scouting_accuracy(&width, look.accuracy);
    const bool running_noise = look.quick || width >= 50;
    // Captures the width by reference after its final adjustment. Each rating passes a noise seed
    // of its own, worth up to 14 points either way since scout_by_width multiplies by 200.
    auto running = [&](int true_value, int64_t seed, int64_t noise_seed) {
        return scouted_ratings_to_byte(scout_by_width(true_value, width, experience, running_noise, seed,
                                      static_cast<double>(noise_seed % 15 - 7) / 100.0));
    };
    // Speed is not scouted: it keeps the true value copied into the report beforehand, as do the
    // hitter type and the groundball percentage.
    report->running.stealing = running(player.running_ratings.stealing, s[6], s[8]);
    report->running.baserunning = running(player.running_ratings.baserunning, s[7], s[7]);
    const BATTING_MISC_RATINGS &misc = player.true_batting_ratings.misc;
    report->batting_misc.bunt = running(misc.bunt, s[1], s[6]);
    report->batting_misc.bunt_for_hit = running(misc.bunt_for_hit, s[2], s[5]);

    // Fielding errors fade more slowly with experience, by a fifteenth of the base and not a
    // tenth, and keep a floor of 5. A quick look does not widen them but does switch their noise
    // on.
    int field_width = std::max(base - round_to_int(base * experience / 15.0), 5);
    apply_scouting_accuracy(&field_width, look.accuracy);
    const bool field_noise = look.quick || field_width >= 50;
    // One noise value is shared by all the fielding ratings, so it lifts or lowers them together
    // by up to 10 points.
    const double noise = static_cast<double>(s[1] % 11 - 5) / 100.0;
    auto field = [&](int true_value, int64_t seed) {
        return scouted_ratings_to_byte(scout_by_width(true_value, field_width, experience, field_noise, seed, noise));
    };
    const FIELDING_RATING_SET &truth = player.true_fielding_ratings;
    // The infield and outfield arms are not set below and so show the true values already in the
    // report.
    FIELDING_RATING_SET &seen = report->fielding;
    seen.infield_range = field(truth.infield_range, s[1]);
    seen.infield_error = field(truth.infield_error, s[2]);
    seen.turn_doubleplay = field(truth.turn_doubleplay, s[3]);
    seen.outfield_range = field(truth.outfield_range, s[4]);
    seen.outfield_error = field(truth.outfield_error, s[5]);
    seen.catcher_arm = field(truth.catcher_arm, s[6]);
    seen.catcher_ability = field(truth.catcher_ability, s[7]);
}

// Step F: the scouted view of every scouted rating.
void scout_ratings(SCOUTING_REPORT *report, const PLAYER &player, const SCOUTING_SEEDS &seeds, int accuracy_score,
                   int preference, const SCOUTING_OPTIONS &options, bool quick)
{
    LOOK look{};
    look.player = &player;
    look.accuracy_score = accuracy_score;
    look.accuracy = options.accuracy;
    // A damaged record's negative experience counts as none, so no
    // remainder below is taken by zero.
    look.experience = std::max<int>(player.experience, 0);
    look.service_years = player.mlb_service_years;
    look.times_scouted = report->times_scouted;
    look.under_rates = seeds.under_rates;
    look.preference = preference;
    // Ages under 16 use the row for 16. Ages over 30 stop at the last row to keep the index in
    // range, though blend_age then leaves it unused.
    look.age_row = std::clamp(player.age - 16, 0, AGE_ROWS - 1);
    look.blend_age = player.age <= 30;
    look.quick = quick;
    const int64_t *s = seeds.s;

    // The miss: an inexperienced player misjudged in one direction.
    if (look.experience < 2) {
        // Eleven remainders, 0 to 10, count as a miss, so the modulus sets the odds: 11 in 18 at
        // score 0, 11 in 35 at score 70 and 11 in 103 at score 200, where the extra term adds 50.
        int modulus = accuracy_score == 0 ? 18 : accuracy_score / 7 + 25;
        if (accuracy_score >= 176)
            modulus += 2 * accuracy_score - 350;
        if ((s[4] + s[8] + s[3] + s[1]) % modulus <= 10) {
            const double a = options.accuracy;
            // Direction and bias are set together, overriding the scout's usual direction, because
            // group_factor mirrors a factor on the wrong side of 1 and would turn a bias of the
            // opposite sign around. The bias shrinks as the world's accuracy rises: the first case
            // gives 0.3, 0.2 and 0.1 for settings 0, 1 and 2.
            switch (s[6] % 4) {
            case 1: look.under_rates = false; look.bias = 0.3 - 0.1 * a; break;
            case 2: look.under_rates = false; look.bias = 0.15 - 0.025 * a; break;
            case 3: look.under_rates = true; look.bias = 0.025 * a - 0.1; break;
            default: look.under_rates = true; look.bias = 0.025 * a - 0.2; break;
            }
        }
    }
    look.table = squared_age_table();

    const PITCHING_RATINGS &pitching = player.true_pitching_ratings;
    const BATTING_RATINGS &batting = player.true_batting_ratings;
    // Each group has its own seed, so a scout can be close on one rating and far off on another.
    // The starting widths make pitches the most closely read, then control and contact, then the
    // rest. The pitches must be done before the stuff below, which is computed from them.
    scout_pitches(look, report, pitching, s[1]);
    scout_pitching_group(look, report, pitching, &PITCHING_RATING_SET::control, s[2], 50, 40, 6, true, 5);
    scout_pitching_group(look, report, pitching, &PITCHING_RATING_SET::movement, s[3], 80, 70, 3, false, 7);
    scout_batting_group(look, report, batting, &BATTING_RATING_SET::contact, s[4], 50, 40, 3);
    scout_batting_group(look, report, batting, &BATTING_RATING_SET::gap, s[5], 80, 70, 4);
    scout_batting_group(look, report, batting, &BATTING_RATING_SET::power, s[6], 80, 70, 2);
    scout_batting_group(look, report, batting, &BATTING_RATING_SET::eye, s[7], 80, 70, 0);
    scout_batting_group(look, report, batting, &BATTING_RATING_SET::strikeouts, s[8], 80, 70, 1);

    // Stuff from the scouted pitches, split by the player's stuff ratio.
    report->pitching_overall.stuff = static_cast<uint8_t>(compute_stuff_from_pitches(player, report->pitches, false));
    report->pitching_talent.stuff =
        static_cast<uint8_t>(compute_stuff_from_pitches(player, report->pitch_talents, false));
    const double ratio = player.rating_factors[SPLIT_RATIO_STUFF];
    const double stuff = report->pitching_overall.stuff;
    // Solves the weighted mean of the splits for the left side, given that the right side is the
    // left times the ratio. Stuff 100 with ratio 1.2 and throws 1 gives 100 / 1.11, rounded to 90,
    // and then 108 against right-handers; 0.55 x 108 + 0.45 x 90 comes back to 99.9.
    const int vsl = clamp_rating(player.throws == 1 ? stuff / (0.55 * ratio + 0.45) : stuff / (0.75 * ratio + 0.25));
    report->pitching_vsl.stuff = static_cast<uint8_t>(vsl);
    report->pitching_vsr.stuff = static_cast<uint8_t>(clamp_rating(vsl * ratio));

    // Stamina: an even offset -20..+18 whatever the accuracy.
    report->stamina = std::clamp(static_cast<int>(pitching.misc.stamina + 2 * (s[4] % 20) - 20), 1, 255);

    scout_running_and_fielding(look, report, player, seeds);
}

// The 20-80 scale of a league grade pair.
int to_scouting_scale(const VALUE_GRADE &grade)
{
    // Grade 3 with a fine part of 10 gives 0.85 x 35 = 29.75, rounded to 30, and shows as 50.
    // Grade 0 with no fine part shows as 20, and the cap holds the top at 80.
    const int steps = round_to_int(0.85 * (10 * grade.grade + grade.fine / 2));
    return steps >= 61 ? 80 : steps + 20;
}

VALUE_GRADE league_grade(bool from_ai_evaluation, int32_t league_id, int value, int position_class)
{
    return from_ai_evaluation ? LEAGUE::get_value_grade(league_id, value, position_class)
                              : LEAGUE::get_potential_grade(league_id, value, position_class);
}

// Step G: the grades, from the player's displayed ratings as the report
// shows them. Returns the result of the computation.
int grade_report(SCOUTING_REPORT *report, PLAYER *player, const COACH *scout, const DATABASE &loaded,
                 const SCOUTING_OPTIONS &options)
{
    // The first nonzero id wins: his present league, then his last one, then the one that drafted
    // him.
    report->grade_league_id = player->league_id     ? player->league_id
                              : player->last_league_id ? player->last_league_id
                                                       : player->draft_league_id;
    // compute_values is given a local copy to fill, so the grading does not use the player's
    // stored values as its output.
    PLAYER_VALUES values = player->values;
    player->compute_values(nullptr, &values, true);
    int value = options.from_ai_evaluation ? values.overall_value : values.ratings_value;
    int potential = values.talent_value;

    const bool pitcher = player->position == POSITION_PITCHER;
    int position_class = player->position;
    if (pitcher) {
        position_class = player->role;
        if (player->get_starting_pitcher_grade(0, false) >= 3)
            position_class = CLASS_STARTER;
    }
    if (options.across_positions) {
        position_class = pitcher ? POSITION_PITCHER : CLASS_POOLED_HITTERS;
        if (pitcher) {
            value = options.from_ai_evaluation ? values.pitching_value : values.pitching_ratings_value;
            potential = values.pitching_value_talent;
        }
    }
    report->grade_position = position_class;

    // The potential gets a class of its own from a second starter test. A reliever can have his
    // potential ranked among starters, and a present starter who fails the test is ranked among
    // relievers. The class stored in the report stays the current one.
    int potential_class = position_class;
    if (pitcher && !options.across_positions) {
        if (player->get_starting_pitcher_grade(0, true) >= 3)
            potential_class = CLASS_STARTER;
        else if (potential_class == CLASS_STARTER)
            potential_class = CLASS_RELIEVER;
    }

    report->current_grade = 0;
    report->potential_grade = 0;
    // A scout grades by the standards of his own league, a look without one by the main league. If
    // neither is found both grades stay 0.
    const LEAGUE *grading = scout ? loaded.get_league(scout->league_id) : loaded.get_main_league();
    if (grading) {
        report->current_grade =
            to_scouting_scale(league_grade(options.from_ai_evaluation, grading->league_id, value, position_class));
        report->potential_grade =
            to_scouting_scale(LEAGUE::get_potential_grade(grading->league_id, potential, potential_class));
    }
    if (!options.show_potential_below_actual) {
        int &seen = report->potential_grade;
        const int current = report->current_grade;
        // From 30 on the potential is first capped at the current grade. Then a shortfall of up to
        // 5 is closed, and a larger one too unless the AI evaluation is in use: with it, 50
        // against a current 55 becomes 55, but 45 stays 45.
        if (player->age >= 30)
            seen = std::min(seen, current);
        if ((seen < current && seen >= current - 5) || (!options.from_ai_evaluation && seen < current))
            seen = current;
    }

    // Looked up last because the level grade alone depends on it; when it is missing, that grade
    // keeps whatever the report held before.
    const LEAGUE *own = loaded.get_league(report->grade_league_id);
    if (!own)
        return UNKNOWN_PLAYER_LEAGUE;
    report->grade_league_id = own->league_id;
    report->level_grade =
        to_scouting_scale(league_grade(options.from_ai_evaluation, own->league_id, value, potential_class));
    return COMPUTED;
}

} // namespace

// Setting 0 keeps the width, 1 leaves 55 % and 2 leaves 10 %, so 40 becomes 40, 22 or 4. The floor
// of 1 matters to the callers, who take a seed's remainder by the width.
void apply_scouting_accuracy(int *width, int accuracy)
{
    *width = round_to_int(*width * (1 - 0.45 * accuracy));
    if (*width <= 0)
        *width = 1;
}

int SCOUTING_REPORT::compute_scouted_ratings(int32_t player, int32_t scout, bool quick_look)
{
    DATABASE *loaded = app_state.database;
    if (!loaded)
        return STOPPED;
    const SCOUTING_OPTIONS options = scouting_options(loaded->world.get());
    player_id = player;
    scout_id = scout;
    if (loaded->world)
        scouting_date = loaded->world->current_date;

    PLAYER *looked_at = loaded->get_player(player);
    COACH *coach = scout >= 1 ? loaded->get_coach(scout) : nullptr;
    if (coach) {
        team_id = coach->team_id;
        if (quick_look && coach->quick_left > 0)
            --coach->quick_left;
    }
    const TEAM *scout_team = coach && coach->team_id != 0 ? loaded->get_team(coach->team_id) : nullptr;
    // Only -1 stands for a look without a scout. An id of 0, an unknown coach or a coach without a
    // known team stops here, before any rating is touched.
    if (!looked_at || (coach && !scout_team) || (!coach && scout != -1))
        return STOPPED;

    int preference = 160;
    int accuracy_score = 0;
    if (coach) {
        // Counted before the scaling, so a first look already gets a pull of 0.005 towards the
        // truth.
        ++times_scouted;
        // A preference of 2 equals the 160 used without a scout; 0 gives 120, and 4 gives 200,
        // which leaves the age projection no weight in group_talent.
        preference = 20 * coach->scout_amateur_preference + 120;
        accuracy_score = scout_accuracy(*loaded, *looked_at, *coach, *scout_team);
    } else {
        times_scouted = -15;
    }
    const SCOUTING_SEEDS seeds = scout_seeds(*looked_at, coach);

    const BATTING_RATINGS &batting = looked_at->true_batting_ratings;
    const PITCHING_RATINGS &pitching = looked_at->true_pitching_ratings;
    // The whole true set is copied first and scout_ratings then overwrites what a scout misjudges.
    // Whatever it leaves alone, such as velocity, ground/fly, speed and hit by pitch, is therefore
    // shown exactly.
    batting_overall = batting.overall;
    batting_vsr = batting.vsr;
    batting_vsl = batting.vsl;
    batting_talent = batting.talent;
    batting_misc = batting.misc;
    pitching_overall = pitching.overall;
    pitching_vsr = pitching.vsr;
    pitching_vsl = pitching.vsl;
    pitching_talent = pitching.talent;
    pitches = pitching.pitches;
    pitch_talents = pitching.pitches_talent;
    fielding = looked_at->true_fielding_ratings;
    running = looked_at->running_ratings;
    stamina = pitching.misc.stamina;
    velocity = pitching.misc.velocity;
    ground_fly = pitching.misc.ground_fly;

    if (options.scouting_on)
        scout_ratings(this, *looked_at, seeds, accuracy_score, preference, options, quick_look);
    else
        raise_talents(this);

    quick = quick_look ? 1 : 0;
    // Must run before grade_report, and leaves the player's displayed ratings replaced by this
    // look.
    copy_blocks_to_player(looked_at);   // the grades read them without the display transformations
    return grade_report(this, looked_at, coach, *loaded, options);
}

int SCOUTING_REPORT::scout_player(bool quick_look)
{
    DATABASE *loaded = app_state.database;
    if (!loaded)
        return STOPPED;
    const WORLD *world = loaded->world.get();
    // A look without a scout, in a world that uses scouts, files no snapshot.
    const bool agency_view = scout_id == -1 && world && world->use_scouts != 0;
    if (!agency_view) {
        if (PLAYER *player = loaded->get_player(player_id)) {
            const SCOUTING_REPORT *last = nullptr;
            // Walks from the end of the list, so it stops at the entry most recently added for
            // this team.
            for (int32_t index = player->scouting_reports.count() - 1; index >= 0 && !last; --index) {
                const SCOUTING_REPORT *entry = player->scouting_reports.get(index);
                if (entry->team_id == team_id)
                    last = entry;
            }
            // The date is still that of the previous look, because the recomputation comes further
            // down. A team thus keeps at most one snapshot for every 363 days between report
            // dates.
            if (!last || scouting_date.days_between(last->scouting_date) >= SNAPSHOT_DAYS) {
                // Copies the report before it is recomputed, so the history holds the old figures.
                // The bookkeeping fields are cleared in the copy alone, and the player's list
                // takes ownership of it.
                auto snapshot = std::make_unique<SCOUTING_REPORT>(*this);
                snapshot->reserved_value = 0;
                snapshot->grade_position = 0;
                snapshot->quick = 0;
                snapshot->times_scouted = 0;
                snapshot->deleted = 0;
                player->scouting_reports.add(std::move(snapshot));
            }
        }
    }
    // An organisation without a scouting director keeps the report's scout,
    // so the report is not filed under scout 0 (which a load drops).
    if (scout_id != -1) {
        if (const TEAM *team = loaded->get_team(team_id)) {
            if (const int32_t director = get_scouting_director_id(*team); director != 0)
                scout_id = director;
        }
    }
    return compute_scouted_ratings(player_id, scout_id, quick_look);
}

void SCOUTING_REPORT::copy_blocks_to_player(PLAYER *player) const
{
    BATTING_RATINGS &batting = player->batting_ratings;
    batting.overall = batting_overall;
    batting.vsr = batting_vsr;
    batting.vsl = batting_vsl;
    batting.talent = batting_talent;
    batting.misc = batting_misc;
    PITCHING_RATINGS &shown = player->pitching_ratings;
    shown.overall = pitching_overall;
    shown.vsr = pitching_vsr;
    shown.vsl = pitching_vsl;
    shown.talent = pitching_talent;
    shown.pitches = pitches;
    shown.pitches_talent = pitch_talents;
    player->fielding_ratings = fielding;
    // The scouted running goes to a separate field because running_ratings holds the true values
    // that the next look starts from.
    player->scouted_running_ratings = running;
    shown.misc = player->true_pitching_ratings.misc;   // the hold stays the true one
    // These three must follow the copy of the whole misc block, which would otherwise overwrite
    // them with the true values.
    shown.misc.velocity = scouted_ratings_to_byte(velocity);
    shown.misc.stamina = scouted_ratings_to_byte(stamina);
    shown.misc.ground_fly = scouted_ratings_to_byte(ground_fly);
}

void SCOUTING_REPORT::copy_ratings_to_player(PLAYER *player, bool keep_stuff) const
{
    // Copies the report's own figures first, so the three transformations below start from those
    // and not from already transformed ratings.
    copy_blocks_to_player(player);
    player->fold_ground_fly_into_movement();
    player->compute_displayed_stuff(keep_stuff);
    player->blend_pitch_ratings_with_velocity();
    const DATABASE *loaded = app_state.database;
    if (scouting_options(loaded ? loaded->world.get() : nullptr).show_potential_below_actual)
        return;
    PITCHING_RATINGS &shown = player->pitching_ratings;
    // Applied to the figures as the calls above leave them. The main batting talents need no such
    // step, since the computation has already kept them from falling below the current values.
    scouted_ratings_raise_to(&shown.talent.stuff, shown.overall.stuff);
    scouted_ratings_raise_to(&shown.talent.movement, shown.overall.movement);
    scouted_ratings_raise_to(&shown.talent.control, shown.overall.control);
    for (int index = 0; index < PITCH_COUNT; ++index)
        scouted_ratings_raise_to(&shown.pitches_talent.rating[index], shown.pitches.rating[index]);
}

bool PLAYER::load_scouted_ratings(int32_t player_id, int32_t coach_id)
{
    const DATABASE *loaded = app_state.database;
    PLAYER *player = loaded ? loaded->get_player(player_id) : nullptr;
    if (!player)
        return false;
    // With scouting off the stored reports are not consulted, even if this coach has one.
    if (!scouting_options(loaded->world.get()).scouting_on) {
        player->show_true_ratings();
        return true;
    }
    if (const SCOUTING_REPORT *report = loaded->find_scouting_report(coach_id, player_id)) {
        report->copy_ratings_to_player(player, false);
        return true;
    }
    // With no report the displayed ratings are blanked, so figures left by another scout's view do
    // not stay on show. The false result is the same as for an unknown player.
    player->batting_ratings = BATTING_RATINGS{};
    player->pitching_ratings = PITCHING_RATINGS{};
    player->fielding_ratings = FIELDING_RATING_SET{};
    player->scouted_running_ratings = RUNNING_RATING_SET{};
    return false;
}
