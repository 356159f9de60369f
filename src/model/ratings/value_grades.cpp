// value_grades.cpp - a value graded against a league's distribution of the
// same position class, or against the class average, and the role a player
// expects on his team. A grade is asked inside every ability rating, so it
// searches a sorted copy of the distribution the league keeps.
#include "model/ratings/value_grades.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int SMALL_DISTRIBUTION = 5;     // at most this many entries grade by the average
// Seven equal slices of the percentile scale, about 14.29 points to a grade.
constexpr double BAND_WIDTH = 100.0 / 7;
constexpr int TOP_GRADE = 7;
constexpr double AVERAGE_BANDS[] = {0, 0.7, 0.8, 0.9, 0.96, 1.07, 1.2, 1.32, 1.4};
constexpr int RECENT_CLOSER_YEARS = 4;

// Closers have no distribution of their own: the list's entries and the class asked about both
// pass through here, so the two sides stay in step. The role expectations below skip it and read
// the closer's average directly.
int class_of_entry(int position_class)
{
    return position_class == CLASS_CLOSER ? CLASS_RELIEVER : position_class;
}

// A class outside the table reads as 0, which grade_against_average then takes as 1200.
int table_entry(const int16_t (&table)[LEAGUE_VALUE_TABLE_SIZE], int position_class)
{
    return position_class >= 0 && position_class < LEAGUE_VALUE_TABLE_SIZE ? table[position_class] : 0;
}

// Where the value stands among the class's entries, as a percentile P.
// Without entries above, the next one is taken as 1.1 times the one found.
struct STANDING {
    int count = 0;          // n entries of the class
    int at_or_below = 0;    // k
    int32_t found = 0;      // v, the highest entry at or below the value
    int32_t next = 0;       // the smallest entry above the value
    bool has_next = false;
    int32_t smallest = 0;
};

// The list's entries of each class, sorted; made again when the list
// changed since.
const std::vector<int32_t> &class_entries(const OWNED_PTRARRAY<LEAGUE_VALUE> &values, LEAGUE::SORTED_VALUES &sorted,
                                          int position_class)
{
    // Sorting happens only when the list's revision has moved on, so any change to the list has to
    // change its revision or grades keep coming from the old copy. The returned reference points
    // into that copy and its contents change at the next rebuild.
    if (!sorted.made || sorted.revision != values.revision()) {
        for (std::vector<int32_t> &entries : sorted.of_class)
            entries.clear();
        for (int32_t i = 0; i < values.count(); ++i) {
            const LEAGUE_VALUE *entry = values.get(i);
            if (!entry)
                continue;
            const auto entry_class = static_cast<size_t>(class_of_entry(entry->position));
            if (sorted.of_class.size() <= entry_class)
                sorted.of_class.resize(entry_class + 1);
            sorted.of_class[entry_class].push_back(entry->value);
        }
        for (std::vector<int32_t> &entries : sorted.of_class)
            std::sort(entries.begin(), entries.end());
        sorted.made = true;
        sorted.revision = values.revision();
    }
    // Static because the function returns a reference: a class without entries still needs an
    // empty list that outlives the call.
    static const std::vector<int32_t> none;
    return position_class >= 0 && static_cast<size_t>(position_class) < sorted.of_class.size()
               ? sorted.of_class[static_cast<size_t>(position_class)]
               : none;
}

STANDING find_standing(const std::vector<int32_t> &entries, int value)
{
    STANDING standing;
    standing.count = static_cast<int>(entries.size());
    if (entries.empty())
        return standing;
    standing.smallest = entries.front();
    // The first entry strictly above the value, so duplicates of the value all count as at or
    // below it. With entries 500, 800, 800, 1000 and value 800, at_or_below is 3, found is 800 and
    // next is 1000.
    const auto above = std::upper_bound(entries.begin(), entries.end(), value);
    standing.at_or_below = static_cast<int>(above - entries.begin());
    if (standing.at_or_below > 0)
        standing.found = *(above - 1);
    if (above != entries.end()) {
        standing.next = *above;
        standing.has_next = true;
    }
    return standing;
}

double percentile(const STANDING &standing, int value)
{
    const double count = standing.count;
    // Below every entry the first step is scaled from zero: value 300 against a smallest entry of
    // 600 among 10 gives 5, half of the 10 that the smallest entry itself earns. The test on
    // smallest also avoids dividing by zero.
    if (standing.at_or_below == 0)
        return standing.smallest > 0 ? 100.0 * value / standing.smallest / count : 0;
    // Past the highest entry the percentile runs on above 100: with 10 entries topped by 1000,
    // next becomes 1100 and a value of 1050 gives 105. A highest entry of 0 or less leaves next no
    // greater than found, and the fraction is then 0.
    const int32_t next = standing.has_next ? standing.next : round_to_int(1.1 * standing.found);
    const double fraction = next > standing.found ? double(value - standing.found) / (next - standing.found) : 0;
    return 100.0 * (standing.at_or_below / count + fraction / count);
}

