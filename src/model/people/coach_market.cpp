// coach_market.cpp - the coach's side of the job market.
#include "model/people/coach.h"

// The job market weighs loyalty, winning, distance and the league here; until
// it does, no team holds any interest for a coach, so offers rank by their
// money and slot alone.
int32_t COACH::calc_interest_in_team(int32_t) const
{
    return 0;
}
