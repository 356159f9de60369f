// total_modifier_adjustment.h - the total modifiers re-scaled so that the
// next simulated season moves toward the real one: each modifier times the
// real rate of "era_stats.txt" and "era_fielding.txt" over the simulated
// rate. A year missing from a file takes the file's last line.
#pragma once

class LEAGUE;

// One adjustment from the season just played, measured on the league's own
// season totals and its players' lines of that year.
void adjust_total_modifiers(LEAGUE *league);
// The calibration: up to three test seasons of the league, adjusting after
// each. With use_league_totals the league's league_totals_ab ..
// league_totals_pa stand for the real at bats to strikeouts and plate
// appearances; without the files they still calibrate the batting rules
// (hits, doubles, triples, home runs, strikeouts, walks, hit by pitch) and
// nothing else, as for a fictional league. Runs on the UI thread with the
// progress dialog; a test season that cannot be played ends the rounds.
void adjust_total_modifiers(LEAGUE *league, bool use_league_totals);
// A new league's calibration to its own totals on the opening day of its
// first season: as above, a top league in a first round of 700 of its games
// and a whole season; a minor league from the modifiers of the leagues of
// its level calibrated before it in one round of at most 500 of its games,
// the first of its level in two.
void calibrate_opening_total_modifiers(LEAGUE *league);
