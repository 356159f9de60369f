// contract_demands.cpp - what a player asks of a team: the plain demand he
// accepts and the asking demand he opens with, their clauses (options,
// vesting, incentives, back-loading), his counter to a team's offer and the
// extension a team offers on its own.
#include "model/people/player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/leagues/league.h"
#include "model/people/award_kinds.h"
#include "model/people/contract_figures.h"
#include "model/people/contract_offer.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

// Compared with the player's position to give catchers a lower playing-time threshold, 0.75 of a
// season instead of 0.85.
constexpr int CONTRACT_DEMANDS_POSITION_CATCHER = 2;
constexpr int16_t RESPONSE_REFUSED_TO_NEGOTIATE = 11;

// Integer division drops the remainder: 138 with multiple 5 gives 135, and 185 with multiple 10
// gives 180.
int contract_demands_round_down_to(int value, int multiple) { return value / multiple * multiple; }

// Rounds to a whole amount first and then down to the league's money step, so the result can end
// slightly below the exact product.
int32_t to_step(const LEAGUE &league, double amount)
{
    return round_down_to_step(round_to_int(amount), money_step(league));
}

// An amount already on a step stays: with a step of 100, 1000 gives 1000 and 1001 gives 1100. The
// sum is done in 64 bits so that adding the step can't overflow before the division.
int32_t up_to_next_step(const LEAGUE &league, int64_t amount)
{
    const int32_t step = money_step(league);
    return static_cast<int32_t>((amount + step - 1) / step * step);
}

int32_t presentable(double amount) { return round_up_money_amount(round_to_int(amount), false); }

// The salary scale's level of a salary: the better paid, the smaller the
// markup per point of missing interest.
double markup_level(const LEAGUE &league, int32_t salary)
{
    const int32_t *scale = league.rules_player_salary;
    // From the top grade down: 0.001 at grade 7 .. 0.006 at grade 2, 0.01 at 1.
    const double levels[8] = {0.015, 0.01, 0.006, 0.005, 0.004, 0.003, 0.002, 0.001};
    // Searching from the top makes the highest grade reached win. A salary below scale[1] falls
    // through to 0.015. At interest 40 that costs 60 * 0.015 = 0.9 on the factor, against 60 *
    // 0.001 = 0.06 at grade 7.
    for (int grade = 7; grade >= 1; --grade)
        if (salary >= scale[grade])
            return levels[grade];
    return levels[0];
}

// The asking factor of a player whose free agency lies ahead.
double asking_factor(double base, const LEAGUE &league, int32_t salary0, int interest, int greed,
                     double stats_value)
{
    // greed arrives already halved by the caller, so a personality value of 100 adds 50 / 2000 =
    // 0.025. At interest 100 the markup term vanishes.
    return bounded_asking_factor(base + greed / 2000.0 + markup_level(league, salary0) * (100 - interest),
                                 stats_value);
}

// new_years is the wanted total, not the number of years to add. Going from 3 to 5 fills salary[3]
// and salary[4] and leaves the first three alone. A total at or below the present length changes
// nothing, so this can't shorten a contract.
void add_years_at(PLAYER_CONTRACT *contract, int new_years, int32_t salary)
{
    new_years = std::min(new_years, CONTRACT_MAX_YEARS);
    for (int year = contract->years; year < new_years; ++year)
        contract->salary[year] = salary;
    contract->years = static_cast<uint8_t>(std::max<int>(contract->years, new_years));
}

void scale_each_year(PLAYER_CONTRACT *contract, double factor, const LEAGUE &league)
{
    for (int year = 0; year < contract->years; ++year)
        contract->salary[year] = to_step(league, factor * contract->salary[year]);
}

void raise_to_floor(PLAYER_CONTRACT *contract, int32_t floor)
{
    for (int year = 0; year < contract->years; ++year)
        contract->salary[year] = std::max(contract->salary[year], floor);
}

// Shortening a contract just lowers years; the salaries of the dropped years stay in the array
// until this clears them.
void clear_beyond_years(PLAYER_CONTRACT *contract)
{
    for (int year = contract->years; year < CONTRACT_MAX_YEARS; ++year)
        contract->salary[year] = 0;
}

// The floor grows with service. At 4 years it is 0.05 * 4 + 1.1 = 1.3 times the league minimum for
// a plain demand and 0.1 * 4 + 1.5 = 1.9 times for an asking one.
int32_t service_floor(const LEAGUE &league, int service, bool plain)
{
    return round_to_int((service * (plain ? 0.05 : 0.1) + (plain ? 1.1 : 1.5)) * league.rules_minimum_salary);
}

// The share of the season the busiest team has played.
int max_team_games(const LEAGUE &league)
{
    // The result is a number of games, 0 for a league without teams; the caller sets it against
    // the schedule length.
    PTRARRAY teams;
    league.get_teams(&teams, true);
    int most = 0;
    for (int32_t i = 0; i < teams.count(); ++i)
        most = std::max<int>(most, teams.get_as<TEAM>(i)->g);
    return most;
}

// The team whose id is 0 in a wrapper: the first team of the main league.
int32_t resolve_team_id(int32_t team_id)
{
    // Any other id passes through unchecked. 0 comes back as 0 when there is no database, no main
    // league or no team in it.
    if (team_id != 0)
        return team_id;
    const DATABASE *database = get_loaded_database();
    const LEAGUE *main = database ? database->get_main_league() : nullptr;
    if (!main)
        return 0;
    PTRARRAY teams;
    main->get_teams(&teams, true);
    return teams.count() > 0 ? teams.get_as<TEAM>(0)->team_id : 0;
}

