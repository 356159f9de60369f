// levels.cpp - the organisation spread over its levels.
#include "ai/roster/levels.h"

#include <algorithm>
#include <cmath>

#include "ai/organization/affiliates.h"
#include "ai/roster/active_roster.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/selection.h"
#include "ai/roster/template.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/person_history.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/value_grades.h"
#include "model/teams/filled_slots.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "platform/ptr_array.h"
#include "utilities/game_random.h"

namespace {

// A level weighs three times as much outside the regular season: one step is 0.15 there against
// 0.05.
constexpr double IN_SEASON_LEVEL_SHARE = 0.05;
constexpr double OFF_SEASON_LEVEL_SHARE = 0.15;
constexpr double YEAR_SHARE = 0.05;
constexpr int LEVELS_PLUS_ONE = 9;
constexpr int YOUNG_DRAFT_YEARS = 5;
constexpr int YOUNGEST_AGE = 18;
constexpr int PLAYERS_PER_AFFILIATE = 26;   // fewer in all turns ghost players on
constexpr int FEW_PLAYERS = 15;             // an affiliate in season with this few is reviewed in full
constexpr int SHORT_DISABLED_DAYS = 30;
constexpr int MANY_INJURED = 4;
constexpr int LONG_INJURY_DAYS = 60;
constexpr int JUST_SIGNED_DAYS_LEFT = 60;   // of 90: signed within the last 30 days
constexpr int EVENT_MOVED_DOWN = 22;
constexpr int EVENT_MOVED_UP = 23;
constexpr int EVENT_FROM_TOP_TEAM = 24;
constexpr int LOWEST_LEVEL = 6;
// Lies beyond the levels fits_level compares with, so a player without a loaded league fits none
// of them.
constexpr int NO_LEVEL = 50;
constexpr int DAYS_A_YEAR = 365;

PLAYER *player_of(int32_t id)
{
    const DATABASE *database = get_loaded_database();
    return id > 0 && database ? database->get_player(id) : nullptr;
}

bool lists(const int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
{
    return id > 0 && std::find(std::begin(list), std::end(list), id) != std::end(list);
}

void levels_append_to(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
{
    // With no free slot the list stays as it is and the id is not added.
    if (int32_t *free = std::find(std::begin(list), std::end(list), 0); free != std::end(list))
        *free = id;
}

bool is_in_season(const LEAGUE *league)
{
    return league
           && (league->league_state == LEAGUE_STATE_REGULAR_SEASON || league->league_state == LEAGUE_STATE_PLAYOFFS);
}

// The world's day of the year, read once for a pass over many players;
// none without a world.
struct TODAY {
    bool is_known = false;
    int day_of_year = 0;
};

TODAY read_today()
{
    const WORLD *world = get_loaded_world();
    return world ? TODAY{true, world->current_date.get_day_of_year()} : TODAY{};
}

// Days since his last birthday.
int days_since_birthday(const PLAYER &player, const TODAY &today)
{
    if (!today.is_known)
        return 0;
    int days = today.day_of_year - player.date_of_birth.get_day_of_year();
    // A birthday still to come this year gives a negative difference: day 40 against day 300 is
    // -260, and 105 after the year is added.
    return days < 0 ? days + DAYS_A_YEAR : days;
}

// The bonus a player's current level and age earn him.
double level_weight(const PLAYER &player, const LEAGUE *league, int current_level, const TODAY &today)
{
    const double per_level = league && league->league_state == LEAGUE_STATE_REGULAR_SEASON ? IN_SEASON_LEVEL_SHARE
                                                                                           : OFF_SEASON_LEVEL_SHARE;
    // In season, level 3 gives 0.05 * 6 = 0.3; drafted two seasons ago takes off 3 * 0.05 = 0.15;
    // an age of 25 and about half a year adds 7.5 * 0.05 = 0.375. The weight is then about 0.525.
    double weight = per_level * (LEVELS_PLUS_ONE - current_level);
    const int drafted = (league ? league->season_year : 0) - player.draft_year;
    if (drafted < YOUNG_DRAFT_YEARS)
        weight -= (YOUNG_DRAFT_YEARS - drafted) * YEAR_SHARE;
    weight += (days_since_birthday(player, today) / static_cast<double>(DAYS_A_YEAR) + player.age - YOUNGEST_AGE)
              * YEAR_SHARE;
    return weight;
}

// The player joins the affiliate from wherever he is, with the texts of a
// move within the organisation and the player event of its direction.
void move_to(TEAM &top, TEAM &affiliate, PLAYER &player)
{
    // A player already with the affiliate keeps his team data and gets no text; just his
    // designation flags are cleared below.
    if (player.team_id != affiliate.team_id) {
        if (TEAM *from = get_loaded_team(player.team_id)) {
            // The 40-man roster is the top team's and stays as it is.
            from->remove_player_from_lists(true, player.player_id, false);
            // The old team is found through the player's team_id, so the removal and the transfer
            // have to run before set_team overwrites it.
            TEAM::transfer_within_organization(&player, from->team_id, affiliate.team_id);
            // A move from the top team has an event of its own. Otherwise the larger level number
            // is the lower level, so 4 to 2 is a move up; between equal levels the move-down event
            // is used.
            if (from->team_id == top.team_id)
                player.add_player_event(EVENT_FROM_TOP_TEAM);
            else
                player.add_player_event(from->level > affiliate.level ? EVENT_MOVED_UP : EVENT_MOVED_DOWN);
        }
        player.set_team(affiliate.team_id, top.team_id, affiliate.league_id);
        player.free_agent = 0;
        player.compute_role_expectation();
    }
    player.designated_for_assignment = 0;
    player.designated_during_rehab = 0;
}

bool is_starter(const PLAYER &player, int32_t league_id)
{
    return player.position == POSITION_PITCHER && player.get_starting_pitcher_grade(league_id, false) >= STARTER_GRADE;
}

// The slot a player placed before the passes counts in: the rotation or the
// bullpen, his position, or the designated hitter's place.
int counted_slot(const PLAYER &player, int32_t league_id)
{
    if (player.position == POSITION_PITCHER)
        return is_starter(player, league_id) ? SLOT_STARTER : SLOT_RELIEVER;
    return player.roster_slot >= SLOT_CATCHER && player.roster_slot <= SLOT_RIGHT_FIELD ? player.roster_slot
                                                                                       : SLOT_DESIGNATED_HITTER;
}

// Carries one pass over the affiliates, from the top level down. The list is the caller's own
// vector and shrinks after each level; placed runs parallel to it, and full_mode and previous_size
// pass from one level to the next.
struct LEVEL_WORK {
    LEVEL_WORK(TEAM &team, LEAGUE *league, std::vector<PLAYER *> &players)
        : top(team), top_league(league), list(players)
    {
    }

    TEAM &top;
    LEAGUE *top_league;
    std::vector<PLAYER *> &list;
    std::vector<uint8_t> placed;   // by list index, cleared when the list shrinks
    bool ghost_mode = false;
    bool full_mode = false;
    int previous_size = DEFAULT_ROSTER_SIZE;
    SELECTION_POOL pool;
    ROSTER_SELECTION selection;

    void drop_placed()
    {
        // Moves the remaining players forward in their old order. List indexes taken before this
        // call are stale afterwards, so it runs between two builds and not during one.
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i)
            if (!placed[i])
                list[kept++] = list[i];
        list.resize(kept);
        placed.assign(list.size(), 0);
    }

    // The affiliate's size: its league's limit; without one the top league's
    // limit after an affiliate sized to the expanded roster, else 25.
    int size_of(const LEAGUE *league) const
    {
        if (league && league->rules_active_roster_limit)
            return league->rules_active_roster_limit;
        if (top_league && previous_size == top_league->rules_expanded_roster_limit)
            return top_league->rules_active_roster_limit;
        return DEFAULT_ROSTER_SIZE;
    }

    // The list indexes the affiliate chooses from; the size may become the
    // number of its players.
    std::vector<size_t> candidates_for(const TEAM &affiliate, const LEAGUE *league, int *size, int *injured)
    {
        std::vector<size_t> chosen;
        chosen.reserve(list.size());
        *injured = 0;
        const int league_level = league ? league->league_level : 0;
        // The narrow choice: the affiliate's own players, those still unplaced from higher levels
        // and those of the top team. Players of lower levels are left out, so this choice promotes
        // nobody from below.
        if (!full_mode) {
            int pitchers = 0;
            int hitters = 0;
            int healthy = 0;
            for (size_t i = 0; i < list.size(); ++i) {
                PLAYER &player = *list[i];
                const bool belongs = player.team_id == affiliate.team_id
                                     || (player.current_level > 0 && player.current_level < league_level)
                                     || (player.team_id == top.team_id && (!ghost_mode || fits_level(player, *league)));
                if (!belongs)
                    continue;
                chosen.push_back(i);
                ++(player.position == POSITION_PITCHER ? pitchers : hitters);
                if (player.is_on_dl)
                    ++*injured;
                else
                    ++healthy;
            }
            // Out of season the size becomes the number of candidates, so the limit does not cut
            // the roster then.
            if (!is_in_season(league)) {
                *size = static_cast<int>(chosen.size());
                return chosen;
            }
            // For a size of 25 that asks for 10 pitchers, 11 hitters and 23 healthy players.
            // Falling short of one of them drops the narrow choice and turns to the whole list.
            if (pitchers >= *size / 2 - 2 && hitters >= *size / 2 - 1 && healthy > *size - 3)
                return chosen;
        }
        // Not reset during the pass, so the levels below also choose from the whole list.
        full_mode = true;
        *injured = 0;
        chosen.clear();
        for (size_t i = 0; i < list.size(); ++i)
            if (!ghost_mode || !league || fits_level(*list[i], *league))
                chosen.push_back(i);
        return chosen;
    }

    // The disabled list's short injuries hold a place in the rotation, the
    // bullpen and one infield and one outfield position. Only the filled
    // slots are read: most of a disabled list is free.
    int count_short_injuries(const TEAM &affiliate, ROSTER_TEMPLATE &roster_template)
    {
        bool starter = false;
        bool reliever = false;
        bool infielder = false;
        bool outfielder = false;
        int counted = 0;
        for_each_listed_id(affiliate.disabled_list, TEAM_ROSTER_SLOTS, [&](int32_t id) {
            const PLAYER *player = player_of(id);
            if (!player || player->injury_left >= SHORT_DISABLED_DAYS)
                return;
            int16_t *filled = roster_template.filled;
            if (player->position == POSITION_PITCHER) {
                const bool starts = is_starter(*player, affiliate.league_id);
                bool &seen = starts ? starter : reliever;
                int16_t &count = filled[starts ? SLOT_STARTER : SLOT_RELIEVER];
                // A place is held just when exactly one pitcher of the kind is already counted,
                // raising 1 to 2. The first such pitcher on the disabled list settles it, since
                // seen is set either way.
                if (!seen && count == 1) {
                    count = 2;
                    ++counted;
                }
                seen = true;
                return;
            }
            const int position = player->position;
            const bool infield = position >= SLOT_FIRST_BASE && position <= SLOT_SHORTSTOP;
            const bool outfield = position >= SLOT_LEFT_FIELD && position <= SLOT_RIGHT_FIELD;
            // Catchers and designated hitters belong to neither group and hold nothing; one
            // infielder and one outfielder at most are counted, so the result is 4 at the highest.
            bool *seen = infield ? &infielder : outfield ? &outfielder : nullptr;
            if (!seen || *seen)
                return;
            *seen = true;
            ++filled[position];
            ++counted;
        });
        return counted;
    }

    // A human-run organisation keeps a locked player on his own team.
    bool is_locked_elsewhere(const PLAYER &player, const TEAM &affiliate) const
    {
        return top.human_team && player.strategy_lock_to_team && player.team_id != affiliate.team_id;
    }

    // Fills the affiliate's roster in order of claim: locked players, players on rehab, the long
    // injured, then the selection passes over the rest. Each one taken is marked in placed, and
    // the caller must run drop_placed before the next level.
    void build(TEAM &affiliate, bool is_last)
    {
        // The level's appends, each searching for a free slot on from the
        // one before: no slot of the roster is emptied while it is built.
        size_t free_from = 0;
        const auto append = [&affiliate, &free_from](int32_t id) {
            int32_t(&slots)[TEAM_ROSTER_SLOTS] = affiliate.roster.edit();
            int32_t *free = std::find(slots + free_from, std::end(slots), 0);
            free_from = static_cast<size_t>(free - slots);
            if (free != std::end(slots)) {
                *free = id;
                ++free_from;
            }
        };
        LEAGUE *league = get_loaded_league(affiliate.league_id);
        // Without a limit at the bottom there is nothing to choose: all who are left join, except
        // those locked to another team.
        if (is_last && league && !league->rules_active_roster_limit) {
            for (size_t i = 0; i < list.size(); ++i) {
                if (is_locked_elsewhere(*list[i], affiliate))
                    continue;
                append(list[i]->player_id);
                placed[i] = 1;
            }
            return;
        }
        if (is_last) {
            // The bottom level is chosen by potential.
            const int32_t evaluator = get_team_evaluator_id(top);
            for (PLAYER *player : list) {
                // Valuing afresh takes out the level weight added in reorganize_levels; then the
                // talent values overwrite the present ones. This comes before candidates_for
                // because fits_level may read these values.
                compute_player_values_seen_by(evaluator, player);
                PLAYER_VALUES &values = player->gm_values;
                values.pitching_value = values.pitching_value_talent;
                values.overall_value = values.talent_value;
                values.offensive_value = values.offensive_value_talent;
            }
        }
        int size = size_of(league);
        int injured = 0;
        std::vector<size_t> candidates = candidates_for(affiliate, league, &size, &injured);
        // Taken after candidates_for, so an affiliate out of season hands on the number of its
        // candidates.
        previous_size = size;
        // Locked players leave the open choice: this affiliate's own are placed directly below,
        // the others wait for their own level.
        if (top.human_team)
            std::erase_if(candidates, [&](size_t i) { return list[i]->strategy_lock_to_team != 0; });

        ROSTER_TEMPLATE_SETTINGS settings = template_settings(affiliate, size);
        settings.counts_variant = true;
        ROSTER_TEMPLATE roster_template = make_roster_template(settings);
        const SELECTION_CONTEXT context(affiliate);
        int placed_here = 0;
        const auto place_counted = [&](size_t i) {
            append(list[i]->player_id);
            ++roster_template.filled[counted_slot(*list[i], affiliate.league_id)];
            placed[i] = 1;
            ++placed_here;
        };
        const bool has_limit = league && league->rules_active_roster_limit;

        // His own locked players first, whatever their value: a starter in
        // the rotation while it has room, another pitcher in the bullpen,
        // a hitter at his position.
        for (size_t i = 0; top.human_team && i < list.size(); ++i) {
            PLAYER &player = *list[i];
            if (placed[i] || !player.strategy_lock_to_team || player.team_id != affiliate.team_id)
                continue;
            int slot = counted_slot(player, affiliate.league_id);
            // With a need of 5 and 5 already counted, the sixth locked starter is counted in the
            // bullpen, so that the rotation is not overfilled.
            if (slot == SLOT_STARTER && roster_template.filled[SLOT_STARTER] >= roster_template.need[SLOT_STARTER])
                slot = SLOT_RELIEVER;
            append(player.player_id);
            ++roster_template.filled[slot];
            placed[i] = 1;
            ++placed_here;
        }

        // Players on rehab here, then the injured ones once there are many
        // or they are out long. Most levels have neither and are not sorted.
        const auto on_rehab_or_injured_here = [&](size_t i) {
            const PLAYER &player = *list[i];
            return player.team_id == affiliate.team_id && (player.rehab_days > 0 || player.injury_is_injured);
        };
        if (std::any_of(candidates.begin(), candidates.end(), on_rehab_or_injured_here)) {
            std::vector<size_t> order = candidates;
            // Highest value first, as the order decides which injured players come within the
            // first few. The id breaks ties, so the result does not depend on the order of the
            // list.
            std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                const PLAYER &x = *list[a];
                const PLAYER &y = *list[b];
                if (x.gm_values.overall_value != y.gm_values.overall_value)
                    return x.gm_values.overall_value > y.gm_values.overall_value;
                return x.player_id > y.player_id;
            });
            for (size_t i : order) {
                PLAYER &player = *list[i];
                if (player.team_id != affiliate.team_id || player.rehab_days <= 0)
                    continue;
                place_counted(i);
                // Without a limit a player on rehab costs no place: 25 becomes 26, and 26 - 1
                // leaves 25 open. With a limit he uses one up.
                if (!has_limit)
                    ++size;
            }
            for (size_t i : order) {
                PLAYER &player = *list[i];
                if (placed[i] || player.team_id != affiliate.team_id || !player.injury_is_injured)
                    continue;
                ++injured;
                // Counting goes on from the disabled players candidates_for found. From the fifth
                // on each injured player is placed outright; an earlier one just when he is out
                // more than 60 days, else he competes in the pool.
                if (injured > MANY_INJURED || player.injury_left > LONG_INJURY_DAYS)
                    place_counted(i);
            }
        }
        // These players are not appended here, yet their places are taken off the size. The count
        // needs the slots filled above, so it follows the direct placements.
        placed_here += count_short_injuries(affiliate, roster_template);

        pool.clear();
        pool.reserve(candidates.size());   // room for all at once, kept for the next level
        // Leads from an entry's number, in the order of adding, back to the list index. Placed
        // players are skipped, so the two numberings differ and a choice cannot index the list
        // directly.
        std::vector<size_t> pool_index;
        pool_index.reserve(candidates.size());
        const SELECTION_POLICY &policy = ghost_mode ? AFFILIATE_GHOST_SELECTION : AFFILIATE_SELECTION;
        for (size_t at = 0; at < candidates.size(); ++at) {
            prefetch_entries_ahead(at, candidates.size(), [&](size_t k) { return list[candidates[k]]; });
            const size_t i = candidates[at];
            if (placed[i])
                continue;
            pool.add(context.make_entry(*list[i], policy));
            pool_index.push_back(i);
        }
        pool.sort();
        // A roster without a size takes every candidate the passes reach.
        roster_template.roster_size = size > 0 ? std::max(0, size - placed_here) : static_cast<int>(pool.size());
        // Limits left at 0 mean no foreigner limit, so foreign players are not held back on
        // affiliates.
        for (const SELECTION_CHOICE &choice :
             selection.run(pool, &roster_template, policy, FOREIGNER_LIMITS{})) {
            const size_t i = pool_index[choice.entry];
            append(list[i]->player_id);
            placed[i] = 1;
        }
    }
};

}   // namespace

