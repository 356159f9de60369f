// created_history.h - an amateur season of school statistics for a new
// draft prospect, made from his talents.
#pragma once

class PLAYER;

// Sets his amateur level (his school's when found) and appends a pitching
// line for a pitcher or two-way player and a batting line for a hitter
// (and most high-school pitchers) of the world's current year.
void fill_created_player_history(PLAYER *player);
