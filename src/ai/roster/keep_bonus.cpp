// keep_bonus.cpp - the keep bonus, the focus bonus and the foreigner room.
#include "ai/roster/keep_bonus.h"

#include <cstddef>

#include "model/leagues/league.h"
#include "model/leagues/signing_eligibility.h"
#include "model/people/player.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "platform/prefetch.h"

namespace {

// Tiers count from 1: index 0 of TIER_BONUS is for a salary that reaches none, and the walk never
// reads index 0 of the league's table.
constexpr int SALARY_TIERS = 7;
// What reaching salary tier k (1..7) is worth; the highest tier reached
// decides.
constexpr double TIER_BONUS[SALARY_TIERS + 1] = {0, 0.02, 0.05, 0.1, 0.2, 0.35, 0.7, 1.0};
constexpr double HALL_OF_FAME_BONUS = 3.0;
constexpr int HALL_OF_FAME_SERVICE_YEARS = 12;
constexpr int SEASONED_DRAFT_YEARS = 4;
constexpr int OUT_OF_OPTIONS = 3;
constexpr int KEEP_BONUS_YOUNG_AGE = 26;

// Adds up shares for the present salary, the years left, an extension and a recent signing;
// compute_roster_keep_bonus halves the sum, so a top-tier salary weighs 0.5 in the end and not
// 1.0.
double salary_bonus(const LEAGUE &league, const PLAYER &player)
{
    const PLAYER_CONTRACT &contract = player.contract;
    // A current_year beyond the salary array counts as no salary, which keeps the read within
    // bounds.
    const int32_t salary = contract.current_year < CONTRACT_MAX_YEARS ? contract.salary[contract.current_year] : 0;
    const int32_t *tier = league.rules_player_salary;   // tier k at index k
    // The highest tier reached, whatever order the tiers' salaries are
    // in: a walk with no exit, as most salaries reach none.
    int reached = 0;
#pragma GCC unroll 7
    for (int k = 1; k <= SALARY_TIERS; ++k)
        reached = salary >= tier[k] ? k : reached;
    double bonus = TIER_BONUS[reached];
    // More than one year must remain, the current one included: 4 years at current_year 2 leave 2
    // and earn the 0.1, at current_year 3 they leave 1 and do not.
    if (salary >= tier[3] && contract.years - contract.current_year > 1)
        bonus += 0.1;
    if (player.contract_extension.salary[0] >= tier[1])
        bonus += 0.3;
    if (contract.is_major) {
        // The days count down from 90, so a fresh signing earns 0.3 for about its first 30 days
        // and 0.2 until the count is used up.
        if (player.new_signing_days > 60)
            bonus += 0.3;
        else if (player.new_signing_days >= 1)
            bonus += 0.2;
    }
    return bonus;
}

double service_bonus(const PLAYER &player)
{
    // The steps add up: five years and some days give 0.02 + 0.02 + 0.05 + 0.02 = 0.11, and the
    // most a player gets is 0.13.
    const int years = player.mlb_service_years;
    double bonus = player.mlb_service_days > 0 ? 0.02 : 0;
    if (years >= 1)
        bonus += 0.02;
    if (years > 2)
        bonus += 0.05;
    if (years > 4)
        bonus += 0.02;
    if (years > 8)
        bonus += 0.02;
    return bonus;
}

bool has_talent_above_average(const LEAGUE &league, const PLAYER &player)
{
    // A class outside the table answers false; league_average_talent would give 0 there, which any
    // positive talent would beat.
    const int position = position_class(player);
    if (position < 0 || position >= LEAGUE_VALUE_TABLE_SIZE)
        return false;
    return player.gm_values.talent_value > league.potential_grade_table[position];
}

}   // namespace

int position_class(const PLAYER &player)
{
    if (player.position != POSITION_PITCHER)
        return player.position;
    // Roles index the same league tables as field positions, so a role outside the
    // starter-to-closer range falls back to the entry for pitchers at large.
    return player.role >= CLASS_STARTER && player.role <= CLASS_CLOSER ? player.role : POSITION_PITCHER;
}

int league_average_talent(const LEAGUE &league, const PLAYER &player)
{
    const int position = position_class(player);
    return position >= 0 && position < LEAGUE_VALUE_TABLE_SIZE ? league.potential_grade_table[position] : 0;
}

int league_average_value(const LEAGUE &league, const PLAYER &player)
{
    const int position = position_class(player);
    return position >= 0 && position < LEAGUE_VALUE_TABLE_SIZE ? league.value_grade_table[position] : 0;
}

