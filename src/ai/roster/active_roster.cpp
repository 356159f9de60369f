// active_roster.cpp - the computer general manager's active roster.
#include "ai/roster/active_roster.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "ai/organization/affiliates.h"
#include "ai/roster/call_ups.h"
#include "ai/roster/gm_view.h"
#include "ai/roster/keep_bonus.h"
#include "ai/roster/template.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/people/player.h"
#include "model/ratings/loaded_league.h"
#include "model/teams/filled_slots.h"
#include "model/teams/roster_id_set.h"
#include "model/teams/team.h"

namespace {

// Rebuilds a team's active roster in one of two ways. An affiliate takes the healthy players of
// its roster list in order, up to the league's limit in the regular season. A top-level team notes
// who was on which list, shifts the players' values by a share, leaves out those who may not play
// and lets choose_roster pick; an expanded roster is then topped up by talent before
// complete_active_roster runs. The pool, the selection and the player lists are shared and reused,
// so their contents last until the next build.
constexpr int FED_LEAGUE_ROSTER = 150;
constexpr double RETURNING_SHARE = 0.1;
constexpr double NEW_MAJOR_CONTRACT_SHARE = 0.15;
constexpr double LOW_LEVEL_SHARE = -0.2;
constexpr double LAST_OPTION_SHARE = 1.0;
constexpr int LOW_LEVEL_AFFILIATES = 3;   // an organisation this deep holds its lowest levels back
constexpr int LOWEST_LEVEL_FIRST = 4;
constexpr int LOWEST_LEVEL_LAST = 6;
constexpr int OPTIONS_USED_UP = 3;
constexpr int TOP_PROSPECTS = 100;
constexpr int YOUNG_AGE = 25;
constexpr int ON_REHAB_DAYS = 2;
constexpr int COVERS_POSITION_RATING = 26;

// Outlives the build, as active_roster_organization_list hands it out. It holds the last top-level
// team built; an affiliate's build leaves it alone.
std::vector<PLAYER *> organization_list;
std::vector<PLAYER *> candidates;
SELECTION_POOL pool;
ROSTER_SELECTION selection;

void clear_list(int32_t (&list)[TEAM_ROSTER_SLOTS])
{
    std::fill(std::begin(list), std::end(list), 0);
}

// Zero marks a free slot, so the id takes the first gap. A full list has none and stays as it is.
void append_to(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id)
{
    if (int32_t *free = std::find(std::begin(list), std::end(list), 0); free != std::end(list))
        *free = id;
}

int count_affiliates(const TEAM &team)
{
    return static_cast<int>(std::count_if(std::begin(team.affiliate_team_ids), std::end(team.affiliate_team_ids),
                                          [](int32_t id) { return id > 0; }));
}

// A player whose team is not loaded counts as not at a low level.
bool plays_at_low_level(const PLAYER &player)
{
    const TEAM *current = get_loaded_team(player.team_id);
    return current && current->level >= LOWEST_LEVEL_FIRST && current->level <= LOWEST_LEVEL_LAST;
}

// The ids on the disabled lists of a team and of every team below it, as
// ROSTER_ID_SET gathers them, kept with copies of the lists in the order
// the walk reaches them: asked for every affiliate every day, while the
// lists mostly stand from one ask to the next, and comparing the copies
// costs less than walking the lists' free slots again.
class KEPT_ORGANIZATION_DISABLED {
public:
    // The organisation is walked on each ask, but the ids are gathered again just when a list
    // differs. The reference is good until the next ask, which may refill the set for another
    // organisation.
    const SORTED_ROSTER_IDS &of(const TEAM &top)
    {
        walked = walk_organization(top);
        const ORGANIZATION_WALK &teams = walked;
        if (!stands(teams)) {
            lists.resize(teams.size());
            ids.clear();
            for (size_t i = 0; i < teams.size(); ++i) {
                std::copy(std::begin(teams[i]->disabled_list), std::end(teams[i]->disabled_list), lists[i].begin());
                ids.add(teams[i]->disabled_list, TEAM_ROSTER_SLOTS);
            }
            ids.seal();
            is_valid = true;
        }
        return ids;
    }