// The back-loading moves of a contract of 2..7 years, in units of P (the
// six-year form in halves), the total unchanged.
void back_load(PLAYER_CONTRACT *contract, int32_t p)
{
    // Each amount taken from an early year is added to a later one. Four years at 1000 with p =
    // 100 become 700, 900, 1100 and 1300, still 4000 in all. The halves of the six-year form are
    // cut by integer division, but the same cut value appears once with each sign, so an odd p
    // keeps the total too.
    int32_t *s = contract->salary;
    switch (contract->years) {
    case 2: s[0] -= p; s[1] += p; break;
    case 3: s[0] -= p; s[2] += p; break;
    case 4: s[0] -= 3 * p; s[1] -= p; s[2] += p; s[3] += 3 * p; break;
    case 5: s[0] -= 2 * p; s[1] -= p; s[3] += p; s[4] += 2 * p; break;
    case 6:
        s[0] -= 5 * p / 2; s[1] -= 3 * p / 2; s[2] -= p / 2;
        s[3] += p / 2; s[4] += 3 * p / 2; s[5] += 5 * p / 2;
        break;
    case 7: s[0] -= 3 * p; s[1] -= 2 * p; s[2] -= p; s[4] += p; s[5] += 2 * p; s[6] += 3 * p; break;
    default: break;
    }
}

} // namespace

// Positive when he prefers team a. The gap is divided by 15 and then pushed one grade outward, so
// 1 and -1 don't occur: a gap of 14 gives 0, 15 gives 2, -20 gives -2, and 75 gives 6, clamped to
// 5.
int PLAYER::get_interest_gap_grade(int32_t team_a_id, int32_t team_b_id)
{
    int d = (get_interest_in_team(team_a_id, true) - get_interest_in_team(team_b_id, true)) / 15;
    if (d > 0)
        ++d;
    else if (d < 0)
        --d;
    return std::clamp(d, -5, 5);
}

