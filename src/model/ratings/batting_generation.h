// batting_generation.h - a new player's true batting ratings: a talent tier,
// a batting line per 550 at-bats drawn from percentile tables by position,
// and the rating sets made from it.
#pragma once

#include <cstdint>

#include "model/ratings/creation_state.h"

class PLAYER;
struct BATTING_RATES;
struct BATTING_RATING_SET;

// Draws the tier into the creation state (not for pitchers, who keep the
// pitching generator's), then the true current and talent batting sets.
// Reads position, bats, age and true speed, which must be set first.
void generate_batting_ratings(PLAYER *player, const CREATION_CONTEXT &context, bool solid_talent);

// The tier draw alone (solid, or drawn 1..1000; pitchers keep theirs),
// for a creation that needs the tier before the batting ratings: the
// batting generator then keeps it instead of drawing again.
void draw_batting_tier(const PLAYER &player, bool solid_talent);

// The recipe line before its finishing steps: a pitcher's weak line, or
// a fielder's by his tier and position (triples 0: the gap rating comes
// from the one extra-base count).
void draw_batting_line(const PLAYER &player, BATTING_RATES *line);

// average, hits and babip x e[avg]; doubles and triples x e[eb]; home runs
// x e[hr]; walks x e[bb]; strikeouts / e[k]; hit by pitch x e[hp].
void scale_batting_rates(BATTING_RATES *rates, const EQUIVALENCIES &factors);
// Each rating times its creation modifier, rounded and clamped 1..255.
void scale_batting_ratings(BATTING_RATING_SET *ratings, const CREATION_MODIFIERS &modifiers);
// Lowers each rating above round(target x factor) to that limit (a limit of
// 0 gives 0); hp is left alone.
void cap_batting_ratings(const EQUIVALENCIES &factors, BATTING_RATING_SET *ratings, const BATTING_RATING_SET &targets);

// The band of a percentile in a table of first percentiles of bands 1..n:
// the highest band whose first percentile it reaches, 0 below band 1.
// Entries of 0 mark bands a row lacks.
int percentile_band(const int16_t *first_percentiles, int band_count, int percentile);

// The percentile tables, rows by position 2..9, first percentiles of bands
// 1..15 (the home-run row of second base lacks bands 13 and 14: 0).
constexpr int BATTING_POSITION_ROWS = 8;
constexpr int BATTING_BAND_COLUMNS = 15;
extern const int16_t BATTING_AVERAGE_BANDS[BATTING_POSITION_ROWS][BATTING_BAND_COLUMNS];
extern const int16_t BATTING_EXTRA_BASE_BANDS[BATTING_POSITION_ROWS][BATTING_BAND_COLUMNS];
extern const int16_t BATTING_HOME_RUN_BANDS[BATTING_POSITION_ROWS][BATTING_BAND_COLUMNS];
// All positions: bands 1..14 of walks, 1..13 of strikeouts.
extern const int16_t BATTING_WALK_BANDS[14];
extern const int16_t BATTING_STRIKEOUT_BANDS[13];
// Hit by pitch: value i + 1 below HIT_BY_PITCH_LIMITS[i]; 15 at 10000.
extern const int16_t BATTING_HIT_BY_PITCH_LIMITS[14];
