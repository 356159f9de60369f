// rates.h - the rate records between a player's ratings and the game: what
// a batter or pitcher is expected to produce, in counts per at-bat volume.
#pragma once

// The volume the conversions anchor their rates at.
constexpr double REFERENCE_AT_BATS = 550;

// Counting fields are per at_bats (550 by default); every field starts at 0.
struct BATTING_RATES {
    double average = 0;
    double on_base = 0;
    double slugging = 0;
    double babip = 0;
    double hits = 0;
    double doubles = 0;
    double triples = 0;
    double home_runs = 0;
    double walks = 0;
    double strikeouts = 0;
    double hit_by_pitch = 0;
    double at_bats = 0;
    double plate_appearances = 0;
};

struct PITCHING_RATES {
    double at_bats = 0;
    double batters_faced = 0;
    double hits = 0;
    double innings = 0;
    double era = 0;
    double average = 0;
    double unset_1 = 0;   // no conversion sets these two
    double unset_2 = 0;
    double home_runs = 0;
    double walks = 0;
    double strikeouts = 0;
    double hit_by_pitch = 0;
    double balks = 0;
    double wild_pitches = 0;
    double babip = 0;
};

// Completes a rate record for the rating conversion: no at-bats become 550,
// and its BABIP is (hits - home runs) / (at-bats - strikeouts - home runs),
// 0 for a divisor of 0.
void compute_rate_babip(BATTING_RATES *rates);
// That BABIP alone, the record left as it is: a plate appearance needs only
// the figure.
double rate_babip(const BATTING_RATES &rates);
