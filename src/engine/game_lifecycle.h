// game_lifecycle.h - a game from its preparation to its end, and the three
// ways a game is driven: whole in the background, on the live game screen,
// and as one of the day's other games in real time.
#pragma once

class GAME;
class SCHEDULED_GAME;

// False for a deleted league, an illegal roster or a computer side without
// a starting pitcher; the game is then left unplayed.
bool prepare_game(GAME *game);
void start_game(GAME *game);
void finish_game(GAME *game);
// Steps a started game pitch by pitch until it is over.
void play_to_the_end(GAME *game);
void prepare_crowd_sound(GAME *game);

// Plays the whole game, resuming it from its game file when it was left
// in progress.
void sim_a_game(SCHEDULED_GAME *scheduled);
// The live screen's game, not started; null when it cannot be played. The
// game owns nothing of its options: delete_game_and_options frees both.
GAME *create_interactive_game(SCHEDULED_GAME *scheduled);
// One of the day's other games, started (or resumed); null when it cannot
// be played.
GAME *create_real_time_game(SCHEDULED_GAME *scheduled);
void delete_game_and_options(GAME *game);
void start_real_time_games(GAME *game);