    // Whether the last ask's walk reached the team: then the ids of his own
    // disabled list are among those it gave.
    bool walked_over(const TEAM &team) const
    {
        return std::find(walked.begin(), walked.end(), &team) != walked.end();
    }

private:
    // Compares the lists and not the teams: the ids depend on the lists alone, so equal lists give
    // the same set whoever owns them. The size test comes first and keeps lists[i] in range.
    bool stands(const ORGANIZATION_WALK &teams) const
    {
        if (!is_valid || teams.size() != lists.size())
            return false;
        for (size_t i = 0; i < teams.size(); ++i)
            if (!std::equal(std::begin(teams[i]->disabled_list), std::end(teams[i]->disabled_list), lists[i].begin()))
                return false;
        return true;
    }

    std::vector<std::array<int32_t, TEAM_ROSTER_SLOTS>> lists;
    SORTED_ROSTER_IDS ids;
    ORGANIZATION_WALK walked;
    bool is_valid = false;
};

KEPT_ORGANIZATION_DISABLED kept_organization_disabled;

// The first 'limit' healthy players of the roster list, each in his own slot;
// every one of them in the offseason or without a limit.
void fill_affiliate(TEAM &team)
{
    team.get_roster();
    for (int32_t i = 0; i < team.players.count(); ++i) {
        PLAYER *player = team.players.get_as<PLAYER>(i);
        player->was_on_active = 0;
        player->is_active = 0;
    }
    // Without a loaded parent the team stands as its own organisation.
    const TEAM *top = get_loaded_team(team.parent_team_id);
    const SORTED_ROSTER_IDS &organization_disabled = kept_organization_disabled.of(top ? *top : team);
    // The team's own list counts also when the parent does not list the
    // team; when it does, its ids are among the organisation's.
    std::optional<SORTED_ROSTER_IDS> own_disabled;
    // Has to follow the ask above, since it tests that ask's walk.
    if (!kept_organization_disabled.walked_over(team))
        own_disabled.emplace(team.disabled_list);
    const LEAGUE *league = get_loaded_league(team.league_id);
    const int limit = league && league->league_state == LEAGUE_STATE_REGULAR_SEASON
                          ? league->rules_active_roster_limit
                          : 0;
    clear_list(team.active_roster);
    int filled = 0;
    // Past the limit the walk takes nobody more; it passes the free blocks
    // of the list as the other walks do.
    for_each_filled_slot(team.roster.read(), team.roster.size(), [&](size_t slot, int32_t id) {
        // A limit of 0 means none. With 26, the healthy players after the 26th are passed over;
        // disabled ones do not use up the count.
        if ((limit != 0 && filled >= limit) || id < 0 || organization_disabled.holds(id)
            || (own_disabled && own_disabled->holds(id)))
            return;
        // Keeps the slot he has on the roster list, so gaps stay where others were passed over.
        team.active_roster[slot] = id;
        ++filled;
    });
}

// The share a top-level team adds to a player's values before the passes.
double keep_share(const TEAM &team, LEAGUE *league, PLAYER &player, int affiliates)
{
    // The shares add up. A returning player gets 0.1, or 0.15 in its place when newly signed to a
    // major contract; a low level in a deep organisation turns 0.1 into -0.1 before the bonuses.
    // was_on_active has to be set from the old list by then.
    double share = 0;
    if (player.was_on_active || player.just_signed || player.was_on_dl)
        share = player.new_signing_days > 0 && player.contract.is_major ? NEW_MAJOR_CONTRACT_SHARE : RETURNING_SHARE;
    if (league)
        share += compute_roster_keep_bonus(*league, player);
    share += compute_focus_bonus(team, player);
    if (affiliates >= LOW_LEVEL_AFFILIATES && plays_at_low_level(player))
        share += LOW_LEVEL_SHARE;
    // A young top prospect out of options would be lost if sent down.
    if (league && league->rules_minor_league_options && player.was_on_active && player.options_used == OPTIONS_USED_UP
        && !player.option_used_this_year && !player.is_on_waivers && player.prospect_rank >= 1
        && player.prospect_rank <= TOP_PROSPECTS && player.age <= YOUNG_AGE)
        share += LAST_OPTION_SHARE;
    return share;
}

// The expanded roster's target, 0 when the league's rosters are not
// expanded for the team today.
int expansion_target(const TEAM &team, const LEAGUE &league)
{
    if (!league.rosters_expanded)
        return 0;
    if (league.league_state == LEAGUE_STATE_SPRING_TRAINING && is_organization_in_season(team))
        return 0;
    if (league.league_state == LEAGUE_STATE_PLAYOFFS && !league.postseason_roster_rules
        && league.is_team_in_playoffs(team.team_id))
        return 0;
    int target = league.rules_expanded_roster_limit;
    // With a secondary limit the lower limit holds and the disabled take up places: 40 and 40 with
    // 3 disabled leave 37. Without one, the disabled are not subtracted.
    if (league.rules_secondary_roster_limit != 0)
        target = std::min<int>(target, league.rules_secondary_roster_limit) - team.count_disabled_list(true);
    return target;
}

// Adds the best talents to the active roster up to the expanded target.
void expand_roster(TEAM &team, const LEAGUE &league, int chosen_count)
{
    const int target = expansion_target(team, league);
    if (chosen_count >= target)
        return;
    const SELECTION_CONTEXT context(team);
    // Foreign players already chosen are counted first, so that the limits cover the whole roster
    // and not just the additions.
    int foreign_hitters = 0;
    int foreign_pitchers = 0;
    for (const SELECTION_CHOICE &choice : selection.chosen()) {
        const SELECTION_ENTRY &entry = pool.entry(choice.entry);
        if (entry.is_foreign)
            ++(entry.is_pitcher ? foreign_pitchers : foreign_hitters);
    }
    std::vector<uint32_t> order;
    for (uint32_t i = 0; i < pool.size(); ++i)
        if (!selection.is_chosen(i))
            order.push_back(i);
    const auto talent = [](uint32_t index) { return pool.entry(index).player->gm_values.talent_value; };
    // raise_roster_values leaves talent_value alone, so the shares do not sway this order. Equal
    // talents go by the higher id, which keeps the order the same from run to run.
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        if (talent(a) != talent(b))
            return talent(a) > talent(b);
        return pool.entry(a).player_id > pool.entry(b).player_id;
    });
    const bool spring = league.league_state == LEAGUE_STATE_SPRING_TRAINING;
    const bool holds_back_low_levels = !spring && count_affiliates(team) >= LOW_LEVEL_AFFILIATES;
    int count = chosen_count;
    for (uint32_t index : order) {
        if (count >= target)
            return;
        const SELECTION_ENTRY &entry = pool.entry(index);
        const PLAYER &player = *entry.player;
        // Whoever is skipped does not count towards the target; the walk goes on to the next
        // talent.
        if (player.is_on_dl || (league.rules_secondary_roster_limit != 0 && !player.was_on_secondary)
            || !context.limits().allow(entry.is_foreign, entry.is_pitcher, foreign_hitters, foreign_pitchers)
            || (holds_back_low_levels && plays_at_low_level(player)))
            continue;
        append_to(team.active_roster, player.player_id);
        if (entry.is_foreign)
            ++(entry.is_pitcher ? foreign_pitchers : foreign_hitters);
        ++count;
    }
}