// Starts from the contract the league would give him, scales it by a factor for the situation,
// applies floors and then adds the clauses. The extension branch prices by service status, the
// other by league state and the team's salary grade for him. The work is done on a local demand
// and copied to out at the end; without a team or league, out is a prepared but otherwise default
// offer.
void PLAYER::compute_contract_demand(CONTRACT_OFFER *out, int32_t team_id, int kind, bool asking,
                                     bool own_league_only)
{
    const TEAM *team = get_loaded_team(team_id);
    const LEAGUE *league = team ? get_loaded_parent_league(team->league_id) : nullptr;
    if (!team || !league) {
        *out = CONTRACT_OFFER();
        out->prepare(static_cast<uint8_t>(kind), team_id, player_id, false);
        return;
    }
    PLAYER_CONTRACT base;
    make_league_contract(&base, league->league_id, own_league_only, true);
    // A different league he last played in can supply the base if it has no parent league and its
    // contract is worth more in total. During the regular season this comparison is skipped.
    const LEAGUE *last = last_league_id != league->league_id ? get_loaded_league(last_league_id) : nullptr;
    if (last && last->parent_league_id == 0 && league->league_state != LEAGUE_STATE_REGULAR_SEASON) {
        PLAYER_CONTRACT elsewhere;
        make_league_contract(&elsewhere, last->league_id, own_league_only, true);
        if (elsewhere.get_total_value() > base.get_total_value())
            base = elsewhere;
    }

    const int interest = get_interest_in_team(team_id, true);
    const int loyalty = get_loyalty_to_team(team_id);
    const int greed = personality_greed / 2;
    const int tier = get_ability_tier();
    const bool plain = !asking;
    const bool limited = league->reserve_clause_era != 0;
    const int32_t minimum = league->rules_minimum_salary;
    const int32_t *scale = league->rules_player_salary;
    CONTRACT_OFFER demand;
    // Copies just the contract part of the offer; prepare then runs on those terms with the kind,
    // team and player of this demand.
    static_cast<PLAYER_CONTRACT &>(demand) = base;
    demand.prepare(static_cast<uint8_t>(kind), team_id, player_id, false);
    double playing_time = 1.0;
    bool option_deal = false;

    if (kind == CONTRACT_OFFER::KIND_EXTENSION) {
        if (league->is_under_team_control(player_id)) {
            // For tier 4, halved greed 50 and interest 60 the asking factor is 1 + 0.4 + 0.25 -
            // 0.18 = 1.47. The plain demand keeps the league's figure.
            const double t = plain ? 1.0 : std::max(1.1, 1 + 0.1 * tier + 0.005 * greed - 0.003 * interest);
            scale_each_year(&demand, t, *league);
        } else if (league->is_arbitration_eligible(player_id)
                   && mlb_service_years < league->rules_minor_league_fa_minimum_years - 1) {
            const double u = plain ? 1.0 : std::max(1.1, 1 + 0.05 * tier + 0.005 * greed - 0.005 * interest);
            bool escalate = tier > 5 || (tier >= 4 && asking);
            double f = u;
            if (escalate) {
                // About half of the hidden numbers make a plain demand give up the long deal. The
                // number is a stored field and not a fresh draw, so repeated calls choose the same
                // way while it is unchanged.
                if (plain && hidden_number_2 % 51 >= 25)
                    escalate = false;
                else
                    f = plain ? 1 + 0.001 * greed : std::min(u, 1.5);
            }
            if (escalate) {
                const int free_agency = league->rules_fa_minimum_years;
                // Years left before free agency, capped by the length of the arbitration span.
                // With free agency at 6 and arbitration at 3, a player with 4 service years has
                // min(2, 3) = 2 left and one with 1 year has min(5, 3) = 3.
                const int left = std::min(free_agency - mlb_service_years,
                                          free_agency - league->rules_salary_arbitration_minimum_years);
                const int32_t e = std::max({base.get_average_salary(), round_to_int(1.5 * minimum),
                                            contract.current_salary()});
                if (!limited) {
                    const int years = std::min(demand.years + left + (tier > 6 ? 1 : 0), 7);
                    demand.years = static_cast<uint8_t>(std::max(years, 0));
                    // The weight climbs by 0.15 for years before free agency and 0.05 after it.
                    // Four years with left = 2 weigh 1.15, 1.30, 1.35 and 1.40, each times e. The
                    // factor f is applied on top after this block. Under a reserve clause the
                    // block is skipped and the base years stand.
                    double weight = 1 + (0 < left ? 0.15 : 0.05);
                    for (int year = 0; year < demand.years; ++year) {
                        if (year > 0)
                            weight += year < left ? 0.15 : 0.05;
                        demand.salary[year] = presentable(weight * e);
                    }
                }
            } else if (demand.years > 1 && (interest < 40 || compute_morale() < 30)) {
                demand.years = 1;
            }
            scale_each_year(&demand, f, *league);
        } else {
            // The returned value is kept because the durability discount, the extra years and the
            // clauses all test it later.
            playing_time = apply_playing_time_factor(&demand, league->league_id);
            double u = 0;
            if (plain) {
                // Goodwill lowers the plain demand a little: loyalty 60, morale 60 and interest 80
                // give 1 - 200 / 3000, about 0.93.
                u = 1 - (loyalty + compute_morale() + interest) / 3000.0;
            } else {
                const int32_t v = demand.salary[0];
                u = asking_factor(1.1 - (loyalty + interest) * 0.5 / 500, *league, v, interest, greed,
                                  get_current_stats_value());
                if (league->age_maximum == 0 && playing_time >= 0.9 && !limited) {
                    // The salary is read before the years are added, and the new years repeat that
                    // first-year figure. Two years are added for tiers above 5, or when he would
                    // still be under 40 and earns more than scale[7]; otherwise one.
                    const bool two = tier > 5 || (demand.years + 1 + age < 40 && v > scale[7]);
                    add_years_at(&demand, demand.years + (two ? 2 : 1), v);
                }
            }
            // Added to the factor and not multiplied, for plain and asking demands alike: 0.93
            // becomes 1.18.
            if (wants_to_test_free_agency(team_id))
                u += 0.25;
            const int durability = get_durability();
            if (playing_time <= 0.8 && durability == 4)
                u *= 0.75;
            else if (playing_time <= 0.5 && durability == 5)
                u *= 0.6;
            for (int year = 0; year < demand.years; ++year)
                demand.salary[year] = presentable(u * demand.salary[year]);
        }
        // Against his current salary: a cut is taken only in steps.
        const int32_t c = contract.current_salary();
        // With a current salary of 10,000,000, a 30-year-old whose figure is 9,000,000 is put at
        // 1.05 times his pay, 10,500,000, because 9,000,000 is over 80%. At 33 that test is closed
        // to him and the 70% step gives 8,000,000. A figure of 2,500,000 falls through to 30%, or
        // 3,000,000. Asking multiplies the result by 1.3. With no current salary every figure
        // passes untouched.
        for (int year = 0; year < demand.years; ++year) {
            const int32_t s = demand.salary[year];
            if (s >= round_to_int(1.05 * c))
                continue;
            double k = 0.3;
            if (age < 33 && round_to_int(0.8 * c) < s)
                k = 1.05;
            else if (round_to_int(0.7 * c) < s)
                k = 0.8;
            else if (round_to_int(0.6 * c) < s)
                k = 0.7;
            else if (round_to_int(0.5 * c) < s)
                k = 0.6;
            else if (round_to_int(0.4 * c) < s)
                k = 0.5;
            else if (round_to_int(0.3 * c) < s)
                k = 0.4;
            int32_t raised = presentable(c * k);
            if (asking)
                raised = presentable(1.3 * raised);
            demand.salary[year] = raised;
        }
        // Runs after the comparison with his current salary, which can set a year's figure below
        // the service floor.
        if (demand.is_major)
            raise_to_floor(&demand, service_floor(*league, mlb_service_years, plain));
    } else {
        playing_time = apply_playing_time_factor(&demand, league->league_id);
        const int potential = get_potential_ability_rating(league->league_id);
        // Both tests must hold: 24 against a potential of 50 counts, while 25 against 50 or 20
        // against 49 doesn't.
        const bool prospect = get_current_ability_rating(league->league_id) < potential / 2.0 && potential >= 50;
        double u = 0;
        if (plain)
            u = 1 - interest / 1000.0;
        else if (prospect)
            u = 1;
        else
            u = asking_factor(1.2 - interest / 500.0, *league, demand.salary[0], interest, greed,
                              get_current_stats_value());
        const uint8_t state = league->league_state;
        if (state == LEAGUE_STATE_OFFSEASON && league->age_maximum == 0 && !limited) {
            // The extra year repeats the last year's salary; the max keeps the index at 0 if the
            // contract has no years.
            if (playing_time >= 1 && round_to_int(u * demand.salary[0]) >= scale[2])
                add_years_at(&demand, demand.years + 1, demand.salary[std::max(demand.years - 1, 0)]);
            if (determine_role(league->league_id) != ROLE_RELIEVER && demand.years < 4 && demand.salary[0] > scale[4]) {
                // The additions build on each other. A 28-year-old with 2 years goes to 3 with an
                // odd hidden_number_2, to 5 by his age and to 6 if hidden_number_1 leaves 1 when
                // divided by 5. add_years_at applies the upper limit.
                int years = demand.years + (hidden_number_2 % 2 == 1 ? 1 : 0);
                if (age > 26 && age <= 33 && years < 4)
                    years += 2;
                if (hidden_number_1 % 5 == 1)
                    ++years;
                add_years_at(&demand, years, demand.salary[0]);
            }
        }
        const int durability = get_durability();
        if (playing_time <= 0.8 && durability == 4)
            u *= 0.75;
        else if (playing_time <= 0.5 && durability == 5)
            u *= 0.6;

        const int grade = get_salary_grade_for_team(team_id, false);
        // A minor league deal has salary 0 and is_major 0, which also keeps it out of both salary
        // floors below.
        auto minor_deal = [&] {
            demand.years = 1;
            demand.is_major = 0;
            demand.salary[0] = 0;
        };
        // A minor league deal that carries a salary. option_deal is set so that the floors still
        // apply although is_major is 0. The lambda holds u by reference, so its cut of 0.1 also
        // reaches the salary loop below.
        auto make_option_deal = [&] {
            // The average has to be taken before years is set to 1, or it would no longer cover
            // the whole contract.
            const int32_t average = demand.get_average_salary();
            demand.years = 1;
            demand.is_major = 0;
            demand.ml_option = 1;
            option_deal = true;
            u -= 0.1;
            demand.salary[0] = presentable(average * u);
            // Caps the salary near scale[2]: for tier 4 the limit is 1.1 times that value.
            if (demand.salary[0] > scale[2])
                demand.salary[0] = presentable(scale[2] * (1 + 0.025 * tier));
        };
        const bool season_under_way = state == LEAGUE_STATE_REGULAR_SEASON && days_since(league->start_date) > 29;
        // The order of the tests decides. A prospect gets his one-year deal whatever the salary
        // grade, and from 30 days into the regular season any grade above 0 means a minor league
        // deal.
        if (prospect) {
            const int32_t average = demand.get_average_salary();
            demand.years = 1;
            demand.salary[0] = presentable(0.8 * average);
        } else if (grade > 0 && season_under_way) {
            minor_deal();
        } else if (grade == 2) {
            if (state == LEAGUE_STATE_OFFSEASON && has_top_level_line() && tier >= 2)
                make_option_deal();
            else
                minor_deal();
        } else if (grade == 1 && state != LEAGUE_STATE_OFFSEASON) {
            make_option_deal();
        } else if (state != LEAGUE_STATE_OFFSEASON && state != LEAGUE_STATE_PLAYOFFS) {
            // The cuts add up as the year goes on. For tier 5 in spring training u loses 0.2 +
            // 0.15 + 0.05 = 0.4. In the regular season, with 81 of 162 games played, another 0.15
            // + 0.15 goes, 0.7 in all. The floor below catches what becomes too low.
            u -= 0.2;
            if (state == LEAGUE_STATE_SPRING_TRAINING || state == LEAGUE_STATE_REGULAR_SEASON) {
                // Better players lose fewer years: 5 become 3, 3 become 2 and 1 stays. Lower tiers
                // go straight to one year. The options are then cleared because they belonged to
                // the longer base contract.
                if (tier > 4)
                    demand.years = static_cast<uint8_t>(demand.years > 3 ? demand.years - 2
                                                        : demand.years >= 2 ? demand.years - 1 : demand.years);
                else
                    demand.years = 1;
                demand.option_type[0] = demand.option_type[1] = 0;
                u -= 0.15 + 0.01 * tier;
                if (state == LEAGUE_STATE_REGULAR_SEASON) {
                    demand.years = 1;
                    // A schedule of 0 games skips the division and leaves just the fixed 0.15.
                    const int games = league->rules_schedule_games_per_team;
                    u -= 0.15 + (games > 0 ? 0.3 * team->g / games : 0);
                }
            }
        }
        // Plain figures are rounded down to the league's step. Asking figures are cut to a whole
        // number and passed to the rounding-up helper.
        for (int year = 0; year < demand.years; ++year)
            demand.salary[year] = plain ? to_step(*league, u * demand.salary[year])
                                        : round_up_money_amount(static_cast<int32_t>(u * demand.salary[year]), false);
        if (demand.is_major || option_deal)
            raise_to_floor(&demand, service_floor(*league, mlb_service_years, plain));
    }

    // Clauses come after pricing because option years, buyouts, bonuses and back-loading are all
    // derived from the finished salaries.
    add_demand_clauses(&demand, asking, kind, playing_time);
    // Back-loading can pull the first years below the league minimum, so a floor is needed once
    // more. The contract total can rise by this.
    if (demand.is_major || option_deal)
        raise_to_floor(&demand, minimum);
    clear_beyond_years(&demand);
    *out = demand;
}