bool is_held_by_waivers(const PLAYER &player)
{
    // With the days run out and no claim he is no longer held, and reorganize_levels may place him
    // again.
    return player.designated_for_assignment && player.is_on_waivers
           && (player.claimed_team_id != 0 || player.days_on_waivers_left > 0);
}

// Needs fresh gm_values for the players listed, and changes the list: those who stay put, those
// without a team and those placed are taken out. With full_review the affiliates look beyond their
// own players from the start.
void reorganize_levels(TEAM *team, std::vector<PLAYER *> &list, bool full_review)
{
    if (!team || !has_affiliates(team))
        return;
    LEAGUE *league = get_loaded_league(team->league_id);

    // Who is placed here: off the active roster, with a team, not out on
    // the team's own disabled list, not held by waivers.
    size_t kept = 0;
    // They leave the list, so no level chooses them, but they need their affiliate roster places
    // restored after the rosters are emptied.
    std::vector<PLAYER *> staying;
    // Only the team's active roster and its own disabled list are asked.
    const ROSTER_ID_SET on_lists(*team, ROSTER_ID_SET::ACTIVE | ROSTER_ID_SET::OWN_DISABLED);
    const TODAY today = read_today();
    // The list comes team by team: the level of the last team asked
    // answers most players.
    int32_t level_team_id = -1;
    int level = 0;
    for (PLAYER *player : list) {
        if (!player || player->team_id == 0)
            continue;
        if (on_lists.holds(player->player_id, ROSTER_ID_SET::ACTIVE)
            || (player->team_id == team->team_id && on_lists.holds(player->player_id, ROSTER_ID_SET::OWN_DISABLED))
            || is_held_by_waivers(*player)
            || (team->human_team && player->strategy_lock_to_team && player->team_id == team->team_id)) {
            staying.push_back(player);
            continue;
        }
        // counted_slot and get_fitting_level read this slot later, so it has to be set first.
        player->roster_slot = player->get_best_position(false);
        // Saved before raise_roster_values runs, so that the value without the level weight is
        // kept.
        player->gm_scratch_value = player->gm_values.overall_value;
        if (player->team_id != level_team_id) {
            level_team_id = player->team_id;
            level = team_level(level_team_id);
        }
        player->current_level = level;
        player->level_weight = level_weight(*player, league, player->current_level, today);
        raise_roster_values(*player, player->level_weight);
        list[kept++] = player;
    }
    list.resize(kept);

    PTRARRAY affiliate_list;
    // The order matters: the highest level must come first, since each level takes its pick before
    // the next and the last entry is treated as the bottom.
    get_affiliates_by_level(team, &affiliate_list);
    std::vector<TEAM *> affiliates;
    for (int32_t i = 0; i < affiliate_list.count(); ++i)
        affiliates.push_back(affiliate_list.get_as<TEAM>(i));
    if (affiliates.empty())
        return;

    LEVEL_WORK work(*team, league, list);
    // With 5 affiliates that is fewer than 130 players. Then fits_level bars players too weak for
    // a level, even when places stay open.
    work.ghost_mode = league && league->allow_ghost_players
                      && list.size() < PLAYERS_PER_AFFILIATE * affiliates.size();
    // The affiliates' lists are chosen afresh; their disabled lists stay,
    // and so do the players on them.
    work.placed.assign(list.size(), 0);
    for (TEAM *affiliate : affiliates) {
        affiliate->roster.clear();
        std::fill(std::begin(affiliate->active_roster), std::end(affiliate->active_roster), 0);
        std::fill(std::begin(affiliate->roster_40_man), std::end(affiliate->roster_40_man), 0);
    }
    std::vector<std::pair<int32_t, size_t>> by_id;
    by_id.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        by_id.emplace_back(list[i]->player_id, i);
    std::sort(by_id.begin(), by_id.end());
    // Only the filled slots are searched: most of a disabled list is free.
    for (TEAM *affiliate : affiliates)
        for_each_listed_id(affiliate->disabled_list, TEAM_ROSTER_SLOTS, [&](int32_t id) {
            // Pairs sort by id and then by index, so searching for the id with index 0 lands on
            // the first entry of that id.
            const auto found = std::lower_bound(by_id.begin(), by_id.end(), std::make_pair(id, size_t{0}));
            if (found == by_id.end() || found->first != id || work.placed[found->second])
                return;
            levels_append_to(affiliate->roster.edit(), id);
            work.placed[found->second] = 1;
        });
    // The indexes in by_id no longer match after this, so the disabled lists must be done by now.
    work.drop_placed();
    // Who stays where he is keeps his place on an affiliate's roster: a
    // player of the active roster not yet called up, a designated one.
    for (PLAYER *player : staying)
        for (TEAM *affiliate : affiliates)
            if (player->team_id == affiliate->team_id) {
                // The disabled list may have put him here already; a second entry would use up
                // another slot.
                if (!lists(affiliate->roster, player->player_id))
                    levels_append_to(affiliate->roster.edit(), player->player_id);
                break;
            }

    work.full_mode = full_review;
    for (TEAM *affiliate : affiliates) {
        if (!is_in_season(get_loaded_league(affiliate->league_id)))
            continue;
        // One short affiliate is enough to switch every level to the whole list, as full_mode
        // belongs to the pass. An affiliate with 15 players triggers it, one with 16 does not.
        const auto own = std::count_if(list.begin(), list.end(),
                                       [&](const PLAYER *player) { return player->team_id == affiliate->team_id; });
        if (own <= FEW_PLAYERS)
            work.full_mode = true;
    }

    for (size_t level = 0; level < affiliates.size(); ++level) {
        TEAM &affiliate = *affiliates[level];
        work.build(affiliate, level + 1 == affiliates.size());
        work.drop_placed();
        for_each_listed_id(affiliate.roster.read(), TEAM_ROSTER_SLOTS, [&](int32_t id) {
            if (PLAYER *player = player_of(id))
                move_to(*team, affiliate, *player);
        });
    }

    // What the bottom level leaves: the newly signed and this season's
    // draftees go up to the nearest level with room, the rest are released.
    TEAM &bottom = *affiliates.back();
    const LEAGUE *bottom_league = get_loaded_league(bottom.league_id);
    if (list.empty() || !bottom_league || !bottom_league->rules_active_roster_limit)
        return;
    const DATABASE *database = get_loaded_database();
    if (database && database->mass_update_in_progress) {
        // Nobody is released in the middle of a mass update: the bottom
        // level holds them for now.
        for (PLAYER *player : list) {
            levels_append_to(bottom.roster.edit(), player->player_id);
            move_to(*team, bottom, *player);
        }
        list.clear();
        return;
    }
    // Days over a thousand sort within a year without crossing into the next: 19 years and 200
    // days give 19.2, and the most the days can add is about 0.365.
    std::vector<std::pair<double, PLAYER *>> by_age;
    by_age.reserve(list.size());
    for (PLAYER *player : list)
        by_age.emplace_back(player->age + days_since_birthday(*player, today) / 1000.0, player);
    std::sort(by_age.begin(), by_age.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second->player_id < b.second->player_id;
    });
    list.clear();
    for (const auto &[age, player] : by_age) {
        const bool is_new = player->new_signing_days > JUST_SIGNED_DAYS_LEFT
                            || (league && player->draft_year == league->season_year);
        TEAM *room = nullptr;
        // The decrement in the test skips the bottom level: with 3 affiliates it tries 1, then 0.
        // With a single affiliate, or for a player who is not new, it does not run and he is
        // released.
        for (size_t level = affiliates.size() - 1; is_new && level-- > 0;) {
            TEAM *affiliate = affiliates[level];
            const LEAGUE *own = get_loaded_league(affiliate->league_id);
            // Disabled players stay on the roster list without using up the limit, so they are not
            // counted. A league without a limit has room at once.
            int on_roster = 0;
            for (int32_t id : affiliate->roster)
                on_roster += id > 0 && !lists(affiliate->disabled_list, id) ? 1 : 0;
            if (!own || !own->rules_active_roster_limit || on_roster < own->rules_active_roster_limit) {
                room = affiliate;
                break;
            }
        }
        if (room) {
            levels_append_to(room->roster.edit(), player->player_id);
            move_to(*team, *room, *player);
        } else {
            team->release_from_organization(player, true);
        }
    }
}