void build_top_level(TEAM &team, bool full_review)
{
    LEAGUE *league = get_loaded_league(team.league_id);
    organization_list.clear();
    {
        // Read before active_roster is cleared below, as these flags are what keep_share and
        // expand_roster know of the old lists.
        const ROSTER_ID_SET lists(team);
        for (int32_t i = 0; i < team.players.count(); ++i) {
            PLAYER *player = team.players.get_as<PLAYER>(i);
            if (!player)
                continue;
            const uint8_t on = lists.lists_of(player->player_id);
            player->was_on_active = (on & ROSTER_ID_SET::ACTIVE) ? 1 : 0;
            player->was_on_secondary = (on & ROSTER_ID_SET::FORTY_MAN) ? 1 : 0;
            player->is_on_dl = (on & ROSTER_ID_SET::DISABLED) ? 1 : 0;
            player->is_active = 0;
            organization_list.push_back(player);
        }
    }
    team.get_organization_roster();
    clear_list(team.active_roster);

    const int affiliates = count_affiliates(team);
    candidates.clear();
    for (size_t i = 0; i < organization_list.size(); ++i) {
        prefetch_keep_bonus_and_entry_ahead(i, organization_list.size(),
                                            [](size_t k) { return organization_list[k]; });
        PLAYER *player = organization_list[i];
        player->roster_slot = player->get_best_position(false);
        // Keeps the overall value from before the share is applied.
        player->gm_scratch_value = player->gm_values.overall_value;
        raise_roster_values(*player, keep_share(team, league, *player, affiliates));
        // A player locked to his minor-league team stays off the top team.
        const bool locked_elsewhere = player->strategy_lock_to_team && player->team_id != team.team_id;
        if (!is_kept_off_roster(team, league, *player) && !locked_elsewhere && player->rehab_days < ON_REHAB_DAYS)
            candidates.push_back(player);
        // Cleared after keep_share has read it, for those left out as well, so a signing earns its
        // share through this flag in one build.
        player->just_signed = 0;
    }

    const int target = active_roster_target(league);
    const ROSTER_SELECTION &run = choose_roster(team, candidates, target, ACTIVE_ROSTER_SELECTION, &pool);
    // The choices fill the first slots without gaps, and slot then tells expand_roster how many
    // there are.
    int slot = 0;
    for (const SELECTION_CHOICE &choice : run.chosen())
        team.active_roster[slot++] = pool.entry(choice.entry).player_id;
    if (league)
        expand_roster(team, *league, slot);
    complete_active_roster(team, full_review);
}

}   // namespace

