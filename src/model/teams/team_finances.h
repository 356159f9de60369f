// team_finances.h - TEAM_FINANCES, a team's money for one season: revenues,
// expenses, fan values, contracts and budgets.
#pragma once

#include <cstdint>

// A plain block, so a team can keep this season's and last season's and a
// history row can keep a copy by assignment. Every value starts at 0. Each
// holder stores its own selection of the fields.
struct TEAM_FINANCES {
    int32_t gate_revenue = 0;
    int32_t media_revenue = 0;
    int32_t merchandising_revenue = 0;
    int32_t other_revenue = 0;
    int32_t revenue_sharing = 0;
    int32_t playoff_revenue = 0;
    int32_t cash = 0;
    int32_t player_expenses = 0;
    int32_t staff_expenses = 0;
    int32_t stadium_expenses = 0;
    int32_t attendance = 0;
    int16_t fan_interest = 0;
    int16_t fan_loyalty = 0;
    int16_t fan_modifier = 0;
    double ticket_price = 0;
    int32_t national_media_contract = 0;
    int32_t national_media_contract_expires = 0;   // its last year
    int32_t budget = 0;
    int32_t previous_balance = 0;   // carried over from the year before
    int32_t local_media_contract = 0;
    int32_t local_media_contract_expires = 0;
    int16_t market = 0;               // market size
    int16_t owner_expectation = 0;    // 1..5
    int32_t scouting_budget = 0;      // national plus international
    int32_t scouting_amateur = 0;     // shares of the national budget in percent
    int32_t scouting_major = 0;
    int32_t scouting_minor = 0;
    int32_t scouting_international = 0;
    int32_t development_budget = 0;
    int32_t draft_budget = 0;
    int32_t draft_bonus_expenses = 0;   // signing bonuses of draft picks this season
    int32_t cash_from_owner = 0;
    int32_t cash_from_trades = 0;
};
