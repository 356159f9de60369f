// player_market.cpp - what a player is worth on the market: a yearly salary
// from his value against the league's salary scale, and a contract length
// from his age, grade and personality.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/leagues/league.h"
#include "model/people/contract_figures.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/world/world.h"
#include "platform/inline_vector.h"
#include "utilities/game_random.h"

namespace {

bool initial_contracts_flag = false;

constexpr int32_t SALARY_CAP_START = 10000000;
constexpr int TOP_SALARY_GRADE = 7;

// The class's position and role stand in for his own while he is priced.
class PRICED_AS {
public:
    // Keeps the real position and role before overwriting them. Classes above the designated
    // hitter are pitching classes and go into the role, with the position set to pitcher; the
    // others go into the position and leave the role alone.
    PRICED_AS(PLAYER &priced, int position_class) : player(priced), position(priced.position), role(priced.role)
    {
        if (position_class > CONTRACT_CLASS_DESIGNATED_HITTER) {
            player.position = POSITION_PITCHER;
            player.role = static_cast<uint8_t>(position_class);
        } else {
            player.position = static_cast<uint8_t>(position_class);
        }
    }
    ~PRICED_AS()
    {
        player.position = position;
        player.role = role;
    }
    // A copy would write the saved values back a second time, possibly after the player had been
    // changed again.
    PRICED_AS(const PRICED_AS &) = delete;
    PRICED_AS &operator=(const PRICED_AS &) = delete;

private:
    PLAYER &player;
    uint8_t position;
    uint8_t role;
};

// This season's pitching totals, else last season's.
PITCHING_STATS season_pitching(PLAYER &player, int32_t year)
{
    // The totals are computed into the player's own pitching_totals, so a call overwrites what was
    // there. The result is returned as a copy, which a later calculation cannot change.
    player.calc_pitching_stats_for_year(year, 0, 0, ANY_SUB_LEAGUE, 0);
    if (player.pitching_totals.g == 0)
        player.calc_pitching_stats_for_year(year - 1, 0, 0, ANY_SUB_LEAGUE, 0);
    return player.pitching_totals;
}

// His recent statistics against his ratings: -0.7..0.5.
double performance_share(PLAYER &player, const LEAGUE &league)
{
    const int32_t year = league.season_year;
    const int level = league.league_level;
    // The weights are 1, 0.5 and 0.25, newest season first, and the sum is divided by 3. Values of
    // 30, 20 and 8 give 42 / 3 = 14.
    const double recent = (player.compute_stats_value(year, level) + 0.5 * player.compute_stats_value(year - 1, level)
                           + 0.25 * player.compute_stats_value(year - 2, level))
                          / 3;
    // Good results count twice as strongly as bad ones: 14 gives 0.28, while -14 gives -0.14. The
    // upper limit is reached at 25 and the lower one at -70.
    return std::clamp(recent >= 0 ? recent / 50 : recent / 100, -0.7, 0.5);
}

double player_market_award_factor(const PLAYER &player, const LEAGUE &league)
{
    double factor = 1;
    for (int32_t i = 0; i < player.awards.count(); ++i) {
        const PLAYER_AWARD *award = player.awards.get(i);
        // Only awards of this league from last season onward count.
        if (!award || award->league_id != league.league_id || award->year < league.season_year - 1)
            continue;
        // Awards add up without a cap, and repeated ones count each time: one with id 5 and one
        // with id 9 give 1.15. Id 8 adds nothing.
        if (award->award_id >= 4 && award->award_id <= 6)
            factor += 0.1;
        else if (award->award_id == 7 || award->award_id == 9)
            factor += 0.05;
    }
    return factor;
}

// The leagues whose markets bid for him: his own first. A world has few
// top leagues, so the list stays on the stack.
using MARKET_LEAGUES = INLINE_VECTOR<const LEAGUE *, 8>;

MARKET_LEAGUES comparison_leagues(const PLAYER &player, const LEAGUE &own, bool own_league_only)
{
    MARKET_LEAGUES leagues;
    // His own league goes in unconditionally, so the list is never empty and the pricing loop runs
    // at least once.
    leagues.push_back(&own);
    // A null world stands for "no comparison wanted" as well as for a league without a world; both
    // end with his own league alone.
    const WORLD *world = own_league_only || initial_contracts_being_created() ? nullptr : own.world;
    if (!world)
        return leagues;
    for (int32_t i = 0; i < world->leagues.count(); ++i) {
        const LEAGUE *other = world->leagues.get(i);
        if (!other || other == &own || other->parent_league_id != 0 || other->league_inactive
            || !other->rules_financials || !other->rules_free_agents_leave_other_leagues
            || !other->is_free_agent_eligible(player.player_id))
            continue;
        // Another league bids only if he beats 80 percent of its average for his position or role.
        // With an average of 100 he needs at least 81.
        if (round_to_int(0.8 * class_average_value(*other, player.get_position_or_role())) < player.values.overall_value)
            leagues.push_back(other);
    }
    return leagues;
}

// Interpolates between two grades of the league's scale in twentieths. The grade must be 0 to
// TOP_SALARY_GRADE, as it indexes the table. With 4,000,000 at this grade and 6,000,000 at the
// next, a fine of 5 gives 4,500,000.
int32_t scale_salary(const LEAGUE &league, int grade, int fine)
{
    const int32_t *scale = league.rules_player_salary;
    const int32_t base = scale[grade];
    // The top grade has no next entry to read, so its range ends 10 percent above its own salary.
    const int32_t next = grade >= TOP_SALARY_GRADE ? round_to_int(1.1 * scale[TOP_SALARY_GRADE]) : scale[grade + 1];
    int64_t salary = base + static_cast<int64_t>(fine) * round_to_int((next - base) / 20.0);
    // Above the threshold only 90 percent of the excess is kept, so 20,000,000 becomes 19,000,000.
    // The sum is held in 64 bits and limited before it is narrowed.
    if (salary > SALARY_CAP_START)
        salary = SALARY_CAP_START + round_to_int(0.9 * (salary - SALARY_CAP_START));
    return static_cast<int32_t>(std::min<int64_t>(salary, INT32_MAX));
}

double class_salary_share(int position_class, int grade, int fine)
{
    switch (position_class) {
    case CLASS_STARTER: return 0.9;
    case CLASS_RELIEVER: return 0.35;
    // A top-grade closer starts at 0.5 and gains 0.02 per fine step, reaching the 0.8 limit at 15.
    case CLASS_CLOSER: return grade < TOP_SALARY_GRADE ? 0.45 : std::min(0.8, 0.5 + 0.02 * fine);
    default: return 1;
    }
}

struct DEMAND_INPUTS {
    int age = 0;
    int position_class = 0;
    int grade = 0;
    int talent = 0;
    bool free_agent = false;
    int service = 0;
};

// Steps 7 and 8 of the length: limits by class and age, then the short
// demands of the weak and the young.
int limit_years(int years, const DEMAND_INPUTS &in, const LEAGUE &league)
{
    const int age = in.age;
    const int grade = in.grade;
    const bool bullpen = in.position_class == CLASS_RELIEVER || in.position_class == CLASS_CLOSER;
    // Only the first matching branch of this chain applies, so the narrow closer and reliever
    // cases must come before the general ones. A position player of 34 asking for 4 years reaches
    // 38 and is cut to 2.
    if (in.position_class == CLASS_CLOSER && age > 32 && grade <= 3 && years >= 3)
        years = 2;
    else if (in.position_class == CLASS_RELIEVER && age > 30 && grade <= 4)
        years = 1;
    else if (in.position_class == CLASS_RELIEVER && age > 32 && years >= 3)
        years = 2;
    else if (!bullpen && years >= 4 && years + age >= 38)
        years = 2;
    else if (!bullpen && years > 2 && years + age >= 40)
        years = 2;
    else if (bullpen) {
        years = std::min(years, 3);
        if (years == 3 && years + age >= 40)
            years = 2;
    }
    // Tests the length already cut above: a man of 40 left with 2 years reaches 42 and drops to 1.
    if (years >= 2 && (years + age > 41 || (age > 34 && grade <= 3)))
        years = 1;

    const bool stretches_one_year = !league.keep_one_year_demands && league.league_state > LEAGUE_STATE_REGULAR_SEASON;
    // Replaces the length for weak players over 25 instead of limiting it, so it can turn the 1
    // set just above back into 2.
    if (age > 25 && grade < 3)
        years = stretches_one_year ? 2 : 1;
    else if (years == 1 && stretches_one_year)
        years = 2;
    if (age <= 25)
        years = std::min(years, 3);
    // Comes last so that no earlier step can stretch a contract past the league's age limit. With
    // a maximum of 40, a man of 38 keeps 2 years but drops from 3 to 1. A maximum of 0 means no
    // limit.
    if (league.age_maximum != 0 && league.age_maximum < age + years)
        years = 1;
    return years;
}

// The length he asks, before the limits; *skip_minimum set: a length that
// is taken as it stands, not raised to two years when below one.
int asked_years(const PLAYER &player, const DEMAND_INPUTS &in, const LEAGUE &league, bool *skip_minimum)
{
    const int age = in.age;
    const int grade = in.grade;
    // The variation comes from numbers stored on the player, not from a random draw, so the same
    // player and inputs ask for the same length each time.
    const int quirk = player.hidden_number_2;
    const bool bullpen = in.position_class == CLASS_RELIEVER || in.position_class == CLASS_CLOSER;
    const bool below_talent = class_average_value(league, in.position_class) < in.talent;
    *skip_minimum = true;
    if (age <= 34 && grade >= 5 && in.position_class <= CLASS_STARTER && (in.free_agent || in.service > 5)
        && quirk % 300 < player.personality_loyalty) {
        *skip_minimum = false;
        return player.hidden_number_1 % 4 + 4;
    }
    if (!in.free_agent && in.service <= 2 && grade > 3 && below_talent)
        return 1;
    if (!in.free_agent && in.service <= 4 && grade >= 4 && below_talent) {
        *skip_minimum = false;
        // Covers the seasons left until free agency: a minimum of 6 years with 4 served asks for
        // 2. The result can fall below one, so the flag is cleared and demand_years turns it into
        // 2.
        return league.rules_fa_minimum_years - in.service;
    }
    if (age > 35 && grade > 3) {
        *skip_minimum = false;
        return quirk % 2 + 2;
    }
    if (age > 35 && grade >= 3)
        return 2;
    // Reduces to age 32 or more with a grade of exactly 3.
    if (!(age < 32 || grade > 3 || grade < 3))
        return 2;

    const auto short_rule = [&]() {
        if (age >= 32 && grade >= 3)
            return 3;
        if (grade <= 1)
            return 1;
        *skip_minimum = false;
        return quirk % 3 + 1;
    };
    *skip_minimum = false;
    if (age >= 32 && grade > 3)
        return quirk % 2 + 3;
    if (bullpen || grade < 3) {
        *skip_minimum = true;
        return short_rule();
    }
    if (grade >= 6)
        return quirk % 3 + 4;
    if (grade == 5)
        return quirk % 2 + 3;
    if (grade == 4)
        return quirk % 3 + 2;
    return quirk % 2 + 2;
}

int demand_years(const PLAYER &player, const DEMAND_INPUTS &in, const LEAGUE &league)
{
    bool skip_minimum = false;
    int years = asked_years(player, in, league, &skip_minimum);
    if (!skip_minimum && years < 1)
        years = 2;
    return limit_years(years, in, league);
}

} // namespace

