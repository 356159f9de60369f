// involvement_cache.h - the player involvement caches: per league and per
// team, the (player id, year) pairs of every player who has a line there,
// built before the report set is written so that membership questions and
// the league and team lists need not scan every player's lines.
#pragma once

#include <cstdint>
#include <vector>

class PLAYER;

struct PLAYER_INVOLVEMENT_ENTRY {
    int32_t player_id = 0;
    int16_t year = 0;   // -1 when the player's league was not found
};

// Owned by its LEAGUE or TEAM (null there when none). While the build fills
// it, a player's pairs come together and are only appended; the build then
// sorts by player id, then year, and from then on an add inserts in order,
// so the binary searches stay right.
class PLAYER_INVOLVEMENT_CACHE {
public:
    static constexpr int32_t INITIAL_ROOM = 500;

    PLAYER_INVOLVEMENT_CACHE() { entries.reserve(INITIAL_ROOM); }

    std::vector<PLAYER_INVOLVEMENT_ENTRY> entries;
    bool is_sorted = true;   // false while the build appends
    // The iterator's cursors: the read index (-1 before the first entry)
    // and the last player id returned (-1 none).
    int32_t read_index = -1;
    int32_t last_player_id = -1;
};

// Frees every cache, then, with the "use_player_involvement_caches" switch
// on and a league loaded, gives every league and team a cache and adds the
// pairs of every player not deleted. False, leaving no cache, when the
// switch is off, no league is loaded, memory runs out or Escape cancels.
bool build_player_involvement_caches();
// Every league and every team not deleted gets a new empty cache, ready
// for the build's appends; false when memory runs out.
bool create_player_involvement_caches();
void free_player_involvement_caches();
// True when the pair is there already or has been added; false for a null
// cache or player, or when memory runs out.
bool player_involvement_cache_add(PLAYER_INVOLVEMENT_CACHE *cache, const PLAYER *player, int32_t year);
// Binary searches of a sorted cache.
bool player_involvement_cache_contains(const PLAYER_INVOLVEMENT_CACHE *cache, int32_t player_id);
bool player_involvement_cache_contains_year(const PLAYER_INVOLVEMENT_CACHE *cache, int32_t player_id,
                                            int32_t year);
// The distinct player ids of 0 or more.
int32_t stats_list_count_players(const PLAYER_INVOLVEMENT_CACHE *cache);
// The iterator over the distinct players: set both cursors to -1, ask for
// the count, then call this that many times. Null past the end, and for
// an id that names no player.
PLAYER *stats_list_next_player(PLAYER_INVOLVEMENT_CACHE *cache);
