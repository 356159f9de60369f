// matchup_rates.h - the batter's and the pitcher's rates for one plate
// appearance: their ratings for this matchup, the form of the day, fatigue,
// the park, the level, home field, the orders, the catcher, the batter's
// game so far and the times through the order.
#pragma once

class GAME;
struct BATTING_RATING_SET;

// Rebuilds the game's batter_ratings, pitcher_ratings, batter_rates and
// pitcher_rates; the players keep their ratings (a pitcher without an
// allowance gets one of 10 once he is tired). The outcome reads the rates'
// counts alone: the batter's average, slugging and on-base stay those of
// his ratings' conversion, before the park and the steps after it.
void prepare_matchup_rates(GAME *game);
void apply_pitcher_day_form(GAME *game);
void apply_batter_day_form(GAME *game);
// The batter's form of the day on a set: strikeout avoidance and power
// scaled, each kept as it was where the product would reach 250.
void apply_batting_form(BATTING_RATING_SET *ratings, double form);

// Steps 6 and 8 on their own: the tired pitcher's rates (a pitch limit
// of 0 or less becomes 10), and the home-run floor of 2 from 1920 on.
void apply_tired_pitcher(GAME *game);
void apply_home_run_floor(GAME *game);

// The pitcher is the first his side used in this game.
bool pitcher_is_starter(const GAME *game);

// Asks memory for the batter's kept conversion that prepare_matchup_rates
// will read against the game's pitcher as he stands: each player's table
// lies far from the last, and its slot was last read a game ago or more
// (the pitcher's table, read at every plate appearance, is at hand). Only a
// hint; a change of batter or pitcher before the plate appearance wastes it.
void prefetch_matchup_conversions(const GAME *game);
