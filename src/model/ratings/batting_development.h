// batting_development.h - the weekly development of a player's true batting,
// fielding and running ratings; every routine takes its player from the
// development context (development_context.h).
#pragma once

// Normal weeks; boost as breakouts use it (a failed growth draw still grows
// on a coin); forced as leg injuries use it (a failed decline draw still
// declines on a coin).
enum class DEVELOPMENT_MODE { NORMAL, BOOST, FORCED };

void develop_batting_growth(DEVELOPMENT_MODE mode);
void develop_batting_prime();
void develop_batting_aging();
void decline_speed(DEVELOPMENT_MODE mode);