std::vector<PLAYER *> &active_roster_organization_list()
{
    return organization_list;
}

// A league limit other than 0 wins. Without one, a league that feeds another or uses historical
// lineups gets 150; otherwise, and for a null league, the default size holds.
int active_roster_target(const LEAGUE *league)
{
    if (league && league->rules_active_roster_limit != 0)
        return league->rules_active_roster_limit;
    if (league && (league->feeder_for_league_id != 0 || league->use_historical_lineups))
        return FED_LEAGUE_ROSTER;
    return DEFAULT_ROSTER_SIZE;
}

// Works in place, so a second call would apply the share on top of the first.
void raise_roster_values(PLAYER &player, double share)
{
    PLAYER_VALUES &values = player.gm_values;
    values.overall_value = apply_share(values.overall_value, share);
    values.offensive_value = apply_share(values.offensive_value, share);
    values.pitching_value = apply_share(values.pitching_value, share);
}

bool is_kept_off_roster(const TEAM &team, const LEAGUE *league, const PLAYER &player)
{
    if (player.is_on_dl || player.is_on_dl60)
        return true;
    // An injured player already with the top team, and on no disabled list, stays eligible; one on
    // another team of the organisation is not called up.
    if (team.parent_team_id <= 0 && player.injury_left > 0 && player.team_id != team.team_id)
        return true;
    if (player.designated_for_assignment && player.is_on_waivers
        && (player.claimed_team_id != 0 || player.days_on_waivers_left > 0))
        return true;
    return league && league->historical_league && league->block_fictional_players
           && player.historical_id.is_empty();
}

// Fills and sorts the caller's pool, then picks from it. The choices are indexes into that sorted
// pool, so it must not change while they are read. The returned reference is to the shared
// selection, which the next call overwrites.
const ROSTER_SELECTION &choose_roster(TEAM &team, const std::vector<PLAYER *> &players, int target,
                                      const SELECTION_POLICY &policy, SELECTION_POOL *into)
{
    const SELECTION_CONTEXT context(team);
    into->clear();
    into->reserve(players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        prefetch_entries_ahead(i, players.size(), [&](size_t k) { return players[k]; });
        into->add(context.make_entry(*players[i], policy));
    }
    into->sort();
    ROSTER_TEMPLATE roster_template = make_roster_template(template_settings(team, target));
    selection.run(*into, &roster_template, policy, context.limits());

    // The selection is made for every team; just the changes of position below are left to a
    // computer that handles the transactions.
    if (!team.computer_handles(CONTROL_KIND::TRANSACTIONS))
        return selection;
    for (const SELECTION_CHOICE &choice : selection.chosen()) {
        PLAYER &player = *into->entry(choice.entry).player;
        // Zero means no change. A pass 4 choice for another slot moves him there if he rates 26 or
        // more: 30 does, 25 does not. Pass 6 uses the roster_slot set before the call. The range
        // test keeps slots outside catcher to right field from becoming his position.
        int position = 0;
        if (choice.pass == 4 && choice.slot != player.position
            && player.get_defensive_rating(false, true, choice.slot) >= COVERS_POSITION_RATING)
            position = choice.slot;
        else if (choice.pass == 6)
            position = player.roster_slot;
        if (position >= SLOT_CATCHER && position <= SLOT_RIGHT_FIELD && position != player.position) {
            player.position = static_cast<uint8_t>(position);
            // Cleared so that a best position kept from before the change is not used again.
            player.best_position_cache = 0;
        }
    }
    return selection;
}

// A null team is ignored, and full_review has no effect on an affiliate.
void build_active_roster(TEAM *team, bool full_review)
{
    if (!team)
        return;
    if (team->parent_team_id > 0)
        fill_affiliate(*team);
    else
        build_top_level(*team, full_review);
}
