// play_processing.h - what a pitch means once it is thrown, and what follows
// a play: the runs with their runs batted in and earned runs, the pitchers
// of record, the next batter, the change of sides and the play's output.
#pragma once

class GAME;

// True when the pitch ended something worth showing; false without a
// current pitch or when it only changed the count.
bool process_play(GAME *game);
// process_play for a quiet step (game_step.cpp): a game played to its end
// unseen, with the engine's own parts in both tables, which it calls by name.
bool process_quiet_play(GAME *game);
void score_runners(GAME *game);
// Every runner on base must gain n more bases before his run is earned.
void add_bases_to_earn(GAME *game, int bases);
// The bases of the outcome (or the argument for other outcomes) taken off
// the charged runners; those who reach 0 give their earned run.
void credit_delayed_earned_runs(GAME *game, int bases);
void update_pitchers_of_record(GAME *game);
void next_batter(GAME *game);
void change_sides(GAME *game);
void flush_play_queues(GAME *game);
void free_queued_play_items(GAME *game);
// Deletes the sound cues that no commentary line took.
void delete_queued_sound_cues(GAME *game);