VALUE_GRADE grade_in_distribution(const LEAGUE *league, int value, int position_class, bool talent)
{
    if (!league)
        return UNKNOWN_LEAGUE_GRADE;
    const int grading_class = class_of_entry(position_class);
    const int16_t(&averages)[LEAGUE_VALUE_TABLE_SIZE] = talent ? league->potential_grade_table
                                                              : league->value_grade_table;
    const STANDING standing =
        find_standing(talent ? class_entries(league->league_potential_values, league->sorted_potential_values,
                                             grading_class)
                             : class_entries(league->league_values, league->sorted_values, grading_class),
                      value);
    if (standing.count <= SMALL_DISTRIBUTION)
        return grade_against_average(value, table_entry(averages, grading_class));

    double rank = percentile(standing, value);
    // Taking off 7, about half a band, makes the rounding below act nearly like rounding down.
    // Percentile 50 becomes 43, which is grade 3 and, with the 7 added back, fine 10. A value
    // level with the highest entry reaches 100, is not shifted and gets grade 7, fine 10.
    if (rank < 100) {
        rank -= 7;
    } else if (grading_class <= CLASS_STARTER) {
        // Only values at 100 or more get this bonus, and relievers never do. Starters are measured
        // by their own average, every other class here by the pooled hitters': 1.8 times that
        // average adds 20 to the rank.
        const int reference = grading_class == CLASS_STARTER ? CLASS_STARTER : CLASS_POOLED_HITTERS;
        const double average = table_entry(averages, reference);
        if (average > 0 && value / average > 1.4)
            rank += 50 * (value / average - 1.4);
    }
    VALUE_GRADE grade;
    grade.grade = round_to_int(rank / BAND_WIDTH);
    grade.fine = round_to_int((rank + 7 - grade.grade * BAND_WIDTH) / BAND_WIDTH * 20);
    // The fine part was measured from the uncapped grade, so the excess shows there: a rank of 120
    // gives grade 8, fine 18, and comes out as 7 and 38.
    if (grade.grade > TOP_GRADE) {
        grade.grade = TOP_GRADE;
        grade.fine += 20;
    }
    return grade;
}

}   // namespace

VALUE_GRADE grade_against_average(int value, int average)
{
    const int x = std::max(value, 0);
    const double c = average == 0 ? 1200 : average;
    for (int band = 0; band < TOP_GRADE + 1; ++band) {
        // Both edges belong to a band and the lowest match wins, so with an average of 1000 a
        // value of 700 is grade 0 with fine 20, not grade 1. A value of 1000 falls between 960 and
        // 1070 and gives grade 4, fine 7.
        const int bottom = round_to_int(AVERAGE_BANDS[band] * c);
        const int top = round_to_int(AVERAGE_BANDS[band + 1] * c);
        if (bottom <= x && x <= top) {
            // Rounding can leave a band without width for a small average; the test keeps that
            // from dividing by zero.
            const int fine = top > bottom ? round_to_int((x - bottom) / ((top - bottom) / 20.0)) : 0;
            return {band, fine};
        }
    }
    return {TOP_GRADE, (x - round_to_int(1.32 * c)) / 200};
}

VALUE_GRADE LEAGUE::get_value_grade(int32_t league_id, int value, int position_class)
{
    return grade_in_distribution(get_loaded_league(league_id), value, position_class, false);
}

VALUE_GRADE LEAGUE::get_potential_grade(int32_t league_id, int talent_value, int position_class)
{
    return grade_in_distribution(get_loaded_league(league_id), talent_value, position_class, true);
}

// The texts are string literals, so the caller must not free them.
const char *get_expectation_text(int expectation)
{
    switch (expectation) {
    case EXPECTS_NOTHING: return "No expectations in general";
    case EXPECTS_STARTING_LINEUP: return "Expects to be in the starting lineup";
    case EXPECTS_ROTATION: return "Expects spot in the starting rotation";
    case EXPECTS_BULLPEN: return "Expects bullpen assignment";
    case EXPECTS_CLOSER: return "Expects to be the closer";
    case EXPECTS_BENCH: return "Expects to be a bench player";
    case EXPECTS_TOP_OF_LINEUP: return "Expects a spot on the top of the lineup";
    case EXPECTS_MIDDLE_OF_LINEUP: return "Expects a spot in the middle of the lineup ";
    case EXPECTS_MAJORS: return "Expects to play in the majors";
    default: return "";
    }
}

