// ai_draft.cpp - the defaults of the draft hooks.
#include "model/links/ai.h"
#include "model/links/link_choice.h"

namespace {

// One stub serves each hook that takes just a DRAFT, whatever its task; the draft is left as it
// was.
void no_draft_work(DRAFT *) {}
void no_rule5_work(RULE5_DRAFT *) {}
void no_trades_applied(DRAFT *, bool) {}
// Zero whatever the team or round, so a caller that counts held picks finds none.
int32_t no_pick_held(DRAFT *, int32_t, int16_t) { return 0; }
bool nobody_drafted(DRAFT *, int32_t) { return false; }
void no_pick_made(DRAFT *, PLAYER *) {}

// The entries are matched to members by position. Several neighbours share one signature, so two
// swapped entries would still compile; keep this list in the declaration order of AI_DRAFT_LINK.
constexpr AI_DRAFT_LINK DEFAULT_AI_DRAFT_LINK = {no_draft_work,     no_draft_work,    no_draft_work,  no_rule5_work,
                                                no_rule5_work,     no_rule5_work,    no_draft_work,  no_trades_applied,
                                                no_pick_held,      nobody_drafted,   no_pick_made,   no_draft_work,
                                                no_draft_work,     no_rule5_work};

} // namespace

// Copied from a constant, so the hooks can already be called before any installer has run.
AI_DRAFT_LINK ai_draft_link = DEFAULT_AI_DRAFT_LINK;

void install_ai_draft_link(const AI_DRAFT_LINK *link)
{
    // The null case must leave here, since the lines below read through link without testing it.
    if (!link) {
        reset_ai_draft_link();
        return;
    }
    // Each member is chosen by itself. A link that sets just make_pick gives that function and
    // thirteen defaults; whatever an earlier install put in the other members is replaced, not
    // kept.
    ai_draft_link.make_player_pool = installed_or(link->make_player_pool, DEFAULT_AI_DRAFT_LINK.make_player_pool);
    ai_draft_link.make_draft_order = installed_or(link->make_draft_order, DEFAULT_AI_DRAFT_LINK.make_draft_order);
    ai_draft_link.make_random_draft_order =
        installed_or(link->make_random_draft_order, DEFAULT_AI_DRAFT_LINK.make_random_draft_order);
    ai_draft_link.make_rule5_player_pool =
        installed_or(link->make_rule5_player_pool, DEFAULT_AI_DRAFT_LINK.make_rule5_player_pool);
    ai_draft_link.make_rule5_draft_order =
        installed_or(link->make_rule5_draft_order, DEFAULT_AI_DRAFT_LINK.make_rule5_draft_order);
    ai_draft_link.make_rule5_random_draft_order =
        installed_or(link->make_rule5_random_draft_order, DEFAULT_AI_DRAFT_LINK.make_rule5_random_draft_order);
    ai_draft_link.order_supplemental_round =
        installed_or(link->order_supplemental_round, DEFAULT_AI_DRAFT_LINK.order_supplemental_round);
    ai_draft_link.apply_traded_picks = installed_or(link->apply_traded_picks, DEFAULT_AI_DRAFT_LINK.apply_traded_picks);
    ai_draft_link.picks_held_in_round =
        installed_or(link->picks_held_in_round, DEFAULT_AI_DRAFT_LINK.picks_held_in_round);
    ai_draft_link.draft_player = installed_or(link->draft_player, DEFAULT_AI_DRAFT_LINK.draft_player);
    ai_draft_link.make_pick = installed_or(link->make_pick, DEFAULT_AI_DRAFT_LINK.make_pick);
    ai_draft_link.advance_pick = installed_or(link->advance_pick, DEFAULT_AI_DRAFT_LINK.advance_pick);
    ai_draft_link.auto_complete_draft =
        installed_or(link->auto_complete_draft, DEFAULT_AI_DRAFT_LINK.auto_complete_draft);
    // A hook added to AI_DRAFT_LINK needs its own line in this function, or installing a link
    // would leave its old value in place.
    ai_draft_link.auto_complete_rule5_draft =
        installed_or(link->auto_complete_rule5_draft, DEFAULT_AI_DRAFT_LINK.auto_complete_rule5_draft);
}

// Copies the whole struct, so it also covers members added later.
void reset_ai_draft_link()
{
    ai_draft_link = DEFAULT_AI_DRAFT_LINK;
}
