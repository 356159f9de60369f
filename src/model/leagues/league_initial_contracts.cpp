// league_initial_contracts.cpp - the first contracts of a league with
// finances, its coaches' salaries, the one-year value of renewals and
// arbitration, and the league's average salary.
#include "model/leagues/league.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "model/leagues/league_season_contract_steps.h"
#include "model/people/award_kinds.h"
#include "model/people/coach.h"
#include "model/people/contract_figures.h"
#include "model/people/contract_offer.h"
#include "model/people/player.h"
#include "model/people/small_player_records.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

// Limit on the whole factor in compute_one_year_contract, greed and awards together.
constexpr double MOST_AWARD_FACTOR = 1.25;

// Holds the league in the offseason and the markets on its own league
// while first contracts are made; every way out puts both back.
class INITIAL_CONTRACTS_SCOPE {
public:
    // Both old values are saved in the initializer list, before the body overwrites them.
    explicit INITIAL_CONTRACTS_SCOPE(LEAGUE &target)
        : league(target), saved_state(target.league_state), saved_flag(initial_contracts_being_created())
    {
        league.league_state = LEAGUE_STATE_OFFSEASON;
        set_initial_contracts_being_created(true);
    }
    // Puts back the saved flag rather than false, so a scope inside another leaves the outer one's
    // setting in force.
    ~INITIAL_CONTRACTS_SCOPE()
    {
        league.league_state = saved_state;
        set_initial_contracts_being_created(saved_flag);
    }
    // A copy would put the old state back when it ended, while the first scope was still in use.
    INITIAL_CONTRACTS_SCOPE(const INITIAL_CONTRACTS_SCOPE &) = delete;
    INITIAL_CONTRACTS_SCOPE &operator=(const INITIAL_CONTRACTS_SCOPE &) = delete;

private:
    LEAGUE &league;
    uint8_t saved_state;
    bool saved_flag;
};

// Keeps the first year's salary and zeroes the later ones, so no pay is left beyond the contract's
// length.
void make_one_year(PLAYER_CONTRACT *contract)
{
    contract->years = 1;
    std::fill(contract->salary + 1, contract->salary + CONTRACT_MAX_YEARS, 0);
}

// Pays the draft demand in each year of the contract that make_league_contract sets up, then may
// cut it to one year. The player's contract is replaced at the very end.
void from_draft_salary(const LEAGUE &league, const TEAM &team, PLAYER *player)
{
    PLAYER_CONTRACT contract;
    player->make_league_contract(&contract, league.league_id, true, false);
    contract.contract_team_id = team.team_id;
    contract.season_year = league.season_year;
    const int32_t demand = player->draft_bonus_demand;
    for (int year = 0; year < contract.years; ++year)
        contract.salary[year] = demand;
    // Three ways to a single year: the roll, under three service years, or a demand below
    // rules_player_salary[2]. With that at 2,000,000, a demand of 1,500,000 gives one year. The
    // roll stands first, so it is drawn for each player whatever his service.
    if (get_random_number(3) == 1 || player->mlb_service_years < 3
        || (demand > 0 && demand < league.rules_player_salary[2]))
        make_one_year(&contract);
    // A demand of 0 passes the salary test above and ends here without a contract.
    if (contract.salary[0] == 0) {
        contract.years = 0;
        contract.is_major = 0;
    }
    player->contract = contract;
}

// The order decides. A place on either roster is enough even without service time; off the
// rosters, a player needs a full service year first, and then either a designation for assignment
// or a value grade of 1 or more.
bool earns_contract(const LEAGUE &league, const TEAM &team, PLAYER &player)
{
    if (team.is_on_active_roster(player.player_id) || team.is_on_40_man_roster(player.player_id))
        return true;
    if (player.mlb_service_years < 1)
        return false;
    if (player.designated_for_assignment)
        return true;
    return LEAGUE::get_value_grade(league.league_id, player.values.overall_value, player.get_position_or_role()).grade
           >= 1;
}

void from_team_control(const LEAGUE &league, const TEAM &team, PLAYER *player)
{
    PLAYER_CONTRACT contract;
    contract.contract_team_id = team.team_id;
    contract.player_id = player->player_id;
    contract.contract_league_id = league.league_id;
    contract.season_year = league.season_year;
    contract.years = 1;
    contract.salary[0] = league.rules_minimum_salary;
    // Adds 5 percent of the minimum per service year: with a minimum of 700,000 and two years,
    // 70,000 more, so 770,000.
    contract.salary[0] += round_to_int(0.05 * player->mlb_service_years * contract.salary[0]);
    player->contract = contract;
}

