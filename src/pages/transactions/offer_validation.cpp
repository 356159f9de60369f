// offer_validation.cpp - whether an offer keeps the league's salary rules
// and the owner's money before the contract page submits it.
#include <algorithm>
#include <cmath>
#include <string>

#include "ai/money/affordability.h"
#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/human_manager.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "pages/transactions/contract_page.h"

// Judges an offer in two stages and words the refusal. check_offer_terms measures the offer alone
// against three salary figures and answers NEEDS_MONEY when they don't settle it. validate_offer
// takes those figures from the user's league, runs that check first and turns to the budget only
// if the matter is still open. *text is written only on a refusal, so it must point to a string.
OFFER_TERMS_CHECK check_offer_terms(const CONTRACT_OFFER &offer, const OFFER_SALARY_RULES &rules,
                                    std::string *text)
{
    if (!offer.is_major && !offer.ml_option && offer.signing_bonus <= 0)
        return OFFER_TERMS_CHECK::PASSES;
    const int64_t total = offer.get_total_value();
    const int64_t potential = offer.get_potential_value();
    // Both tests must hold: with a total of 1,000,000, a potential of 2,500,000 fails only if it
    // also exceeds above_average_salary.
    if (potential > 2 * total && potential > rules.above_average_salary) {
        *text = "The potential contract value may not be more than twice as high as the total contract value if it "
                "surpasses the typical above average player salary!";
        return OFFER_TERMS_CHECK::FAILS;
    }
    if (!offer.submitted) {
        const int last = std::clamp<int>(offer.years, 1, CONTRACT_MAX_YEARS);
        // Keeps the range at one salary or more, since the results of max_element and min_element
        // are dereferenced. Years 3 with current_year 1 reads salary[1] and salary[2]; years 0
        // still reads salary[0].
        const int first = std::min<int>(offer.current_year, last - 1);
        const int32_t largest = *std::max_element(offer.salary + first, offer.salary + last);
        const int32_t smallest = *std::min_element(offer.salary + first, offer.salary + last);
        if (smallest < rules.minimum_salary) {
            *text = "Your proposed deal is not properly structured! One year has a salary below the minimum.";
            return OFFER_TERMS_CHECK::FAILS;
        }
        // A smallest year of 600,000 allows a largest of 3,000,000. Anything up to
        // below_average_salary passes whatever the ratio.
        if (largest > rules.below_average_salary && largest > std::llround(5.0 * smallest)) {
            *text = "Your proposed deal is not properly structured! Your owner would not accept this. Make sure you "
                    "distribute the total salary more evenly over the duration of the contract.";
            return OFFER_TERMS_CHECK::FAILS;
        }
    }
    return OFFER_TERMS_CHECK::NEEDS_MONEY;
}

std::string owner_refusal_text(bool second_year_fails, const std::string &excess_text, bool salary_cap)
{
    std::string text = "Your owner does NOT approve this deal, you do not have enough money available!";
    if (second_year_fails) {
        text += " Your projected payroll in year 2 of the contract is higher than the projected budget";
        text += excess_text.empty() ? "." : ", by " + excess_text + ".";
    }
    // Named as a possible cause whenever the league has a cap, without a test of the payroll
    // against it.
    if (salary_cap)
        text += " Another reason could be that your projected payroll exceeds the salary cap in one of the two "
                "future years.";
    return text;
}

bool PLAYER_CONTRACT_PAGE::validate_offer(const CONTRACT_OFFER &offer, std::string *text)
{
    DATABASE *database = app_state.database;
    HUMAN_MANAGER *user = database ? database->active_human_manager : nullptr;
    TEAM *team = user ? database->get_team(user->team_id) : nullptr;
    WORLD *world = get_loaded_world();
    const LEAGUE *league = team && world ? world->get_league(team->league_id) : nullptr;
    // Each lookup hangs on the one before, so this one test also covers a null database, user and
    // world.
    if (!team || !league) {
        *text = "You have no team to make this offer for.";
        return false;
    }
    OFFER_SALARY_RULES rules;
    rules.minimum_salary = league->rules_minimum_salary;
    rules.below_average_salary = league->rules_player_salary[2];
    rules.above_average_salary = league->rules_player_salary[4];
    switch (check_offer_terms(offer, rules, text)) {
    case OFFER_TERMS_CHECK::PASSES: return true;
    case OFFER_TERMS_CHECK::FAILS: return false;
    case OFFER_TERMS_CHECK::NEEDS_MONEY: break;
    }
    // A commissioner skips the budget but has already had to meet the terms above.
    if (user->is_commissioner() || can_afford_offer(team, offer))
        return true;
    // Stays 0 unless the budget check sets it; below 1 the text names no amount.
    int32_t excess = 0;
    const bool second_year_fails = !fits_next_season_budget(team, offer, &excess);
    *text = owner_refusal_text(second_year_fails, excess >= 1 ? database->format_money(excess).c_str() : "",
                               league->rules_salary_cap > 0);
    return false;
}
