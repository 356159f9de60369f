// game_usage.h - how the player uses a saved game, kept in its "db.cfg":
// the day of its first start, how often it was entered and the seconds
// played in it (not counting idle time). Counted on each entry; the
// seconds are written when the game is left for the start screen, another
// game or the end of the program.
#pragma once

#include <cstdint>
#include <string>

class DATABASE;

constexpr const char *USAGE_FIRST_START_KEY = "usage_first_start", *USAGE_STARTS_KEY = "usage_starts",
                     *USAGE_SECONDS_KEY = "usage_seconds";

struct GAME_USAGE {
    std::string first_start;   // the date as text, style 2
    int32_t starts = 0;
    int32_t seconds = 0;       // including the current session's
    bool paused = false;       // the player is idle: the seconds stand still
};

// The game was entered: its seconds so far written, its starts counted, its
// first start set on the first entry.
void count_game_entry(DATABASE *database);
// The game entered last was left: the session's seconds into it, when it is
// still loaded; its time stands until the next entry.
void write_game_seconds();
GAME_USAGE game_usage(DATABASE *database);