double compute_roster_keep_bonus(LEAGUE &league, PLAYER &player)
{
    double bonus = 0;
    if (league.rules_financials)
        bonus = salary_bonus(league, player);
    // Pay and service are halved before anything else joins them: a tier 4 salary with two years
    // left and five years' service gives (0.3 + 0.11) * 0.5 = 0.205. The terms below count in
    // full.
    bonus = (bonus + service_bonus(player)) * 0.5;
    // This replaces the sum so far instead of adding to it, while the later terms still apply. The
    // two field tests come first, so is_hall_of_fame_worthy is asked just for long-serving players
    // of a league without a parent.
    if (league.parent_league_id == 0 && player.pro_service_years >= HALL_OF_FAME_SERVICE_YEARS
        && league.is_hall_of_fame_worthy(&player))
        bonus = HALL_OF_FAME_BONUS;
    const int years_since_draft = league.season_year - player.draft_year;
    // A draftee of this season loses 0.04, one of three seasons ago 0.01, and from the fourth
    // season on nothing.
    if (years_since_draft < SEASONED_DRAFT_YEARS)
        bonus -= (SEASONED_DRAFT_YEARS - years_since_draft) * 0.01;
    if (league.rules_minor_league_options && player.options_used == OUT_OF_OPTIONS && !player.option_used_this_year
        && !player.is_on_waivers) {
        bonus += 0.02;
        if (player.age < KEEP_BONUS_YOUNG_AGE && has_talent_above_average(league, player))
            bonus += 0.1;
    }
    if (player.must_be_active)
        bonus += 0.15;
    return bonus;
}

// At fixed offsets, one instruction a line (offsetof of a class with a
// virtual table is gcc's, exact for a class without virtual bases).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
void prefetch_keep_bonus_fields(const PLAYER *player)
{
    if (!player)
        return;
    prefetch_lines_at<offsetof(PLAYER, contract), offsetof(PLAYER, contract_extension) + offsetof(PLAYER_CONTRACT, salary),
                      offsetof(PLAYER, mlb_service_years), offsetof(PLAYER, options_used)>(player);
    // The contract's kind, years and salaries come with its first line.
    static_assert(offsetof(PLAYER, contract) % CACHE_LINE_BYTES == 0
                  && offsetof(PLAYER_CONTRACT, salary) + sizeof(PLAYER_CONTRACT::salary) <= CACHE_LINE_BYTES
                  && offsetof(PLAYER_CONTRACT, is_major) < offsetof(PLAYER_CONTRACT, salary)
                  && offsetof(PLAYER_CONTRACT, current_year) < offsetof(PLAYER_CONTRACT, salary));
    // The draft year and the new signing's days come with the options' line.
    static_assert(offsetof(PLAYER, draft_year) / CACHE_LINE_BYTES == offsetof(PLAYER, options_used) / CACHE_LINE_BYTES
                  && offsetof(PLAYER, new_signing_days) / CACHE_LINE_BYTES
                         == offsetof(PLAYER, options_used) / CACHE_LINE_BYTES
                  && alignof(PLAYER) % CACHE_LINE_BYTES == 0);
}
#pragma GCC diagnostic pop

double compute_focus_bonus(const TEAM &team, const PLAYER &player)
{
    const int service = player.mlb_service_years;
    const int age = player.age;
    switch (team.team_focus) {
    case 1:   // Win Now
        if (service == 0)
            return -0.07;
        if (service == 1)
            return -0.05;
        if (service <= 3)
            return -0.03;
        if (service <= 5)
            return 0;
        return service <= 7 ? 0.03 : 0.05;
    case 2:   // Rebuilding
        // Ages 27 to 30 are neutral; the older limits are tested from the highest down, since a
        // 38-year-old also passes the tests for 33 and 30.
        if (age < 27)
            return service > 0 ? 0.12 : 0.1;
        if (age > 37)
            return -0.08;
        if (age > 33)
            return -0.05;
        return age > 30 ? -0.03 : 0;
    default: return 0;
    }
}

FOREIGNER_LIMITS FOREIGNER_LIMITS::of_league(const LEAGUE &league)
{
    const LEAGUE_RULES &rules = league.get_signing_rules();
    // Filled by position in the struct's order of total, pitchers, hitters: moving a field there
    // would swap limits without an error.
    return FOREIGNER_LIMITS{rules.rules_foreigner_limit, rules.rules_foreigner_pitcher_limit,
                            rules.rules_foreigner_hitter_limit};
}

bool FOREIGNER_LIMITS::allow(bool is_foreign, bool is_pitcher, int foreign_hitters, int foreign_pitchers) const
{
    if (!is_foreign || total == 0)
        return true;
    if (total < 0)
        return false;
    const int own_limit = is_pitcher ? pitchers : hitters;
    // A limit for his own kind decides alone and the total is not asked: with 2 for pitchers and 1
    // on the roster, a foreign pitcher may join.
    if (own_limit > 0)
        return (is_pitcher ? foreign_pitchers : foreign_hitters) < own_limit;
    return foreign_pitchers + foreign_hitters < total;
}

bool has_room_for_foreigner(const TEAM &team, const LEAGUE &league, const PLAYER &player, int foreign_hitters,
                            int foreign_pitchers)
{
    const bool is_foreign = is_foreign_player_for_league(team.team_id, league.league_id, player);
    return FOREIGNER_LIMITS::of_league(league).allow(is_foreign, player.position == POSITION_PITCHER,
                                                     foreign_hitters, foreign_pitchers);
}