// Returns 0 when no world is loaded or the date is unset, so callers cannot tell those cases from
// a date equal to today.
int days_since(const CALENDAR_DATE &date)
{
    const WORLD *world = get_loaded_world();
    return world && date.is_set() ? world->current_date.days_between(date) : 0;
}

// The flag is shared by the whole program and stays set until it is cleared by another call. While
// it is set, comparison_leagues prices players against their own league only.
void set_initial_contracts_being_created(bool active)
{
    initial_contracts_flag = active;
}

bool initial_contracts_being_created()
{
    return initial_contracts_flag;
}

// Leaves both outputs untouched when the league is not loaded, so callers must initialize them.
void PLAYER::compute_market_demand(int32_t in_league_id, bool own_league_only, int32_t *salary, int *years)
{
    const LEAGUE *league = get_loaded_parent_league(in_league_id);
    if (!league)
        return;
    // Must run before PRICED_AS is created, because the leagues are chosen by his real position or
    // role.
    const MARKET_LEAGUES leagues = comparison_leagues(*this, *league, own_league_only);

    const int position_class = contract_lookup_class(determine_role(league->league_id));
    const PRICED_AS priced(*this, position_class);

    PLAYER_VALUES block = values;
    compute_values(nullptr, &block, false, true);
    int value = block.overall_value;
    const int talent = block.talent_value;
    // Young players are paid partly for talent. With value 40 and talent 70 the result is 60 at
    // age 21, 55 at 24 and 45 at 26; from 27 on talent adds nothing.
    if (value < talent) {
        if (age < 22)
            value = (value + 2 * talent) / 3;
        else if (age < 25)
            value = (value + talent) / 2;
        else if (age < 27)
            value = (5 * value + talent) / 6;
    }
    if (position_class == CLASS_STARTER) {
        const int grade = get_starting_pitcher_grade(league->league_id, false);
        const PITCHING_STATS season = season_pitching(*this, league->season_year);
        // A low-graded starter who rarely starts loses 15 percent for each grade below 4: at grade
        // 2 a value of 50 becomes 35.
        if (grade < 4 && (season.gs < season.g / 2.0 || season.gs < 10))
            value -= round_to_int((4 - grade) * 0.15 * value);
    }
    const double performance = performance_share(*this, *league);
    const int priced_value = round_to_int(value * player_market_award_factor(*this, *league));

    const bool is_established = mlb_service_years > 0 || (free_agent && !draft_eligible);
    int32_t best = 0;
    VALUE_GRADE grade;
    for (const LEAGUE *market : leagues) {
        const int average = class_average_value(*market, position_class);
        // Performance is scaled by the league's average, not by his own value: average 100,
        // performance 0.2 and a priced value of 90 give 110.
        const int rated = round_to_int(average * performance) + priced_value;
        // A player not yet established gets only 40 percent of his lead over the average, so 110
        // against 100 counts as 104. A rating at or below the average is taken in full.
        const int graded_value = is_established || average >= rated ? rated : average + round_to_int(0.4 * (rated - average));
        grade = LEAGUE::get_value_grade(market->league_id, graded_value, std::max(position_class, 10));
        // Keeps the grade a valid index into the salary scale; the limit on fine keeps the salary
        // from passing the next grade.
        grade.grade = std::clamp(grade.grade, 0, TOP_SALARY_GRADE);
        grade.fine = std::min(grade.fine, 20);
        if (performance < 0 && grade.grade > 3)
            --grade.grade;
        const double scaled = scale_salary(*market, grade.grade, grade.fine)
                              * class_salary_share(position_class, grade.grade, grade.fine);
        const int32_t factored = round_to_int(round_to_int(scaled) * market->salary_market_factor);
        // The minimum is applied after rounding down, so rounding cannot push an offer below it.
        const int32_t offered = std::max(round_down_to_step(factored, money_step(*market)), market->rules_minimum_salary);
        best = std::max(best, offered);
    }

    DEMAND_INPUTS inputs;
    inputs.age = age;
    inputs.position_class = position_class;
    inputs.grade = grade.grade;
    inputs.talent = talent;
    inputs.free_agent = free_agent != 0;
    inputs.service = mlb_service_years;
    *salary = best;
    *years = demand_years(*this, inputs, *league);
}

void PLAYER::make_market_contract(int32_t in_league_id, PLAYER_CONTRACT *market, bool own_league_only)
{
    *market = PLAYER_CONTRACT();
    market->is_major = 1;
    market->player_id = player_id;
    market->current_year = 0;
    market->years = 1;
    // Without a loaded league the contract stays at one year with its default salaries.
    if (!get_loaded_parent_league(in_league_id))
        return;
    int32_t salary = 0;
    int years = 1;
    compute_market_demand(in_league_id, own_league_only, &salary, &years);
    // Clamped before it is narrowed to a byte, so there is at least one year and the loop below
    // stays within the contract maximum. Each of those years gets the same salary.
    market->years = static_cast<uint8_t>(std::clamp(years, 1, CONTRACT_MAX_YEARS));
    for (int year = 0; year < market->years; ++year)
        market->salary[year] = salary;
}
