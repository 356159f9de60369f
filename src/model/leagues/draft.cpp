// draft.cpp - a new draft record, its destruction, and the pool and order
// makers that the front-office code installs.
#include "model/leagues/draft.h"

#include <memory>

#include "model/leagues/association.h"
#include "model/leagues/league.h"
#include "model/links/ai.h"
#include "model/world/world.h"

namespace {

// The draft that takes owed picks: in an association sharing its amateur
// draft, the first-year player draft of its first league.
DRAFT *draft_taking_picks(DRAFT *draft)
{
    if (draft->association_id == 0 || !draft->owner || !draft->owner->world)
        return draft;
    WORLD &world = *draft->owner->world;
    for (int32_t i = 0; i < world.associations.count(); ++i) {
        const ASSOCIATION *association = world.associations.get(i);
        if (!association || association->association_id != draft->association_id)
            continue;
        if (association->deleted || !association->rules_amateur_draft)
            return draft;
        LEAGUE *first = association->member_leagues.empty() ? nullptr : world.get_league(association->member_leagues.front());
        return first ? &first->first_year_player_draft : draft;
    }
    return draft;
}

} // namespace

DRAFT::DRAFT()
{
}

// The pool only lends its players; the four pick lists delete their entries.
DRAFT::~DRAFT()
{
    pool.clear();
}

void DRAFT::make_player_pool()
{
    ai_draft_link.make_player_pool(this);
}

void DRAFT::make_draft_order()
{
    ai_draft_link.make_draft_order(this);
}

void DRAFT::make_random_draft_order()
{
    ai_draft_link.make_random_draft_order(this);
}

void DRAFT::order_supplemental_round()
{
    ai_draft_link.order_supplemental_round(this);
}

void DRAFT::apply_traded_picks(bool clear)
{
    ai_draft_link.apply_traded_picks(this, clear);
}

void DRAFT::add_traded_pick(int32_t from_team_id, int32_t to_team_id, int32_t round, bool any_slot)
{
    ai_roster_moves_link.add_traded_pick(this, from_team_id, to_team_id, round, any_slot);
}

int32_t DRAFT::picks_held_in_round(int32_t team_id, int16_t round)
{
    return ai_draft_link.picks_held_in_round(this, team_id, round);
}

bool DRAFT::has_unprotected_pick(int32_t team_id, int32_t round)
{
    return ai_roster_moves_link.team_has_pick_in_round(this, team_id, round);
}

bool DRAFT::draft_player(int32_t player_id)
{
    return ai_draft_link.draft_player(this, player_id);
}

void DRAFT::make_pick(PLAYER *player)
{
    ai_draft_link.make_pick(this, player);
}

void DRAFT::advance_pick()
{
    ai_draft_link.advance_pick(this);
}

void DRAFT::add_supplemental_pick(int32_t team_id, int32_t order_key)
{
    draft_taking_picks(this)->supplemental_picks.add(
        std::make_unique<DRAFT_SUPPLEMENTAL_PICK>(DRAFT_SUPPLEMENTAL_PICK{team_id, order_key}));
}

void DRAFT::add_compensation_pick(int32_t team_id, int32_t pick, int32_t round)
{
    draft_taking_picks(this)->compensation_picks.add(
        std::make_unique<DRAFT_PICK>(DRAFT_PICK{round, pick, team_id, 1}));
}
