// involvement_cache.cpp - building, searching and walking the player
// involvement caches of the leagues and teams.
#include "model/people/involvement_cache.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "app/app_state.h"
#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/stats_league.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/input.h"
#include "platform/main_window.h"
#include "platform/platform_clock.h"
#include "ui/game/progress_dialog.h"

namespace {

// Builds and searches lists of (player id, year) pairs kept with the leagues and teams. A build
// frees the old caches, makes empty unsorted ones, adds pairs player by player and sorts
// everything at the end; if a step fails or Escape is pressed, all caches are freed, so a partial
// set does not remain. The membership searches depend on that sort. Counting and walking depend on
// it too, since they notice a repeated player only when his entries are adjacent.
constexpr const char *CACHE_SWITCH_KEY = "use_player_involvement_caches";
constexpr uint64_t PROGRESS_TEXT_INTERVAL_MS = 1000;
constexpr uint64_t INVOLVEMENT_CACHE_PUMP_INTERVAL_MS = 300;
constexpr int MAX_PROGRESS_DOTS = 9;

// The player id decides first and the year only breaks ties, which is why a search by id alone
// also works on this order.
bool entry_before(const PLAYER_INVOLVEMENT_ENTRY &a, const PLAYER_INVOLVEMENT_ENTRY &b)
{
    return a.player_id != b.player_id ? a.player_id < b.player_id : a.year < b.year;
}

bool has_entries(const PLAYER_INVOLVEMENT_CACHE *cache)
{
    return cache && !cache->entries.empty();
}

// Every league's and every team's cache slot, deleted records included.
template <typename VISIT> void for_each_cache_slot(VISIT visit)
{
    DATABASE *database = stats_database();
    if (!database)
        return;
    // The visitor gets the owning pointer by reference, so it can replace or free the cache.
    // Leagues are always passed as not deleted; only teams report their mark.
    if (WORLD *world = database->world.get())
        for (int32_t i = 0; i < world->leagues.count(); ++i)
            if (LEAGUE *league = world->leagues.get(i))
                visit(league->player_involvement_cache, false);
    for (int32_t i = 0; i < database->teams.count(); ++i)
        if (TEAM *team = database->teams.get(i))
            visit(team->player_involvement_cache, team->deleted != 0);
}

// The build's window upkeep: the progress text once a second, the window
// pumped at most every 300 ms, and Escape read after each pump.
class BUILD_PROGRESS {
public:
    // The key buffer is held for the object's lifetime, so each way out of the build loop releases
    // it. Copying is barred because a copy would release it a second time.
    BUILD_PROGRESS() { acquire_key_buffer(); }
    ~BUILD_PROGRESS() { release_key_buffer(); }
    BUILD_PROGRESS(const BUILD_PROGRESS &) = delete;
    BUILD_PROGRESS &operator=(const BUILD_PROGRESS &) = delete;

    // True when the user pressed Escape.
    bool is_cancelled()
    {
        const uint64_t now = get_tick_count_ms();
        // The flag makes the first call show its text at once, whatever the clock reads.
        if (!has_shown_text || now - last_text_ms >= PROGRESS_TEXT_INTERVAL_MS) {
            has_shown_text = true;
            last_text_ms = now;
            // The count runs from 1 to 9 and wraps: 0 gives 1, 8 gives 9, and 9 % 9 + 1 gives 1
            // again.
            dot_count = dot_count % MAX_PROGRESS_DOTS + 1;
            update_progress_bar_dialog(("Building caches" + std::string(dot_count, '.')).c_str());
        }
        // Between pumps the key is not looked at, so the call costs little for each player and
        // Escape takes effect at the next pump.
        if (has_pumped && now - last_pump_ms < INVOLVEMENT_CACHE_PUMP_INTERVAL_MS)
            return false;
        has_pumped = true;
        last_pump_ms = now;
        pump_messages();
        return is_key_pressed(VK_ESCAPE);
    }

private:
    bool has_shown_text = false;
    bool has_pumped = false;
    uint64_t last_text_ms = 0;
    uint64_t last_pump_ms = 0;
    int dot_count = 0;
};

// One player's pairs: his current league and team, then every season line.
bool add_player_pairs(PLAYER *player)
{
    // A player without a team or league adds no current pair, but his season lines below still
    // count.
    if (player->team_id > 0 && player->league_id > 0) {
        const LEAGUE *league = stats_league(player->league_id);
        if (!player->add_to_involvement_caches(league ? league->season_year : -1, player->league_id,
                                               player->team_id))
            return false;
    }
    // Batting and pitching lines for the same year and team give the same pair; the add drops the
    // repeat.
    for (int32_t i = 0; i < player->batting_lines.count(); ++i)
        if (const BASIC_BATTING_STATS *line = player->batting_lines.get(i))
            if (!player->add_to_involvement_caches(line->year, line->league_id, line->team_id))
                return false;
    for (int32_t i = 0; i < player->pitching_lines.count(); ++i)
        if (const BASIC_PITCHING_STATS *line = player->pitching_lines.get(i))
            if (!player->add_to_involvement_caches(line->year, line->league_id, line->team_id))
                return false;
    return true;
}

bool add_every_player(DATABASE &database)
{
    BUILD_PROGRESS progress;
    for (int32_t i = 0; i < database.players_by_id.count(); ++i) {
        PLAYER *player = database.players_by_id.get(i);
        if (!player || player->deleted)
            continue;
        // Running out of memory and cancelling both return false, as the caller frees the caches
        // either way.
        if (!add_player_pairs(player) || progress.is_cancelled())
            return false;
    }
    return true;
}

void sort_every_cache()
{
    for_each_cache_slot([](std::unique_ptr<PLAYER_INVOLVEMENT_CACHE> &cache, bool) {
        if (!cache)
            return;
        std::stable_sort(cache->entries.begin(), cache->entries.end(), entry_before);
        // Set only after the sort, because from here on an add trusts the order and inserts by
        // binary search.
        cache->is_sorted = true;
    });
}

} // namespace

