// order.cpp - the draft order: drawn, by record, the supplemental round,
// and the picks that changed hands.
#include "ai/drafts/order.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ai/drafts/draft_scope.h"
#include "model/leagues/draft.h"
#include "model/leagues/league.h"
#include "model/leagues/season_events.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

constexpr int32_t COMPENSATION_KEY_BASE = 1000;   // free-agent compensation keys start here
constexpr int32_t SUPPLEMENTAL_KEY_SPAN = 1000;
constexpr int32_t PROTECTION_DIVISOR = 2;
constexpr int32_t NEWER_RULES_PROTECTION_DIVISOR = 3;
constexpr double WINNING_PCT_SCALE = 1000.0;

// Every round in the same order, places from 1; the draft starts afresh.
void order_write_order(DRAFT *draft, const std::vector<TEAM *> &order)
{
    // The old picks go first, or the new rounds would be added on top of them. Three teams and two
    // rounds give places 1 to 3 twice, in the same team order; the reversal of a serpentine draft
    // is not stored here but worked out when a pick is made.
    draft->clear_picks();
    for (int32_t round = 1; round <= draft->rounds; ++round)
        for (size_t place = 0; place < order.size(); ++place)
            draft->picks.add(std::make_unique<DRAFT_PICK>(
                DRAFT_PICK{round, static_cast<int32_t>(place) + 1, order[place]->team_id, 0}));
    draft->current_round = 1;
    draft->current_pick = 1;
    draft->last_drafted_player_id = 0;
}

// Before a season's draft is held the figure is last season's record;
// once it has been held, the running season's.
void set_draft_order_figures(const DRAFT_SCOPE &scope, const std::vector<TEAM *> &teams)
{
    const LEAGUE_EVENT *last_draft = scope.world->find_league_event(scope.league->league_id, LE_FIRST_YEAR_DRAFT);
    // A league without such an event counts as not having held its draft.
    const bool draft_held = last_draft && last_draft->event_over;
    for (TEAM *team : teams) {
        // A percentage of .543 becomes the key 543, so that records can be compared as whole
        // numbers.
        if (draft_held)
            team->seed_key = std::llround(team->pct * WINNING_PCT_SCALE);
        else
            team->update_last_winning_pct();
        // This comes after both branches so that it overrides the record: 0 sorts ahead of every
        // positive key, which puts the team at the front.
        if (team->draft_as_worst)
            team->seed_key = 0;
    }
}

int32_t protection_divisor(const LEAGUE &league)
{
    return league.cba_2012_rules ? NEWER_RULES_PROTECTION_DIVISOR : PROTECTION_DIVISOR;
}

void remove_pick(DRAFT *draft, DRAFT_PICK *removed)
{
    // Round and place are copied before the release, since the entry may be gone after it.
    const int32_t round = removed->round;
    const int32_t place = removed->pick;
    for (int32_t i = 0; i < draft->picks.count(); ++i)
        if (draft->picks.get(i) == removed) {
            draft->picks.release(i);
            break;
        }
    // Closes the gap. If place 3 of 5 is removed, places 4 and 5 become 3 and 4. apply_traded_pick
    // looks picks up by place and needs the numbers to run without holes.
    for (int32_t i = 0; i < draft->picks.count(); ++i) {
        DRAFT_PICK *entry = draft->picks.get(i);
        if (entry->round == round && entry->pick > place)
            --entry->pick;
    }
}

void apply_traded_pick(DRAFT *draft, const DRAFT_TRADED_PICK &traded, int32_t protected_places)
{
    const int32_t round = traded.round;
    const int32_t count = draft->count_picks_in_round(round, false);
    for (int32_t l = 0; l < count; ++l) {
        if (!traded.any_slot && round == 1 && l <= protected_places)
            continue;
        DRAFT_PICK *entry = draft->find_pick(round, l + 1);
        // The test is on the present holder, not the first owner, so trades build on each other:
        // once A's pick has gone to B, a later entry from B to C can move it on. Supplemental
        // entries are never moved.
        if (!entry || entry->team_id != traded.from_team_id || entry->supplemental)
            continue;
        // A to_team_id of 0 means the pick is forfeited: it leaves the round and the later places
        // move up. Either way the first match ends the search, so one traded entry changes at most
        // one pick.
        if (traded.to_team_id != 0)
            entry->team_id = traded.to_team_id;
        else
            remove_pick(draft, entry);
        return;
    }
}

// One pass takes each team's first entry still left; the passes repeat
// until the group is empty, so a team with several entries picks once per
// pass.
void append_in_passes(DRAFT *draft, std::vector<std::unique_ptr<DRAFT_SUPPLEMENTAL_PICK>> group)
{
    // Entries for teams A, B, A, C come out as A, B, C, A: the second A waits for the next pass.
    // Each pass takes at least the first entry, so the loop ends.
    while (!group.empty()) {
        std::vector<int32_t> taken_teams;
        std::vector<std::unique_ptr<DRAFT_SUPPLEMENTAL_PICK>> left;
        for (auto &entry : group) {
            if (std::find(taken_teams.begin(), taken_teams.end(), entry->team_id) != taken_teams.end()) {
                left.push_back(std::move(entry));
                continue;
            }
            taken_teams.push_back(entry->team_id);
            draft->supplemental_picks.add(std::move(entry));
        }
        group = std::move(left);
    }
}

} // namespace

