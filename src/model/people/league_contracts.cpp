// league_contracts.cpp - the contract a league's rules give a player
// (renewal, arbitration award, free agency), the cut for too little playing
// time, the pitcher's role he insists on, and his salary over three seasons.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>

#include "model/leagues/league.h"
#include "model/people/contract_figures.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

// Prices a player under his league's rules, then cuts such prices or adds them up.
// make_league_contract starts from a market offer, overwrites it by the renewal, free-agency or
// arbitration branch, applies the reserve-clause limits and ends in settle_salaries, which comes
// last because it relies on the final number of years. apply_playing_time_factor works in place on
// an offer that already holds salaries. get_future_salary_cost reuses the arbitration helpers for
// seasons no contract covers. Without a loaded league the methods stop early.
constexpr int32_t PLAYING_TIME_STEP = 5000;
constexpr int FIRST_SEASON_MIN_GAMES = 60;
constexpr int PERSONALITY_TROUBLEMAKER = 2;
constexpr int PERSONALITY_SELFISH = 3;

// The arbitration level: the better paid, the smaller the share.
double arbitration_level(const LEAGUE &league, int32_t base)
{
    // The thresholds are tried from the highest down, so the scale must rise from entry 4 to 7. A
    // base above scale[5] but not above scale[6] gives 0.8.
    const int32_t *scale = league.rules_player_salary;
    return base > scale[7] ? 0.7 : base > scale[6] ? 0.75 : base > scale[5] ? 0.8 : base > scale[4] ? 0.9 : 0.95;
}

// The share of the arbitration years behind him; 0 in a league without
// arbitration years between the two service limits.
double arbitration_progress(const LEAGUE &league, double years_done, double weight)
{
    // With limits of 3 and 6 years the span is 3, so two years done at a weight of 0.3 give 0.2.
    // Equal limits would divide by zero.
    const int span = league.rules_fa_minimum_years - league.rules_salary_arbitration_minimum_years;
    return span > 0 ? years_done * weight / span : 0;
}

// Must run before settle_salaries, which clears the salaries of the years cut here. Because of the
// random draws, two calls for one player can end differently.
void apply_limited_contract_rules(PLAYER &player, const LEAGUE &league, PLAYER_CONTRACT *offer)
{
    const int service = player.mlb_service_years;
    switch (league.guaranteed_contracts) {
    case 0: offer->not_guaranteed = 1; break;
    case 1: offer->not_guaranteed = player.get_current_ability_rating(league.league_id) < 71; break;
    default: offer->not_guaranteed = service < 3 || get_random_number(3) <= 2; break;
    }
    if (offer->years <= 1)
        return;
    int years = offer->years;
    switch (league.multi_year_contracts) {
    case 0: years = 1; break;
    case 1: years = player.get_current_ability_rating(league.league_id) < 70 ? 1 : std::min(years, 3); break;
    default: years = service > 2 && get_random_number(4) > 1 ? std::min(years, 3) : 1; break;
    }
    offer->years = static_cast<uint8_t>(years);
}

// With two years, a minimum of 500,000 and salaries of 400,000, 900,000 and 900,000 the result is
// 500,000, 900,000 and 0. The zeros matter: get_future_salary_cost takes a salary of 0 as a year
// without contract.
void settle_salaries(PLAYER_CONTRACT *offer, int32_t minimum)
{
    for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
        offer->salary[year] = year < offer->years ? std::max(offer->salary[year], minimum) : 0;
}

// Whole innings or plate appearances over this season and the last.
int32_t recent_playing_time(PLAYER &player, const LEAGUE &league, bool pitcher)
{
    // The calc calls leave their sums in the player's own totals, so these are read before the
    // next call and hold last season's figures afterwards.
    int32_t total = 0;
    for (const int32_t year : {league.season_year, league.season_year - 1}) {
        if (pitcher) {
            player.calc_pitching_stats_for_year(year, league.league_id, 0, ANY_SUB_LEAGUE, 0);
            total += player.pitching_totals.ip;
        } else {
            player.calc_batting_stats_for_year(year, league.league_id, 0, ANY_SUB_LEAGUE, 0);
            total += player.batting_totals.pa;
        }
    }
    return total;
}

double pitcher_salary_share(int position_class)
{
    return position_class == CLASS_STARTER ? 0.85 : position_class == CLASS_RELIEVER ? 0.45 : 0.65;
}

} // namespace

