// rates.cpp - completing a batting rate record.
#include "model/ratings/rates.h"

void compute_rate_babip(BATTING_RATES *rates)
{
    if (rates->at_bats == 0)
        rates->at_bats = REFERENCE_AT_BATS;
    const double balls_in_play = rates->at_bats - rates->strikeouts - rates->home_runs;
    rates->babip = balls_in_play == 0 ? 0 : (rates->hits - rates->home_runs) / balls_in_play;
}
