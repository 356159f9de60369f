// rule5_draft.cpp - a new Rule 5 draft record, and the pool and order makers
// that the front-office code installs.
#include "model/leagues/rule5_draft.h"

#include "model/links/ai.h"
#include "model/ratings/loaded_league.h"
#include "model/world/database.h"

RULE5_DRAFT::RULE5_DRAFT()
{
}

RULE5_DRAFT::~RULE5_DRAFT()
{
    pool.clear();
}

void RULE5_DRAFT::make_player_pool()
{
    ai_draft_link.make_rule5_player_pool(this);
}

void RULE5_DRAFT::make_draft_order()
{
    ai_draft_link.make_rule5_draft_order(this);
}

void RULE5_DRAFT::make_random_draft_order()
{
    ai_draft_link.make_rule5_random_draft_order(this);
}

// The draft walks its order one place at a time, so the entry asked for
// is nearly always beside the last one found; the scan is the fallback.
RULE5_DRAFT_PICK *RULE5_DRAFT::find_pick(int32_t pick, int32_t round) const
{
    const auto is_at = [&](int32_t index) {
        const RULE5_DRAFT_PICK *entry = picks.get(index);
        return entry && entry->round == round && entry->pick == pick;
    };
    for (int32_t index = find_hint - 1; index <= find_hint + 1; ++index)
        if (index >= 0 && index < picks.count() && is_at(index)) {
            find_hint = index;
            return picks.get(index);
        }
    for (int32_t index = 0; index < picks.count(); ++index)
        if (is_at(index)) {
            find_hint = index;
            return picks.get(index);
        }
    return nullptr;
}

int32_t RULE5_DRAFT::get_current_team_id() const
{
    const RULE5_DRAFT_PICK *entry = find_pick(current_pick, current_round);
    return entry ? entry->team_id : 0;
}

TEAM *RULE5_DRAFT::get_current_team() const
{
    const DATABASE *database = get_loaded_database();
    const int32_t team_id = get_current_team_id();
    return database && team_id != 0 ? database->get_team(team_id) : nullptr;
}
