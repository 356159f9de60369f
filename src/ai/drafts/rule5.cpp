// rule5.cpp - the Rule 5 draft's pool, order and step to the next pick.
#include "ai/drafts/rule5.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "ai/drafts/draft_scope.h"
#include "model/leagues/league.h"
#include "model/leagues/rule5_draft.h"
#include "model/leagues/season_events.h"
#include "model/links/ai.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "model/world/world.h"
#include "utilities/game_random.h"

namespace {

bool is_eligible(const DRAFT_SCOPE &scope, const PLAYER &player)
{
    // take_player sets must_be_active on a drafted man, so he stays out when his new organisation
    // is gathered again.
    return player.is_rule5_draft_eligible() && !player.must_be_active
           && scope.first_league->can_sign_player(player.player_id, 0, false, false);
}

// Only appends: the caller must first have cleared the pool or dropped this organisation's
// players, or they would be listed twice.
void rule5_gather_organization(const DRAFT_SCOPE &scope, TEAM *team, RULE5_DRAFT *draft)
{
    team->get_organization_roster();
    for (int32_t i = 0; i < team->players.count(); ++i) {
        PLAYER *player = team->players.get_as<PLAYER>(i);
        if (player && is_eligible(scope, *player))
            draft->pool.add(player);
    }
}

void gather_pool(const DRAFT_SCOPE &scope, RULE5_DRAFT *draft)
{
    draft->pool.clear_elements();
    for (TEAM *team : scope.teams())
        rule5_gather_organization(scope, team, draft);
    draft->pool_made = 1;
}

// Every round in the same order, places from 1. A new order is a new
// draft: it has not started, is not over, and gathers its pool afresh.
void rule5_write_order(RULE5_DRAFT *draft, const std::vector<TEAM *> &order)
{
    draft->clear_picks();
    for (int32_t round = 1; round <= draft->rounds; ++round)
        for (size_t place = 0; place < order.size(); ++place)
            draft->picks.add(std::make_unique<RULE5_DRAFT_PICK>(
                RULE5_DRAFT_PICK{round, static_cast<int32_t>(place) + 1, order[place]->team_id}));
    draft->current_round = 1;
    draft->current_pick = 1;
    draft->last_drafted_player = 0;
    draft->started = 0;
    draft->finished = 0;
    draft->pick_made_this_round = 0;
    // With this at 0, advance_after_pick gathers the whole pool instead of updating the one left
    // from the old order.
    draft->pool_made = 0;
}

void rule5_end_draft(RULE5_DRAFT *draft, const DRAFT_SCOPE &scope)
{
    draft->finished = 1;
    for (LEAGUE *league : scope.leagues) {
        league->show_draft_pool = 0;
        scope.world->finish_league_events_today(LE_RULE5_DRAFT, league->league_id);
    }
    for (TEAM *team : scope.teams())
        team->clear_draft_lists();
}

// The step itself, once the pool is up to date.
void step_to_next_pick(RULE5_DRAFT *draft, const DRAFT_SCOPE &scope)
{
    draft->started = 1;
    ++draft->current_pick;
    bool round_ended_empty = false;
    // No pick at the new place means the round is done: with 30 teams, place 31 is not found and
    // the draft goes to place 1 of the next round.
    if (!draft->find_pick(draft->current_pick, draft->current_round)) {
        ++draft->current_round;
        draft->current_pick = 1;
        // Read before the reset on the next line; the other way round, each finished round would
        // look empty and end the draft.
        round_ended_empty = draft->pick_made_this_round == 0;
        draft->pick_made_this_round = 0;
    }
    // After the last of 3 rounds current_round is 4, which ends the draft.
    if (draft->pool.count() == 0 || round_ended_empty || draft->current_round > draft->rounds)
        rule5_end_draft(draft, scope);
}

bool is_one_of(int32_t id, const std::vector<int32_t> &ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

bool is_in_rule5_pool(const RULE5_DRAFT &draft, const PLAYER *player)
{
    if (!player)
        return false;
    for (int32_t i = 0; i < draft.pool.count(); ++i)
        if (draft.pool.get(i) == player)
            return true;
    return false;
}

void make_player_pool(RULE5_DRAFT *draft)
{
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league) {
        draft->pool.clear_elements();
        return;
    }
    gather_pool(scope, draft);
}

void make_draft_order(RULE5_DRAFT *draft)
{
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league)
        return;
    std::vector<TEAM *> teams = scope.teams();
    for (TEAM *team : teams)
        team->update_last_winning_pct();
    // Equal records go by team id, so the order can be made again.
    std::stable_sort(teams.begin(), teams.end(), [](const TEAM *a, const TEAM *b) {
        return a->seed_key != b->seed_key ? a->seed_key < b->seed_key : a->team_id < b->team_id;
    });
    rule5_write_order(draft, teams);
}