void set_up_minor_league_system(TEAM *team, bool automatic)
{
    if (!team)
        return;
    std::vector<PLAYER *> list;
    PTRARRAY affiliate_list;
    get_affiliates_by_level(team, &affiliate_list);
    // The list must be gathered before reorganize_levels, which empties these rosters.
    for (int32_t slot_team : team->affiliate_team_ids) {
        const TEAM *affiliate = slot_team > 0 ? get_loaded_team(slot_team) : nullptr;
        if (!affiliate)
            continue;
        for (int32_t id : affiliate->roster)
            if (PLAYER *player = player_of(id))
                list.push_back(player);
    }
    // reorganize_levels reads the GM-view values at once, so they are made before it.
    const int32_t manager = team->manager;
    for (PLAYER *player : list)
        compute_player_values_seen_by(manager, player);
    reorganize_levels(team, list, true);
    for (int32_t i = 0; i < affiliate_list.count(); ++i)
        ai_roster_moves_link.manage_roster(affiliate_list.get_as<TEAM>(i), automatic, 0, 0);
}

int get_fitting_level(const LEAGUE *league, const PLAYER &player, bool *borderline)
{
    *borderline = false;
    const bool pitcher = player.position == POSITION_PITCHER;
    const int slot = pitcher ? SLOT_PITCHER : std::clamp<int>(player.roster_slot, SLOT_PITCHER, SLOT_DESIGNATED_HITTER);
    const int value = pitcher ? player.gm_values.pitching_value : player.gm_values.overall_value;
    if (league && league->allow_ghost_players) {
        // The steps are in falling order and the first one met decides. With an average of 100, 92
        // gives level 1, 87 level 1 borderline, 40 level 5 borderline and 30 level 6.
        const double average = league->value_grade_table[slot];
        struct STEP {
            double share;
            int level;
            bool borderline;
        };
        static constexpr STEP STEPS[] = {{0.9, 1, false},  {0.85, 1, true}, {0.7, 2, false},  {0.65, 2, true},
                                         {0.6, 3, false},  {0.55, 3, true}, {0.52, 4, false}, {0.48, 4, true},
                                         {0.43, 5, false}, {0.38, 5, true}};
        for (const STEP &step : STEPS)
            if (value >= round_to_int(average * step.share)) {
                *borderline = step.borderline;
                return step.level;
            }
        return LOWEST_LEVEL;
    }
    const LEAGUE *own = get_loaded_league(player.league_id);
    if (!own)
        return NO_LEVEL;
    // With an average of 100 at level 3: 130 gives 2, 120 gives 2 borderline, 90 stays at 3, 77
    // gives 4 borderline and 70 gives 4. At level 6 no lower level is given.
    const double average = own->value_grade_table[slot];
    const int level = own->league_level;
    if (value > average * 1.25)
        return level - 1;
    if (value > average * 1.15) {
        *borderline = true;
        return level - 1;
    }
    if (value < average / 1.35 && level < LOWEST_LEVEL)
        return level + 1;
    if (value >= average / 1.25 || level > LOWEST_LEVEL - 1)
        return level;
    *borderline = true;
    return level + 1;
}