void PLAYER::make_league_contract(PLAYER_CONTRACT *offer, int32_t in_league_id, bool own_league_only,
                                  bool skip_renewal)
{
    make_market_contract(in_league_id, offer, own_league_only);
    const LEAGUE *league = get_loaded_league(in_league_id);
    if (!league)
        return;
    offer->season_year = league->season_year;
    const int32_t minimum = league->rules_minimum_salary;
    const bool under_control = league->is_under_team_control(player_id);
    const bool arbitration = league->is_arbitration_eligible(player_id);

    // Five percent of the minimum is added per service year: 500,000 and two years give 550,000.
    // With skip_renewal a controlled player goes on to the branches below and, unless he is a free
    // agent, is priced as an arbitration case.
    if (under_control && !skip_renewal) {
        const int32_t renewal = minimum + round_to_int(mlb_service_years * 0.05 * minimum);
        offer->years = 1;
        offer->salary[0] = renewal;
    } else if ((!arbitration && !under_control) || (free_agent && league->next_draft_type != DRAFT_TYPE_INAUGURAL)) {
        if (league->is_free_agent_eligible(player_id)) {
            for (int year = 0; year < offer->years; ++year)
                offer->salary[year] = round_up_money_amount(round_to_int(1.1 * offer->salary[year]), false);
            if (wants_no_trade_clause())
                offer->no_trade = 1;
        }
    } else {
        const int fa_years = league->rules_fa_minimum_years;
        const int span = fa_years - league->rules_salary_arbitration_minimum_years;
        // The cap keeps the years done from going below 0: with limits of 3 and 6, one service
        // year counts as 0 done and four count as 1.
        const int left = std::min(fa_years - mlb_service_years, span);
        const int32_t base = std::max(offer->get_average_salary(), round_to_int(2.0 * minimum));
        // One of three arbitration years done gives 0.1 + 0.5; at level 0.95 a base of 2,000,000
        // is awarded 1,140,000.
        int32_t award = round_to_int(arbitration_level(*league, base)
                                     * (arbitration_progress(*league, span - left, 0.3) + 0.5) * base);
        if (league->salary_market_factor > 1)
            award = round_to_int(award / league->salary_market_factor);
        award = std::max(award, round_to_int(1.5 * minimum));
        // An award below his present major-league salary is replaced by a raise: 1,800,000 against
        // 2,000,000 becomes 2,200,000.
        if (contract.is_major && award < contract.current_salary())
            award = round_to_int(1.1 * contract.current_salary());
        offer->years = 1;
        offer->salary[0] = round_up_money_amount(award, false);
    }
    if (league->reserve_clause_era)
        apply_limited_contract_rules(*this, *league, offer);
    settle_salaries(offer, minimum);
}

// Returns the factor applied; 1 means the offer was not touched. An offer of 0 years has to leave
// before the division by years.
double PLAYER::apply_playing_time_factor(PLAYER_CONTRACT *offer, int32_t in_league_id)
{
    const LEAGUE *league = get_loaded_league(in_league_id);
    if (!league || offer->years == 0 || !has_stats_in_league(in_league_id))
        return 1;
    const int position_class = determine_role(in_league_id);
    const bool pitcher = position_class > CONTRACT_CLASS_DESIGNATED_HITTER;
    double base = offer->get_total_value() / offer->years;
    if (pitcher)
        base = round_to_int(base / pitcher_salary_share(position_class));
    if (base < league->rules_player_salary[4])
        return 1;

    int games = league->rules_schedule_games_per_team;
    if (league->get_first_history_year() == league->season_year) {
        const TEAM *team = get_loaded_team(team_id);
        if (!team || team->g < FIRST_SEASON_MIN_GAMES)
            return 1;
        games = team->g;
    }
    const int32_t played = recent_playing_time(*this, *league, pitcher);
    double factor = 1;
    // Two seasons of playing time are held against one season's need: 251 plate appearances in a
    // 162-game league give 251 / 502.2, about 0.5.
    if (!pitcher) {
        if (played < round_to_int(3.1 * games))
            factor = played / (3.1 * games);
    } else {
        const int reference = position_class == CLASS_STARTER ? games : league->rules_schedule_games_per_team;
        // Only under 0.35 innings a game does the factor fall below 1: for 162 games that is 56.7,
        // and 80 innings still leave the offer whole.
        if (played < reference)
            factor = played / (0.35 * games);
    }
    if (factor >= 1)
        return 1;

    factor = std::max(factor, 0.2);
    const int32_t minimum = league->rules_minimum_salary;
    for (int year = 0; year < CONTRACT_MAX_YEARS; ++year) {
        // Without this skip the minimum below would put pay into years outside the term.
        if (offer->salary[year] == 0)
            continue;
        int32_t cut = round_down_to_step(round_to_int(factor * offer->salary[year]), PLAYING_TIME_STEP);
        if (cut < minimum)
            cut = minimum + round_to_int(minimum / 10.0);
        offer->salary[year] = cut;
    }
    if (factor < 0.6)
        offer->years = std::min<uint8_t>(offer->years, 1);
    else if (factor < 0.8)
        offer->years = std::min<uint8_t>(offer->years, 2);
    for (int year = offer->years; year < CONTRACT_MAX_YEARS; ++year)
        offer->salary[year] = 0;
    return factor;
}

