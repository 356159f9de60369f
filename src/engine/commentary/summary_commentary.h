// summary_commentary.h - what the broadcaster adds once a plate appearance
// is settled: the walk-off, tying and run-scoring lines, the batter's and
// the pitcher's milestones of the period, home run extras, the first hit,
// the cycle, a hitting streak and a bad day at the plate.
#pragma once

class GAME;
struct PLAY_EVENT;

// The event's first value is the outcome (1 strikeout, 2 walk, 6..9 single
// to home run, 10 hit by pitch; anything else writes nothing). Runs after
// the engine counted the outcome, before it books the play's runs. Every
// call also refreshes the batter's and the pitcher's cached totals of the
// game's period (rebuilt from their lines, so a repeat adds nothing), with
// the play's runs batted in counted.
void comment_plate_appearance_summary(GAME *game, const PLAY_EVENT &event);