// Works in the order options, incentives, award bonuses, back-loading. The choices come from
// remainders of the three hidden numbers, so the same player in the same situation gets the same
// clauses each time. Without a loaded contract league the demand is left without additions.
void PLAYER::add_demand_clauses(PLAYER_CONTRACT *demand, bool asking, int kind, double playing_time)
{
    const LEAGUE *league = get_loaded_league(demand->contract_league_id);
    if (!league)
        return;
    const bool plain = !asking;
    // Asking counts as one tier higher, so some clauses open up in the asking demand that the
    // plain one lacks.
    const int m = get_ability_tier() + (asking ? 1 : 0);
    // Taken before an option year can be added: years stays the original length, while
    // demand->years can be one more further down.
    const int years = demand->years;
    const int ending_age = years + age;
    const int games = league->rules_schedule_games_per_team;
    const int rotation = league_rotation_size(*league);
    const int position_class = determine_role(league->league_id);
    const int h1 = hidden_number_1;
    const int h2 = hidden_number_2;
    const int h3 = hidden_number_3;

    const uint8_t state = league->league_state;
    const bool in_season = state == LEAGUE_STATE_REGULAR_SEASON || state == LEAGUE_STATE_PLAYOFFS;
    // Too little season is left for usage goals. For 162 games the limit is 32 games by the
    // busiest team; short schedules use at least 20. Longer contracts aren't affected.
    const bool no_incentives =
        years == 1 && in_season && max_team_games(*league) >= std::max(20, round_to_int(0.2 * games));

    const int role = get_demanded_pitcher_role(league->league_id);
    demand->promised_role = static_cast<uint8_t>(role);
    // An asking extension that yields no role of its own keeps the role promised in the extension
    // he already has.
    if (kind == CONTRACT_OFFER::KIND_EXTENSION && role == 0 && asking)
        demand->promised_role = contract_extension.promised_role;
    const bool starter = position_class == ROLE_STARTER || demand->promised_role == ROLE_STARTER;
    const bool closer = position_class == ROLE_CLOSER || demand->promised_role == ROLE_CLOSER;
    const double fielder_share = position == CONTRACT_DEMANDS_POSITION_CATCHER ? 0.75 : 0.85;

    auto add_option_year = [&] {
        // The option year repeats the last salary. It reads salary[years - 1], so it relies on the
        // callers' check that there is at least one year.
        if (demand->years < CONTRACT_MAX_YEARS)
            add_years_at(demand, demand->years + 1, demand->salary[demand->years - 1]);
    };
    // The vesting threshold of the option, or false when his usage setting
    // disables it. Divisors of 0 or less count as 1.
    auto vesting_terms = [&](uint8_t *stat, int16_t *minimum) {
        int threshold = 0;
        if (starter) {
            // With 162 games and a rotation of 5, starts come to 29, cut to 25, and 22 when
            // asking. Innings come to 185, cut to 180, and 160 when asking.
            if (h2 % 3 == 1) {
                *stat = CONTRACT_VEST_STARTS;
                threshold = contract_demands_round_down_to(round_to_int(0.9 * games / rotation), 5) - (asking ? 3 : 0);
            } else {
                *stat = CONTRACT_VEST_INNINGS;
                threshold = contract_demands_round_down_to(round_to_int(5.7 * games / rotation), 10) - (asking ? 20 : 0);
            }
        } else if (closer || position_class == ROLE_RELIEVER || position == 1) {
            const int setting = closer ? league->strategy.strategy_closers : league->strategy.strategy_relievers;
            if (setting < 0)
                return false;
            // A higher setting means heavier use and a smaller divisor: 0 gives 3, 1 gives 2, and
            // 2 or more gives 1. For 162 games and setting 1 a closer needs 40 / 2 = 20 finishes,
            // or 15 when asking. A reliever would need 50 / 2 = 25 innings, which the lower limit
            // lifts to 30.
            const int divisor = std::max(3 - setting, 1);
            if (closer) {
                *stat = CONTRACT_VEST_FINISHES;
                threshold = std::max(contract_demands_round_down_to(round_to_int(0.25 * games), 5) / divisor - (asking ? 5 : 0), 5);
            } else {
                *stat = CONTRACT_VEST_INNINGS;
                threshold = std::max(contract_demands_round_down_to(round_to_int(games / 3.0), 5) / divisor - (asking ? 10 : 0), 30);
            }
        } else {
            // For 162 games a fielder needs 550 plate appearances or 135 games, a catcher 480 or
            // 120. Asking takes nine tenths of that, rounded down to tens: 550 becomes 490.
            if (h2 % 7 > 2) {
                *stat = CONTRACT_VEST_PA;
                threshold = contract_demands_round_down_to(round_to_int(fielder_share * games * 4), 10);
            } else {
                *stat = CONTRACT_VEST_GAMES;
                threshold = contract_demands_round_down_to(round_to_int(fielder_share * games), 5);
            }
            if (asking)
                threshold = contract_demands_round_down_to(round_to_int(0.9 * threshold), 10);
        }
        *minimum = static_cast<int16_t>(threshold);
        return true;
    };

    if (years >= 1) {
        // guarded means no player option. To get one he needs at least two years, an m of 5 or
        // more and a fitting hidden number, and in a plain demand the contract must end by age 37.
        // Asking loosens the last two tests.
        const bool guarded = (ending_age > 37 && plain) || years < 2 || m < 5
                             || (h2 % 17 > 2 && (plain || h2 % 41 > 30));
        if (guarded) {
            if (years > 1 && (playing_time < 0.8 || ending_age > 36) && h2 % 5 <= 2) {
                uint8_t stat = 0;
                int16_t threshold = 0;
                if (vesting_terms(&stat, &threshold)) {
                    // Asking adds a year for the option to cover; a plain demand puts it on the
                    // years it already has. A deal grown past five years that ends after age 37
                    // can have the first option slot vest as well, on the same terms.
                    if (asking && years < CONTRACT_MAX_YEARS) {
                        add_option_year();
                        if (demand->years + age > 37 && demand->years > 5 && h1 % 3 == 1) {
                            demand->option_type[0] = CONTRACT_OPTION_VESTING;
                            demand->vesting_stat[0] = stat;
                            demand->vesting_minimum[0] = threshold;
                        }
                    }
                    demand->option_type[1] = CONTRACT_OPTION_VESTING;
                    demand->vesting_stat[1] = stat;
                    demand->vesting_minimum[1] = threshold;
                }
            } else if (plain && years >= 2 && (playing_time < 0.75 || ending_age >= 36) && h2 % 5 <= 2) {
                demand->option_type[1] = CONTRACT_OPTION_TEAM;
                // The buyout is 10, 15 or 20 percent of the last year's salary: h3 = 5 leaves 2
                // and gives 20.
                demand->option_buyout[1] = presentable((0.1 + 0.05 * (h3 % 3)) * demand->salary[years - 1]);
            }
        } else {
            if (asking && years < CONTRACT_MAX_YEARS)
                add_option_year();
            demand->option_type[1] = CONTRACT_OPTION_PLAYER;
        }
    }

    if (!no_incentives && playing_time < 0.9) {
        // The less he is expected to play, the larger the bonus. An average of 5,000,000 at
        // playing time 0.7 gives 0.2 * 0.3 of it, 300,000. A fifth of the league minimum is the
        // least he gets.
        const int32_t bonus = std::max(presentable(0.2 * demand->get_average_salary() * (1 - playing_time)),
                                       league->rules_minimum_salary / 5);
        if (starter) {
            demand->minimum_ip = static_cast<int16_t>(contract_demands_round_down_to(round_to_int(5.7 * games / rotation), 10)
                                                      - (asking ? 20 : 0));
            demand->minimum_ip_bonus = bonus;
        } else if (position_class >= 2 && position_class <= 9) {
            demand->minimum_pa = static_cast<int16_t>(contract_demands_round_down_to(round_to_int(fielder_share * games * 4), 10));
            demand->minimum_pa_bonus = bonus;
        } else if (position_class == ROLE_CLOSER) {
            demand->minimum_ip = static_cast<int16_t>(contract_demands_round_down_to(round_to_int(games / 2.5), 10));
            demand->minimum_ip_bonus = bonus;
        }
    }

    if (!no_incentives) {
        const int32_t s0 = league->rules_player_salary[0];
        // Below tier 5 there is nothing to pay: the factor would turn negative.
        auto award_bonus = [&](int h) {
            if (m <= 4)
                return 0;
            // The hidden number adds 0 to 49 percent to s0, and each point of m above 4 is worth a
            // quarter. With s0 = 1,000,000, h = 30 and m = 6 the bonus is 1,300,000 * 0.25 * 2 =
            // 650,000 before rounding.
            return round_up_money_amount(static_cast<int32_t>((s0 + round_to_int(s0 * (h % 50) / 100.0)) * 0.25 * (m - 4)),
                                         false);
        };
        const int32_t own = league->league_id;
        if (starter && (m > 6 || (m > 5 && (asking || h2 % 3 == 1)) || (m >= 5 && count_awards(own, AWARD_PITCHER_OF_THE_YEAR) > 0)))
            demand->tallisk_bonus = award_bonus(h2);
        if (position_class <= 10
            && (m > 6 || (m > 5 && (asking || h2 % 3 == 1)) || (m >= 5 && asking)
                || (m >= 5 && count_awards(own, AWARD_HITTER_OF_THE_YEAR) > 0)))
            demand->mvp_bonus = award_bonus(h2);
        const bool allstar_reason = (m == 6 && (asking || h2 % 2 == 1)) || (m >= 5 && (asking || h2 % 4 == 1))
                                    || count_awards(own, AWARD_HITTER_OF_THE_YEAR) > 0 || count_awards(own, AWARD_ALL_STAR) > 0;
        // Past awards can open this clause at any tier, but award_bonus still returns 0 for an m
        // of 4 or less.
        if (m >= 7 || allstar_reason)
            demand->allstar_bonus = award_bonus(h1) / 5;
    }

    // Comes last so that the option year and the buyout are taken from the salaries before they
    // are shifted. The length test matches the forms back_load knows, 2 to 7 years.
    if (h3 % 2 == 1 && demand->years > 1 && demand->years < 8) {
        int share = 5 * (h2 % 3) + 5;
        // The share is the size of one unit, and long forms move three units out of the first
        // year. The cap keeps that cut at 30 percent of a seven-year deal's first salary, where 15
        // would take 45.
        if (demand->years > 4 && share == 15)
            share = 10;
        back_load(demand, presentable(share * demand->salary[0] / 100.0));
    }
}