bool fits_level(PLAYER &player, const LEAGUE &league)
{
    // The lowest level and a league without a parent take anyone; the others bar just players too
    // weak for them, not ones too good.
    if (league.league_level >= LOWEST_LEVEL || league.parent_league_id == 0)
        return true;
    bool borderline = false;
    const int level = get_fitting_level(get_loaded_league(league.parent_league_id), player, &borderline);
    const bool weak_season = player.get_current_stats_value() < -7;
    // Either doubt moves the needed level down by one, and both together no further: a fitting
    // level of 3 with a weak season asks for a league level of 4 or more.
    return league.league_level >= level + (borderline || weak_season ? 1 : 0);
}

void recall_40_man_roster(TEAM *team)
{
    if (!team)
        return;
    // A copy, because the removals and additions below may change the team's own lists while the
    // ids are walked.
    const std::vector<int32_t> ids(std::begin(team->roster_40_man), std::end(team->roster_40_man));
    for (int32_t id : ids) {
        PLAYER *player = player_of(id);
        if (!player)
            continue;
        if (player->team_id == 0) {
            // Without a team he no longer belongs on the 40-man roster, and goes off the lists
            // instead of being brought back.
            team->remove_player_from_lists(false, id, true);
            continue;
        }
        if (player->team_id != team->team_id) {
            if (TEAM *from = get_loaded_team(player->team_id)) {
                from->remove_player_from_lists(true, id, false);
                TEAM::transfer_within_organization(player, from->team_id, team->team_id);
            }
            player->set_team(team->team_id, team->team_id, team->league_id);
        }
        // Also reached by players already with the team, so a designation ends for each one
        // recalled.
        player->designated_for_assignment = 0;
        player->designated_during_rehab = 0;
        team->add_player_if_missing(player);
    }
}
