// prospect_ratings.h - a draft prospect made raw: current ratings cut to an
// age-dependent share of his talents, one pitch perhaps held back.
#pragma once

class LEAGUE;
class PLAYER;

// A share 0.1..1.0 for an age in years (with its fraction): base with a
// noise of +-spread/2, less a spread for each year below 23.
double prospect_rating_share(double age_years, double base, double spread);
// Halves (or cuts to an eighth) his signature pitch; never to 0.
void hold_back_prospect_pitch(PLAYER *player);
// The current stuff, pitches and split sets of a prospect from his age;
// the reference league's average stuff bounds the stuff (none: no bound).
void make_prospect_ratings(PLAYER *player, const LEAGUE *reference_league);
