// template.cpp - the roster template's arithmetic.
#include "ai/roster/template.h"

#include <algorithm>

#include "model/leagues/league.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/team.h"

namespace {

constexpr int SMALLEST_PLAIN_ROSTER = 24;   // below it one more place is held off the bullpen
constexpr int SMALLEST_FULL_ROSTER = 17;    // below it another
// Compared with the roster size plus the extra places, not with the roster size alone.
constexpr int BENCHLESS_PLACES = 22;
constexpr int RELIEVERS_VERY_OFTEN = 2;

// Counts the places taken from the bullpen. The stamina part counts only while relievers_use is
// below the threshold: with counts_variant off, a use of -1 and a stamina of 1 give 1 - (-1) = 2,
// then 1 + 1 more, so 4.
int extra_places(const ROSTER_TEMPLATE_SETTINGS &settings)
{
    int extra = 0;
    const int often = settings.counts_variant ? RELIEVERS_VERY_OFTEN : RELIEVERS_VERY_OFTEN - 1;
    if (settings.relievers_use < often) {
        extra = often - settings.relievers_use;
        if (settings.pitcher_stamina >= 0)
            extra += settings.pitcher_stamina + 1;
    }
    if (settings.roster_size < SMALLEST_PLAIN_ROSTER)
        ++extra;
    if (settings.roster_size < SMALLEST_FULL_ROSTER)
        ++extra;
    if (settings.rotation_size == 1)
        ++extra;
    return extra;
}

}   // namespace

ROSTER_TEMPLATE make_roster_template(const ROSTER_TEMPLATE_SETTINGS &settings)
{
    ROSTER_TEMPLATE roster_template;
    roster_template.roster_size = settings.roster_size;
    int16_t *need = roster_template.need;
    need[SLOT_CATCHER] = 2;
    for (int slot = SLOT_FIRST_BASE; slot <= SLOT_RIGHT_FIELD; ++slot)
        need[slot] = 1;
    need[SLOT_DESIGNATED_HITTER] = settings.designated_hitter ? 1 : 0;
    need[SLOT_STARTER] = static_cast<int16_t>(settings.rotation_size);

    const int extra = extra_places(settings);
    // A designated hitter costs the bullpen a place, so the total stays the same. Without one,
    // five starters and an extra of 2 leave 12 - 5 - 2 = 5 relievers.
    int relievers = (settings.designated_hitter ? 11 : 12) - settings.rotation_size - extra;
    const int places = settings.roster_size + extra;
    if (places <= BENCHLESS_PLACES) {
        // The extra is already off the bullpen here, and the shortfall comes off as well: 20
        // players, five starters, no designated hitter and an extra of 1 leave 12 - 5 - 1 - 2 = 4.
        relievers += settings.roster_size - BENCHLESS_PLACES;
    } else {
        // The odd place goes to the infield, and the outfield has one place of its own, so the
        // needs add up to the roster size: 25 players and an extra of 2 make 27 places, bench is
        // 2, both benches get 3, and 9 + 5 + 5 + 3 + 3 = 25.
        const int bench = (places - BENCHLESS_PLACES) / 2;
        need[SLOT_INFIELD_BENCH] = static_cast<int16_t>(bench + places % 2);
        need[SLOT_OUTFIELD_BENCH] = static_cast<int16_t>(bench + 1);
    }
    need[SLOT_RELIEVER] = static_cast<int16_t>(relievers);
    return roster_template;
}

int template_roster_size(const TEAM &team)
{
    const LEAGUE *own = get_loaded_league(team.league_id);
    const LEAGUE *top = get_loaded_parent_league(team.league_id);
    int size = top && top->rules_active_roster_limit ? top->rules_active_roster_limit : DEFAULT_ROSTER_SIZE;
    // Only the league's own limit is capped: under a top limit of 26, a minor league limit of 30
    // gives 25, but one of 0 leaves 26.
    if (own && own->parent_league_id != 0 && own->rules_active_roster_limit != 0)
        size = std::min<int>(own->rules_active_roster_limit, DEFAULT_ROSTER_SIZE);
    return size;
}

ROSTER_TEMPLATE_SETTINGS template_settings(const TEAM &team, int roster_size)
{
    ROSTER_TEMPLATE_SETTINGS settings;
    settings.roster_size = roster_size;
    if (const LEAGUE *own = get_loaded_league(team.league_id))
        settings.designated_hitter = own->sub_league_uses_dh(team.sub_league_id);
    if (const LEAGUE *top = get_loaded_parent_league(team.league_id)) {
        settings.rotation_size = top->strategy.strategy_rotation_size;
        settings.relievers_use = top->strategy.strategy_relievers;
        settings.pitcher_stamina = top->strategy.strategy_pitcher_stamina;
    }
    return settings;
}
