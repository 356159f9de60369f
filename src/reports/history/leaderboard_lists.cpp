// leaderboard_lists.cpp - builds the leaderboard lists through the league's
// list builders and keeps them for the length of a report run.
#include "reports/history/leaderboard_lists.h"

#include <map>
#include <memory>
#include <tuple>

#include "model/leagues/league.h"
#include "model/people/player.h"
#include "model/people/statistic_codes.h"
#include "platform/ptr_array.h"

namespace {

using LIST_KEY = std::tuple<int32_t, int, int, bool>;   // league, list code, position, single season

// Decides where leaderboard_list looks: in the kept map while true, in the two scratch lists while
// false.
bool is_keeping = false;
std::map<LIST_KEY, std::vector<LEADERBOARD_ENTRY>> kept;
std::vector<LEADERBOARD_ENTRY> scratch[2];   // the last list built of each kind while none are kept
int64_t build_count = 0;

// Copies the numbers out of the builder's records, so the entries do not depend on them
// afterwards. The builder's order is kept, and last_year stays 0.
void add_season_entries(LEAGUE &league, int list_code, int position, std::vector<LEADERBOARD_ENTRY> *entries)
{
    OWNED_PTRARRAY<PLAYER_LEAGUE_LEADER> seasons;
    league.build_single_season_list(&seasons, list_code, position);
    entries->reserve(seasons.count());
    for (int32_t i = 0; i < seasons.count(); ++i) {
        const PLAYER_LEAGUE_LEADER &season = *seasons.get(i);
        LEADERBOARD_ENTRY entry;
        entry.player_id = season.league_id;   // the builders put the player there
        entry.year = season.year;
        entry.value.value = season.value;
        entries->push_back(entry);
    }
}

// His career figure of the code, read while his totals are still the ones
// the career build summed.
LEADERBOARD_VALUE career_value(const PLAYER &player, int list_code)
{
    LEADERBOARD_VALUE value;
    if (is_batting_code(list_code)) {
        get_batting_statistic(player.batting_totals, list_code, &value.value);
    } else if (is_pitching_code(list_code)) {
        get_pitching_statistic(player.pitching_totals, list_code, &value.value);
        // Thirds of an inning are carried over: ip 200 with ipf 7 gives 200 + 2 = 202 innings, and
        // 7 % 3 leaves 1 out.
        value.innings = player.pitching_totals.ip + player.pitching_totals.ipf / 3;
        value.outs = player.pitching_totals.ipf % 3;
    } else {
        // Any code that is neither batting nor pitching is read as fielding.
        get_fielding_statistic(player.fielding_totals, list_code, &value.value);
        value.innings = player.fielding_totals.ip + player.fielding_totals.ipf / 3;
        value.outs = player.fielding_totals.ipf % 3;
    }
    return value;
}

void add_career_entries(LEAGUE &league, int list_code, int position, std::vector<LEADERBOARD_ENTRY> *entries)
{
    PTRARRAY players;
    league.build_career_list(&players, list_code, position, false);
    entries->reserve(players.count());
    for (int32_t i = 0; i < players.count(); ++i) {
        const PLAYER &player = *players.get_as<PLAYER>(i);
        LEADERBOARD_ENTRY entry;
        entry.player_id = player.player_id;
        entry.year = player.stats_first_year;
        entry.last_year = player.stats_last_year;
        // Must be read in this loop, straight after the career build; another list's build may sum
        // the same players anew.
        entry.value = career_value(player, list_code);
        entries->push_back(entry);
    }
}

void build(LEAGUE &league, int list_code, int position, bool single_season, std::vector<LEADERBOARD_ENTRY> *entries)
{
    ++build_count;
    // A scratch list still holds its previous entries when it is used again.
    entries->clear();
    if (single_season)
        add_season_entries(league, list_code, position, entries);
    else
        add_career_entries(league, list_code, position, entries);
}

}   // namespace

const std::vector<LEADERBOARD_ENTRY> &leaderboard_list(LEAGUE &league, int list_code, int position,
                                                       bool single_season)
{
    if (!is_keeping) {
        // Seasons use list 1 and careers list 0, so one of each can be held at the same time.
        std::vector<LEADERBOARD_ENTRY> &entries = scratch[single_season ? 1 : 0];
        build(league, list_code, position, single_season, &entries);
        return entries;
    }
    const LIST_KEY key{league.league_id, list_code, position, single_season};
    auto found = kept.find(key);
    if (found == kept.end()) {
        // The entry is made before the build, so a list that turns out empty is kept too and not
        // built again.
        found = kept.emplace(key, std::vector<LEADERBOARD_ENTRY>()).first;
        build(league, list_code, position, single_season, &found->second);
    }
    // Adding other keys to a std::map does not move this list, so the reference holds until the
    // lists are freed.
    return found->second;
}

void keep_leaderboard_lists()
{
    is_keeping = true;
}

void free_leaderboard_lists()
{
    is_keeping = false;
    // References given out from the map end here.
    kept.clear();
    // Swapping with an empty vector gives the memory back, which clear alone would not do.
    for (std::vector<LEADERBOARD_ENTRY> &entries : scratch)
        std::vector<LEADERBOARD_ENTRY>().swap(entries);
}

int64_t leaderboard_list_build_count()
{
    // Freeing the lists does not reset this figure.
    return build_count;
}