// Sets a reference he would settle for and an asking demand, then answers between the two, coming
// down as offers go on. The clauses are the asking demand's; length and salaries are replaced.
void PLAYER::make_counter_demand(CONTRACT_OFFER *out, const CONTRACT_OFFER &offer, bool extension)
{
    const int32_t team_id = offer.contract_team_id;
    const int kind = extension ? CONTRACT_OFFER::KIND_EXTENSION : 0;
    const TEAM *team = get_loaded_team(team_id);
    const LEAGUE *league = team ? get_loaded_parent_league(team->league_id) : nullptr;
    if (!team || !league || get_salary_grade_for_team(team_id, extension) == 2) {
        *out = CONTRACT_OFFER();
        out->prepare(static_cast<uint8_t>(kind), team_id, player_id, false);
        return;
    }
    CONTRACT_OFFER asking;
    CONTRACT_OFFER reference;
    bool from_other_team = false;
    if (extension) {
        compute_contract_demand(&asking, team_id, kind, true, false);
        // An offer that isn't a major league one, or one marked as refused, gives no figure to
        // move towards, so he repeats his opening demand.
        if (!offer.is_major || offer.response == RESPONSE_REFUSED_TO_NEGOTIATE) {
            *out = asking;
            return;
        }
        compute_contract_demand(&reference, team_id, kind, false, false);
    } else {
        compute_contract_demand(&asking, team_id, kind, true, false);
        if (!offer.is_major) {
            *out = asking;
            return;
        }
        const DATABASE *database = get_loaded_database();
        const CONTRACT_OFFER *best = database && best_contract_offer_id ? database->get_contract_offer(best_contract_offer_id)
                                                                        : nullptr;
        // A better offer elsewhere becomes the reference; his own best offer from this team
        // doesn't count as a rival.
        if (best && best->contract_team_id != team_id) {
            from_other_team = true;
            reference.copy_from(*best);
            reference.is_major = 1;
            // Positive when he prefers the rival, which makes this team pay more: grade 2 adds 3
            // percent, so 10,000,000 becomes 10,300,000. Grade -5 takes 4 percent off.
            const int gap = get_interest_gap_grade(best->contract_team_id, team_id);
            for (int year = 0; year < reference.years; ++year)
                reference.salary[year] = std::max(reference.salary[year] + round_to_int((gap + 1) * reference.salary[year] / 100.0),
                                                  league->rules_minimum_salary);
            // Copied after the adjustment, so the asking markup of 5 percent plus greed comes on
            // top of it. The copy brings the rival's ids along, which is why team and league are
            // set again before update.
            asking.copy_from(reference);
            asking.contract_team_id = team_id;
            asking.contract_league_id = league->league_id;
            asking.update();
            for (int year = 0; year < asking.years; ++year)
                asking.salary[year] += round_to_int((personality_greed / 2000.0 + 0.05) * asking.salary[year]);
        } else {
            compute_contract_demand(&reference, team_id, kind, false, false);
        }
    }

    const int l = (get_interest_in_team(team_id, true) + get_loyalty_to_team(team_id)) / 2;
    // Averages are widened to 64 bits so that the sums and markups below have room.
    const int64_t a_r = reference.get_average_salary();
    const int64_t a_a = asking.get_average_salary();
    const int64_t a_o = offer.get_average_salary();
    const double greed_markup = personality_greed / 5000.0 + 0.02;
    int years = asking.years;
    int64_t amount = 0;
    // The offer already beats his reference, so he takes the shorter of the two lengths and asks
    // for slightly more than was offered. With greed 100 the markup is 4 percent.
    if (a_r < a_o) {
        years = std::min(reference.years, asking.years);
        amount = up_to_next_step(*league, a_o + round_to_int(greed_markup * a_o));
    } else {
        const int n = from_other_team ? 1 : offer.offer_number;
        // The part of the gap between reference and asking that he still holds to. With l = 60,
        // offer 2 gives 100 - 12 - 8 * 2 = 72 percent, and by offer 12 the lower bound of 5
        // percent applies. Between 10 and 12 million, 72 percent means 11,440,000.
        const double share = std::max(10 - l / 12.0, 100 - l / 5.0 - (l / 20.0 + 5) * n) / 100.0;
        const int64_t concession = round_to_int(share * (a_a - a_r));
        if ((l > 50 && n > 0) || (l > 20 && n > 2)) {
            years = reference.years;
            if ((l > 50 && n > 1) || (l > 20 && n > 4)) {
                // Length moves towards the offer, by one year as a rule. From a reference of 5, an
                // offer of 4 is met and one of 2 gives 4. A gap of two years is closed at once
                // after the sixth offer. Each call starts again from the reference, so the steps
                // don't build up.
                const int apart = std::abs(offer.years - years);
                if (apart == 1 || (apart == 2 && n > 6))
                    years = offer.years;
                else if (offer.years != years)
                    years += offer.years > years ? 1 : -1;
            }
        }
        years = std::max(years, 1);
        amount = a_r + concession;
        if (years < reference.years) {
            PLAYER_CONTRACT league_terms;
            make_league_contract(&league_terms, league->league_id, false, true);
            // Every year short of the reference must be paid for, less so the older he is. At 38
            // with two years the weight is 1.5 - 15 / 15 = 0.5; against a reference of four years,
            // the two missing ones add one league salary to each year.
            const double weight = std::clamp(1.5 - (age + years - 25) / 15.0, 0.3, 1.5);
            amount += round_to_int(weight * league_terms.salary[0] * (reference.years - years));
        }
        amount = up_to_next_step(*league, amount);
        // Keeps him from countering at or below what is already on the table.
        if (a_o >= amount)
            amount = up_to_next_step(*league, a_o + round_to_int(greed_markup * a_o));
    }
    *out = asking;
    out->years = static_cast<uint8_t>(std::clamp(years, 1, CONTRACT_MAX_YEARS));
    const int32_t flat = static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX));
    // The counter is flat: the same salary in each year, and 0 beyond the last, which overwrites
    // the asking demand's salaries.
    for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
        out->salary[year] = year < out->years ? flat : 0;
    if (out->years == 1)
        out->option_type[0] = out->option_type[1] = 0;
}