// His plain demand towards the team, priced against his own league only.
void from_demand(const LEAGUE &league, const TEAM &team, PLAYER *player)
{
    CONTRACT_OFFER demand;
    player->compute_contract_demand(&demand, team.team_id, CONTRACT_OFFER::KIND_NEW, false, true);
    PLAYER_CONTRACT contract = demand;
    contract.contract_team_id = team.team_id;
    contract.player_id = player->player_id;
    contract.contract_league_id = league.league_id;
    // The caller has already sent players under team control elsewhere, so here arbitration
    // eligibility decides.
    const bool free_agent =
        !league.is_under_team_control(player->player_id) && !league.is_arbitration_eligible(player->player_id);
    // Raises each year by 35 percent before rounding, so 2,000,000 becomes 2,700,000.
    if (free_agent)
        for (int year = 0; year < contract.years; ++year)
            contract.salary[year] = round_up_money_amount(round_to_int(1.35 * contract.salary[year]), false);
    contract.season_year = league.season_year;
    // Rolled once outside the loop, so the years of one contract are rounded alike.
    const bool finer = get_random_number(3) != 1;
    for (int year = 0; year < contract.years; ++year)
        contract.salary[year] = round_up_money_amount(contract.salary[year], finer);

    const int32_t below_average = league.rules_player_salary[2];
    if (get_random_number(4) == 1 || contract.salary[0] < below_average) {
        // Reprices the single year from the average of the whole demand, and must run before
        // make_one_year wipes the later salaries. Two years at 2,000,000 and 2,400,000 average
        // 2,200,000; times 1.25 is 2,750,000, which a step of 100,000 cuts to 2,700,000. The test
        // on years keeps the division from meeting 0.
        if (contract.salary[0] < below_average && contract.years > 0) {
            int64_t sum = 0;
            for (const int32_t salary : contract.salary)
                sum += salary;
            // At least 1, because the step is a divisor.
            const int32_t step = std::max(league.salary_step, 1);
            contract.salary[0] = step * (round_to_int(1.25 * static_cast<double>(sum) / contract.years) / step);
        }
        make_one_year(&contract);
        // A one-year deal has no later year for an option to apply to.
        contract.option_type[0] = 0;
        contract.option_type[1] = 0;
    }
    player->contract = contract;
}

// Adds up the awards won in the given league, repeats included: two All-Star places and one hitter
// award give 0.05 + 0.05 + 0.15 = 0.25. The sum has no limit here; the caller applies one.
double initial_contracts_award_factor(const PLAYER &player, int32_t league_id)
{
    double factor = 0;
    for (int32_t i = 0; i < player.awards.count(); ++i) {
        const PLAYER_AWARD *award = player.awards.get(i);
        if (!award || award->league_id != league_id)
            continue;
        switch (award->award_id) {
        case AWARD_PITCHER_OF_THE_YEAR:
        case AWARD_HITTER_OF_THE_YEAR: factor += 0.15; break;
        case AWARD_ROOKIE_OF_THE_YEAR: factor += 0.10; break;
        case AWARD_DEFENSE:
        case AWARD_ALL_STAR: factor += 0.05; break;
        default: break;
        }
    }
    return factor;
}

} // namespace

// A null team means the whole league, otherwise just that team's organization is handled. With
// draft salaries the roster and grade test is skipped. Without them, a player must first earn a
// contract, and then team control decides between the scaled minimum and his own demand.
void LEAGUE::create_initial_contracts(TEAM *team, bool use_draft_salaries)
{
    if (parent_league_id > 0 || !rules_financials)
        return;
    // Must stay a named variable that lives to the end of the method: a temporary would restore
    // the old state before the first contract is made.
    const INITIAL_CONTRACTS_SCOPE scope(*this);
    PTRARRAY teams;
    get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count(); ++i) {
        TEAM *current = teams.get_as<TEAM>(i);
        if (team && current != team)
            continue;
        for (PLAYER *player : organization_players(current)) {
            // Cleared before the cases split, so a player left without a contract loses his
            // extension too.
            player->contract_extension = PLAYER_CONTRACT();
            if (use_draft_salaries) {
                from_draft_salary(*this, *current, player);
            } else if (!earns_contract(*this, *current, *player)) {
                player->contract.clear();
                player->contract.is_major = 0;
            } else if (is_under_team_control(player->player_id)) {
                from_team_control(*this, *current, player);
            } else {
                from_demand(*this, *current, player);
            }
        }
    }
}

