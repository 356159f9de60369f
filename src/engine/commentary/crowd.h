// crowd.h - the home crowd of a game: its excitement, kept on the GAME, and
// the sound cues the commentary queues while it describes a play. The
// screens play each line's cues through the GAME_SOUND.
#pragma once

class GAME;
class PLAYER;

constexpr int CROWD_CUE_MAX_VOLUME = 99;

// The crowd excitement L: the game's base plus its situation excitement.
int crowd_excitement_level(const GAME *game);

// Appends a cue of the sound id (a GAME_SOUND_CHANNEL, 0 none) at the
// volume, at most 99, to the game's queue. Only a game whose commentary is
// kept (watched, recording a replay or dumping its commentary) gets one.
void queue_crowd_sound(int volume, GAME *game, int sound_id);
// The same at the crowd excitement with a floor, max(L, floor); and at
// L + offset held to 30..80.
void queue_crowd_sound_at_least(GAME *game, int sound_id, int floor);
void queue_crowd_sound_held(GAME *game, int sound_id, int offset);
// A cue without sound that moves the crowd by amount x 8 while the home
// side bats, x 5 while the visitors do.
void queue_crowd_reaction(int amount, GAME *game);

// After every step of every game: the excitement of the score, inning and
// bases, and the cues' share cleared. Arithmetic only.
void update_crowd_excitement(GAME *game);
// The two crowd loops' volumes from the game's crowd level.
void set_crowd_volume(GAME *game);
// The two loops at a watched game's start (channel 1 or 2).
void start_crowd_loop(int loop, int volume);
void stop_all_game_sounds();

// A play that went against the batting side, and one that went for it.
void crowd_react_for_defense(GAME *game, int intensity);
void crowd_react_for_offense(GAME *game, int intensity);

// Single moments, each at the crowd excitement with a floor.
void queue_ooh_sound(GAME *game);            // at least 40
void queue_out_sound(GAME *game);            // at least 70
void queue_safe_sound(GAME *game);           // at least 70
void queue_catch_sound(GAME *game);          // at least 70
void queue_slide_sound(GAME *game);          // at least 70
void queue_strike_three_sound(GAME *game);   // at least 70
// At least 80; a hard hit 5 louder on its own channel.
void queue_hit_sound(GAME *game, bool hard);
// A batter or a new pitcher comes in: his custom sound, by his full name
// or, for a star in a tight spot, any; and perhaps the home crowd's rally.
void queue_player_sound(PLAYER *player, GAME *game);
