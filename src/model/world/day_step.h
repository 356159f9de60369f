// day_step.h - the world's day step: it moves the whole world on by one day.
#pragma once

class DATABASE;
class LEAGUE;
class WORLD;

// True when the day was advanced; false when it was refused (a game of
// today is unplayed, a human decision is open or the simulation interrupt
// is raised), with the date and the new day's work untouched. show_progress
// opens the progress dialog while the day's remaining games are played.
bool advance_world(WORLD *world, bool show_progress);

// Starts a random storyline (event 0) for the league through the database's
// storyline engine; true when one started.
bool trigger_random_storyline(LEAGUE *league, DATABASE *database);