bool build_player_involvement_caches()
{
    // Done before the switch is tested, so a build refused by the switch leaves no outdated caches
    // behind.
    free_player_involvement_caches();
    DATABASE *database = stats_database();
    if (!app_state.config.is_on(CACHE_SWITCH_KEY) || !database || !database->world)
        return false;
    // A half-filled cache would answer "no" for players not yet reached, so it is freed rather
    // than kept.
    if (!create_player_involvement_caches() || !add_every_player(*database)) {
        free_player_involvement_caches();
        return false;
    }
    sort_every_cache();
    return true;
}

bool create_player_involvement_caches()
{
    bool is_made = true;
    for_each_cache_slot([&](std::unique_ptr<PLAYER_INVOLVEMENT_CACHE> &cache, bool is_deleted) {
        // The old cache goes first, even for a deleted team or after a failed allocation. The walk
        // cannot be stopped early, so the remaining slots are only emptied.
        cache.reset();
        if (is_deleted || !is_made)
            return;
        cache.reset(new (std::nothrow) PLAYER_INVOLVEMENT_CACHE);
        if (!cache) {
            is_made = false;
            return;
        }
        // A new cache starts out marked sorted. Clearing the mark makes the build's adds append,
        // with one sort at the end instead of an ordered insert for each pair.
        cache->is_sorted = false;
    });
    return is_made;
}

void free_player_involvement_caches()
{
    for_each_cache_slot([](std::unique_ptr<PLAYER_INVOLVEMENT_CACHE> &cache, bool) { cache.reset(); });
}

bool player_involvement_cache_add(PLAYER_INVOLVEMENT_CACHE *cache, const PLAYER *player, int32_t year)
{
    if (!cache || !player)
        return false;
    const PLAYER_INVOLVEMENT_ENTRY entry{player->player_id, static_cast<int16_t>(year)};
    std::vector<PLAYER_INVOLVEMENT_ENTRY> &entries = cache->entries;
    try {
        if (cache->is_sorted) {
            const auto place = std::lower_bound(entries.begin(), entries.end(), entry, entry_before);
            // The place found is the first entry not before the new one; if the new one is not
            // before it either, the two are equal and nothing is added. With (5, 2001) and (5,
            // 2003) held, (5, 2002) goes in ahead of the second.
            if (place != entries.end() && !entry_before(entry, *place))
                return true;
            entries.insert(place, entry);
            return true;
        }
        // The build adds one player's pairs together, so a pair can only
        // repeat among the entries at the end that are his.
        for (auto held = entries.rbegin(); held != entries.rend() && held->player_id == entry.player_id; ++held)
            if (held->year == entry.year)
                return true;
        entries.push_back(entry);
        return true;
    } catch (const std::bad_alloc &) {
        // Turned into false so that the build can stop and free the caches instead of letting the
        // exception escape.
        return false;
    }
}

bool player_involvement_cache_contains(const PLAYER_INVOLVEMENT_CACHE *cache, int32_t player_id)
{
    if (!has_entries(cache))
        return false;
    // Comparing ids alone lands on the player's earliest year, or on the next higher id when he
    // has no entry, hence the equality test below.
    const auto place = std::lower_bound(
        cache->entries.begin(), cache->entries.end(), player_id,
        [](const PLAYER_INVOLVEMENT_ENTRY &held, int32_t id) { return held.player_id < id; });
    return place != cache->entries.end() && place->player_id == player_id;
}

bool player_involvement_cache_contains_year(const PLAYER_INVOLVEMENT_CACHE *cache, int32_t player_id,
                                            int32_t year)
{
    if (!has_entries(cache))
        return false;
    // The year is narrowed to 16 bits just as in the add, so both sides compare alike.
    const PLAYER_INVOLVEMENT_ENTRY wanted{player_id, static_cast<int16_t>(year)};
    return std::binary_search(cache->entries.begin(), cache->entries.end(), wanted, entry_before);
}

int32_t stats_list_count_players(const PLAYER_INVOLVEMENT_CACHE *cache)
{
    if (!cache)
        return 0;
    int32_t count = 0;
    int32_t previous_id = -1;
    for (const PLAYER_INVOLVEMENT_ENTRY &entry : cache->entries) {
        // Relies on the sort: ids 3, 3, 8 count as 2, since the second 3 equals the one before it.
        if (entry.player_id < 0 || entry.player_id == previous_id)
            continue;
        previous_id = entry.player_id;
        ++count;
    }
    return count;
}

PLAYER *stats_list_next_player(PLAYER_INVOLVEMENT_CACHE *cache)
{
    if (!cache)
        return nullptr;
    const int32_t size = static_cast<int32_t>(cache->entries.size());
    for (;;) {
        cache->read_index = cache->read_index < 0 ? 0 : cache->read_index + 1;
        if (cache->read_index >= size)
            return nullptr;
        const int32_t id = cache->entries[static_cast<size_t>(cache->read_index)].player_id;
        // Steps over the player's other years. With ids 3, 3, 8 the first call stops at index 0
        // and the second passes index 1 and stops at 2. Both cursors live in the cache, so two
        // walks over the same cache would disturb each other.
        if (cache->last_player_id >= 0 && id == cache->last_player_id)
            continue;
        cache->last_player_id = id;
        DATABASE *database = stats_database();
        // Null here does not mean the end of the list, so a caller should go by the count and not
        // stop at the first null.
        return id > 0 && database ? database->get_player(id) : nullptr;
    }
}