// For each team from get_teams it goes through the whole coach list and picks those of its
// organization. Demands are written straight into the coach's salary and years.
void LEAGUE::create_coach_contracts()
{
    if (parent_league_id > 0 || !rules_financials || !app_state.database)
        return;
    PTRARRAY teams;
    get_teams(&teams, true);
    const DATABASE &database = *app_state.database;
    for (int32_t i = 0; i < teams.count(); ++i) {
        const TEAM *team = teams.get_as<TEAM>(i);
        for (int32_t c = 0; c < database.coaches.count(); ++c) {
            COACH *coach = database.coaches.get(c);
            if (!coach || coach->organization_id != team->team_id)
                continue;
            const TEAM *own_team = database.get_team(coach->team_id);
            // A coach makes his demand to the team he works for, or to the organization's own team
            // if that one is not found.
            coach->calc_contract_demand(own_team ? own_team->team_id : team->team_id, false, &coach->contract_salary,
                                        &coach->contract_years);
            coach->contract_extension_salary = 0;
            coach->contract_extension_years = 0;
        }
    }
}

// Fills the caller's contract for next season and does not assign the player's own. The steps
// build on each other: base salary, extension, factor, damping above the star salary, and last the
// floors, which can therefore lift the pay above the damped figure.
void LEAGUE::compute_one_year_contract(PLAYER *player, PLAYER_CONTRACT *contract, bool arbitration) const
{
    player->make_league_contract(contract, league_id, true, true);
    contract->years = 1;
    contract->contract_league_id = league_id;
    contract->current_year = 0;
    contract->season_year = season_year + 1;
    std::fill(contract->salary + 1, contract->salary + CONTRACT_MAX_YEARS, 0);
    int64_t salary = contract->salary[0];

    const PLAYER_CONTRACT &extension = player->contract_extension;
    if (extension.get_average_salary() > 0 && extension.years > 0) {
        // The index is held within the array. If the base is below the extension's last salary, it
        // is set 10 percent above that: a base of 4,000,000 against a last year of 5,000,000
        // becomes 5,500,000.
        const int32_t last = extension.salary[std::min<int>(extension.years, CONTRACT_MAX_YEARS) - 1];
        if (salary < last)
            salary = round_to_int(1.1 * last);
    }
    // Greed counts in arbitration only. Greed 40 gives 1.10; a hitter award and an All-Star place
    // bring it to 1.30, which is held at 1.25.
    double factor = arbitration ? 1 + player->personality_greed * 0.0025 : 1.0;
    factor = std::min(factor + initial_contracts_award_factor(*player, league_id), MOST_AWARD_FACTOR);
    salary = std::llround(static_cast<double>(salary) * factor);
    const int64_t star = rules_player_salary[6];
    // Pay above the star salary is damped, not cut off: with a star salary of 20,000,000, a figure
    // of 30,000,000 becomes 21,500,000.
    if (salary > star)
        salary = star + salary / 20;
    salary = std::max<int64_t>(salary, round_to_int(1.05 * player->contract.salary[0]));
    // With a minimum of 700,000 and a factor of 1, the floor is 1,050,000, and 1,400,000 in
    // arbitration.
    salary = std::max<int64_t>(salary, round_to_int(factor * 1.5 * rules_minimum_salary));
    if (arbitration)
        salary = std::max<int64_t>(salary, round_to_int(factor * 2 * rules_minimum_salary));
    // The sums run in 64 bits and are limited here, before the narrowing could overflow.
    contract->salary[0] = static_cast<int32_t>(std::min<int64_t>(salary, INT32_MAX));
}

// Averages this year's pay over players with a major contract of at least one year; others count
// in neither sum nor number.
int32_t LEAGUE::get_average_player_salary() const
{
    PTRARRAY teams;
    get_teams(&teams, true);
    int64_t sum = 0;
    int64_t count = 0;
    for (int32_t i = 0; i < teams.count(); ++i) {
        for (const PLAYER *player : organization_players(teams.get_as<TEAM>(i))) {
            const PLAYER_CONTRACT &contract = player->contract;
            if (!contract.is_major || contract.years == 0)
                continue;
            // The year index is capped at the array's last entry.
            sum += contract.salary[std::min<int>(contract.current_year, CONTRACT_MAX_YEARS - 1)];
            ++count;
        }
    }
    // Without such contracts the average is 0, which also avoids a division by zero.
    return count == 0 ? 0 : static_cast<int32_t>(std::llround(static_cast<double>(sum) / count));
}
