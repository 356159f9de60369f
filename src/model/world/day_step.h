// day_step.h - the world's day step: it moves the whole world on by one day.
#pragma once

class WORLD;

// True when the day was advanced; false when it was refused (a game of
// today is unplayed, a human decision is open or the simulation interrupt
// is raised). show_progress opens the progress dialog while the day's
// remaining games are played. Until the day step is built it refuses
// every day.
bool advance_world(WORLD *world, bool show_progress);