void make_random_draft_order(DRAFT *draft)
{
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league)
        return;
    std::vector<TEAM *> remaining = scope.order_teams(*draft);
    if (remaining.empty())
        return;
    std::vector<TEAM *> order;
    while (!remaining.empty()) {
        const int n = static_cast<int>(remaining.size());
        // The draw is used as a place counted from 1, hence k - 1 as the index; the min keeps it
        // from running past the last team left.
        const int k = std::min(get_random_number(n), n);
        order.push_back(remaining[static_cast<size_t>(k - 1)]);
        remaining.erase(remaining.begin() + (k - 1));
    }
    order_write_order(draft, order);
}

void make_draft_order(DRAFT *draft)
{
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league)
        return;
    std::vector<TEAM *> teams = scope.order_teams(*draft);
    // Without teams the method leaves the standing order untouched.
    if (teams.empty())
        return;
    set_draft_order_figures(scope, teams);
    const bool all_zero = std::all_of(teams.begin(), teams.end(), [](const TEAM *team) { return team->seed_key == 0; });
    // The random order is used only while there are no picks. If some exist, all-zero keys go on
    // to the sort below, which then orders the teams by id.
    if (all_zero && draft->picks.count() == 0) {
        make_random_draft_order(draft);
        return;
    }
    // Equal records go by team id, so the order can be made again.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        return a->seed_key != b->seed_key ? a->seed_key < b->seed_key : a->team_id < b->team_id;
    });
    order_write_order(draft, teams);
    // Has to follow set_draft_order_figures, because the supplemental keys are computed from the
    // same seed_key values.
    order_supplemental_round(draft);
}

void order_supplemental_round(DRAFT *draft)
{
    const DATABASE *database = get_draft_scope(*draft).database;
    if (!database)
        return;
    std::vector<std::unique_ptr<DRAFT_SUPPLEMENTAL_PICK>> entries;
    while (draft->supplemental_picks.count() > 0) {
        // Each entry is taken out of the draft and owned here until append_in_passes puts it back.
        // One whose team is unknown is not put back and so disappears.
        std::unique_ptr<DRAFT_SUPPLEMENTAL_PICK> entry = draft->supplemental_picks.release(0);
        const TEAM *team = database->get_team(entry->team_id);
        if (!team)
            continue;
        // The old key only tells the group; the new one also carries the record. For a team with
        // seed_key 540, an old key of 5 becomes 1000 - 540 = 460 and one of 1200 becomes 2000 -
        // 540 = 1460. Both stay on their side of 1000 if this runs again.
        const int32_t base = entry->order_key < COMPENSATION_KEY_BASE ? SUPPLEMENTAL_KEY_SPAN : 2 * SUPPLEMENTAL_KEY_SPAN;
        entry->order_key = static_cast<int32_t>(base - team->seed_key);
        entries.push_back(std::move(entry));
    }
    // The record was subtracted, so a weaker team has the larger key and the descending sort puts
    // it first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto &a, const auto &b) { return a->order_key > b->order_key; });
    std::vector<std::unique_ptr<DRAFT_SUPPLEMENTAL_PICK>> group_a;
    std::vector<std::unique_ptr<DRAFT_SUPPLEMENTAL_PICK>> group_b;
    for (auto &entry : entries)
        (entry->order_key >= COMPENSATION_KEY_BASE ? group_a : group_b).push_back(std::move(entry));
    // The whole compensation group goes before the other one. The passes are run for each group by
    // itself, so a team with an entry in both gets a turn in both.
    append_in_passes(draft, std::move(group_a));
    append_in_passes(draft, std::move(group_b));
}

void apply_traded_picks(DRAFT *draft, bool clear)
{
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (scope.league) {
        const int32_t teams = scope.count_teams();
        const int32_t divisor = protection_divisor(*scope.league);
        const int32_t protected_places = (teams / divisor) / divisor;
        // Trades are worked in list order, as a later one may pass on a pick that an earlier one
        // moved.
        for (int32_t i = 0; i < draft->traded_picks.count(); ++i)
            apply_traded_pick(draft, *draft->traded_picks.get(i), protected_places);
    }
    // The compensation picks are merged after the trades, so the trades are looked up in the order
    // as it was before the merge.
    draft->merge_compensation_picks();
    // When the lists are kept, the caller must not apply them to this same order again;
    // has_unprotected_pick keeps them and makes a new order before each use.
    if (clear) {
        draft->clear_traded_picks();
        draft->clear_compensation_picks();
    }
}