void make_random_draft_order(RULE5_DRAFT *draft)
{
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league)
        return;
    std::vector<TEAM *> remaining = scope.teams();
    std::vector<TEAM *> order;
    while (!remaining.empty()) {
        const int n = static_cast<int>(remaining.size());
        // Draws count from 1, so 1 takes the first team left: of teams 5, 8 and 9 a draw of 2
        // takes 8 and leaves 5 and 9 for the next draw. The min keeps the index inside the list.
        const int k = std::min(get_random_number(n), n);
        order.push_back(remaining[static_cast<size_t>(k - 1)]);
        remaining.erase(remaining.begin() + (k - 1));
    }
    rule5_write_order(draft, order);
}

void advance_pick(RULE5_DRAFT *draft)
{
    if (draft->finished)
        return;
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league)
        return;
    // The caller does not say what changed since the last step, so the whole pool is gathered,
    // whatever pool_made says.
    gather_pool(scope, draft);
    step_to_next_pick(draft, scope);
}

void advance_after_pick(RULE5_DRAFT *draft, const std::vector<int32_t> &changed_organizations)
{
    if (draft->finished)
        return;
    const DRAFT_SCOPE scope = get_draft_scope(*draft);
    if (!scope.league)
        return;
    // A fresh order has left pool_made at 0; a full gather then already takes in what the pick
    // changed. An empty list, as for a pass, leaves a made pool as it is.
    if (!draft->pool_made) {
        gather_pool(scope, draft);
    } else if (!changed_organizations.empty()) {
        // Only the organisations of the pick changed: theirs are gathered
        // again, and whoever left every organisation is dropped.
        PTRARRAY &pool = draft->pool;
        // Packs the kept players to the front in place; kept is at most i, so no unread entry is
        // overwritten. From A, B, C with B dropped, C moves to index 1 and the last entry is
        // trimmed.
        int32_t kept = 0;
        for (int32_t i = 0; i < pool.count(); ++i) {
            PLAYER *player = pool.get_as<PLAYER>(i);
            // The drafted man goes here too, as he now belongs to the picking team, which is in
            // the list.
            if (player->organization_id != 0 && !is_one_of(player->organization_id, changed_organizations))
                pool.set(kept++, player);
        }
        while (pool.count() > kept)
            pool.remove(pool.count() - 1);
        // These players go to the end, so the pool's order can differ from that of a full gather.
        for (TEAM *team : scope.teams())
            if (is_one_of(team->team_id, changed_organizations))
                rule5_gather_organization(scope, team, draft);
    }
    step_to_next_pick(draft, scope);
}

void install_rule5_draft_links()
{
    // Starts from the installed link, so the members not set here keep what they hold.
    AI_DRAFT_LINK draft = ai_draft_link;
    draft.make_rule5_player_pool = make_player_pool;
    draft.make_rule5_draft_order = make_draft_order;
    draft.make_rule5_random_draft_order = make_random_draft_order;
    draft.auto_complete_rule5_draft = auto_complete;
    install_ai_draft_link(&draft);
}