int PLAYER::get_demanded_pitcher_role(int32_t in_league_id)
{
    if (position != POSITION_PITCHER)
        return 0;
    const int type = get_personality_type();
    const bool insists = type == PERSONALITY_TROUBLEMAKER || type == PERSONALITY_SELFISH
                         || (personality_loyalty < 120 && hidden_number_2 % 3 == 1);
    const LEAGUE *league = get_loaded_parent_league(in_league_id);
    if (!insists || !league)
        return 0;
    // Four service years and a loyalty of 50 give 0.98 + 0.1 = 1.08; the service part stops
    // growing at ten years.
    const double weight = std::min(1.1, 0.9 + 0.02 * mlb_service_years) + 0.002 * (100 - personality_loyalty);
    const int weighed = round_to_int(values.overall_value * weight);
    if (get_starting_pitcher_grade(in_league_id, false) > 2 && true_pitching_ratings.misc.stamina > 80
        && round_to_int(0.95 * class_average_value(*league, CLASS_STARTER)) < weighed)
        return CLASS_STARTER;
    if (class_average_value(*league, CLASS_CLOSER) < weighed && was_recent_closer())
        return CLASS_CLOSER;
    return 0;
}

int PLAYER::get_future_salary_cost()
{
    const TEAM *reference = get_loaded_team(organization_id);
    const LEAGUE *league = reference ? get_loaded_parent_league(reference->league_id) : nullptr;
    if (!reference) {
        league = get_loaded_main_league();
        if (league) {
            PTRARRAY teams;
            league->get_teams(&teams, true);
            reference = teams.count() > 0 ? teams.get_as<TEAM>(0) : nullptr;
        }
    }
    if (!league || !contract.is_major)
        return 0;

    const int32_t minimum = league->rules_minimum_salary;
    const int fa_years = league->rules_fa_minimum_years;
    const int arbitration_years = league->rules_salary_arbitration_minimum_years;
    int32_t market_average = -1;   // priced once, when a season needs it
    const auto market = [&]() {
        if (market_average < 0) {
            PLAYER_CONTRACT priced;
            make_market_contract(league->league_id, &priced, true);
            market_average = priced.get_average_salary();
        }
        return market_average;
    };

    int64_t amounts[3] = {};
    int extension_year = 0;
    for (int season = 0; season < 3; ++season) {
        const int service = mlb_service_years + season;
        const int year = contract.current_year + season;
        int64_t amount = 0;
        if (year < CONTRACT_MAX_YEARS && contract.salary[year] > 0) {
            amount = contract.salary[year];
        } else if (extension_year < CONTRACT_MAX_YEARS && contract_extension.salary[extension_year] > 0) {
            // The extension has its own index, moved only when a year of it is used, so its first
            // year follows the last season under contract, wherever that falls.
            amount = contract_extension.salary[extension_year++];
        } else if (service >= fa_years) {
            amount = market();
        } else if (service < arbitration_years) {
            amount = minimum;
        } else {
            // The season itself counts as done, hence the + 1: with limits of 3 and 6, three
            // service years give 0.4 / 3 + 0.5, about 0.63.
            const int32_t base = std::max(market(), round_to_int(2.0 * minimum));
            amount = round_to_int(arbitration_level(*league, base)
                                  * (arbitration_progress(*league, service - arbitration_years + 1, 0.4) + 0.5) * base);
        }
        amounts[season] = amount >= minimum ? amount - minimum : amount;
    }

    const int games = league->rules_schedule_games_per_team;
    const int played = reference ? reference->g : 0;
    // Without a schedule no part of the season has gone by.
    const auto season_share = [&](int64_t amount) {
        return games > 0 ? round_to_int(static_cast<double>(played) * amount / games) : 0;
    };
    // The window slides with the season: at 81 of 162 games it counts half of the first amount,
    // all of the second and one and a half times the third, so the weights still add up to 3.
    return round_to_int((amounts[0] - season_share(amounts[0]) + amounts[1] + amounts[2] + season_share(amounts[2])) / 3.0);
}
