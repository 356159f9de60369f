// purge_counts.h - what a purge of the league would remove, counted and
// written to the program's log after every load and before every purge.
#pragma once

class DATABASE;

struct PURGEABLE_RECORDS {
    bool teams = false;     // a deleted team without history
    bool players = false;   // a deleted player
    bool coaches = false;   // a deleted coach
    bool any() const { return teams || players || coaches; }
};

// Logs the leagues, teams, players and coaches by kind under "deleted data"
// and answers which kinds a purge would remove.
PURGEABLE_RECORDS count_purgeable_records(const DATABASE &database);
