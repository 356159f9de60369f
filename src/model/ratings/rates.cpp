// rates.cpp - completing a batting rate record.
#include "model/ratings/rates.h"

// Completes a batting record in place, the at-bat volume first; rate_babip applies the same 550
// fallback itself, so it also works on an uncompleted record.
void compute_rate_babip(BATTING_RATES *rates)
{
    if (rates->at_bats == 0)
        rates->at_bats = REFERENCE_AT_BATS;
    rates->babip = rate_babip(*rates);
}

double rate_babip(const BATTING_RATES &rates)
{
    const double at_bats = rates.at_bats == 0 ? REFERENCE_AT_BATS : rates.at_bats;
    const double balls_in_play = at_bats - rates.strikeouts - rates.home_runs;
    return balls_in_play == 0 ? 0 : (rates.hits - rates.home_runs) / balls_in_play;
}