bool PLAYER::was_recent_closer() const
{
    const WORLD *world = get_loaded_world();
    // The bound is inclusive: in 2030, lines from 2026 on count. Without a world the year is 0 and
    // the bound falls to -4.
    const int oldest_year = (world ? world->current_date.year : 0) - RECENT_CLOSER_YEARS;
    for (int32_t i = 0; i < pitching_lines.count(); ++i) {
        const BASIC_PITCHING_STATS *line = pitching_lines.get(i);
        // Dropping lines whose g is 0 also protects the division below.
        if (!line || line->split_id != 1 || line->year < oldest_year || line->g == 0)
            continue;
        // One line has to meet both conditions by itself, as nothing is summed across lines: 5 in
        // 16 passes at 0.3125, while 6 in 20 is exactly 0.3 and does not.
        if (line->s >= 5 && static_cast<double>(line->s) / line->g > 0.3)
            return true;
    }
    return false;
}

namespace {

// Service time lowers the bar step by step. Against a parent league average of 1000 a player needs
// more than 800, more than 650 once past 3 years, and nothing at all past 5.
uint8_t minor_league_expectation(const PLAYER &player, const LEAGUE &parent, int position_class)
{
    const int average = table_entry(parent.value_grade_table, position_class);
    if (player.values.overall_value > round_to_int(0.8 * average))
        return EXPECTS_MAJORS;
    if (player.mlb_service_years > 3 && player.values.overall_value > round_to_int(0.65 * average))
        return EXPECTS_MAJORS;
    return player.mlb_service_years > 5 ? EXPECTS_MAJORS : EXPECTS_NOTHING;
}

uint8_t top_league_expectation(const PLAYER &player, const LEAGUE &league, int position_class)
{
    // The factor climbs from 0.9 without service through 1.0 at 5 years to its cap of 1.1 at 10,
    // so a value of 1000 is judged as 900, 1000 and 1100.
    const double service_factor = std::min(1.1, 0.9 + 0.02 * player.mlb_service_years);
    const int judged = round_to_int(service_factor * player.values.overall_value);
    const int16_t(&averages)[LEAGUE_VALUE_TABLE_SIZE] = league.value_grade_table;
    if (player.position == POSITION_PITCHER) {
        // The rotation is tried first, so a pitcher who meets all three conditions expects it even
        // if he would also pass the closer test.
        if (player.get_starting_pitcher_grade(league.league_id, false) > 2
            && player.true_pitching_ratings.misc.stamina > 75
            && round_to_int(0.85 * averages[CLASS_STARTER]) < judged)
            return EXPECTS_ROTATION;
        if (averages[CLASS_CLOSER] < judged)
            return player.was_recent_closer() ? EXPECTS_CLOSER : EXPECTS_BULLPEN;
        return EXPECTS_BULLPEN;
    }
    const int average = table_entry(averages, position_class);
    // The tests run from the highest bar down and each is strict. With an average of 1000, a
    // judged 1300 expects the middle of the lineup, 1100 the top if both running ratings exceed
    // 130, 950 a starting place, and exactly 900 only the bench.
    if (round_to_int(1.25 * average) < judged)
        return EXPECTS_MIDDLE_OF_LINEUP;
    if (average < judged && player.running_ratings.speed > 130 && player.running_ratings.stealing > 130)
        return EXPECTS_TOP_OF_LINEUP;
    if (round_to_int(0.9 * average) < judged)
        return EXPECTS_STARTING_LINEUP;
    return EXPECTS_BENCH;
}

}   // namespace

void PLAYER::compute_role_expectation()
{
    const LEAGUE *league = get_loaded_league(league_id);
    if (!league)
        league = get_loaded_league(last_league_id);
    if (!league) {
        expectation = EXPECTS_NOTHING;
        return;
    }
    // A pitcher's role serves directly as his position class, so it must use the same numbering as
    // the CLASS_ constants.
    const int position_class = position == POSITION_PITCHER ? role : position;
    // A league naming itself as parent counts as a top league, and so does one whose parent is not
    // loaded.
    const LEAGUE *parent = league->parent_league_id > 0 && league->parent_league_id != league->league_id
                               ? get_loaded_league(league->parent_league_id)
                               : nullptr;
    expectation = parent ? minor_league_expectation(*this, *parent, position_class)
                         : top_league_expectation(*this, *league, position_class);

    // From here a promise can override the expectation just worked out, but only under a contract
    // with years. A player without a league has already returned and keeps EXPECTS_NOTHING.
    if (contract.years == 0)
        return;
    switch (contract.promised_role) {
    case 1:
        // The two stronger lineup expectations survive this promise; anything else, the bench
        // included, gives way to it.
        if (expectation != EXPECTS_TOP_OF_LINEUP && expectation != EXPECTS_MIDDLE_OF_LINEUP)
            expectation = EXPECTS_PROMISED_LINEUP;
        break;
    // These two promises replace the expectation whatever his value earned.
    case CLASS_STARTER: expectation = EXPECTS_ROTATION; break;
    case CLASS_CLOSER: expectation = EXPECTS_CLOSER; break;
    default: break;
    }
}
