// draft_signing.cpp - a drafted amateur's demands and his answers to the
// team's signing offers over the weeks up to the signing deadline.
#include "model/people/player.h"

#include <algorithm>
#include <cstdint>

#include "model/leagues/league.h"
#include "model/links/setup.h"
#include "model/people/contract_figures.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t EVENT_DRAFT_SIGNING_DEADLINE = 26;
constexpr uint8_t STATUS_ACCEPTED = 1;
constexpr uint8_t STATUS_REJECTED = 2;
constexpr uint8_t STATUS_NEEDS_MAJOR_CONTRACT = 3;
constexpr uint8_t STATUS_TOO_MANY_YEARS = 6;
constexpr uint8_t STATUS_WORSE_THAN_BEFORE = 7;

int32_t league_minimum_salary(const LEAGUE *league)
{
    return league ? league->rules_minimum_salary : 0;
}

// A major-league part counts its salary above the minimum over its years.
int32_t offer_worth(int32_t bonus, bool includes_major, int years, int32_t salary, int32_t minimum)
{
    if (!includes_major)
        return bonus;
    return bonus + round_to_int(static_cast<double>(years) * (salary - minimum));
}

// The chance of deciding today grows with the days the offer has waited.
bool decides_after(int days)
{
    if (days >= 11)
        return coin_flip();
    const int odds = days >= 8 ? 3 : days >= 5 ? 5 : days >= 3 ? 7 : 10;
    return get_random_number(odds) == 1;
}

} // namespace

bool PLAYER::intends_to_go_to_college()
{
    const int round = projected_round();
    return !college && round >= 2 && round <= 5 && hidden_number_2 % 121 < 10;
}

int PLAYER::get_draft_signability(int32_t team_id)
{
    int signability = 0;
    if (intends_to_go_to_college())
        return 1;
    if (college) {
        signability = team_id ? hidden_number_1 % 5 + 1 : 4;
        if (age <= 20)
            --signability;
        if (age < 22)
            --signability;
    } else {
        const int base = team_id ? hidden_number_3 % 4 + 2 : 5;
        signability = hidden_number_1 % 200 < personality_intelligence + 20 ? base - 3 : base;
        if (hidden_number_2 % 4 == 1 && personality_intelligence > 120)
            signability = 1;
    }
    if (failed_to_sign_draft)
        signability += 2;
    return std::clamp(signability, 1, 5);
}

bool PLAYER::demands_major_league_contract(int32_t in_league_id)
{
    const LEAGUE *league = get_loaded_league(in_league_id);
    if (!league || league->cba_2012_rules)
        return false;
    if (draft_round != 1 || draft_overall_pick >= 30 || age < 20 || hidden_number_1 % 180 >= personality_greed)
        return false;
    return draft_overall_pick <= 5 || hidden_number_3 % 4 == 1;
}

void PLAYER::compute_draft_ml_contract_demand(int *years, int32_t *salary)
{
    *years = 0;
    *salary = 0;
    const LEAGUE *league = get_loaded_league(draft_league_id);
    if (!league || league->cba_2012_rules)
        return;
    *years = std::max<int>(2, league->rules_salary_arbitration_minimum_years);
    if (draft_overall_pick == 1 && hidden_number_1 % 2 == 0)
        ++*years;
    const int64_t demand = draft_bonus_demand;
    int64_t bonus = demand + round_to_int(personality_greed * demand / 400.0);
    if (draft_overall_pick < 4 && hidden_number_3 % 100 < personality_greed)
        bonus += (round_to_int(personality_greed * demand / 200.0) + demand / 2) / 4;
    const int32_t step = money_step(*league);
    const int64_t stepped = static_cast<int64_t>(step) * 5 * ((bonus / 3) / (10 * static_cast<int64_t>(step)));
    *salary = static_cast<int32_t>(std::max<int64_t>(stepped / 2, 2 * static_cast<int64_t>(league->rules_minimum_salary)));
}

bool PLAYER::signs_for_slot(int32_t team_id)
{
    const TEAM *team = get_loaded_team(team_id);
    if (team && demands_major_league_contract(team->league_id))
        return false;
    if (intends_to_go_to_college())
        return false;
    const int round = projected_round();
    if (college && round != 1)
        if (const LEAGUE *league = get_loaded_league(league_id))
            if (age >= league->age_maximum)
                return true;
    return round != 1 && (round > 2 || (team_id && get_draft_signability(team_id) > 2));
}

int PLAYER::get_draft_patience(int32_t team_id)
{
    const int odd = hidden_number_1 % 2 != 0 ? 1 : 0;
    switch (get_draft_signability(team_id)) {
    case 1: return 2;
    case 2: return odd + 3;
    case 3: return odd + 4;
    case 4: return hidden_number_1 % 3 + 5;
    default: return hidden_number_1 % 3 + 7;
    }
}