// The team's side of an extension: the league's contract for him, lengthened for good players who
// aren't relievers or closers, then scaled by his goodwill and age.
void PLAYER::make_extension_offer(int32_t team_id, CONTRACT_OFFER *out)
{
    team_id = resolve_team_id(team_id);
    const TEAM *team = get_loaded_team(team_id);
    const LEAGUE *league = team ? get_loaded_parent_league(team->league_id) : nullptr;
    *out = CONTRACT_OFFER();
    if (!league) {
        out->prepare(CONTRACT_OFFER::KIND_EXTENSION, team_id, player_id, false);
        return;
    }
    PLAYER_CONTRACT base;
    make_league_contract(&base, league->league_id, true, true);
    static_cast<PLAYER_CONTRACT &>(*out) = base;
    out->prepare(CONTRACT_OFFER::KIND_EXTENSION, team_id, player_id, false);
    out->season_year = league->season_year;
    if (get_salary_grade_for_team(team_id, true) == 2 || values.overall_value < values.talent_value / 2.0) {
        // Assigning an empty contract wipes the ids in the contract part, so season and league are
        // saved first and written back. The result is an offer that isn't a major league one.
        const int32_t season = out->season_year;
        const int32_t league_id = out->contract_league_id;
        static_cast<PLAYER_CONTRACT &>(*out) = PLAYER_CONTRACT();
        out->is_major = 0;
        out->contract_team_id = team_id;
        out->player_id = player_id;
        out->contract_league_id = league_id;
        out->season_year = season;
        return;
    }
    const double b = (get_interest_in_team(team_id, true) + get_loyalty_to_team(team_id)) / 2.0;
    // The more he likes the team, the less it offers: 1.0 at a mean of 50 and 0.9 at 100.
    const double p = 1.1 - b / 500;
    const int position_class = determine_role(league->league_id);
    if (position_class != ROLE_RELIEVER && position_class != ROLE_CLOSER && out->years < 3 && get_ability_tier() > 3
        && league->age_maximum == 0) {
        int years = out->years;
        // One year can grow to three, for a player under 36 with a fitting hidden number. Each
        // year is then set to the first year's salary, including those the base already had.
        if (years == 1 && age < 37)
            years = 2;
        if (hidden_number_1 % 3 == 1 && age < 36)
            ++years;
        const int32_t first = out->salary[0];
        out->years = static_cast<uint8_t>(std::min(years, CONTRACT_MAX_YEARS));
        for (int year = 0; year < out->years; ++year)
            out->salary[year] = first;
    }
    // At a mean of 50 a 30-year-old gets 1.15. The age cut starts at 0.10 for age 33 and reaches
    // 0.20 at 35, which leaves 0.95.
    double f = p + 0.15 - (age > 32 ? 0.05 * (age - 31) : 0);
    if (league->is_arbitration_eligible(player_id)) {
        f = p + 0.05;
    } else if (league->is_under_team_control(player_id)) {
        // Under team control just the first year drops to the minimum; the others keep the
        // league's figures because the factor becomes 1.
        out->salary[0] = league->rules_minimum_salary;
        f = 1;
    }
    scale_each_year(out, f, *league);
    raise_to_floor(out, league->rules_minimum_salary);
    clear_beyond_years(out);
}

