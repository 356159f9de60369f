// coach_market.cpp - the coach's side of the job market.
#include "model/people/coach.h"

// The job market weighs loyalty, winning, distance and the league here; until
// it does, no team holds any interest for a coach, so offers rank by their
// money and slot alone.
int32_t COACH::calc_interest_in_team(int32_t) const
{
    return 0;
}

// The job market sets demands from his ratings and the league's average
// salary; until it does, he asks nothing, so a repair gives no salary.
void COACH::calc_contract_demand(const TEAM &, int32_t *salary, uint8_t *years) const
{
    *salary = 0;
    *years = 0;
}