void PLAYER::make_draft_offer_at_demand(int32_t team_id)
{
    const LEAGUE *league = get_loaded_league(draft_league_id);
    const int signability = get_draft_signability(team_id);
    const int greed = personality_greed;
    const int percent = signability == 1   ? 100
                        : signability == 2 ? greed / 40 + 95
                        : signability == 3 ? greed / 20 + 80
                        : signability == 4 ? greed / 20 + 70
                                           : greed / 20 + 50;
    int64_t asked = round_to_int(static_cast<double>(draft_bonus_demand) * percent / 100);
    asked += asked / 10;

    if (league) {
        const bool counts_supplemental_round = league->first_year_player_draft.supplemental_picks.count() > 0;
        const int bonus_round = draft_round + ((draft_supplemental || (draft_round > 1 && counts_supplemental_round)) ? 1 : 0);
        const int32_t slot = setup_draft_slot_link.get_draft_slot_bonus(league, bonus_round, draft_pick);
        if (asked < slot)
            asked = signability == 5 ? round_to_int(0.75 * slot) : signability == 4 ? round_to_int(0.9 * slot) : slot;
    }
    const int32_t step = league ? money_step(*league) : 1;
    offer_bonus() = intends_to_go_to_college() ? draft_bonus_demand : round_down_to_step(asked, step);

    offer_includes_ml() = 0;
    offer_ml_years() = 0;
    offer_ml_salary() = 0;
    if (demands_major_league_contract(draft_league_id)) {
        int years = 0;
        int32_t salary = 0;
        compute_draft_ml_contract_demand(&years, &salary);
        offer_includes_ml() = 1;
        offer_ml_years() = static_cast<uint8_t>(years);
        offer_ml_salary() = round_down_to_step(salary + static_cast<int64_t>(round_to_int(0.1 * salary)), step);
    }
    draft_offer_status() = STATUS_ACCEPTED;
}

void PLAYER::submit_draft_offer()
{
    if (const WORLD *world = get_loaded_world())
        draft_offer_date() = world->current_date;
    offer_evaluated() = 0;
    draft_offer_status() = 0;
    ++draft_offer_count();
    draft_offer_pending() = 1;
}

void PLAYER::clear_draft_negotiation()
{
    const uint8_t round = projected_round();   // the pool pricing's, not the negotiation's
    draft_offer_count() = 0;
    draft_offer_1 = DRAFT_SIGNING_OFFER();
    draft_offer_2 = DRAFT_SIGNING_OFFER();
    projected_round() = round;
}

int PLAYER::respond_to_draft_offer()
{
    if (!draft_offer_pending() || offer_evaluated())
        return 3;
    const WORLD *world = get_loaded_world();
    if (!world)
        return 3;
    if (!world->has_league_event_today(false, EVENT_DRAFT_SIGNING_DEADLINE, draft_league_id)
        && !decides_after(world->current_date.days_between(draft_offer_date())))
        return 3;

    const LEAGUE *league = get_loaded_league(draft_league_id);
    const int32_t minimum = league_minimum_salary(league);
    uint8_t status = 0;
    if (demands_major_league_contract(draft_league_id) && !offer_includes_ml()) {
        status = STATUS_NEEDS_MAJOR_CONTRACT;
    } else {
        const int signability = get_draft_signability(draft_team_id);
        const int greed_share = personality_greed / 20;
        const int percent = signability == 1   ? 100
                            : signability == 2 ? std::min(100, greed_share + 90)
                            : signability == 3 ? std::min(100, greed_share + 80)
                            : signability == 4 ? std::min(100, greed_share + 70)
                                               : std::min(100, greed_share + 50);
        const int32_t wanted = intends_to_go_to_college()
                                   ? draft_bonus_demand
                                   : round_to_int(static_cast<double>(draft_bonus_demand) * percent / 100);
        const int32_t worth = offer_worth(offer_bonus(), offer_includes_ml(), offer_ml_years(), offer_ml_salary(), minimum);
        const int32_t previous_worth = offer_worth(previous_offer_bonus(), previous_offer_ml(), previous_offer_ml_years(),
                                                   previous_offer_ml_salary(), minimum);
        if (offer_includes_ml()) {
            int demanded_years = 0;
            int32_t demanded_salary = 0;
            compute_draft_ml_contract_demand(&demanded_years, &demanded_salary);
            if (offer_ml_years() > demanded_years + 1)
                status = STATUS_TOO_MANY_YEARS;
        }
        if (worth < previous_worth) {
            ++draft_offer_count();   // a worse offer tries his patience twice
            status = STATUS_WORSE_THAN_BEFORE;
        } else if (status == 0) {
            status = worth >= wanted ? STATUS_ACCEPTED : STATUS_REJECTED;
        }
    }
    draft_offer_status() = status;
    previous_offer_bonus() = offer_bonus();
    previous_offer_ml() = offer_includes_ml();
    previous_offer_ml_years() = offer_ml_years();
    previous_offer_ml_salary() = offer_ml_salary();
    offer_evaluated() = 1;

    if (status == STATUS_ACCEPTED)
        return 1;
    // At or past his patience: a worse offer may step over the count.
    return draft_offer_count() >= get_draft_patience(draft_team_id) ? 2 : 0;
}