// ---- The wrappers: team 0 is the first team of the main league.

void PLAYER::get_contract_demand(int32_t team_id, CONTRACT_OFFER *out)
{
    compute_contract_demand(out, resolve_team_id(team_id), 0, false, false);
}

void PLAYER::get_contract_asking_demand(int32_t team_id, CONTRACT_OFFER *out)
{
    compute_contract_demand(out, resolve_team_id(team_id), 0, true, false);
}

void PLAYER::get_extension_demand(int32_t team_id, CONTRACT_OFFER *out)
{
    compute_contract_demand(out, resolve_team_id(team_id), CONTRACT_OFFER::KIND_EXTENSION, false, false);
}

void PLAYER::get_extension_asking_demand(int32_t team_id, CONTRACT_OFFER *out)
{
    compute_contract_demand(out, resolve_team_id(team_id), CONTRACT_OFFER::KIND_EXTENSION, true, false);
}

int32_t PLAYER::get_asking_salary(int32_t team_id)
{
    team_id = resolve_team_id(team_id);
    // Grade 2 answers 0 before a demand is built, even where compute_contract_demand would still
    // arrive at an option deal.
    if (get_salary_grade_for_team(team_id, false) == 2)
        return 0;
    CONTRACT_OFFER demand;
    compute_contract_demand(&demand, team_id, 0, true, false);
    return demand.get_average_salary();
}

int PLAYER::get_asking_years(int32_t team_id)
{
    team_id = resolve_team_id(team_id);
    if (get_salary_grade_for_team(team_id, false) == 2)
        return 0;
    CONTRACT_OFFER demand;
    compute_contract_demand(&demand, team_id, 0, true, false);
    // Includes a year that add_demand_clauses may have added for an option.
    return demand.years;
}

int32_t PLAYER::get_extension_asking_salary(int32_t team_id)
{
    team_id = resolve_team_id(team_id);
    if (get_salary_grade_for_team(team_id, true) == 2)
        return 0;
    CONTRACT_OFFER demand;
    compute_contract_demand(&demand, team_id, CONTRACT_OFFER::KIND_EXTENSION, true, false);
    return demand.get_average_salary();
}
