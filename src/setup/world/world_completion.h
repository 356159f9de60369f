// world_completion.h - what a new world still lacks once its leagues
// stand: ballparks, owners, and the empty new-game database itself.
#pragma once

class DATABASE;

// A random park for each active team without one, then weather for every
// park that has none yet.
void create_missing_ballparks(DATABASE *database);
// One of a new park's ratings, 1 to 5, mostly 2 to 4.
int draw_park_rating();

// An owner for each top team of a top league whose owner slot is empty.
void create_team_owners(DATABASE *database);

// A fresh new-game database in the set-up's slot (the old one destroyed),
// its world starting on 1 January 2012 with the default geography, the
// injuries, names and schools, and named by the first free "New Game",
// "New Game 2", ... among the saved games.
void create_new_saved_game();

// The saved-game name "New Game" or "New Game n" whose folder does not exist.
void make_free_new_game_name(DATABASE *database);
